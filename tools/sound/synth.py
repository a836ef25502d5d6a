"""Small synthesis kit for the game's sounds: oscillators made of partials,
damped modes, filtered noise, a room reverb and the finishing steps (fades,
peak or RMS level, 16-bit WAV). Standard library only; every random number
comes from a generator seeded by the caller, so the same call gives the same
samples every time.

All signals are lists of floats at SR samples per second, mono.
"""
import array
import math
import sys
import wave

SR = 44100
TWO_PI = 2.0 * math.pi
# partials above this are left out: the sounds stay warm, never piercing
MAX_PARTIAL_HZ = 13000.0


def midi(note):
    """Frequency of a MIDI note number (69 = A4 = 440 Hz)."""
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note(name):
    """MIDI number of a note name such as "C5", "F#4" or "Bb3"."""
    base = NOTE_NAMES[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        base += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + base


def samples(seconds):
    return int(round(seconds * SR))


def silence(seconds):
    return [0.0] * samples(seconds)


def mix(dst, src, at=0.0, gain=1.0):
    """Adds src into dst starting at `at` seconds, growing dst if needed."""
    start = samples(at)
    end = start + len(src)
    if end > len(dst):
        dst.extend([0.0] * (end - len(dst)))
    for i, v in enumerate(src):
        dst[start + i] += v * gain
    return dst


def scale(x, gain):
    return [v * gain for v in x]


def fade(x, fade_in=0.003, fade_out=0.008):
    """Raised-cosine fade at both ends, so no clip starts or stops on a step."""
    n = len(x)
    a = min(samples(fade_in), n // 2)
    b = min(samples(fade_out), n // 2)
    for i in range(a):
        x[i] *= 0.5 - 0.5 * math.cos(math.pi * i / a)
    for i in range(b):
        x[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / b)
    return x


def attack_release(x, attack, release):
    """Linear-in-amplitude raised-cosine attack and release over a signal."""
    return fade(x, attack, release)


def tone(dur, freq, partials=((1.0, 1.0, None),), attack=0.003, release=0.01,
         pitch=None, vib_rate=0.0, vib_depth=0.0, vib_delay=0.0):
    """A pitched sound built from sine partials.

    partials: (ratio, amplitude, tau) where tau is the exponential decay time
    in seconds (None: no decay). pitch(t) multiplies the frequency over time
    (glides); the vibrato (rate in Hz, depth as a fraction of the frequency)
    fades in after vib_delay seconds.
    """
    n = samples(dur)
    phases = [0.0] * n
    ph = 0.0
    k = TWO_PI / SR
    for i in range(n):
        t = i / SR
        f = freq if pitch is None else freq * pitch(t)
        if vib_depth and t > vib_delay:
            ramp = min(1.0, (t - vib_delay) / 0.15)
            f *= 1.0 + vib_depth * ramp * math.sin(TWO_PI * vib_rate * (t - vib_delay))
        ph += k * f
        phases[i] = ph
    out = [0.0] * n
    top = freq * (pitch(0.0) if pitch else 1.0)
    for ratio, amp, tau in partials:
        if ratio * top >= MAX_PARTIAL_HZ:
            continue
        d = math.exp(-1.0 / (tau * SR)) if tau else 1.0
        a = amp
        sin = math.sin
        for i in range(n):
            out[i] += a * sin(ratio * phases[i])
            a *= d
            if a < 1e-6 and tau:
                break
    return attack_release(out, attack, release)


def modes(dur, resonances, attack=0.0008, release=0.005, pitch=None):
    """Struck object: damped sines at absolute frequencies (freq, amp, tau)."""
    base = resonances[0][0]
    partials = [(f / base, a, tau) for f, a, tau in resonances]
    return tone(dur, base, partials, attack=attack, release=release, pitch=pitch)


def noise(dur, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(samples(dur))]


def biquad(x, kind, freq, q=0.707, step=32):
    """RBJ biquad filter: kind is "lp", "hp" or "bp"; freq is a number or a
    function of time in seconds (coefficients follow it every `step` samples).
    """
    out = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    b0 = b1 = b2 = a1 = a2 = 0.0
    fixed = not callable(freq)

    def coefs(f):
        f = min(max(f, 10.0), 0.45 * SR)
        w = TWO_PI * f / SR
        cw, sw = math.cos(w), math.sin(w)
        alpha = sw / (2.0 * q)
        a0 = 1.0 + alpha
        if kind == "lp":
            c = ((1 - cw) / 2, 1 - cw, (1 - cw) / 2)
        elif kind == "hp":
            c = ((1 + cw) / 2, -(1 + cw), (1 + cw) / 2)
        else:  # band pass, 0 dB peak
            c = (alpha, 0.0, -alpha)
        return c[0] / a0, c[1] / a0, c[2] / a0, (-2 * cw) / a0, (1 - alpha) / a0

    if fixed:
        b0, b1, b2, a1, a2 = coefs(freq)
    for i, v in enumerate(x):
        if not fixed and i % step == 0:
            b0, b1, b2, a1, a2 = coefs(freq(i / SR))
        y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, v
        y2, y1 = y1, y
        out[i] = y
    return out


def envelope(x, points):
    """Multiplies x by a piecewise-linear envelope [(t, gain), ...]."""
    out = list(x)
    n = len(out)
    j = 0
    for i in range(n):
        t = i / SR
        while j + 1 < len(points) - 1 and t > points[j + 1][0]:
            j += 1
        t0, g0 = points[j]
        t1, g1 = points[min(j + 1, len(points) - 1)]
        if t <= t0:
            g = g0
        elif t >= t1:
            g = g1
        else:
            g = g0 + (g1 - g0) * (t - t0) / (t1 - t0)
        out[i] *= g
    return out


def decay(x, tau, delay=0.0):
    """Exponential decay with time constant tau, starting after delay."""
    d = math.exp(-1.0 / (tau * SR))
    start = samples(delay)
    out = list(x)
    a = 1.0
    for i in range(start, len(out)):
        out[i] *= a
        a *= d
    return out


def formant_voice(dur, f0, formants, attack=0.03, release=0.08, vib_rate=5.5,
                  vib_depth=0.012, vib_delay=0.1, max_freq=5000.0, step=64):
    """A sung vowel: harmonics of f0(t) shaped by formants(t), a list of
    (centre Hz, bandwidth Hz, gain). Soft and round, no noise."""
    n = samples(dur)
    out = [0.0] * n
    nh = int(max_freq / 80.0)
    phase = 0.0
    amps = [0.0] * nh
    k = TWO_PI / SR
    sin = math.sin
    for i in range(n):
        t = i / SR
        f = f0(t)
        if t > vib_delay:
            ramp = min(1.0, (t - vib_delay) / 0.2)
            f *= 1.0 + vib_depth * ramp * sin(TWO_PI * vib_rate * t)
        if i % step == 0:
            fm = formants(t)
            for h in range(nh):
                fh = (h + 1) * f
                if fh > max_freq:
                    amps[h] = 0.0
                    continue
                g = 0.0
                for fc, bw, gain in fm:
                    d = (fh - fc) / (bw * 0.5)
                    g += gain / (1.0 + d * d)
                amps[h] = g / (h + 1) ** 0.7
        phase += k * f
        s = 0.0
        for h in range(nh):
            a = amps[h]
            if a:
                s += a * sin((h + 1) * phase)
        out[i] = s
    return attack_release(out, attack, release)


def lerp_formants(a, b, t0, t1):
    """A formants(t) function moving from vowel a to vowel b between t0 and t1."""
    def f(t):
        u = 0.0 if t <= t0 else 1.0 if t >= t1 else (t - t0) / (t1 - t0)
        return [(fa + (fb - fa) * u, ba + (bb - ba) * u, ga + (gb - ga) * u)
                for (fa, ba, ga), (fb, bb, gb) in zip(a, b)]
    return f


class Reverb:
    """A small mono room (parallel damped combs into series all-passes)."""

    COMBS = (1116, 1188, 1277, 1356, 1422, 1491)
    ALLPASSES = (556, 441, 341)

    def __init__(self, room=0.8, damp=0.3, size=1.0):
        self.room = room
        self.damp = damp
        self.combs = [[0.0] * max(1, int(c * size)) for c in self.COMBS]
        self.cidx = [0] * len(self.combs)
        self.cstore = [0.0] * len(self.combs)
        self.aps = [[0.0] * max(1, int(a * size)) for a in self.ALLPASSES]
        self.aidx = [0] * len(self.aps)

    def process(self, x):
        out = [0.0] * len(x)
        room, damp = self.room, self.damp
        combs, cidx, cstore = self.combs, self.cidx, self.cstore
        aps, aidx = self.aps, self.aidx
        nc = len(combs)
        scale_in = 0.015 * 2
        for i, v in enumerate(x):
            inp = v * scale_in
            acc = 0.0
            for c in range(nc):
                buf = combs[c]
                j = cidx[c]
                y = buf[j]
                cstore[c] = y * (1.0 - damp) + cstore[c] * damp
                buf[j] = inp + cstore[c] * room
                j += 1
                cidx[c] = 0 if j == len(buf) else j
                acc += y
            for a in range(len(aps)):
                buf = aps[a]
                j = aidx[a]
                b = buf[j]
                buf[j] = acc + b * 0.5
                acc = b - acc
                j += 1
                aidx[a] = 0 if j == len(buf) else j
            out[i] = acc
        return out


def reverb(x, wet=0.2, tail=0.5, room=0.78, damp=0.35):
    """The signal plus its room, with `tail` seconds added for the echo."""
    padded = list(x) + [0.0] * samples(tail)
    wet_sig = Reverb(room, damp).process(padded)
    return [d + wet * w for d, w in zip(padded, wet_sig)]


def reverb_loop(x, wet=0.2, room=0.78, damp=0.35):
    """Reverb for a loop: the room is run over two turns and the second one is
    kept, so the echo of the loop's end is already sounding at its start."""
    rv = Reverb(room, damp)
    rv.process(x)
    wet_sig = rv.process(x)
    return [d + wet * w for d, w in zip(x, wet_sig)]


def peak(x):
    return max((abs(v) for v in x), default=0.0)


def rms(x):
    return math.sqrt(sum(v * v for v in x) / len(x)) if x else 0.0


def db(v):
    return 20.0 * math.log10(v) if v > 0 else -math.inf


def to_peak(x, peak_db):
    p = peak(x)
    return scale(x, 10.0 ** (peak_db / 20.0) / p) if p > 0 else x


def trim_tail(x, threshold_db=-70.0, keep=0.01):
    """Drops the inaudible end of a decayed sound (relative to its peak)."""
    p = peak(x)
    if p == 0:
        return x
    limit = p * 10.0 ** (threshold_db / 20.0)
    end = len(x)
    while end > 0 and abs(x[end - 1]) < limit:
        end -= 1
    return x[:min(len(x), end + samples(keep))]


def write_wav(path, x):
    """16-bit mono PCM; values are clamped to the 16-bit range."""
    pcm = array.array("h", (max(-32767, min(32767, int(round(v * 32767.0)))) for v in x))
    if sys.byteorder != "little":
        pcm.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(pcm.tobytes())
