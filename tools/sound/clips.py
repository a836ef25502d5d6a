"""The game's sound effects and jingles, one function per clip.

Each function takes a seeded random generator and returns the raw samples;
make_sounds.py fades, levels and writes them. Pitches are MIDI note names.
"""
import math

from synth import (decay, envelope, fade, formant_voice, lerp_formants, midi, mix, modes, noise,
                   note, biquad, reverb, scale, silence, tone)


def f(name):
    return midi(note(name))


# Timbres: (ratio, amplitude, decay tau in seconds).
def bell_partials(tau):
    return [(1.0, 1.0, tau), (2.0, 0.35, tau * 0.6), (2.76, 0.22, tau * 0.4),
            (5.4, 0.08, tau * 0.2), (8.93, 0.03, tau * 0.12)]


def glock_partials(tau):
    return [(1.0, 1.0, tau), (2.76, 0.25, tau * 0.35), (5.4, 0.10, tau * 0.15), (8.93, 0.04, tau * 0.08)]


def marimba_partials(tau):
    return [(1.0, 1.0, tau), (3.93, 0.22, tau * 0.18), (9.2, 0.05, tau * 0.06)]


def brass_tone(dur, freq, attack=0.03, release=0.15, vib=0.004):
    """A warm, soft brass-like note: many harmonics whose brightness blooms."""
    out = silence(dur)
    for h in range(1, 14):
        if h * freq > 7000:
            break
        amp = 1.0 / h ** 1.3
        # upper harmonics come in a little later: the "blaat" of a brass attack, softened
        part = tone(dur, freq * h, attack=attack * (1.0 + 0.25 * h), release=release,
                    vib_rate=5.0, vib_depth=vib, vib_delay=0.15)
        mix(out, part, 0.0, amp)
    return decay(out, 1.6, delay=0.1)


def pluck(dur, freq, tau=0.25, bright=0.3):
    """Kalimba-like pluck: a sine with a short bright partial."""
    return tone(dur, freq, [(1.0, 1.0, tau), (2.0, bright * 0.5, tau * 0.3), (3.0, bright * 0.4, tau * 0.15),
                            (5.95, bright * 0.25, tau * 0.05)], attack=0.002, release=0.02)


def sparkle(rng, dur, count, lo=4000.0, hi=8000.0, start=0.0, gain=0.18):
    """Tiny high pings scattered in time: glitter on top of a jingle."""
    out = silence(start + dur + 0.2)
    for _ in range(count):
        t = start + rng.random() * dur
        fr = lo + rng.random() * (hi - lo)
        ping = tone(0.15, fr, [(1.0, 1.0, 0.03)], attack=0.001, release=0.01)
        mix(out, ping, t, gain * (0.5 + 0.5 * rng.random()))
    return out


def coin_clink(freq, gain=1.0):
    """A small metal coin ringing: inharmonic bright partials."""
    return scale(modes(0.45, [(freq, 1.0, 0.12), (freq * 2.32, 0.6, 0.07), (freq * 4.25, 0.3, 0.04),
                              (freq * 6.63, 0.12, 0.025)], attack=0.0015), gain)


def soft_click(freq, tau, body=0.0, length=0.09):
    out = modes(length, [(freq, 1.0, tau), (freq * 2.1, 0.35, tau * 0.5), (freq * 3.7, 0.12, tau * 0.3)],
                attack=0.001)
    if body:
        mix(out, tone(length, freq * 0.5, [(1.0, 1.0, tau * 1.5)], attack=0.001), 0.0, body)
    return out


# --- buttons -----------------------------------------------------------

def click1(rng):
    # a soft fingertip tap
    return soft_click(1150.0, 0.014, body=0.3, length=0.08)


def click2(rng):
    # the button press: a warm, bubbly "pup" that rises a little
    out = tone(0.12, 520.0, [(1.0, 1.0, 0.035), (2.0, 0.25, 0.02), (3.0, 0.08, 0.012)], attack=0.002,
               release=0.02, pitch=lambda t: 1.0 + 0.6 * min(1.0, t / 0.025))
    mix(out, soft_click(2400.0, 0.004, length=0.03), 0.0, 0.15)
    return out


def click3(rng):
    # a higher, drier "tik"
    return soft_click(1900.0, 0.010, body=0.2, length=0.07)


# --- tiles -------------------------------------------------------------

