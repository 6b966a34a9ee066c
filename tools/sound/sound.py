#!/usr/bin/env python3
"""Renders the scores of content/sounds and content/music to Ogg files, or checks the files against their scores."""

import argparse
import struct
import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import audio
import synth
from score import ScoreError, read_scores

CONTENT = Path(__file__).resolve().parents[2] / "content"
EFFECTS = CONTENT / "sounds/ogg"
MUSIC = CONTENT / "music"

# Levels are in decibels below full scale.
HIGHEST_PEAK = -1.5
LOUDNESS_TOLERANCE = 1
QUIETEST_SOUND = -36
SILENCE = -50
LATEST_ONSET_SECONDS = 0.08
SHORTEST_LOOP_SECONDS = 60
ROUGHEST_SEAM = 1


def ogg_path(score):
    return (MUSIC if score.is_loop else EFFECTS) / f"{score.name}.ogg"


def stamp(score):
    return f"SCORE={score.fingerprint}"


def render(score):
    samples = synth.render(score)
    if audio.peak(samples) > HIGHEST_PEAK:
        return [f"would peak at {audio.peak(samples):.1f} dB: lower its loudness"]
    audio.encode(samples, ogg_path(score), stamp(score))
    return check(score)


def check(score):
    path = ogg_path(score)
    data = path.read_bytes() if path.exists() else b""
    if stamp(score).encode() not in data:
        return ["is missing or older than its score: render it"]
    if struct.unpack_from("<BI", data, data.index(b"\1vorbis") + 11) != (audio.CHANNELS, audio.RATE):
        return [f"is not stereo at {audio.RATE} Hz"]

    samples = audio.decode(path)
    loudness, peak = audio.loudness(samples), audio.peak(samples)
    report = f"{score.name:24}{score.seconds:6.2f} s  loudness {loudness:5.1f} dB  peak {peak:5.1f} dB"
    rules = [
        (len(samples) == audio.sample_count(score.seconds), "is not as long as its score"),
        (loudness > QUIETEST_SOUND, "is too quiet to hear"),
        (abs(loudness - score.loudness) <= LOUDNESS_TOLERANCE, f"is not at its loudness of {score.loudness} dB"),
        (peak <= HIGHEST_PEAK, "comes too close to clipping"),
    ]
    if score.is_loop:
        roughness = audio.seam_roughness(samples)
        report += f"  seam {roughness:.2f}"
        rules += [
            (score.seconds >= SHORTEST_LOOP_SECONDS, "repeats too soon"),
            (roughness <= ROUGHEST_SEAM, "clicks where it joins"),
            (audio.peak(samples[-audio.sample_count(0.05) :]) > SILENCE, "falls silent before it joins"),
        ]
    else:
        rules += [
            (audio.peak(samples[: audio.sample_count(LATEST_ONSET_SECONDS)]) > SILENCE, "starts late"),
            (audio.peak(samples[-audio.sample_count(0.002) :]) < SILENCE, "is cut off"),
        ]
    print(report, flush=True)
    return [fault for holds, fault in rules if not holds]


def run(action, names):
    scores = [score for path in sorted(CONTENT.glob("*/*.score")) for score in read_scores(path)]
    known = [score.name for score in scores]
    files = [path.stem for folder in (EFFECTS, MUSIC) for path in folder.glob("*.ogg")]
    faults = [f"{name} has no score" for name in names or files if name not in known]
    faults += [f"{name} has two scores" for name in sorted(set(known)) if known.count(name) > 1]
    chosen = [score for score in scores if not names or score.name in names]
    with ProcessPoolExecutor() as pool:
        for score, found in zip(chosen, pool.map(action, chosen)):
            faults += [f"{score.name} {fault}" for fault in found]
    return faults


def main():
    actions = {"render": render, "check": check}
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("action", choices=actions)
    parser.add_argument("names", nargs="*", metavar="NAME", help="sound classes; all of them by default")
    arguments = parser.parse_args()
    try:
        faults = run(actions[arguments.action], arguments.names)
    except (ScoreError, OSError, subprocess.CalledProcessError) as error:
        faults = [str(error)]
    return "\n".join(faults) or 0


if __name__ == "__main__":
    sys.exit(main())
