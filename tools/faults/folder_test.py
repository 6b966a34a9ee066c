#!/usr/bin/env python3
"""With a full or a read-only data folder the game must play on, and save everything once it can again.

The folder is a small tmpfs in a mount namespace of the test's own. Where the system allows none, a limit on the size of
files stands in for the full disk, and the read-only folder is skipped."""

import argparse
import contextlib
import json
import os
import resource
import subprocess
import sys
import tempfile
from pathlib import Path

from game import Fault, Game, Player, require

SKIPPED = 77
OWN_MOUNTS = ["unshare", "--map-root-user", "--mount"]
SAVE_FILE = "quillaby_2.json"


def mount(options, folder):
    subprocess.run(["mount", "-t", "tmpfs", "-o", options, "tmpfs", folder], check=True)


class FullDisk:
    def __init__(self, folder):
        self._ballast = Path(folder, "ballast")

    def spoil(self):
        with contextlib.suppress(OSError), open(self._ballast, "wb", buffering=0) as file:
            while file.write(bytes(4096)):
                pass

    def meet(self, game):
        pass

    def mend(self, game):
        self._ballast.unlink()


class ReadOnlyDisk:
    def __init__(self, folder):
        self._folder = folder

    def spoil(self):
        mount("remount,ro", self._folder)

    def meet(self, game):
        pass

    def mend(self, game):
        mount("remount,rw", self._folder)


class LimitedFiles:
    def spoil(self):
        pass

    def meet(self, game):
        resource.prlimit(game.process.pid, resource.RLIMIT_FSIZE, (0, resource.RLIM_INFINITY))

    def mend(self, game):
        resource.prlimit(game.process.pid, resource.RLIMIT_FSIZE, (resource.RLIM_INFINITY, resource.RLIM_INFINITY))


def win(player, game):
    require(any(player.play(game.do) for _ in range(10)), "no level was won")


def run(program, folder, disk, is_newcomer):
    player = Player()
    if not is_newcomer:
        with Game(program, folder, 1) as game:
            player.check(player.arrive(game.do))
            win(player, game)
    disk.spoil()
    with Game(program, folder, 2) as game:
        disk.meet(game)
        player.check(player.arrive(game.do))
        win(player, game)
        player.open_shop(game.do)
        player.pay(game.do)
        player.check(game.do("state")["save"])
        save = Path(folder, SAVE_FILE)
        require(not save.exists() or json.loads(save.read_text())["maxDoneLevel"] < max(player.scores),
                "the folder could be written all along")
        disk.mend(game)
        game.do("background")
    with Game(program, folder, 3) as game:
        surplus = player.check(player.arrive(game.do))
        require(surplus == 0, f"{surplus} diamonds too many")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program", help="pelmora-drive")
    parser.add_argument("fault", choices=["full", "read-only"])
    parser.add_argument("--mounts", choices=["try", "own", "none"], default="try")
    options = parser.parse_args()

    if options.mounts == "try":
        probe = [*OWN_MOUNTS, "mount", "-t", "tmpfs", "tmpfs", tempfile.gettempdir()]
        if subprocess.run(probe, capture_output=True, check=False).returncode == 0:
            os.execvp(OWN_MOUNTS[0], [*OWN_MOUNTS, sys.executable, "-B", *sys.argv, "--mounts", "own"])
    can_mount = options.mounts == "own"
    if not can_mount and options.fault == "read-only":
        sys.exit(SKIPPED)

    for is_newcomer in (False, True):
        with contextlib.ExitStack() as stack:
            folder = stack.enter_context(tempfile.TemporaryDirectory(prefix="pelmora-folder-"))
            disk = LimitedFiles()
            if can_mount:
                mount("size=8m", folder)
                stack.callback(subprocess.run, ["umount", folder], check=True)
                disk = FullDisk(folder) if options.fault == "full" else ReadOnlyDisk(folder)
            run(options.program, folder, disk, is_newcomer)
    print(f"{type(disk).__name__}: played on, and saved afterwards")


if __name__ == "__main__":
    try:
        main()
    except Fault as fault:
        sys.exit(f"folder_test: {fault}")