def block_click(rng):
    # a soft wooden "tock": a block's bending modes, pitch settling after the strike
    out = modes(0.2, [(690.0, 1.0, 0.036), (1780.0, 0.45, 0.016), (3080.0, 0.15, 0.008), (345.0, 0.35, 0.025)],
                attack=0.0012, pitch=lambda t: 1.0 + 0.06 * math.exp(-t / 0.006))
    knock = biquad(noise(0.006, rng), "bp", 2500.0, q=1.5)
    mix(out, fade(knock, 0.001, 0.003), 0.0, 0.5)
    return out


def blockMoveFinish(rng):
    # a light "tick" as the tile sets down in its slot
    out = modes(0.07, [(2650.0, 1.0, 0.009), (4150.0, 0.4, 0.005), (1320.0, 0.3, 0.012)], attack=0.0008)
    return out


def sfx_wind(rng):
    # a short whoosh: band-passed noise sweeping up, then a little down
    dur = 0.34
    sweep = lambda t: 450.0 * (2200.0 / 450.0) ** min(1.0, t / 0.22) * (1.0 - 0.35 * max(0.0, t - 0.22) / 0.12)
    out = biquad(biquad(noise(dur, rng), "bp", sweep, q=1.6), "bp", sweep, q=1.0)
    out = biquad(out, "lp", 5000.0)
    return envelope(out, [(0.0, 0.0), (0.12, 1.0), (0.2, 0.8), (dur, 0.0)])


def free_block(rng):
    # three tiles clear: a sparkly rising three-note chime
    out = silence(1.0)
    for i, n in enumerate(("E6", "G#6", "B6")):
        mix(out, tone(0.8, f(n), bell_partials(0.28), attack=0.002, release=0.05), i * 0.065, 0.8 + 0.1 * i)
    mix(out, sparkle(rng, 0.3, 7, start=0.12), 0.0, 1.0)
    return reverb(out, wet=0.25, tail=0.25)


def blockClear(rng):
    # board cleared: an arpeggio up to a bright held chord, with glitter
    out = silence(1.7)
    arp = ("C5", "E5", "G5", "C6")
    for i, n in enumerate(arp):
        mix(out, tone(0.35, f(n), glock_partials(0.2), attack=0.002, release=0.05), i * 0.075, 0.7)
    for n, g in (("C5", 0.5), ("E5", 0.45), ("G5", 0.45), ("C6", 0.4)):
        mix(out, brass_tone(1.3, f(n), attack=0.02, release=0.35), 0.3, g * 0.35)
    mix(out, tone(1.2, f("C7"), bell_partials(0.5), attack=0.003, release=0.2), 0.3, 0.35)
    mix(out, sparkle(rng, 0.8, 14, start=0.3), 0.0, 1.0)
    return reverb(out, wet=0.22, tail=0.15)


def win(rng):
    # the win popup: a brass "ta-ta-ta-taaa" with a timpani-soft low root
    out = silence(1.8)
    for i, n in enumerate(("G4", "G4", "G4")):
        mix(out, brass_tone(0.085, f(n), attack=0.012, release=0.03), i * 0.11, 0.5)
    for n, g in (("C5", 0.55), ("E5", 0.4), ("G5", 0.35)):
        mix(out, brass_tone(1.35, f(n), attack=0.025, release=0.4), 0.33, g)
    mix(out, tone(1.0, f("C3"), [(1.0, 1.0, 0.35), (2.0, 0.3, 0.2)], attack=0.004, release=0.2), 0.33, 0.5)
    mix(out, sparkle(rng, 0.7, 10, start=0.4), 0.0, 1.0)
    return reverb(out, wet=0.2, tail=0.1)


def game_over(rng):
    # a soft, sympathetic "aww": a sung vowel sliding down, over a quiet minor chord
    aw = [(650.0, 120.0, 1.0), (1000.0, 140.0, 0.55), (2500.0, 300.0, 0.12)]
    uu = [(420.0, 100.0, 1.0), (800.0, 120.0, 0.35), (2300.0, 300.0, 0.06)]

    def pitch(t):
        # A4 glides to E4 with a small hold at the start
        u = max(0.0, min(1.0, (t - 0.15) / 1.0))
        return f("A4") * (f("E4") / f("A4")) ** (u * u * (3 - 2 * u))

    out = formant_voice(1.45, pitch, lerp_formants(aw, uu, 0.5, 1.4), attack=0.06, release=0.3,
                        vib_depth=0.018, vib_delay=0.25)
    out = scale(out, 0.8)
    for n in ("A3", "C4", "E4"):
        mix(out, tone(1.45, f(n), [(1.0, 1.0, None), (2.0, 0.15, None)], attack=0.15, release=0.5), 0.05, 0.12)
    return reverb(out, wet=0.2, tail=0.3)


