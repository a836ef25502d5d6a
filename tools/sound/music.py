"""Background music: short cheerful loops (pad, plucked chords, bass, a soft
lead and light percussion) rendered so that they repeat without a seam.

A loop is exactly `bars` bars long at a tempo whose beat is a whole number of
samples. Every note that rings past the loop's end is folded back onto its
start, and the room reverb is run over two turns of the loop, so the end
flows into the start as it would in an endless performance.
"""
from synth import SR, biquad, decay, fade, midi, note, reverb_loop, tone


def add_at(dst, src, index, gain):
    n = len(dst)
    for i, v in enumerate(src):
        j = index + i
        if j >= n:
            break
        dst[j] += v * gain


def pad_note(seconds, freq):
    # two slightly detuned sines and a faint octave: a warm, slow-breathing pad
    return tone(seconds, freq, [(1.0, 1.0, None), (1.0023, 0.8, None), (2.0, 0.1, None), (2.003, 0.06, None)],
                attack=0.35, release=0.45)


def marimba_note(seconds, freq):
    return tone(seconds, freq, [(1.0, 1.0, 0.32), (3.93, 0.2, 0.05), (9.2, 0.04, 0.015)], attack=0.002,
                release=0.03)


def glock_note(seconds, freq):
    return tone(seconds, freq, [(1.0, 1.0, 0.45), (2.76, 0.22, 0.12), (5.4, 0.08, 0.05)], attack=0.002,
                release=0.05)


def bass_note(seconds, freq):
    return tone(seconds, freq, [(1.0, 1.0, 0.6), (2.0, 0.45, 0.3), (3.0, 0.15, 0.15)], attack=0.006,
                release=0.06)


def lead_note(seconds, freq):
    # an ocarina-like soft lead: nearly pure, with a gentle vibrato
    return tone(seconds, freq, [(1.0, 1.0, 1.6), (2.0, 0.12, 1.0), (3.0, 0.09, 0.6)], attack=0.025,
                release=0.09, vib_rate=5.2, vib_depth=0.004, vib_delay=0.18)


def kick(rng):
    return tone(0.25, 95.0, [(1.0, 1.0, 0.09)], attack=0.002, release=0.04,
                pitch=lambda t: 1.0 - 0.45 * min(1.0, t / 0.05))


def rim(rng):
    click = tone(0.06, 820.0, [(1.0, 1.0, 0.012), (2.3, 0.4, 0.006)], attack=0.001, release=0.01)
    snap = decay(biquad([rng.uniform(-1, 1) for _ in range(int(0.06 * SR))], "bp", 1900.0, q=0.9), 0.015)
    return fade([a + 0.6 * b for a, b in zip(click, snap)], 0.001, 0.01)


def shaker(rng):
    x = biquad([rng.uniform(-1, 1) for _ in range(int(0.07 * SR))], "hp", 6500.0)
    return fade(decay(x, 0.018), 0.004, 0.01)


class Track:
    def __init__(self, bpm, bars, chords, bass, melody, lead, drums, levels):
        self.bpm = bpm
        self.bars = bars
        self.chords = chords    # per bar: note names of the voicing
        self.bass = bass        # per bar: the root note name
        self.melody = melody    # per bar: [(beats, note name or None), ...]
        self.lead = lead        # lead instrument
        self.drums = drums      # "full" or "light"
        self.levels = levels    # gains of pad, marimba, bass, lead, kick, rim, shaker
        spb = SR * 60.0 / bpm
        if abs(spb - round(spb)) > 1e-9:
            raise ValueError("tempo %s gives a fractional beat" % bpm)
        self.spb = int(round(spb))
        for i, bar in enumerate(melody):
            if abs(sum(d for d, _ in bar) - 4.0) > 1e-9:
                raise ValueError("melody bar %d is not four beats" % (i + 1))


