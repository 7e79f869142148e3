"""Sound cues and music."""

from . import cues, music, synth

MUSIC_PEAK = 0.7


def generate(content):
    folder = content / "Audio"
    for name, (peak, sound) in cues.all_cues().items():
        synth.save(synth.scaled(sound, peak), folder / "Sfx" / f"{name}.wav")
    for name, compose in (("title", music.title), ("fields", music.fields)):
        synth.save(synth.scaled(compose(), MUSIC_PEAK), folder / "Music" / f"{name}.wav")
