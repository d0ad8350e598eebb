#!/usr/bin/python3
"""make_sounds.py [NAME...]: renders recipes.txt, or only the named files, into assets/sound/.
make_sounds.py --report [FOLDER]: measures the files there, by default assets/sound/, as they are heard.

Needs these Debian packages: python3 python3-numpy python3-scipy sox lame mpg123 fluidsynth fluid-soundfont-gm
festival festvox-us-slt-hts rubberband-cli."""

import itertools
import math
import random
import struct
import subprocess
import sys
import tempfile
from array import array
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import numpy as np
from scipy.ndimage import minimum_filter1d, uniform_filter1d
from scipy.signal import lfilter

HERE = Path(__file__).resolve().parent
OUT = HERE.parents[1] / "assets" / "sound"
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 44100
RAW = f"-t f32 -r {RATE} -c 1"
# Samples of a loop encoded on either side of it: two of the encoder's frames.
LOOP_CONTEXT = 2304
# How far the loudest 10 ms of a loop's body may fall short of its join, 1 dB: noise has no exact top.
SEAM_SPREAD = 10 ** 0.1

# For each kind of sound: its loudness in LUFS (gated and K-weighted, as the ear hears it), and its highest peak
# in dBFS. Praise and two chimes often start together, so the chimes leave it room; the game plays the music at
# a tenth.
LEVELS = {"music": (-17, -1.5), "voice": (-20, -7), "cheer": (-23.5, -6), "chime": (-24.5, -9), "tap": (-26, -8),
          "soft": (-28, -9)}

# What each kind goes through before it is levelled. The chimes step aside where the voice is clearest, about
# 1.5 to 2.2 kHz, so that praise is heard over them.
SHAPES = {"chime": "equalizer 1800 1q -9"}

# How much each take of a sound moves its pitches: the first is the sound itself, the others differ a little in
# pitch, and, by their seed, in grain and in the swell of each stroke.
TAKES = [1, 0.95, 1.05, 0.97]
# Which words of a layer, counted after its name, are pitches.
PITCHES = {"noise": (0, 1), "bubbles": (1, 2), "grains": (1, 2), "swish": (1, 2), "blip": (1, 2), "hum": (0,)}

# LAME's quality for each kind, from 0, the best, to 9: the music is long, and heard softly under the rest;
# soft noise heard once, most of it in three takes, sounds no better at 0. A soft loop's join shows every flaw.
QUALITY = {"music": 2, "soft": 2}

# General MIDI programs.
INSTRUMENTS = {"celesta": 8, "glockenspiel": 9, "musicbox": 10, "vibraphone": 11, "marimba": 12, "bass": 32,
               "pizzicato": 45, "harp": 46, "strings": 49, "flute": 73, "kalimba": 108, "woodblock": 115,
               "applause": 126}


def run(*command, feed=b""):
    done = subprocess.run([str(word) for word in command], input=feed, capture_output=True)
    if done.returncode:
        sys.exit(f"{command[0]}: {done.stderr.decode()}")
    return done.stdout


def sox(source, effects, feed=b""):
    return array("f", run("sox", "-R", *source, *RAW.split(), "-", *effects.split(), feed=feed))


def pitch(note):
    return "C.D.EF.G.A.B".index(note[0]) + note.count("#") + 12 * (int(note[-1]) + 1)


def perform(score):
    """Plays (instrument, start, seconds, key, velocity) rows through FluidSynth."""
    # The tenth channel is for drums.
    channels = {name: i + (i >= 9) for i, name in enumerate(sorted({row[0] for row in score}))}
    events = [(0, bytes([0xC0 + i, INSTRUMENTS[name]])) for name, i in channels.items()]
    events += [(0, bytes([0xB0 + i, 91, 70])) for i in channels.values()]  # reverb send
    for instrument, start, seconds, key, velocity in score:
        on = 0x90 + channels[instrument]
        events += [(start, bytes([on, key, velocity])), (start + seconds - 0.01, bytes([on, key, 0]))]
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + 2, b"\xff\x2f\x00"))
    track, now = b"", 0
    for time, message in events:
        wait = round(time * 1000) - now
        now += wait
        track += bytes([0x80 | wait >> 7, wait & 0x7F]) + message
    with tempfile.TemporaryDirectory() as folder:
        midi, wav = Path(folder, "score.mid"), Path(folder, "score.wav")
        # 500 ticks to a beat of half a second: a tick is a millisecond.
        midi.write_bytes(struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 500, b"MTrk", len(track)) + track)
        run("fluidsynth", "-ni", "-C0", "-g", 0.5, "-r", RATE, "-O", "float", "-o", "synth.reverb.room-size=0.6",
            "-o", "synth.dynamic-sample-loading=1", "-F", wav, SOUNDFONT, midi)
        return sox([wav], "highpass 50 lowpass 9000")


