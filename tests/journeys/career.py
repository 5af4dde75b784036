#!/usr/bin/env python3
"""Writes career.txt, the journey of a whole career, from the catalogue and from first-launch.txt.

    tests/journeys/career.py build/drive

The script follows the catalogue: the venues open in turn, each song is played on easy, medium and hard
to platinum, and after each tour the band buys what that tour offers. Prices and rewards come from the
catalogue, so every purchase and every claim checks the coins that it leaves. The progress at a few
points (before a restart, after it) is what the game showed there: the first pass runs drive to learn
it, the second writes the checks and runs them.
"""

import json
import pathlib
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
CATALOGUE = json.loads((HERE.parent.parent / "content/resources/Database/Zarvo_balance_new.json").read_text())
TUTORIAL = (HERE / "first-launch.txt").read_text().splitlines()[1:]
MEMBERS = ["Tavo", "Kelm", "Ulvo", "Doral"]
PROGRESS = ["discs", "coins", "outfits", "moves"]
EVERYTHING = PROGRESS + ["pieces", "facts", "specialMoves", "tiers"]
# The tutorial buys the drummer's second outfit; the bassist's outfits are bought by their tops.
BOUGHT_IN_TUTORIAL = {"DORAL_COSTUME_02"}
BY_PIECE = "Kelm"
# One flawless pass of every chart performs 120 special moves; the third tier asks for 150.
SPECIAL_MOVES = 150
ENCORES = 15


