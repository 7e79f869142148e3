"""The music loops. What rings past the end of a loop is added to its start, so the seam cannot be heard."""

from functools import cache

from .synth import BELL, FLUTE, HARP, PURE, RATE, held, hertz, mix, rush, struck, thump

CHORDS = {
    "D": "D3 A3 D4 F#4",
    "Em": "E3 B3 E4 G4",
    "F#m": "F#2 C#4 F#4 A4",
    "G": "G2 G3 D4 B4",
    "A": "A2 A3 C#4 E4",
    "Bm": "B2 F#3 D4 F#4",
}
# (delay in seconds, gain) of the reflections that give the loops their room.
REFLECTIONS = ((0.071, 0.16), (0.113, 0.13), (0.197, 0.11), (0.311, 0.09), (0.467, 0.06))


@cache
def _harp(note):
    return struck(hertz(note), 1.5, HARP)


def _bell(note, seconds):
    return struck(hertz(note), seconds + 1.6, BELL)


def _flute(note, seconds):
    return held((hertz(note),), seconds + 0.04, FLUTE, 0.05, 0.14, 0.005)


def _melody(score, beat, instrument, gain):
    """Layers for a score of notes with their lengths in beats ("D5:2"; one beat when left out; "-" rests)."""
    time = 0.0
    for word in score.replace("|", " ").split():
        note, _, beats = word.partition(":")
        seconds = float(beats or 1) * beat
        if note != "-":
            yield time, gain, instrument(note, seconds)
        time += seconds


def _accompaniment(chords, bar, figure):
    """Layers for one chord a bar: the harp plays `figure` (indices into the chord) over a soft drone."""
    for index, chord in enumerate(chords):
        notes = CHORDS[chord].split()
        for step, voice in enumerate(figure):
            yield (index + step / len(figure)) * bar, 0.2 if step else 0.3, _harp(notes[voice])
        for note in notes[:3]:
            yield index * bar, 0.06, held((hertz(note),), bar + 0.5, PURE, 0.5, 0.5)


def _loop(layers, seconds):
    count = round(seconds * RATE)
    dry = [0.0] * count
    for index, sample in enumerate(mix(*layers)):
        dry[index % count] += sample
    taps = [(int(delay * RATE), gain) for delay, gain in REFLECTIONS]
    return [sample + sum(gain * dry[index - back] for back, gain in taps) for index, sample in enumerate(dry)]


def title():
    """A slow waltz in B minor for bells and harp."""
    beat = 0.7
    chords = "Bm G D A Bm G Em F#m G A Bm Bm".split()
    tune = """F#5:2 B5 | B5:1.5 A5:.5 G5 | F#5:1.5 E5:.5 D5 | E5:3 | F#5:2 B5 | D6:1.5 C#6:.5 B5 |
              G5:1.5 A5:.5 B5 | A5:2 F#5 | G5 F#5 D5 | E5:1.5 D5:.5 C#5 | B4:3 | -:2 D5:.5 E5:.5"""
    answer = "-:12 | D4:3 | D4:3 | E4:2 G4 | F#4:3 | B4:3 | A4:3 | F#4:4"
    layers = [*_accompaniment(chords, 3 * beat, (0, 1, 2, 3, 2, 1)),
              *_melody(tune, beat, _bell, 0.36), *_melody(answer, beat, _flute, 0.09)]
    return _loop(layers, len(chords) * 3 * beat)


def fields():
    """A walking tune in D major for flute, harp and a hand drum."""
    beat = 0.6
    chords = "D G D A Bm G Em A G D A D".split()
    tune = """A4 D5:.5 E5:.5 F#5 A5 | B5:1.5 A5:.5 G5 D5 | F#5 E5:.5 D5:.5 F#5 A5 | E5:3 - |
              F#5 B5:.5 A5:.5 F#5 D5 | G5:1.5 F#5:.5 D5 B4 | E5 F#5:.5 G5:.5 B5 G5 | A5:3 - |
              B5 A5:.5 G5:.5 D5 G5 | F#5:1.5 E5:.5 D5 A4 | C#5 E5:.5 G5:.5 F#5 E5 | D5:3 -"""
    chimes = "-:14 A5:.5 C#6:.5 E6 | -:14 E6:.5 C#6:.5 A5 | -:13 F#6:.5 A6:.5 D6"
    layers = [*_accompaniment(chords, 4 * beat, (0, 1, 2, 1, 3, 1, 2, 1)),
              *_melody(tune, beat, _flute, 0.17), *_melody(chimes, beat, _bell, 0.09)]
    drum, shaker = thump(120, 60, 0.14), rush((3000, 3400), 0.07, 0.015)
    for index in range(4 * len(chords)):
        layers.append((index * beat, 0.04, shaker) if index % 2 else (index * beat, 0.14, drum))
    return _loop(layers, len(chords) * 4 * beat)