# Layers. Each takes the sound's length and the words that follow its name in the recipe.

def play(length, instrument, step, *notes):
    return perform([(instrument, i * float(step), length if instrument == "applause" else 0.6, pitch(note), 84)
                    for i, chord in enumerate(notes) if chord != "-" for note in chord.split(",")])


def tune(_length, file, beat):
    beat, score = float(beat), []
    for bar, (lead, chord, melody, way) in enumerate(read_table(HERE / file)):
        start = time = bar * 3 * beat
        for word in melody.split():
            note, _, beats = word.partition(":")
            seconds = float(beats or 1) * beat
            for instrument in lead.split():
                velocity = {"celesta": 100, "flute": 70, "glockenspiel": 48, "vibraphone": 112, "musicbox": 84}[instrument]
                velocity -= 8 * (time > start)
                score.append((instrument, time, seconds, pitch(note), velocity))
            time += seconds
        root, *upper = map(pitch, chord.split())
        score += accompany(way, start, beat, root, upper)
    return perform(score)


def accompany(way, start, beat, root, upper):
    """A bar of the accompaniment: the bass note and the chord, in one of the waltz's ways."""
    bass, held = ("bass", start, 2.5 * beat, root, 60), [("strings", start, 3 * beat, key, 38) for key in upper]
    if way == "harp":  # rippling eighths over held strings
        keys = [root + 12, *upper, upper[1], upper[0]]
        return [bass, *held,
                *(("harp", start + i * beat / 2, beat, key, 56 if i % 2 else 64) for i, key in enumerate(keys))]
    if way == "rolled":  # the chord spread upwards on the harp at the bar's start, and left to ring
        keys = [root + 12, *upper, upper[0] + 12]
        return [bass, *held, *(("harp", start + i * 0.07, 2.8 * beat, key, 62 - 2 * i) for i, key in enumerate(keys))]
    if way == "pizzicato":  # the dance: the bass on one, the chord plucked on two and three
        return [bass, *(("pizzicato", start + step * beat, 0.6 * beat, key, 64 - 8 * (step == 2))
                        for step in (1, 2) for key in upper)]
    if way == "held":  # strings alone, a little fuller, and the bass twice
        return [("bass", start, 1.8 * beat, root, 60), ("bass", start + 2 * beat, beat, root + 12, 44),
                *(("strings", start, 3 * beat, key, 50) for key in [*upper, upper[0] + 12])]
    if way == "marimba":  # soft mallets between the beats
        return [bass, *(("strings", start, 3 * beat, key, 28) for key in upper),
                *(("marimba", start + (i + 0.5) * beat, beat / 2, key, 54) for i, key in enumerate(upper))]
    sys.exit(f"no accompaniment is called {way}")