class Journey:
    def __init__(self, known):
        self.lines, self.known, self.asked = [], known, []
        self.window = 1  # the first venue card in view on the map
        self.coins = None  # known from the last checkpoint on
        self.outfits = sum(c["Status"] == "Default" for c in CATALOGUE["Costume"]) + len(BOUGHT_IN_TUTORIAL)
        self.moves = sum(m["Status"] == "Default" for m in CATALOGUE["SpecialMoveItem"])
        self.seen = set()  # screens whose first visit has been explained

    def add(self, *lines):
        self.lines.extend(lines)

    def tap(self, name, seconds=10):
        self.add(f"until buttons {name} {seconds}", f"tap {name}")

    def first_visit(self, screen, popups=1):
        if screen in self.seen:
            return
        self.seen.add(screen)
        for _ in range(popups):
            self.tap("Continue")
            self.add("wait 1")

    def check(self, name, fields=PROGRESS):
        """The progress now; a checkpoint of the same name later checks that it is still so."""
        if name in self.known:
            self.add(*(f"until {field} {self.known[name][field]} 0" for field in fields))
            self.coins = self.known[name]["coins"]
        else:
            self.asked.append(name)
            self.add("state")
            self.coins = None

    def restart(self, name, fields=PROGRESS):
        self.add("relaunch", "until view MAIN_MENU 30", "wait 2")
        self.check(name, fields)
        self.window = 1

    def spend(self, price):
        self.tap("Buy")
        self.tap("Confirm", 5)
        if self.coins is not None:
            self.coins -= price
            self.add(f"until coins {self.coins} 0")

    def drag(self, sideways):
        xs = [0.8, 0.6, 0.4, 0.2] if sideways > 0 else [0.2, 0.4, 0.6, 0.8]
        self.add(f"down 0 {xs[0]} 0.5", "wait 0.05")
        for x in xs[1:]:
            self.add(f"move 0 {x} 0.5", "wait 0.05")
        self.add("up 0", "wait 1")

    def venue_card(self, venue):
        """Brings the card in view; a swipe moves the map by four cards, and the map has ten."""
        while venue > self.window + 3:
            self.drag(1)
            self.window = min(self.window + 4, 7)
        while venue < self.window:
            self.drag(-1)
            self.window = max(self.window - 4, 1)
        self.tap(f"CV{venue:03d}")

    def to_carousel(self, venue):
        self.tap("Tour")
        self.add("until view VENUE 10", "wait 1")
        self.venue_card(venue)
        self.add("until view SONG 10", "wait 1")

    def start(self, chart, difficulty):
        self.tap(difficulty)
        self.add(f"until chart SD{chart:03d} 2", "until view INGAME 30", "robot touch 0")

    def play(self, chart, difficulty):
        self.start(chart, difficulty)
        self.add("until view RESULT 300", "until misses 0 0", "until buttons Next 60")

    def shop(self, venue):
        """Buys what the venue offers, member by member: outfits on the outfit screen, moves on the board."""
        self.check(f"before the shop of CV{venue:03d}", ["coins"])
        self.tap("Band")
        self.add("until view COSTUME 10", "wait 1")
        for member in MEMBERS:
            outfits = [c for c in CATALOGUE["Costume"] if c["Owner"] == member
                       and c["Venue requirement"] == f"CV{venue:03d}" and c["Status"] != "Default"
                       and c["ID"] not in BOUGHT_IN_TUTORIAL]
            moves = [m for m in CATALOGUE["SpecialMoveItem"] if m["User"] == member
                     and m["Venue requirement"] == f"CV{venue:03d}" and m["Status"] != "Default"]
            if not outfits and not moves:
                continue
            by_piece = member == BY_PIECE and outfits
            self.add(f"# {member}'s outfits and moves from CV{venue:03d}" + (", the outfits bought by their tops" if by_piece else ""))
            self.tap(member)
            self.add("wait 1")
            if not by_piece:
                for outfit in outfits:
                    self.tap("Next")
                    self.spend(outfit["Price"])
                    self.outfits += 1
                    self.add(f"until outfits {self.outfits} 0")
                if not moves:
                    continue
            self.tap("Edit")
            self.add("until view CUSTOMIZATION 10", "wait 1")
            self.first_visit("customization")
            if by_piece:
                for outfit in outfits:
                    self.tap(outfit["Torso"])
                    self.add("wait 0.5")
                    self.spend(outfit["Price"])
                    self.outfits += 1
                    self.add(f"until outfits {self.outfits} 0")
            if moves:
                self.tap("Moves")
                self.add("wait 1")
                self.first_visit("moves")
                for move in moves:
                    self.tap(move["ID"])
                    self.add("wait 0.5")
                    self.spend(move["Price"])
                    self.moves += 1
                    self.add(f"until moves {self.moves} 0")
            self.tap("Back")
            self.add("until view COSTUME 10", "wait 1")
        self.tap("Back")
        self.add("until view MAIN_MENU 10", "wait 1")

    def career(self):
        self.add("# A whole career by touches alone, from the age gate to the last achievement. Written by career.py.")
        self.add(*TUTORIAL)
        self.add("# The first gold asks for a rating, once.", "tap Later")
        self.add("# CV001: the first song again, then the rest of both songs, each to platinum.")
        self.to_carousel(1)
        self.tap("Previous")
        self.add("wait 1")
        chart = 0
        for venue in range(1, 11):
            if venue > 1:
                record = CATALOGUE["Concert Venues"][venue - 1]
                self.add("until view VENUE 30", "wait 1",
                         f"# {record['ID']} opens at {record['DiscRequirement']} discs: the card, the tour video "
                         f"of {record['Year']} and its six charts.")
                self.venue_card(venue)
                self.add("until view VIDEO 10", "until view VENUE 60")
                self.tap(f"CV{venue:03d}")
                self.add("until view SONG 10", "wait 1")
            for song in range(2):
                for difficulty in ["Easy", "Medium", "Hard"]:
                    chart += 1
                    if chart == 8:
                        self.add("# A restart in the middle of a song loses the song and nothing else.")
                        self.check("before SD008")
                        self.start(chart, difficulty)
                        self.add("until songTime 60 120")
                        self.restart("before SD008")
                        self.to_carousel(venue)
                    if chart == 26:
                        self.add("# A restart with the reward popup open: the ceremony has not paid yet, so the song is",
                                 "# lost whole, and played again.")
                        self.check("before SD026")
                        self.start(chart, difficulty)
                        self.add("until view RESULT 300", "until misses 0 0", "until popups PopupReward 30")
                        self.check("before SD026")
                        self.restart("before SD026")
                        self.to_carousel(venue)
                    self.play(chart, difficulty)
                    if song == 0 or difficulty != "Hard":
                        self.add("tap Next", "until view SONG 30", "wait 1")
            self.tap("Home")
            self.add("until view MAIN_MENU 30", "wait 2")
            self.shop(venue)
            if venue == 7:
                self.add("# A restart after shopping keeps what was bought.")
                self.check("after the shop of CV007")
                self.restart("after the shop of CV007")
            if venue < 10:
                self.tap("Tour")

        self.add(f"# Encores of the last hard chart, until the band has performed {SPECIAL_MOVES} special moves.")
        self.to_carousel(10)
        for _ in range(ENCORES):
            self.play(60, "Hard")
            self.add("tap Next", "until view SONG 30", "wait 1")
        self.add(f"until specialMoves {SPECIAL_MOVES} 0")
        self.tap("Home")
        self.add("until view MAIN_MENU 30", "wait 2")

        facts = len(CATALOGUE["ArchiveFact"])
        self.add("# Every fact of the history book, opened and read one after another.")
        self.tap("Archive")
        self.add("until view ARCHIVE 10", "wait 1")
        self.first_visit("archive", 2)
        self.tap("ARF001")
        self.add("wait 1", "until facts 1 0")
        for opened in range(2, facts + 1):
            self.tap("Next")
            self.add("wait 0.3", f"until facts {opened} 0")
        self.tap("Back")
        self.add("until view ARCHIVE 10", "wait 1")
        self.tap("Back")
        self.add("until view MAIN_MENU 10", "wait 2")
        self.check("before the claims", EVERYTHING)
        self.restart("before the claims", EVERYTHING)

        self.add("# All thirty tiers, claimed in the order of the list; each pays its own reward.")
        self.tap("Achievements")
        self.add("until view ACHIVEMENT 10", "wait 1")
        self.first_visit("achievements", 2)
        claimed = 0
        for index, achievement in enumerate(CATALOGUE["Achievement"]):
            if index == 5:  # the lower half of the list
                self.add("down 0 0.5 0.2", "wait 0.05", "move 0 0.5 0.4", "wait 0.05", "move 0 0.5 0.6",
                         "wait 0.05", "move 0 0.5 0.8", "wait 0.05", "up 0", "wait 1")
            for tier in range(1, 4):
                self.tap("Claim")
                claimed += 1
                self.add(f"until tiers {claimed} 0")
                if self.coins is not None:
                    self.coins += achievement[f"REWARD_{tier}"]
                    self.add(f"until coins {self.coins} 0")
                self.add("wait 1.5")
        self.add('until buttons ["Back"] 0')
        self.tap("Back")
        self.add("until view MAIN_MENU 10", "wait 2")
        self.check("the end", EVERYTHING)
        self.add("# The end of the career survives a restart, and nothing is left to claim.")
        self.restart("the end", EVERYTHING)
        self.tap("Achievements")
        self.add("until view ACHIVEMENT 10", "wait 1", 'until buttons ["Back"] 0', "key Escape",
                 "until view MAIN_MENU 10")
        return "\n".join(self.lines) + "\n"


def run(drive, script):
    done = subprocess.run([drive, "-"], input=script, capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(done.stderr)
    return [json.loads(line) for line in done.stdout.splitlines() if line.startswith("{")]


def main():
    drive = sys.argv[1] if len(sys.argv) > 1 else "build/drive"
    learning = Journey({})
    states = run(drive, learning.career())
    known = {}
    for name, state in zip(learning.asked, states):
        known.setdefault(name, state)
    journey = Journey(known).career()
    if run(drive, journey):
        sys.exit("the journey still asks for the state")
    (HERE / "career.txt").write_text(journey)


if __name__ == "__main__":
    main()
