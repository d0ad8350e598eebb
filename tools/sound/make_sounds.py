#!/usr/bin/env python3
"""make_sounds.py [NAME...]: renders recipes.txt, or only the named files, into assets/sound/."""

import math
import random
import struct
import subprocess
import sys
import tempfile
from array import array
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

HERE = Path(__file__).resolve().parent
OUT = HERE.parents[1] / "assets" / "sound"
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 44100
RAW = f"-t f32 -r {RATE} -c 1"
# Samples of a loop encoded on either side of it: two of the encoder's frames.
LOOP_CONTEXT = 2304
# How far the loudest 10 ms of a loop's body may fall short of its join, 1 dB: noise has no exact top.
SEAM_SPREAD = 10 ** 0.1

# For each kind of sound, in dB: the loudness of its loudest fifth of a second, and its highest peak.
# Praise and two chimes often start together, so effects leave room; the game plays the music at a tenth.
LEVELS = {"music": (-9, -1.5), "voice": (-16, -6), "cheer": (-16, -6), "chime": (-21, -9), "tap": (-23, -8),
          "soft": (-26, -9)}

# LAME's quality for each kind, from 0, the best, to 9; the music is long, and heard softly under the rest.
QUALITY = {"music": 2}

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
    channels = sorted({row[0] for row in score})
    events = [(0, bytes([0xC0 + i, INSTRUMENTS[name]])) for i, name in enumerate(channels)]
    events += [(0, bytes([0xB0 + i, 91, 70])) for i in range(len(channels))]  # reverb send
    for instrument, start, seconds, key, velocity in score:
        on = 0x90 + channels.index(instrument)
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
    for bar, (lead, chord, melody) in enumerate(read_table(HERE / file)):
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
        score.append(("bass", start, 2.5 * beat, root, 60))
        score += [("strings", start, 3 * beat, key, 38) for key in upper]
        for i, key in enumerate([root + 12, *upper, upper[1], upper[0]]):
            score.append(("harp", start + i * beat / 2, beat, key, 56 if i % 2 else 64))
    return perform(score)


def say(_length, speed, *words):
    """Speaks slowly and plays back fast, which makes the voice younger, with the lilt of a cheer."""
    with tempfile.NamedTemporaryFile(suffix=".wav") as wav:
        run("text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)", "-o", wav.name,
            "-eval", """(set! hts_engine_params (cons '("-r" 0.76) hts_engine_params))""",
            feed=" ".join(words).encode())
        flat = sox([wav.name], f"norm -3 highpass 140 rate {RATE}")
    heard = [i for i, sample in enumerate(flat) if abs(sample) > 0.01]
    flat = flat[max(0, heard[0] - RATE // 25):heard[-1] + RATE // 10]  # with room for faint consonants
    lilting, at = array("f"), 0
    while at < len(flat) - 1:
        i, part = int(at), at % 1
        lilting.append(flat[i] * (1 - part) + flat[i + 1] * part)
        at += float(speed) * (1 + 0.07 * math.sin(0.4 + 4.4 * at / len(flat)))
    # The treble is lowered, above all the hiss of each s, which playing it fast has made sharper.
    return sox([*RAW.split(), "-"], "compand 0.002,0.06 6:-60,-57,-24,-18,0,-10 0 -90 0.004 treble -12 6500 0.6 "
                                    "pad 0 0.2 reverb 15 50 40", feed=lilting.tobytes())


def noise(length, low, high, strokes=0, depth=85):
    beat = f"tremolo {float(strokes) / length} {depth}" if strokes else ""
    return sox(["-r", RATE, "-n"], f"synth {length + 0.1} pinknoise gain -6 highpass {low} lowpass {high} "
                                   f"lowpass {high} {beat} fade q 0.1 -0 0.1")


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


def render(kind, length, loops, recipe, louder=0.0):
    random.seed(recipe)
    mix = [0.0] * round(length * RATE)
    count = len(mix)
    for layer in recipe.split(" + "):
        words = layer.split()
        start = float(words.pop(0)[1:]) if words[0][0] == "@" else 0
        gain = float(words.pop(0)[1:]) if words[0][0] == "*" else 1
        samples = LAYERS[words[0]](length, *words[1:])
        add(mix, samples, start, gain / loudness(samples))
    mix, tail = mix[:count], mix[count:]
    if loops:  # What rings on past the end is heard at the start.
        for i, sample in enumerate(tail):
            mix[i % count] += sample
    else:
        fade = {"voice": 0.05, "soft": 0.12}.get(kind, 0.4 * length) * RATE
        mix = [x * min(1, i / 60) * min(1, (count - 1 - i) / fade) ** 2 for i, x in enumerate(mix)]
    level, peak = (10 ** (decibels / 20) for decibels in LEVELS[kind])
    level *= 10 ** (louder / 20)
    gain = min(level / loudness(mix), peak / max(map(abs, mix)))
    return array("f", (x * gain for x in mix))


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
        check_seam(path, len(samples) - 2 * context)


def high_energy(samples):
    """Above 7 kHz, in every 10 ms, a window every 2 ms."""
    high = sox([*RAW.split(), "-"], "sinc 7000", feed=samples.tobytes())
    power = [x * x for x in high]
    return [sum(power[i:i + RATE // 100]) for i in range(0, len(power) - RATE // 100, RATE // 500)]


def check_seam(path, count):
    """Decoded as the game decodes it, a loop must last as long as it was made, and played three times
    over, carry no more high energy where it joins than in the middle of its body."""
    once = array("f", run("mpg123", "-q", "-m", "-e", "f32", "-r", RATE, "-s", path))
    if len(once) != count:
        sys.exit(f"{path.name} decodes to {len(once)} samples, not {count}")
    windows, hop = high_energy(once * 3), RATE // 500
    centre = [i * hop + RATE // 200 for i in range(len(windows))]
    seam = max(w for w, c in zip(windows, centre) if abs(c - count) < RATE // 80)
    body = max(w for w, c in zip(windows, centre) if count + RATE // 30 < c < 2 * count - RATE // 30)
    if seam > body * SEAM_SPREAD:
        sys.exit(f"{path.name} ticks where it joins: {10 * math.log10(seam / body):+.1f} dB above 7 kHz")


def make(row):
    names, kind, length, recipe = row
    kind, *louder = kind.split()
    loops = length.endswith("loop")
    samples = render(kind, float(length.split()[0]), loops, recipe, *map(float, louder))
    for name in names.split(", "):
        if name.endswith(".ogg"):
            run("sox", "-R", *RAW.split(), "-", OUT / name, feed=samples.tobytes())
        else:
            encode(samples, OUT / f"{name}.mp3", loops, QUALITY.get(kind, 0))


def read_table(path):
    lines = (line for line in path.read_text().splitlines() if line and not line.startswith("#"))
    return [[cell.strip() for cell in line.split("|")] for line in lines]


if __name__ == "__main__":
    wanted = {name.removesuffix(".mp3") for name in sys.argv[1:]}
    rows = [row for row in read_table(HERE / "recipes.txt") if not wanted or wanted & set(row[0].split(", "))]
    if not rows:
        sys.exit("no recipe has that name")
    with ProcessPoolExecutor() as pool:
        list(pool.map(make, rows))
