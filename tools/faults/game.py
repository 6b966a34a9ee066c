"""A real pelmora-drive process on a data folder, and a player who remembers what the game has shown."""

import json
import pathlib
import shutil
import sqlite3
import subprocess
import tempfile

PACK_PRICE = "$1.99"
PACK_DIAMONDS = 20
FRAME = 1 / 60

# They bring no gift and no offer, so nothing but a purchase changes the diamonds.
PLAIN_LEVELS = range(2, 10)


class Fault(Exception):
    """The game did something that it never may."""


def require(condition, message):
    if not condition:
        raise Fault(message)


class Remains:
    """What a game that was killed has left in its data folder: its count of diamonds, the cloud's, and the purchases
    that the store still lists."""

    def __init__(self, folder):
        folder = pathlib.Path(folder)
        save = read_store(folder / "quillaby_2.json")
        self.diamonds = save.get("diamondCount", 0)
        self.extra = save.get("extraDiamondCount", 0)
        self.credited = set(save.get("creditedTransactions", []))
        services = read_store(folder / "ovdata_pelmora.json")
        self.noted = set(services.get("deliveredTransactions", []))
        self.kept = services.get("pendingTransactions", [])
        self.unfinished = set(read_store(folder / "test_store.json"))
        self.cloud = read_cloud_diamonds(folder, save.get("playerId"))

    def cloud_surplus(self):
        """A cloud that has taken gains whose answer never came: the next sync adds them again."""
        return 0 if self.cloud is None else max(0, self.cloud + self.extra - self.diamonds)

    def repeats(self):
        """Purchases that the store will hand over again, as the services noted no delivery."""
        return self.unfinished - self.noted


def read_store(path):
    try:
        return json.loads(path.read_text())
    except (OSError, ValueError):
        return {}


def read_cloud_diamonds(folder, player_id):
    """The diamonds of the device's Player. Where the save names none, the answer to its creation may have been lost,
    and the next start may find it through its Device: the device is the only one on its cloud, so it is the latest."""
    if not (folder / "servers.sqlite").exists():
        return None
    query = ("SELECT body FROM records WHERE class = 'Player' AND id = ?", (player_id,)) if player_id else (
        "SELECT body FROM records WHERE class = 'Player' ORDER BY serial DESC LIMIT 1", ())
    # A copy, so that reading it changes nothing that the next run finds.
    with tempfile.TemporaryDirectory() as copy:
        for name in ["servers.sqlite", "servers.sqlite-wal"]:
            if (folder / name).exists():
                shutil.copy(folder / name, copy)
        database = sqlite3.connect(pathlib.Path(copy) / "servers.sqlite")
        try:
            row = database.execute(*query).fetchone()
        except sqlite3.Error:
            row = None
        finally:
            database.close()
    return json.loads(row[0]).get("diamonds") if row else None


class Game:
    """One run of the game. Leaving the `with` block kills it."""

    def __init__(self, program, folder, seed):
        self._console = tempfile.TemporaryFile("w+")
        # SIGXFSZ stays ignored, so that a limit on the size of files makes writes fail.
        self.process = subprocess.Popen(
            [program, "--data-dir", folder, "--seed", str(seed)], text=True, restore_signals=False,
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self._console)

    def __enter__(self):
        return self

    def __exit__(self, kind, error, traceback):
        self.process.kill()
        self.process.communicate()
        if kind is Fault:
            self._console.seek(0)
            print("The console:\n" + "".join(self._console.readlines()[-30:]))
        self._console.close()

    def send(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()

    def do(self, command):
        self.send(command)
        line = self.process.stdout.readline()
        require(line, f"the game ended at '{command}'")
        answer = json.loads(line)
        require("error" not in answer, f"{command}: {answer.get('error')}")
        require(not answer.get("problems"), f"the game noted {answer.get('problems')}")
        return answer


class Player:
    """Plays on one device over many runs, through `do`, which carries out a command."""

    def __init__(self):
        self.scores = {}
        self.diamonds = 0
        self.wins = 0
        self.purchases = 0

    def arrive(self, do):
        """Goes from the launch to the map, and gives the save."""
        do("settle")
        while sheet := do("state")["sheet"]:
            do("choose 1" if sheet["title"] == "Important" else "choose 2")
            do("settle")
        do("set sawDiamondTip true")
        do("map")
        do("settle")
        return do("state")["save"]

    def check(self, save):
        """Nothing shown or paid for may be missing. Gives the number of diamonds beyond that."""
        for level, score in self.scores.items():
            require(save["maxDoneLevel"] >= level and save["scores"][level - 1] >= score,
                    f"level {level} was won with {score}, but the save has {save['scores'][level - 1]}"
                    f" and ends at level {save['maxDoneLevel']}")
        require(save["diamondCount"] >= self.diamonds,
                f"{self.diamonds} diamonds were shown or paid for, but {save['diamondCount']} are left")
        surplus = save["diamondCount"] - self.diamonds
        self.diamonds = save["diamondCount"]
        return surplus

    def play(self, do):
        """Plays the next level, and tells whether it was won."""
        level = PLAIN_LEVELS[self.wins % len(PLAIN_LEVELS)]
        do(f"level {level}")
        do("settle")
        is_won = do("autoplay")["won"]
        if is_won:
            for _ in range(60):
                do("wait 1")
                if "CompleteDialog" in (state := do("state"))["dialogs"]:
                    break
            else:
                raise Fault(f"level {level} was won, but no result shows")
            self.scores[level] = max(state["board"]["score"], self.scores.get(level, 0))
            self.wins += 1
        do("settle")
        return is_won

    def open_shop(self, do):
        while do("state")["sheet"]:
            do("choose 1")
        do("map")
        do("settle")
        do("tap 480 30")
        do("settle")
        do(f"tap {PACK_PRICE}")
        do("wait 0.5")

    def pay(self, do):
        """The store's sheet must be open. Every step of the delivery and its sync takes a frame."""
        do("choose 1")
        self.diamonds += PACK_DIAMONDS
        self.purchases += 1
        for _ in range(8):
            do(f"wait {FRAME}")
        do("settle")

    @staticmethod
    def sync(do):
        """An absence of over five minutes makes the game sync."""
        for command in ["background", "clock 301", "foreground"] + [f"wait {FRAME}"] * 6 + ["settle"]:
            do(command)
