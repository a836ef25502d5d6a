"""Renders every sound of the game as a 16-bit mono 44.1 kHz WAV.

    python3 make_sounds.py OUT_DIR [NAME ...]

writes OUT_DIR/<path>.wav for each entry of clips.CLIPS and music.TRACKS
(paths like "Sounds/block_click"), or only those whose path ends with one of
the NAMEs. make_sounds.sh calls this and encodes the results to Ogg Vorbis.
Deterministic: each clip has its own random generator seeded from its name.
"""
import multiprocessing
import os
import random
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import clips  # noqa: E402
import music  # noqa: E402
from synth import SR, db, fade, peak, rms, scale, to_peak, trim_tail, write_wav  # noqa: E402

# Music sits about 10 dB under the effects: the effects peak at -3 dBFS and
# their loudest 100 ms run at about -12 dBFS RMS; the music's RMS is held at
# MUSIC_RMS_DB with its peaks well under the effects' peaks.
MUSIC_RMS_DB = -22.0
# The dense sounds (sung vowels, chords) would sound louder than the clicks at
# the same peak: their loudest 100 ms are held at or under this.
EFFECT_LOUDEST_DB = -10.0
MUSIC_PEAK_LIMIT_DB = -6.0


def loudest(x, window=SR // 10):
    """RMS of the loudest `window` samples in a row."""
    if len(x) <= window:
        return rms(x)
    acc = sum(v * v for v in x[:window])
    best = acc
    for i in range(window, len(x)):
        acc += x[i] * x[i] - x[i - window] * x[i - window]
        if acc > best:
            best = acc
    return (max(best, 0.0) / window) ** 0.5


def render(job):
    path, out_dir = job
    rng = random.Random(zlib.crc32(path.encode("utf-8")))
    if path in music.TRACKS:
        x = music.render(music.TRACKS[path], rng)
        gain = 10.0 ** (MUSIC_RMS_DB / 20.0) / rms(x)
        limit = 10.0 ** (MUSIC_PEAK_LIMIT_DB / 20.0)
        if peak(x) * gain > limit:
            raise SystemExit("%s: peak %.1f dBFS at the RMS target; lower MUSIC_RMS_DB"
                             % (path, db(peak(x) * gain)))
        x = scale(x, gain)  # no fades: the loop point must stay continuous
    else:
        fn, peak_db = clips.CLIPS[path]
        x = fade(trim_tail(fn(rng)), 0.003, 0.012)
        x = to_peak(x, peak_db)
        loud = loudest(x)
        cap = 10.0 ** (EFFECT_LOUDEST_DB / 20.0)
        if loud > cap:
            x = scale(x, cap / loud)
    file = os.path.join(out_dir, path + ".wav")
    os.makedirs(os.path.dirname(file), exist_ok=True)
    write_wav(file, x)
    return path


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    out_dir = argv[1]
    names = argv[2:]
    paths = list(clips.CLIPS) + list(music.TRACKS)
    if names:
        paths = [p for p in paths if any(p.endswith(n) for n in names)]
        if not paths:
            print("no sound matches %s" % " ".join(names), file=sys.stderr)
            return 1
    # the long music tracks first, so they overlap with the short clips
    paths.sort(key=lambda p: (p not in music.TRACKS, p))
    with multiprocessing.Pool(min(len(paths), os.cpu_count() or 1)) as pool:
        for path in pool.imap_unordered(render, [(p, out_dir) for p in paths]):
            print("rendered", path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