def no_more_move(rng):
    # a friendly "uh-oh": two sung notes, a minor third down
    uh = [(700.0, 120.0, 1.0), (1250.0, 150.0, 0.5), (2600.0, 300.0, 0.1)]
    oh = [(500.0, 100.0, 1.0), (850.0, 120.0, 0.45), (2400.0, 300.0, 0.08)]
    out = silence(0.7)
    mix(out, formant_voice(0.17, lambda t: f("E5"), lambda t: uh, attack=0.015, release=0.04, vib_depth=0.0),
        0.0, 1.0)
    mix(out, formant_voice(0.42, lambda t: f("C#5") * (1.0 - 0.02 * t), lambda t: oh, attack=0.02, release=0.15,
                           vib_depth=0.012, vib_delay=0.12), 0.19, 1.0)
    return reverb(out, wet=0.15, tail=0.15)


def horeo(rng):
    # "hooray!": a small group of sung voices rising, then glitter
    oo = [(330.0, 90.0, 1.0), (870.0, 120.0, 0.35), (2250.0, 250.0, 0.06)]
    ee = [(420.0, 100.0, 1.0), (2100.0, 200.0, 0.45), (2900.0, 300.0, 0.15)]
    ay = [(560.0, 110.0, 1.0), (1750.0, 180.0, 0.45), (2600.0, 300.0, 0.12)]
    out = silence(1.3)
    for shift, detune, delay_s, g in ((0, 1.0, 0.0, 1.0), (4, 1.003, 0.012, 0.6), (7, 0.997, 0.02, 0.5)):
        ratio = 2 ** (shift / 12.0) * detune
        mix(out, formant_voice(0.16, lambda t, r=ratio: f("G4") * r, lambda t: oo, attack=0.02, release=0.04,
                               vib_depth=0.0), delay_s, g)

        def rise(t, r=ratio):
            u = min(1.0, t / 0.12)
            return f("C5") * r * (f("E5") / f("C5")) ** u

        mix(out, formant_voice(0.75, rise, lerp_formants(ay, ee, 0.1, 0.5), attack=0.02, release=0.25,
                               vib_depth=0.015, vib_delay=0.2), 0.17 + delay_s, g)
    out = scale(out, 0.6)
    mix(out, sparkle(rng, 0.6, 10, start=0.3), 0.0, 1.0)
    return reverb(out, wet=0.22, tail=0.2)


def phaogiay(rng):
    # a paper party popper: a soft bang, then confetti crackling down
    out = silence(1.1)
    thump = tone(0.12, 130.0, [(1.0, 1.0, 0.04)], attack=0.001, release=0.02,
                 pitch=lambda t: 1.0 - 0.5 * min(1.0, t / 0.05))
    mix(out, thump, 0.0, 0.7)
    bang = biquad(noise(0.06, rng), "lp", 2800.0)
    mix(out, fade(decay(bang, 0.015), 0.001, 0.01), 0.0, 1.0)
    for i in range(45):
        t = 0.05 + 0.85 * rng.random() ** 1.8
        grain = biquad(noise(0.004, rng), "bp", 2000.0 + 5000.0 * rng.random(), q=2.0)
        mix(out, fade(grain, 0.0005, 0.002), t, 0.8 * (1.0 - t) * (0.4 + 0.6 * rng.random()))
    out = biquad(out, "lp", 8000.0)
    mix(out, sparkle(rng, 0.6, 8, start=0.1, gain=0.12), 0.0, 1.0)
    return reverb(out, wet=0.15, tail=0.1)


def sfx_popup(rng):
    # a popup opens: a round bubble "bloop" rising
    out = tone(0.18, 380.0, [(1.0, 1.0, 0.06), (2.0, 0.18, 0.03)], attack=0.003, release=0.03,
               pitch=lambda t: 1.0 + 1.9 * (1.0 - math.exp(-t / 0.025)))
    return out


def winstarPop(rng):
    # a star pops in: a quick pop with a bell on top
    out = tone(0.1, 600.0, [(1.0, 1.0, 0.03), (2.0, 0.2, 0.015)], attack=0.002, release=0.02,
               pitch=lambda t: 1.0 + 1.5 * (1.0 - math.exp(-t / 0.015)))
    mix(out, tone(0.45, f("C7"), bell_partials(0.16), attack=0.002, release=0.05), 0.03, 0.55)
    mix(out, tone(0.4, f("G7"), bell_partials(0.1), attack=0.002, release=0.05), 0.05, 0.25)
    return reverb(out, wet=0.18, tail=0.1)


