#!/usr/bin/env python3
"""Kills the game at random moments of its start, a level, a purchase or a sync. Every restart must load, with every
won level and every paid diamond."""

import argparse
import collections
import random
import sys
import tempfile
import time

from game import PACK_DIAMONDS, Fault, Game, Player, Remains, require

KILLS_FOR_A_DEVICE = 25

# About how many commands each takes.
DEEDS = {"start": 5, "level": 18, "purchase": 10, "sync": 10}


class Killed(Exception):
    pass


class Killer:
    """Passes commands on, and kills the game in the middle of one."""

    def __init__(self, chance):
        self._chance = chance
        self._durations = {}
        self._game = None
        self._commands_left = None
        self.last_command = None

    def watch(self, game):
        self._game = game
        self._commands_left = None

    def strike_within(self, command_count):
        self._commands_left = self._chance.randrange(command_count)

    def do(self, command):
        self.last_command = command
        if self._commands_left == 0:
            self._game.send(command)
            time.sleep(self._chance.random() * self._durations.get(command, 0.01))
            self._game.process.kill()
            raise Killed
        if self._commands_left is not None:
            self._commands_left -= 1
        start = time.monotonic()
        answer = self._game.do(command)
        self._durations[command] = time.monotonic() - start
        return answer


def tell_windows(left, surplus, allowed):
    """Through which windows a surplus of diamonds came in: the cloud's lost answer, or the gap between the game's save
    and the services' note, after which the store or the services' own list hands a credited purchase over again.
    `left` holds what each kill since the last start that was seen to the end has left."""
    cloud_surplus = max(remains.cloud_surplus() for remains in left)
    windows = []
    if cloud_surplus > 0:
        windows.append("the cloud's lost answer")
    if surplus - cloud_surplus > allowed:
        if any(remains.repeats() for remains in left):
            windows.append("the store's repeat")
        if any(remains.kept for remains in left):
            windows.append("the services' kept purchase")
    return " and ".join(windows) or "no window seen"


def run_device(program, kills, chance, killer, tally):
    player = Player()
    is_purchase_in_doubt = False
    repeated = set()
    left = []

    def restart(remains):
        nonlocal is_purchase_in_doubt
        is_known = player.diamonds > 0
        # A start that is killed may already have taken the surplus in.
        left.append(remains)
        surplus = player.check(player.arrive(killer.do))
        # Not a fault: a cloud or a store that has acted cannot always be told from one that has not.
        allowed = PACK_DIAMONDS if is_purchase_in_doubt else 0
        is_twice = is_known and surplus > allowed
        tally["credited twice"] += is_twice
        if is_twice:
            tally[f"credited twice through {tell_windows(left, surplus, allowed)}"] += 1
        # The save holds their credits, so the game must take no more diamonds for them.
        caught = (remains.repeats() | set(remains.kept)) & remains.credited
        tally["repeats of a credited purchase"] += len(caught - repeated)
        repeated.update(caught)
        left.clear()
        is_purchase_in_doubt = False

    def live_until_killed(deed, remains):
        nonlocal is_purchase_in_doubt
        if deed == "start":
            killer.strike_within(DEEDS[deed])
        restart(remains)
        if chance.random() < 0.2:
            killer.do("network off")
        if deed == "sync":
            player.play(killer.do)
            killer.do("network on")
        if deed == "purchase":
            killer.do("network on")
            player.open_shop(killer.do)
        killer.strike_within(DEEDS[deed])
        try:
            {"level": player.play, "purchase": player.pay}.get(deed, player.sync)(killer.do)
        finally:
            is_purchase_in_doubt = deed == "purchase" and killer.last_command == "choose 1"

    with tempfile.TemporaryDirectory(prefix="pelmora-kill-") as folder:
        for _ in range(kills):
            deed = chance.choice([*DEEDS, "purchase"])
            remains = Remains(folder)
            with Game(program, folder, chance.getrandbits(32)) as game:
                killer.watch(game)
                try:
                    live_until_killed(deed, remains)
                except Killed:
                    pass
                require(game.process.poll() in (None, -9), "the game ended by itself")
            tally[f"kills in a {deed}"] += 1
        remains = Remains(folder)
        with Game(program, folder, chance.getrandbits(32)) as game:
            killer.watch(game)
            restart(remains)
    tally.update({"levels won": player.wins, "purchases": player.purchases})


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("program", help="pelmora-drive")
    parser.add_argument("--kills", type=int, default=500)
    parser.add_argument("--seed", type=int, default=1, help="chooses the deeds; the very moment is the machine's")
    options = parser.parse_args()

    chance = random.Random(options.seed)
    killer = Killer(chance)
    tally = collections.Counter()
    for done in range(0, options.kills, KILLS_FOR_A_DEVICE):
        run_device(options.program, min(KILLS_FOR_A_DEVICE, options.kills - done), chance, killer, tally)
    print(f"{options.kills} kills, nothing lost;", ", ".join(f"{name}: {tally[name]}" for name in sorted(tally)))


if __name__ == "__main__":
    try:
        main()
    except Fault as fault:
        sys.exit(f"kill_test: {fault}")
