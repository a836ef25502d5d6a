"""Measures sound files for the table in docs/sound.md.

    python3 measure.py ROOT FILE.wav ...

Each FILE is a 16- or 32-bit PCM mono WAV (make_sounds.sh decodes the Ogg
files to such WAVs first); ROOT is stripped from the names printed. Prints a
Markdown table: length, peak, RMS and the loudest 100 ms RMS (what the ear
takes as the loudness of a short sound). For a file under a Music folder it
also checks the loop seam: the jump from the last sample back to the first
against the largest sample-to-sample step inside the loop, and the RMS of the
first and last 0.25 s against the whole (a fade would show there).
Exit status 1 when a peak reaches 0 dBFS or a loop seam looks broken.
"""
import math
import os
import struct
import sys
import wave


def read(path):
    with wave.open(path, "rb") as w:
        if w.getnchannels() != 1:
            raise SystemExit("%s: not mono" % path)
        width = w.getsampwidth()
        rate = w.getframerate()
        data = w.readframes(w.getnframes())
    if width == 2:
        vals = struct.unpack("<%dh" % (len(data) // 2), data)
        full = 32768.0
    elif width == 4:
        vals = struct.unpack("<%di" % (len(data) // 4), data)
        full = 2147483648.0
    else:
        raise SystemExit("%s: %d-byte samples" % (path, width))
    return [v / full for v in vals], rate


def db(v):
    return 20.0 * math.log10(v) if v > 0 else -999.0


def loudest_window(x, n):
    if len(x) <= n:
        return math.sqrt(sum(v * v for v in x) / len(x))
    acc = sum(v * v for v in x[:n])
    best = acc
    for i in range(n, len(x)):
        acc += x[i] * x[i] - x[i - n] * x[i - n]
        best = max(best, acc)
    return math.sqrt(max(best, 0.0) / n)


def rms(x):
    return math.sqrt(sum(v * v for v in x) / len(x))


def main(argv):
    root = argv[1]
    ok = True
    print("| file | length s | peak dBFS | RMS dBFS | loudest 100 ms RMS dBFS |")
    print("|---|---|---|---|---|")
    seams = []
    for path in argv[2:]:
        x, rate = read(path)
        name = os.path.relpath(path, root)
        name = os.path.splitext(name)[0] + ".ogg"
        p = max(abs(v) for v in x)
        if p >= 0.999:
            ok = False
        print("| %s | %.3f | %.1f | %.1f | %.1f |" % (name, len(x) / rate, db(p), db(rms(x)),
                                                     db(loudest_window(x, rate // 10))))
        if "/Music/" in "/" + name or os.path.basename(os.path.dirname(name)) == "Music" or name.endswith("Bg.ogg"):
            steps = max(abs(x[i] - x[i - 1]) for i in range(1, len(x)))
            seam = abs(x[0] - x[-1])
            q = rate // 4
            head, tail, whole = db(rms(x[:q])), db(rms(x[-q:])), db(rms(x))
            broken = seam > steps or abs(head - whole) > 6 or abs(tail - whole) > 6
            ok = ok and not broken
            seams.append("%s: seam step %.4f (largest step inside %.4f); first 0.25 s %.1f dB, last 0.25 s %.1f dB, "
                         "whole %.1f dB%s" % (name, seam, steps, head, tail, whole, "  BROKEN" if broken else ""))
    for s in seams:
        print()
        print(s)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