def showBoard(rng):
    # each floor drops in: a short soft drum roll swelling into a chime
    out = silence(0.33)
    for i in range(6):
        g = 0.35 + 0.13 * i
        hit = tone(0.06, 150.0 + 6 * i, [(1.0, 1.0, 0.025), (1.6, 0.3, 0.012)], attack=0.001, release=0.01)
        snare = biquad(biquad(noise(0.04, rng), "bp", 1800.0, q=0.8), "lp", 4500.0)
        snare = fade(decay(snare, 0.012), 0.001, 0.005)
        mix(out, hit, i * 0.028, g)
        mix(out, snare, i * 0.028, g * 0.5)
    mix(out, tone(0.17, f("G6"), bell_partials(0.07), attack=0.002, release=0.04), 0.16, 0.55)
    mix(out, tone(0.15, f("D7"), bell_partials(0.05), attack=0.002, release=0.04), 0.18, 0.3)
    return out


def _swoosh(rng, rising):
    dur = 0.34
    if rising:
        sweep = lambda t: 300.0 * (3200.0 / 300.0) ** min(1.0, t / dur)
        shape = [(0.0, 0.0), (0.22, 1.0), (dur, 0.0)]
        glide = lambda t: 1.0 + t / dur
    else:
        sweep = lambda t: 3200.0 * (300.0 / 3200.0) ** min(1.0, t / dur)
        shape = [(0.0, 0.0), (0.06, 1.0), (dur, 0.0)]
        glide = lambda t: 2.0 - t / dur
    air = biquad(biquad(noise(dur, rng), "bp", sweep, q=2.0), "bp", sweep, q=1.2)
    out = envelope(air, shape)
    body = envelope(tone(dur, 380.0, [(1.0, 1.0, None), (2.0, 0.2, None)], attack=0.01, release=0.02, pitch=glide),
                    shape)
    mix(out, body, 0.0, 0.12)
    return out


def showView(rng):
    # the interface comes in: a gentle swoosh rising
    return _swoosh(rng, True)


def hideView(rng):
    # the interface goes out: the same swoosh falling
    return _swoosh(rng, False)


def notification(rng):
    # a toast: a soft two-note bell, "ding-ding" up a fifth
    out = silence(0.9)
    mix(out, tone(0.8, f("C6"), bell_partials(0.35), attack=0.003, release=0.2), 0.0, 0.7)
    mix(out, tone(0.75, f("G6"), bell_partials(0.3), attack=0.003, release=0.2), 0.12, 0.6)
    return reverb(out, wet=0.22, tail=0.2)


def reward(rng):
    # the reward popup: a glockenspiel run up to a chord, coins glittering
    out = silence(1.3)
    for i, n in enumerate(("G5", "B5", "D6", "G6")):
        mix(out, tone(0.5, f(n), glock_partials(0.25), attack=0.002, release=0.05), i * 0.06, 0.6)
    for n in ("G5", "B5", "D6", "G6"):
        mix(out, tone(1.0, f(n), bell_partials(0.45), attack=0.004, release=0.25), 0.28, 0.3)
    for i, fr in enumerate((2600.0, 2900.0, 2400.0, 3100.0)):
        mix(out, coin_clink(fr), 0.3 + i * 0.07, 0.18)
    mix(out, sparkle(rng, 0.7, 12, start=0.3), 0.0, 1.0)
    return reverb(out, wet=0.22, tail=0.15)


def spin(rng):
    # one tick of the spinning wheel: a small plastic click
    return modes(0.045, [(3300.0, 1.0, 0.005), (1550.0, 0.5, 0.008), (5100.0, 0.25, 0.003)], attack=0.0006)


# --- coins -------------------------------------------------------------

def blockCash(rng):
    # coins granted: a little cascade of coins, then a bright two-note "ka-ching"
    out = silence(0.9)
    for i in range(6):
        fr = 2100.0 + 1100.0 * rng.random()
        mix(out, coin_clink(fr), 0.012 + i * 0.045 + 0.01 * rng.random(), 0.35 + 0.1 * rng.random())
    coin = [(1.0, 1.0, 0.25), (3.0, 0.2, 0.1), (5.0, 0.07, 0.05)]
    mix(out, tone(0.09, f("B5"), coin, attack=0.002, release=0.01), 0.27, 0.5)
    mix(out, tone(0.5, f("E6"), coin, attack=0.002, release=0.15), 0.34, 0.5)
    return reverb(out, wet=0.15, tail=0.1)


