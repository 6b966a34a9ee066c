"""Measures, encodes and decodes sound. Samples are reals from -1 to 1, left and right in turn."""

import math
import subprocess
from array import array

RATE = 44100
CHANNELS = 2
FULL_SCALE = 32767


def sample_count(seconds):
    return round(seconds * RATE) * CHANNELS


def decibels(amplitude):
    return 20 * math.log10(max(amplitude, 1e-9))


def peak(samples):
    return decibels(max(map(abs, samples), default=0))


def loudness(samples):
    """The level of the loudest fifth of a second, about the span over which the ear sums a short sound."""
    size, slices = sample_count(0.01), 20
    energies = [math.hypot(*samples[start : start + size]) ** 2 for start in range(0, len(samples), size)]
    loudest = max((sum(energies[start : start + slices]) for start in range(len(energies))), default=0)
    return decibels(math.sqrt(loudest / (size * slices)))


def gain_to(level, samples):
    return 10 ** ((level - loudness(samples)) / 20)


def seam_roughness(samples):
    """How sharply the wave bends where a loop's end meets its start, against the sharpest bend of the 20 ms around."""
    reach = sample_count(0.01)
    roughness = 0
    for channel in range(CHANNELS):
        wave = (samples[-reach:] + samples[:reach])[channel::CHANNELS]
        bends = [abs(a - 2 * b + c) for a, b, c in zip(wave, wave[1:], wave[2:])]
        seam = len(wave) // 2
        roughness = max(roughness, max(bends[seam - 2 : seam]) / max(*bends[: seam - 2], *bends[seam:], 1 / FULL_SCALE))
    return roughness


def encode(samples, path, comment):
    pcm = array("h", (round(sample * FULL_SCALE) for sample in samples))
    # A fixed serial number makes the same samples give the same file.
    command = ["oggenc", "--quiet", "--raw", "--quality=3", "--serial=1", f"--comment={comment}", "-o", path, "-"]
    subprocess.run(command, input=pcm.tobytes(), check=True)


def decode(path):
    pcm = subprocess.run(["oggdec", "--quiet", "--raw", "-o", "-", path], stdout=subprocess.PIPE, check=True).stdout
    return [sample / FULL_SCALE for sample in array("h", pcm)]