def say(_length, speed, *words):
    """Speaks a little slowly, then raises the pitch by SPEED with the formants kept, which makes the voice
    younger and leaves it a voice, and lets it rise and fall with the lilt of a cheer."""
    with tempfile.TemporaryDirectory() as folder:
        spoken, raised, lilt = Path(folder, "spoken.wav"), Path(folder, "raised.wav"), Path(folder, "lilt.txt")
        run("text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)", "-o", spoken,
            "-eval", f"""(set! hts_engine_params (cons '("-r" {0.76 * float(speed):.3f}) hts_engine_params))""",
            feed=" ".join(words).encode())
        flat = sox([spoken], f"norm -3 highpass 140 rate {RATE}")
        heard = [i for i, sample in enumerate(flat) if abs(sample) > 0.01]
        flat = flat[max(0, heard[0] - RATE // 25):heard[-1] + RATE // 10]  # with room for faint consonants
        run("sox", *RAW.split(), "-", spoken, feed=flat.tobytes())
        steps = range(0, len(flat), RATE // 50)
        lilt.write_text("".join(f"{i} {12 * math.log2(1 + 0.07 * math.sin(0.4 + 4.4 * i / len(flat))):.3f}\n"
                                for i in steps))
        run("rubberband", "-q", "-3", "-F", "-f", speed, "--pitchmap", lilt, spoken, raised)
        # A little presence, where chimes are carved to leave the voice room.
        voice = sox([raised], "compand 0.002,0.06 6:-60,-57,-24,-18,0,-10 0 -90 0.004 equalizer 1900 1q 3 "
                              "pad 0 0.2 reverb 15 50 40")
    return de_ess(voice)


def de_ess(samples, ceiling=-25):
    """Lowers what lies above 5 kHz, and less of what lies from 3.5 kHz, wherever the band above 5 kHz comes
    within CEILING dB of the loudest vowel, which only a sibilant does; the vowels keep their air."""
    size, hop = 1024, 256
    x = np.concatenate((np.zeros(size), np.asarray(samples, dtype=np.float64), np.zeros(size)))
    window = np.hanning(size + 1)[:-1]
    starts = np.arange(0, len(x) - size + 1, hop)
    frames = np.fft.rfft(x[starts[:, None] + np.arange(size)] * window)
    hertz = np.fft.rfftfreq(size, 1 / RATE)
    power = np.abs(frames) ** 2
    high = power[:, hertz >= 5000].sum(axis=1)
    vowels = power[:, (hertz >= 200) & (hertz < 4000)].sum(axis=1).max()
    gain = np.minimum(1, np.sqrt(10 ** (ceiling / 10) * vowels / np.maximum(high, 1e-30)))
    # It closes a little before a sibilant and opens a little after it.
    gain = np.min([np.roll(gain, shift) for shift in range(-3, 4)], axis=0)
    gain = np.convolve(gain, np.ones(3) / 3, "same")
    reach = np.clip((hertz - 3500) / 1500, 0, 1)
    frames *= 1 - reach * (1 - gain[:, None])
    out = np.zeros(len(x))
    for start, frame in zip(starts, np.fft.irfft(frames, size)):
        out[start:start + size] += frame * window
    return array("f", (out[size:size + len(samples)] / 1.5).astype(np.float32))


def noise(length, low, high, strokes=0, depth=85):
    """Each stroke swells a little more or less than the others, and where it starts in the noise is drawn, so
    that no two takes share their grain."""
    skip = random.uniform(0, 2)
    samples = np.asarray(sox(["-r", RATE, "-n"], f"synth {length + 0.1 + skip} pinknoise gain -6 highpass {low} "
                                                 f"lowpass {high} lowpass {high} trim {skip} fade q 0.1 -0 0.1"))
    strokes, depth = round(float(strokes)), float(depth) / 100
    if strokes:  # Between strokes it falls to the same depth, and an end at a whole stroke joins the start.
        swells = np.array([random.uniform(0.7, 1) for _ in range(strokes)])
        # Some strokes come a little sooner and some later; the last still ends with the sound.
        time, hurry = np.arange(len(samples)) / (length * RATE), random.uniform(-0.4, 0.4)
        phase = strokes * time + hurry * np.sin(math.tau * time) / math.tau
        swell = swells[phase.astype(int) % strokes] * (0.5 - 0.5 * np.cos(math.tau * phase))
        samples = samples * (1 - depth + depth * swell)
    return samples.tolist()


def swish(_length, seconds, first, last):
    """Noise through a resonant filter that glides from one pitch to another."""
    count, low, band, samples = int(float(seconds) * RATE), 0, 0, []
    for i in range(count):
        step = math.tau * float(first) * (float(last) / float(first)) ** (i / count) / RATE
        low += step * band
        band += step * (random.uniform(-1, 1) - low - 0.45 * band)
        samples.append(low * math.sin(math.pi * i / count) ** 2)
    return samples


def blip(_length, seconds, first, last):
    count, phase, samples = int(float(seconds) * RATE), 0, []
    for i in range(count):
        phase += math.tau * float(first) * (float(last) / float(first)) ** (i / count) / RATE
        samples.append(math.sin(phase) * min(1, i / 90) * (1 - i / count) ** 2.5)
    return samples


def scatter(length, per_second, make):
    samples, count = [], max(1, round(float(per_second) * length))
    for i in range(count):
        add(samples, make(), (i + 0.6 * random.random()) * length / count, random.uniform(0.35, 1))
    return samples


def bubbles(length, per_second, low, high):
    def bubble():  # Its pitch rises as it nears the surface, and small ones die sooner.
        hertz = random.uniform(float(low), float(high))
        return blip(length, 0.02 + 40 / hertz, hertz, hertz * 1.9)
    return scatter(length, per_second, bubble)


def grains(length, per_second, low, high):
    return scatter(length, per_second, lambda: swish(length, 0.012, *[random.uniform(float(low), float(high))] * 2))


def hum(length, hertz):
    return sox(["-r", RATE, "-n"], f"synth {length + 0.1} triangle {hertz} gain -6 lowpass 900 fade t 0.1 -0 0.1")


LAYERS = {layer.__name__: layer for layer in (play, tune, say, noise, swish, blip, bubbles, grains, hum)}


def add(mix, samples, start, gain):
    start = int(start * RATE)
    mix += [0.0] * (start + len(samples) - len(mix))
    for i, sample in enumerate(samples, start):
        mix[i] += sample * gain


def loudness(samples):
    hop = RATE // 20
    energy = [sum(x * x for x in samples[i:i + hop]) for i in range(0, len(samples), hop)]
    return math.sqrt(max(sum(energy[i:i + 4]) for i in range(len(energy))) / (4 * hop))


# Measuring as the ear hears.

def k_filter(rate=RATE):
    """ITU-R BS.1770's K weighting at any rate: a shelf of about +4 dB above 1.7 kHz, then a high pass at 38 Hz."""
    k, q = math.tan(math.pi * 1681.974450955533 / rate), 0.7071752369554196
    high, low = 10 ** (3.999843853973347 / 20), 10 ** (3.999843853973347 / 20 * 0.4996667741545416)
    a0 = 1 + k / q + k * k
    shelf = ([(high + low * k / q + k * k) / a0, 2 * (k * k - high) / a0, (high - low * k / q + k * k) / a0],
             [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])
    k, q = math.tan(math.pi * 38.13547087602444 / rate), 0.5003270373238773
    a0 = 1 + k / q + k * k
    return shelf, ([1, -2, 1], [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])


K_FILTER = k_filter()


def lufs(samples):
    """Gated loudness (ITU-R BS.1770): the K-weighted mean square of 400 ms blocks every 100 ms, leaving out
    blocks under -70 LUFS and then those more than 10 LU under the mean of the rest. A sound shorter than a
    block is one block as long as itself."""
    x = np.asarray(samples, dtype=np.float64)
    for b, a in K_FILTER:
        x = lfilter(b, a, x)
    block = RATE * 2 // 5
    if len(x) <= block:
        power = np.array([np.mean(x * x)])
    else:
        total = np.concatenate(([0.0], np.cumsum(x * x)))
        starts = np.arange(0, len(x) - block + 1, RATE // 10)
        power = (total[starts + block] - total[starts]) / block
    heard = -0.691 + 10 * np.log10(np.maximum(power, 1e-30))
    power = power[heard > -70]
    if not len(power):
        return -70.0
    power = power[heard[heard > -70] > -0.691 + 10 * np.log10(np.mean(power)) - 10]
    return float(-0.691 + 10 * np.log10(np.mean(power)))


def spectra(samples, size=RATE // 50, hop=RATE // 200):
    """The power in each 20 ms (Hann) every 5 ms, and the frequency of each bin."""
    x = np.asarray(samples, dtype=np.float64)
    x = np.concatenate((x, np.zeros(max(0, size - len(x)))))
    starts = np.arange(0, len(x) - size + 1, hop)
    frames = x[starts[:, None] + np.arange(size)] * np.hanning(size)
    return np.abs(np.fft.rfft(frames)) ** 2, np.fft.rfftfreq(size, 1 / RATE)


def band(power, hertz, low, high):
    return power[:, (hertz >= low) & (hertz < high)].sum(axis=1)


def hiss(samples):
    """In dB, the loudest 20 ms above 5 kHz, the sibilants, against the loudest 20 ms from 200 Hz to 4 kHz, the
    vowels."""
    power, hertz = spectra(samples)
    return 10 * math.log10(band(power, hertz, 5000, RATE).max() / band(power, hertz, 200, 4000).max())


def brightness(samples):
    """In dB, over the 20 ms within 10 dB of the loudest vowel: 2.5 to 5 kHz against 200 Hz to 2.5 kHz."""
    power, hertz = spectra(samples)
    body = band(power, hertz, 200, 2500)
    vowels = body > body.max() / 10
    return 10 * math.log10(band(power, hertz, 2500, 5000)[vowels].sum() / body[vowels].sum())


def render(kind, length, loops, recipe, louder=0.0, take=1):
    random.seed(recipe if take == 1 else f"{recipe} ~{take}")
    mix = [0.0] * round(length * RATE)
    count = len(mix)
    for layer in recipe.split(" + "):
        words = layer.split()
        start = float(words.pop(0)[1:]) if words[0][0] == "@" else 0
        gain = float(words.pop(0)[1:]) if words[0][0] == "*" else 1
        for i in PITCHES.get(words[0], ()):
            words[i + 1] = str(float(words[i + 1]) * TAKES[take - 1])
        samples = LAYERS[words[0]](length, *words[1:])
        add(mix, samples, start, gain / loudness(samples))
    mix, tail = mix[:count], mix[count:]
    if loops:  # What rings on past the end is heard at the start.
        for i, sample in enumerate(tail):
            mix[i % count] += sample
    else:
        fade = {"voice": 0.05, "soft": 0.12}.get(kind, 0.4 * length) * RATE
        mix = [x * min(1, i / 60) * min(1, (count - 1 - i) / fade) ** 2 for i, x in enumerate(mix)]
    mix = np.asarray(mix)
    if kind in SHAPES:
        mix = np.asarray(sox([*RAW.split(), "-"], SHAPES[kind], feed=mix.astype(np.float32).tobytes()), np.float64)
    level, peak = LEVELS[kind]
    for _ in range(4):  # Limiting lowers the loudness a little, so it is measured again.
        gain = level + louder - lufs(mix)
        ceiling = 10 ** ((peak - gain) / 20)
        if np.abs(mix).max() <= ceiling * 1.01:
            break
        mix = limit(mix, ceiling * 0.98)
    gain = min(gain, peak - 20 * math.log10(np.abs(mix).max()))
    return array("f", (mix * 10 ** (gain / 20)).astype(np.float32))


def limit(samples, ceiling):
    """Turns down the few peaks above CEILING, from 5 ms before each to 5 ms after it, along a smooth curve."""
    reach = RATE // 200
    need = np.minimum(1, ceiling / np.maximum(np.abs(samples), 1e-30))
    # Averaged over no more than the minimum's reach, the curve stays under what each sample needs.
    lowest = minimum_filter1d(need, 2 * reach + 1, mode="nearest")
    return samples * uniform_filter1d(lowest, 2 * reach + 1, mode="nearest")


def crc16(data, crc=0):
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = crc >> 1 ^ (0xA001 if crc & 1 else 0)
    return crc


def encode(samples, path, loops, quality):
    """LAME's header, which it writes only to a file, tells the decoder how much padding to drop at either
    end; without it a loop has a gap. A loop is encoded with a little of its end before it and of its start
    after it, which the header then drops too: the encoder sees no edge there, so it leaves no tick."""
    context = LOOP_CONTEXT if loops else 0
    if loops:
        samples = samples[-context:] + samples + samples[:context]
    pcm = run("sox", "-R", *RAW.split(), "-", "-t", "s16", "-", feed=samples.tobytes())
    run("lame", "-r", "-s", 44.1, "-m", "m", "-V", quality, "-", path, feed=pcm)
    if loops:
        mp3 = bytearray(path.read_bytes())
        tag = mp3.index(b"Xing") + 141  # in LAME's part of the header: 12 bits each of delay and padding
        delay = (mp3[tag] << 4 | mp3[tag + 1] >> 4) + context
        padding = ((mp3[tag + 1] & 15) << 8 | mp3[tag + 2]) + context
        assert max(delay, padding) < 4096, path
        mp3[tag:tag + 3] = (delay << 12 | padding).to_bytes(3, "big")
        mp3[tag + 13:tag + 15] = crc16(mp3[:tag + 13]).to_bytes(2, "big")
        path.write_bytes(mp3)


def high_energy(samples):
    """Above 7 kHz, in every 10 ms, a window every 2 ms."""
    high = sox([*RAW.split(), "-"], "sinc 7000", feed=samples.tobytes())
    power = [x * x for x in high]
    return [sum(power[i:i + RATE // 100]) for i in range(0, len(power) - RATE // 100, RATE // 500)]


def check_joins(paths, made):
    """Decoded as the game decodes them, a loop and its takes must last as long as they were made, and each
    played after each, itself too, carry no more high energy where they join than in the middle of either
    body, or than the sound as it was made has there: a drop's own onset is no tick."""
    count = len(made[0])
    takes = [array("f", run("mpg123", "-q", "-m", "-e", "f32", "-r", RATE, "-s", path)) for path in paths]
    for path, once in zip(paths, takes):
        if len(once) != count:
            sys.exit(f"{path.name} decodes to {len(once)} samples, not {count}")
    for (path, first, source), (then, second, after) in itertools.product(zip(paths, takes, made), repeat=2):
        seam, body = join_and_body(first + second + first, count)
        if seam > max(body, join_and_body(source + after + source, count)[0]) * SEAM_SPREAD:
            sys.exit(f"{path.name} ticks where {then.name} follows it: "
                     f"{10 * math.log10(seam / body):+.1f} dB above 7 kHz")


def join_and_body(samples, count):
    """The most high energy within 11 ms of where a first body of COUNT samples ends, and in the middle of it
    and of the second."""
    windows, hop = high_energy(samples), RATE // 500
    centre = [i * hop + RATE // 200 for i in range(len(windows))]
    seam = max(w for w, c in zip(windows, centre) if abs(c - count) < RATE // 80)
    body = max(w for w, c in zip(windows, centre) if RATE // 30 < c % count < count - RATE // 30 and c < 2 * count)
    return seam, body


# Takes of a loop share their first and last 30 ms with the first take, so that any of them may follow any.
JOINT = RATE * 3 // 100


def share_joint(first, take):
    into = np.sin(np.linspace(0, math.pi / 2, JOINT))
    mixed = np.asarray(take, dtype=np.float64)
    mixed[:JOINT] = mixed[:JOINT] * into + np.asarray(first[:JOINT]) * into[::-1]
    mixed[-JOINT:] = mixed[-JOINT:] * into[::-1] + np.asarray(first[-JOINT:]) * into
    return array("f", mixed.astype(np.float32))


def make(row):
    names, kind, length, recipe = row
    kind, *louder = kind.split()
    seconds, *marks = length.split()
    loops, takes = "loop" in marks, int(next((mark[1:] for mark in marks if mark[0] == "~"), 1))
    made = [render(kind, float(seconds), loops, recipe, *map(float, louder), take=take) for take in range(1, takes + 1)]
    if loops:
        made = [made[0], *(share_joint(made[0], take) for take in made[1:])]
    for name in names.split(", "):
        if name.endswith(".ogg"):
            run("sox", "-R", *RAW.split(), "-", OUT / name, feed=made[0].tobytes())
            continue
        paths = [OUT / f"{name}{f'~{take}' if take > 1 else ''}.mp3" for take in range(1, takes + 1)]
        for samples, path in zip(made, paths):
            encode(samples, path, loops, 0 if loops and kind == "soft" else QUALITY.get(kind, 0))
        if loops:
            check_joins(paths, made)


def decode(path):
    return np.frombuffer(run("mpg123", "-q", "-m", "-e", "f32", "-r", RATE, "-s", path), dtype=np.float32)


def decibels(ratio):
    return 10 * math.log10(ratio)


def report(folder):
    """Prints, for the files in FOLDER as the game decodes them: each kind's loudness and peaks, each voice line's
    hiss, how loud praise and its two chimes peak together and how much of the voice's band is the voice's, and
    where the drop falls."""
    kinds, sounds = {}, {}
    for names, kind, *_ in read_table(HERE / "recipes.txt"):
        for name in names.split(", "):
            if not name.endswith(".ogg"):
                takes = sorted(Path(folder).glob(f"{glob_escape(name)}~*.mp3"))
                kinds.setdefault(kind.split()[0], []).extend([Path(folder, f"{name}.mp3"), *takes])
    for kind, paths in kinds.items():
        for path in paths:
            sounds[path.stem] = decode(path)
        heard = {path.stem: lufs(sounds[path.stem]) for path in paths}
        middle = float(np.median(list(heard.values())))
        apart = {name: level - middle for name, level in heard.items() if abs(level - middle) > 1.5}
        loudest = max(float(np.abs(sounds[name]).max()) for name in heard)
        print(f"{kind:6} {len(heard):3} files, median {middle:6.1f} LUFS, from {min(heard.values()) - middle:+.1f} "
              f"to {max(heard.values()) - middle:+.1f} LU, highest peak {20 * math.log10(loudest):.1f} dBFS")
        for name, by in sorted(apart.items(), key=lambda item: item[1]):
            print(f"{'':11}{name}: {by:+.1f} LU")
    print("voice line: hiss, vowels' brightness (dB), seconds")
    voices = [name for name in sounds if name in {p.stem for p in kinds["voice"]} and name != "ouch"]
    for name in [*voices, "ouch"]:
        print(f"  {name:24} {hiss(sounds[name]):6.1f} {brightness(sounds[name]):6.1f} {len(sounds[name]) / RATE:5.2f}")
    chimes = [sounds[f"magical_sound_{i}"] for i in range(1, 11)]
    tool, peaks, shares = sounds["tool_complete"], [], []
    for voice in (sounds[name] for name in voices):
        for chime in chimes:
            count = max(len(voice), len(chime), len(tool))
            parts = [np.pad(x, (0, count - len(x))) for x in (voice, chime, tool)]
            peaks.append(float(np.abs(sum(parts)).max()))
            power, hertz = spectra(parts[0][:len(voice)])
            others, _ = spectra(parts[1][:len(voice)] + parts[2][:len(voice)])
            shares.append(decibels(band(power, hertz, 1500, 2200).sum() / band(others, hertz, 1500, 2200).sum()))
    print(f"praise, a magic chime and the tool chime together: peak {20 * math.log10(max(peaks)):.1f} dBFS at most, "
          f"{20 * math.log10(float(np.median(peaks))):.1f} in the middle; the voice over the chimes from 1.5 to "
          f"2.2 kHz: {min(shares):+.1f} dB at worst, {float(np.median(shares)):+.1f} in the middle")
    drop = sounds["drop"]
    # A drip begins where the sound rises past a quarter of its loudest, once it has fallen under a twentieth.
    envelope = np.convolve(np.abs(drop), np.ones(RATE // 200) / (RATE // 200))[:len(drop)]
    drips, quiet = [], True
    for i in range(0, len(drop), RATE // 1000):
        if quiet and envelope[i] > envelope.max() / 4:
            drips.append(i)
        quiet = envelope[i] < envelope.max() / 20 if not quiet else quiet and envelope[i] <= envelope.max() / 4
    print(f"drop: {len(drips)} drips in {len(drop) / RATE:.2f} s, the first at {1000 * drips[0] / RATE:.0f} ms")


def glob_escape(name):
    return "".join(f"[{c}]" if c in "[]*?" else c for c in name)


def read_table(path):
    lines = (line for line in path.read_text().splitlines() if line and not line.startswith("#"))
    return [[cell.strip() for cell in line.split("|")] for line in lines]


if __name__ == "__main__":
    if sys.argv[1:2] == ["--report"]:
        report(Path(sys.argv[2]) if len(sys.argv) > 2 else OUT)
        sys.exit()
    wanted = {name.removesuffix(".mp3").split("~")[0] for name in sys.argv[1:]}
    rows = [row for row in read_table(HERE / "recipes.txt") if not wanted or wanted & set(row[0].split(", "))]
    if not rows:
        sys.exit("no recipe has that name")
    with ProcessPoolExecutor() as pool:
        list(pool.map(make, rows))