def gold(rng):
    # a single gold coin: "ding-ding" with shimmer
    out = silence(0.7)
    coin = [(1.0, 1.0, 0.3), (3.0, 0.2, 0.12), (5.0, 0.07, 0.06)]
    mix(out, tone(0.08, f("B5"), coin, attack=0.002, release=0.01), 0.0, 0.6)
    mix(out, tone(0.55, f("E6"), coin, attack=0.002, release=0.15), 0.075, 0.6)
    mix(out, coin_clink(2800.0), 0.075, 0.25)
    mix(out, sparkle(rng, 0.35, 6, start=0.1, lo=5000.0, hi=9000.0), 0.0, 1.0)
    return reverb(out, wet=0.15, tail=0.1)


# --- encouragement voices: melodic jingles, each one more excited --------

def _voice(rng, notes, step, hold, chord, extra_sparkle, lead_vib=0.0):
    out = silence(len(notes) * step + hold + 0.3)
    for i, n in enumerate(notes):
        last = i == len(notes) - 1
        dur = hold + 0.2 if last else step + 0.25
        mix(out, pluck(dur, f(n), tau=0.35 if last else 0.18, bright=0.35), i * step, 0.75)
        mix(out, tone(dur, f(n), glock_partials(0.18), attack=0.002, release=0.05), i * step, 0.25)
    t_last = (len(notes) - 1) * step
    for n in chord:
        mix(out, tone(hold + 0.1, f(n), [(1.0, 1.0, None), (2.0, 0.2, None), (3.0, 0.06, None)], attack=0.03,
                      release=hold * 0.6, vib_rate=5.5, vib_depth=lead_vib, vib_delay=0.1), t_last, 0.16)
    if extra_sparkle:
        mix(out, sparkle(rng, hold * 0.8, extra_sparkle, start=t_last), 0.0, 1.0)
    return reverb(out, wet=0.22, tail=0.2)


def voice_1(rng):
    # "Good!": two notes up
    return _voice(rng, ("G5", "C6"), 0.11, 0.35, ("C5", "E5"), 0)


def voice_2(rng):
    # "Great!": three notes up
    return _voice(rng, ("E5", "G5", "C6"), 0.09, 0.4, ("C5", "E5", "G5"), 3)


def voice_3(rng):
    # "Amazing!": a four-note arpeggio with a little glitter
    return _voice(rng, ("C5", "E5", "G5", "C6", "E6"), 0.075, 0.5, ("C5", "E5", "G5"), 6, lead_vib=0.004)


def voice_4(rng):
    # "Excellent!": a higher run in D, ending on a warm chord
    return _voice(rng, ("D5", "F#5", "A5", "D6", "F#6", "A6"), 0.07, 0.6, ("D5", "F#5", "A5", "D6"), 9,
                  lead_vib=0.005)


def voice_5(rng):
    # "Unbelievable!": a fast scale run up an octave, a trill and a big chord
    notes = ("G5", "A5", "B5", "C6", "D6", "E6", "F#6", "G6", "A6", "G6", "A6", "B6")
    return _voice(rng, notes, 0.055, 0.7, ("G4", "B4", "D5", "G5", "B5"), 14, lead_vib=0.006)


# --- framework sounds ----------------------------------------------------

def BtnClick(rng):
    # the framework's button press: a rounded "tock-pop"
    out = tone(0.1, 700.0, [(1.0, 1.0, 0.025), (2.0, 0.3, 0.012), (3.1, 0.1, 0.006)], attack=0.0015, release=0.015,
               pitch=lambda t: 1.0 + 0.25 * math.exp(-t / 0.01))
    return out


def PopupOpen(rng):
    # a popup opens: two quick bubbles rising
    out = silence(0.3)
    for i, (a, b) in enumerate(((420.0, 700.0), (620.0, 1050.0))):
        mix(out, tone(0.14, a, [(1.0, 1.0, 0.05), (2.0, 0.15, 0.025)], attack=0.003, release=0.03,
                      pitch=lambda t, r=b / a: 1.0 + (r - 1.0) * (1.0 - math.exp(-t / 0.02))), i * 0.075, 1.0)
    return out