def render(track, rng):
    spb = track.spb
    beat = spb / SR
    length = track.bars * 4 * spb
    tail = int(3.0 * SR)
    buf = [0.0] * (length + tail)
    g_pad, g_mar, g_bass, g_lead, g_kick, g_rim, g_shk = track.levels

    arp = (0, 2, 1, 2, 3, 2, 1, 2)  # chord-tone pattern over eight eighths (3 = the lowest an octave up)
    bass_pattern = ((0.0, 1.5, 0), (1.5, 0.5, 0), (2.0, 1.5, 7), (3.5, 0.5, 12))
    kick_one = kick(rng)
    for bar in range(track.bars):
        bar_start = bar * 4 * spb
        voicing = [midi(note(n)) for n in track.chords[bar]]
        for fr in voicing:
            add_at(buf, pad_note(4 * beat + 0.45, fr), bar_start, g_pad)
        tones = voicing + [voicing[0] * 2.0]
        for k in range(8):
            accent = 1.0 if k % 2 == 0 else 0.7
            add_at(buf, marimba_note(1.2, tones[arp[k]] * 2.0), bar_start + k * spb // 2, g_mar * accent)
        root = note(track.bass[bar])
        for start, dur, interval in bass_pattern:
            add_at(buf, bass_note(dur * beat * 0.95 + 0.06, midi(root + interval)), bar_start + int(start * spb),
                   g_bass * (1.0 if start == 0.0 else 0.8))
        pos = 0.0
        for dur, name in track.melody[bar]:
            if name:
                add_at(buf, track.lead(dur * beat * 0.92 + 0.09, midi(note(name))), bar_start + int(pos * spb),
                       g_lead)
            pos += dur
        for k in range(8):
            i = bar_start + k * spb // 2
            if track.drums == "full" and k in (0, 4):
                add_at(buf, kick_one, i, g_kick)
            if k in (2, 6):
                add_at(buf, rim(rng), i, g_rim)
            add_at(buf, shaker(rng), i, g_shk * (1.0 if k % 2 else 0.55))

    # fold the ringing past the end back onto the start: the loop's seam
    loop = buf[:length]
    for i in range(length, len(buf)):
        loop[i - length] += buf[i]
    return reverb_loop(loop, wet=0.22)


def _bars(text):
    """ "E5:1 G5:.5 -:1 | ..." -> per bar [(beats, note), ...]; "-" is a rest."""
    bars = []
    for bar in text.split("|"):
        items = []
        for tok in bar.split():
            name, dur = tok.split(":")
            items.append((float(dur), None if name == "-" else name))
        bars.append(items)
    return bars


# C major, 120 beats a minute: 16 bars, 32 s.
TRACK_1 = Track(
    bpm=120, bars=16,
    chords=[("C4", "E4", "G4"), ("B3", "D4", "G4"), ("A3", "C4", "E4"), ("A3", "C4", "F4"),
            ("C4", "E4", "G4"), ("B3", "D4", "G4"), ("A3", "C4", "F4"), ("B3", "D4", "G4"),
            ("A3", "C4", "E4"), ("B3", "E4", "G4"), ("A3", "C4", "F4"), ("C4", "E4", "G4"),
            ("A3", "C4", "F4"), ("C4", "E4", "G4"), ("A3", "D4", "F4"), ("B3", "D4", "G4")],
    bass=["C3", "G2", "A2", "F2", "C3", "G2", "F2", "G2", "A2", "E2", "F2", "C3", "F2", "C3", "D2", "G2"],
    melody=_bars(
        "G5:.5 E5:.5 G5:1 C6:1 B5:.5 A5:.5 | G5:1.5 D5:.5 G5:1 -:1 | A5:.5 G5:.5 E5:1 A5:1 C6:1 |"
        " A5:2 G5:1 F5:1 | E5:.5 G5:.5 C6:1 E6:1 D6:.5 C6:.5 | D6:1.5 B5:.5 G5:2 |"
        " A5:.5 C6:.5 A5:.5 G5:.5 F5:1 A5:1 | G5:3 -:1 | C6:1 B5:.5 A5:.5 E5:2 | G5:1 E5:.5 G5:.5 B5:2 |"
        " A5:1 C6:1 D6:1 C6:1 | G5:2 E5:1 -:1 | F5:.5 A5:.5 C6:1 D6:1 C6:1 | E6:1.5 D6:.5 C6:1 G5:1 |"
        " F5:.5 A5:.5 D6:1 C6:1 A5:1 | B5:1.5 A5:.5 G5:1 D5:1"),
    lead=lead_note, drums="full",
    levels=(0.10, 0.16, 0.42, 0.30, 0.40, 0.10, 0.05))

# F major, 100 beats a minute: 8 bars, 19.2 s; lighter, with a glockenspiel lead.
TRACK_2 = Track(
    bpm=100, bars=8,
    chords=[("F3", "A3", "C4"), ("F3", "A3", "D4"), ("F3", "Bb3", "D4"), ("E3", "G3", "C4"),
            ("F3", "A3", "C4"), ("E3", "A3", "C4"), ("F3", "Bb3", "D4"), ("E3", "G3", "C4")],
    bass=["F2", "D2", "Bb1", "C2", "F2", "A1", "Bb1", "C2"],
    melody=_bars(
        "C5:1 A4:.5 C5:.5 F5:1.5 E5:.5 | D5:1 F5:1 A5:1.5 G5:.5 | F5:1 D5:.5 Bb4:.5 D5:1 F5:1 |"
        " E5:1.5 G5:.5 C6:1 -:1 | A5:1 G5:.5 F5:.5 C5:1 F5:1 | E5:1 C5:.5 E5:.5 A5:2 |"
        " G5:.5 F5:.5 D5:1 Bb4:.5 D5:.5 F5:1 | G5:1.5 E5:.5 C5:1 -:1"),
    lead=glock_note, drums="light",
    levels=(0.12, 0.15, 0.40, 0.30, 0.0, 0.09, 0.05))

# output path (under resources/Resources/, without extension) -> track
TRACKS = {
    "Sounds/Music/bg_music_1": TRACK_1,
    "AppCommon/Audio/Bg": TRACK_2,
}
