"""Turns a score into samples: voices through FluidSynth, sweeps by arithmetic."""

import math
import random
import struct
import subprocess
import tempfile
from array import array
from pathlib import Path

import audio
from score import ScoreError

SOUNDFONT = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")
SETTINGS = [
    "synth.dynamic-sample-loading=1",
    "synth.chorus.active=0",
    "synth.reverb.room-size=0.55",
    "synth.reverb.damp=0.4",
    "synth.reverb.level=0.7",
]
REVERB_SEND = 56
TAIL_SECONDS = 4
FADE_SHARE = 0.4
SILENT_VOICE = -80

NOTE_ON, NOTE_OFF, CONTROL, PROGRAM = 0x90, 0x80, 0xB0, 0xC0
PAN_CONTROL, REVERB_CONTROL = 10, 91
END_OF_TRACK = (0xFF, 0x2F, 0)
TICKS_PER_BEAT = 500  # At MIDI's default tempo a tick is then a millisecond.


def midi_events(score, voice):
    """Yields (seconds, message), leaning on each bar's first beat and a little uneven, as a player would be."""
    hand = random.Random(voice.program)
    yield 0, (PROGRAM, voice.program)
    yield 0, (CONTROL, PAN_CONTROL, round(64 + 63 * voice.pan))
    yield 0, (CONTROL, REVERB_CONTROL, REVERB_SEND)
    next_start = {}
    for note in reversed(voice.notes):
        velocity = 80
        if score.bar:
            velocity += hand.randint(-3, 3) + (6 if note.step % score.bar == 0 else -6 * (note.step % 2))
        start = score.time_of(note.step)
        # A ringing note lets go before its key is struck again, or it would cut the new one short.
        end = min(score.time_of(note.step + note.steps) + voice.ring, next_start.get(note.key, math.inf))
        next_start[note.key] = start
        yield start, (NOTE_ON, note.key, velocity)
        yield end - 0.005, (NOTE_OFF, note.key, 0)
    yield score.seconds + TAIL_SECONDS, END_OF_TRACK


def midi_file(events):
    track, now = bytearray(), 0
    for seconds, message in sorted(events, key=lambda event: event[0]):
        wait = round(seconds * 1000) - now
        now += wait
        track += bytes(0x80 | (wait >> shift) & 0x7F for shift in (21, 14, 7) if wait >> shift)
        track += bytes((wait & 0x7F, *message))
    return struct.pack(">4sI3H4sI", b"MThd", 6, 0, 1, TICKS_PER_BEAT, b"MTrk", len(track)) + track


def play_voice(score, voice):
    if not SOUNDFONT.exists():
        raise ScoreError(f"{SOUNDFONT} is missing: install musescore-general-soundfont-small")
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "voice.mid"), Path(folder, "voice.raw")
        midi.write_bytes(midi_file(midi_events(score, voice)))
        command = ["fluidsynth", "-niq", "-r", str(audio.RATE), "-T", "raw", "-O", "float", "-F", raw]
        subprocess.run([*command, *(f"-o{setting}" for setting in SETTINGS), SOUNDFONT, midi], check=True)
        return array("f", raw.read_bytes())


def play_sweep(sweep):
    samples = [0.0] * audio.sample_count(max(sweep.at) + sweep.seconds + 0.001)
    frames = round(sweep.seconds * audio.RATE)
    dice = random.Random(1)
    for start in map(audio.sample_count, sweep.at):
        phase = low = band = smooth = 0
        for frame in range(frames):
            progress, seconds = frame / frames, frame / audio.RATE
            turn = math.tau * sweep.first_hertz * (sweep.last_hertz / sweep.first_hertz) ** progress / audio.RATE
            if sweep.noisy:
                # A state-variable band-pass, then a low-pass that takes the hiss off its upper skirt.
                low += turn * band
                band += turn * (dice.uniform(-1, 1) - low - 0.6 * band)
                smooth += min(turn, 1) * (band - smooth)
                value = smooth
            else:
                phase += turn
                value = math.sin(phase)
            if seconds < sweep.attack:
                value *= math.sin(math.pi / 2 * seconds / sweep.attack) ** 2
            else:
                value *= ((sweep.seconds - seconds) / (sweep.seconds - sweep.attack)) ** 2.5
            for channel in range(audio.CHANNELS):
                samples[start + frame * audio.CHANNELS + channel] += value
    return samples


def stems(score):
    for voice in score.voices:
        yield voice.level, play_voice(score, voice)
    for sweep in score.sweeps:
        yield sweep.level, play_sweep(sweep)


def render(score):
    length = audio.sample_count(score.seconds)
    mix = [0.0] * length
    for level, stem in stems(score):
        if audio.peak(stem) < SILENT_VOICE:
            raise ScoreError(f"{score.name} has a voice that makes no sound")
        gain = audio.gain_to(level, stem)
        # What still rings at a loop's end sounds over its start, so that the join is a moment like any other.
        for start in range(0, len(stem), length) if score.is_loop else [0]:
            lap = stem[start : start + length]
            mix[: len(lap)] = [mixed + gain * sample for mixed, sample in zip(mix, lap)]
    if not score.is_loop:
        fade = round(length * FADE_SHARE)
        for left in range(fade):
            mix[-1 - left] *= math.sin(math.pi / 2 * left / fade) ** 2
    gain = audio.gain_to(score.loudness, mix)
    return [gain * sample for sample in mix]