def PopupClose(rng):
    # a popup closes: two quick bubbles falling
    out = silence(0.3)
    for i, (a, b) in enumerate(((1000.0, 640.0), (700.0, 420.0))):
        mix(out, tone(0.14, a, [(1.0, 1.0, 0.05), (2.0, 0.15, 0.025)], attack=0.003, release=0.03,
                      pitch=lambda t, r=b / a: 1.0 + (r - 1.0) * (1.0 - math.exp(-t / 0.02))), i * 0.075, 1.0)
    return out


def select(rng):
    # a choice made: a light pluck
    return pluck(0.2, f("A5"), tau=0.06, bright=0.25)


def _letter_drag(n):
    def clip(rng):
        return pluck(0.15, f(n), tau=0.05, bright=0.2)
    return clip


def word_ok(rng):
    # a right answer: a bright rising two-note chime
    out = silence(0.7)
    mix(out, tone(0.5, f("E6"), bell_partials(0.25), attack=0.002, release=0.1), 0.0, 0.7)
    mix(out, tone(0.55, f("A6"), bell_partials(0.28), attack=0.002, release=0.15), 0.09, 0.7)
    return reverb(out, wet=0.18, tail=0.15)


def word_failed(rng):
    # a wrong answer: a soft, low double "bu-bum", nothing harsh
    out = silence(0.45)
    body = [(1.0, 1.0, 0.09), (2.0, 0.3, 0.05), (3.0, 0.1, 0.03)]
    mix(out, tone(0.16, f("D4"), body, attack=0.004, release=0.03), 0.0, 0.8)
    mix(out, tone(0.3, f("A3"), body, attack=0.004, release=0.1, pitch=lambda t: 1.0 - 0.03 * t), 0.13, 0.9)
    return out


def success_1(rng):
    # a short success jingle
    return _voice(rng, ("C5", "E5", "G5"), 0.08, 0.45, ("C5", "E5", "G5"), 4)


def success_2(rng):
    # a bigger success jingle: a brass arpeggio in F up to a held chord
    out = silence(1.5)
    for i, n in enumerate(("F4", "A4", "C5")):
        mix(out, brass_tone(0.16, f(n), attack=0.015, release=0.05), i * 0.1, 0.5)
    for n, g in (("F5", 0.5), ("A4", 0.35), ("C5", 0.35)):
        mix(out, brass_tone(1.1, f(n), attack=0.025, release=0.35), 0.3, g)
    mix(out, sparkle(rng, 0.6, 9, start=0.35), 0.0, 1.0)
    return reverb(out, wet=0.2, tail=0.1)


# output path (under resources/Resources/, without extension) -> (clip, peak dBFS)
EFFECT_PEAK = -3.0
CLIPS = {}
for _name in ("click1", "click2", "click3", "block_click", "blockMoveFinish", "blockCash", "blockClear",
              "free_block", "game_over", "gold", "horeo", "no_more_move", "phaogiay", "sfx_popup", "showBoard",
              "win", "showView", "hideView", "winstarPop", "notification", "reward", "spin",
              "voice_1", "voice_2", "voice_3", "voice_4", "voice_5"):
    CLIPS["Sounds/" + _name] = (globals()[_name], EFFECT_PEAK)
# the whoosh plays under every tile's tock and tick: it sits a little lower
CLIPS["Sounds/sfx_wind"] = (sfx_wind, -6.0)

CLIPS["AppCommon/Audio/BtnClick"] = (BtnClick, EFFECT_PEAK)
CLIPS["AppCommon/Audio/PopUp/PopupOpen"] = (PopupOpen, EFFECT_PEAK)
CLIPS["AppCommon/Audio/PopUp/PopupClose"] = (PopupClose, EFFECT_PEAK)
CLIPS["AppCommon/Audio/select"] = (select, EFFECT_PEAK)
for _i, _n in enumerate(("C6", "D6", "E6", "G6"), start=1):
    CLIPS["AppCommon/Audio/letter-drag-%d" % _i] = (_letter_drag(_n), EFFECT_PEAK)
CLIPS["AppCommon/Audio/word_ok"] = (word_ok, EFFECT_PEAK)
CLIPS["AppCommon/Audio/word-failed"] = (word_failed, EFFECT_PEAK)
CLIPS["AppCommon/Audio/success-1"] = (success_1, EFFECT_PEAK)
CLIPS["AppCommon/Audio/success-2"] = (success_2, EFFECT_PEAK)
