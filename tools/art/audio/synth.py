"""A small synthesiser. A sound is a list of samples between -1 and 1."""

import math
import random
import struct
import wave

RATE = 22050
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# A timbre is its partials: (multiple of the pitch, loudness, how much faster than the note it fades).
PURE = ((1, 1, 1),)
BELL = ((1, 1, 1), (2, 0.3, 1.6), (3.01, 0.12, 2.6), (4.2, 0.05, 4))
HARP = ((1, 1, 1), (2, 0.42, 1.7), (3, 0.2, 2.6), (4, 0.08, 4))
METAL = ((1, 1, 1), (1.51, 0.6, 1.3), (2.37, 0.45, 1.8), (3.19, 0.25, 2.5))
WOOD = ((1, 1, 1), (2.8, 0.3, 2.5))
FLUTE = ((1, 1, 1), (2, 0.2, 1), (3, 0.09, 1))


def hertz(note):
    """The frequency of a note such as "A4", "F#3" or "Bb2"."""
    semitone = SEMITONES[note[0]] + note.count("#") - note.count("b") + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def _ends(index, count, attack, release):
    """Fades both ends of a sound, which would otherwise click."""
    return min(1, index / (attack * RATE), (count - 1 - index) / (release * RATE))


def struck(pitch, seconds, timbre=BELL):
    """A note that starts at once and dies away."""
    count = int(seconds * RATE)
    partials = [(math.tau * pitch * multiple / RATE, loudness, -5 * fade / count)
                for multiple, loudness, fade in timbre if pitch * multiple < RATE / 2]
    return [_ends(i, count, 0.003, 0.01)
            * sum(loudness * math.sin(step * i) * math.exp(fade * i) for step, loudness, fade in partials)
            for i in range(count)]


def held(pitches, seconds, timbre=FLUTE, attack=0.04, release=0.1, vibrato=0.0):
    """A sustained note that glides through `pitches`, evenly spaced in time."""
    count = int(seconds * RATE)
    samples, phase = [], 0.0
    for i in range(count):
        waver = vibrato * min(1, 2 * i / RATE) * math.sin(math.tau * 5.2 * i / RATE)
        phase += math.tau * _along(pitches, i / count) * (1 + waver) / RATE
        samples.append(_ends(i, count, attack, release)
                       * sum(loudness * math.sin(phase * multiple) for multiple, loudness, _ in timbre))
    return samples


def thump(start, end, seconds):
    """A falling tone: the body of a blow or a drum."""
    return held((start, end), seconds, PURE, 0.002, seconds)


def rush(pitches, seconds, attack=0.003):
    """Noise through a band filter that glides through `pitches`: wind, cloth, gravel."""
    count = int(seconds * RATE)
    noise = random.Random(count)
    samples, low, band = [], 0.0, 0.0
    for i in range(count):
        tuning = 2 * math.sin(math.pi * _along(pitches, i / count) / RATE)
        low += tuning * band
        band += tuning * (2 * noise.random() - 1 - low - 0.6 * band)
        samples.append(band * _ends(i, count, attack, seconds - attack) ** 2)
    return scaled(samples, 1)


def _along(values, fraction):
    position = fraction * (len(values) - 1)
    index = int(position)
    following = values[min(index + 1, len(values) - 1)]
    return values[index] + (following - values[index]) * (position - index)


def mix(*layers):
    """Sums layers given as (start in seconds, gain, sound)."""
    result = [0.0] * max(int(start * RATE) + len(sound) for start, _, sound in layers)
    for start, gain, sound in layers:
        for index, sample in enumerate(sound, int(start * RATE)):
            result[index] += gain * sample
    return result


def run(notes, gap, seconds, timbre=BELL):
    """Struck notes, one after the other."""
    return mix(*((i * gap, 1, struck(hertz(note), seconds, timbre)) for i, note in enumerate(notes.split())))


def scaled(sound, peak):
    gain = peak / max(map(abs, sound))
    return [sample * gain for sample in sound]


def save(sound, path):
    """Writes 16-bit mono PCM."""
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(sound)}h", *(round(sample * 32767) for sample in sound)))
