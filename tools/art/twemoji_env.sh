# Sourced by the art scripts: installs what they need (rsvg-convert, Pillow for
# /usr/bin/python3, npm), fetches the pinned emoji package into a temporary
# folder and checks it. Sets ROOT, PYTHON and SVG_DIR; the folder is removed
# when the calling script exits.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
PKG="@twemoji/svg@15.0.0"
PKG_SHA1="0e3828c654726f1848fe11f31ef4e8a75854cc7f"
PYTHON=/usr/bin/python3

missing=()
command -v rsvg-convert >/dev/null 2>&1 || missing+=(librsvg2-bin)
"$PYTHON" -c 'import PIL' >/dev/null 2>&1 || missing+=(python3-pil)
command -v npm >/dev/null 2>&1 || missing+=(npm)
if [ "${#missing[@]}" -gt 0 ]; then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    echo "installing ${missing[*]}"
    $SUDO apt-get update
    $SUDO apt-get install -y "${missing[@]}"
fi

TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT

(cd "$TMP" && npm pack --silent "$PKG" >/dev/null)
TARBALL="$(ls "$TMP"/*.tgz)"
echo "$PKG_SHA1  $TARBALL" | sha1sum -c --quiet - || {
    echo "error: $PKG does not match the expected checksum" >&2
    exit 1
}
tar -xzf "$TARBALL" -C "$TMP"
SVG_DIR="$TMP/package"
