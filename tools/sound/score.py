"""Reads score files into plain records. The format is told in content/sounds/README.md."""

import hashlib
import re
from dataclasses import dataclass, field

# General MIDI programs.
INSTRUMENTS = {
    "celesta": 8,
    "glockenspiel": 9,
    "musicbox": 10,
    "marimba": 12,
    "accordion": 21,
    "bass": 32,
    "pizzicato": 45,
    "harp": 46,
    "strings": 49,
}
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}


class ScoreError(Exception):
    """A score that cannot be read or played."""


@dataclass
class Note:
    key: int
    step: int
    steps: int = 1


@dataclass
class Voice:
    """One instrument and its notes."""

    program: int
    level: float
    pan: float = 0
    ring: float = 0
    octave: float = 0
    notes: list = field(default_factory=list)
    steps: int = 0


@dataclass
class Sweep:
    """A sine or a band of noise that glides between two pitches, once for each start time."""

    noisy: bool
    level: float
    first_hertz: float
    last_hertz: float
    seconds: float
    attack: float = 0.003
    at: tuple = (0,)


@dataclass
class Score:
    name: str
    is_loop: bool
    fingerprint: str
    loudness: float = -20
    step: float = 0.06
    swing: float = 0
    seconds: float = 0
    bar: int = 0
    changes: list = field(default_factory=list)
    voices: list = field(default_factory=list)
    sweeps: list = field(default_factory=list)

    def time_of(self, step):
        return (step + self.swing * (step % 2)) * self.step


def midi_key(name):
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not match:
        raise ScoreError(f'"{name}" is not a note')
    return SEMITONES[match[1]] + ACCIDENTALS[match[2]] + 12 * (int(match[3]) + 1)


def hertz(word):
    return float(word) if word[0].isdigit() else 440 * 2 ** ((midi_key(word) - 69) / 12)


class ScoreReader:
    """Builds one score from its lines."""

    def __init__(self, score):
        self._score = score
        self._phrases = {}
        self._chords = {}
        self._sounding = []

    def read(self, command, *words):
        score = self._score
        if command in ("loudness", "step", "swing", "seconds"):
            setattr(score, command, float(words[0]))
        elif command == "bar":
            score.bar = int(words[0])
        elif command == "phrase":
            self._phrases.setdefault(words[0], []).extend(self._expand(words[1:]))
        elif command == "chord":
            self._chords[words[0]] = [midi_key(word) for word in words[1:]]
        elif command == "changes":
            score.changes += [self._chords[word] for word in self._expand(words)]
        elif command in ("tone", "noise"):
            self._add_sweep(command == "noise", *words)
        elif command == "play":
            for word in self._expand(words):
                self._play(score.voices[-1], word)
        elif command in INSTRUMENTS:
            options = {name: float(value) for name, value in (word.split("=") for word in words[1:])}
            score.voices.append(Voice(INSTRUMENTS[command], float(words[0]), **options))
            self._sounding = []
        else:
            raise ScoreError(f'unknown command "{command}"')

    def finish(self):
        score = self._score
        if score.is_loop:
            steps = len(score.changes) * score.bar
            score.seconds = score.time_of(steps)
            for number, voice in enumerate(score.voices, 1):
                if voice.steps != steps:
                    raise ScoreError(f"voice {number} has {voice.steps} steps, the changes have {steps}")
        if score.seconds <= 0 or not (score.voices or score.sweeps):
            raise ScoreError(f"{score.name} needs a length and something to play")
        return score

    def _expand(self, words):
        expanded = []
        for word in words:
            word, _, times = word.partition("*")
            expanded += (self._phrases[word[1:]] if word.startswith("$") else [word]) * int(times or 1)
        return expanded

    def _add_sweep(self, noisy, level, glide, seconds, *words):
        first, last = (hertz(word) for word in glide.split(">"))
        options = {
            name: tuple(map(float, value.split(","))) if name == "at" else float(value)
            for name, value in (word.split("=") for word in words)
        }
        self._score.sweeps.append(Sweep(noisy, float(level), first, last, float(seconds), **options))

    def _play(self, voice, word):
        if word == "|":
            if voice.steps % self._score.bar:
                raise ScoreError(f"a bar line falls inside bar {voice.steps // self._score.bar + 1}")
            return
        if word == ".":
            for note in self._sounding:
                note.steps += 1
        else:
            names = [] if word == "-" else word.split("+")
            self._sounding = [Note(self._key(name, voice), voice.steps) for name in names]
            voice.notes += self._sounding
        voice.steps += 1

    def _key(self, name, voice):
        score = self._score
        key = score.changes[voice.steps // score.bar][int(name) - 1] if name.isdigit() else midi_key(name)
        return key + round(12 * voice.octave)


def read_score(path, block, variant):
    """Reads the variant-th of the sounds that a block's first line names."""
    (number, heading), *body = block
    kind, *names = heading.split()

    def choose(choices):
        return choices[1].split(";")[variant].strip()

    try:
        body = [(n, re.sub(r"\{(.*?)\}", choose, line)) for n, line in body]
        fingerprint = hashlib.sha256(" ".join(word for _, line in body for word in line.split()).encode()).hexdigest()
        reader = ScoreReader(Score(names[variant], kind == "loop", fingerprint[:16]))
        for number, line in body:
            reader.read(*line.split())
        return reader.finish()
    except KeyError as error:
        raise ScoreError(f"{path}:{number}: unknown name {error}") from error
    except (ScoreError, ValueError, TypeError, IndexError, ZeroDivisionError) as error:
        raise ScoreError(f"{path}:{number}: {error}") from error


def read_scores(path):
    blocks = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = re.sub(r"(^|\s)#.*", "", line).strip()
        if line.startswith(("sound ", "loop ")):
            blocks.append([(number, line)])
        elif line and blocks:
            blocks[-1].append((number, line))
        elif line:
            raise ScoreError(f'{path}:{number}: expected "sound" or "loop"')
    return [read_score(path, block, variant) for block in blocks for variant in range(len(block[0][1].split()) - 1)]
