# Sourced by the art scripts that draw with Pillow alone: installs Pillow for
# /usr/bin/python3 when it is missing. Sets ROOT and PYTHON.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
PYTHON=/usr/bin/python3
if ! "$PYTHON" -c 'import PIL' >/dev/null 2>&1; then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update
    $SUDO apt-get install -y python3-pil
fi
