# SPDX-License-Identifier: MIT
"""What a real screen reader says of the program, held against the same windows built from
Qt's stock widgets (tests/reference/stock_windows.cpp).

Debian's Orca runs headless on a private display and buses (tests/e2e/orca.py). One table
of scenarios, played by keyboard from the start of each program,
walks the menu (by focus and by Orca's flat review, which reads what the window shows line
by line), each window, each field, the option groups, the tag field, the copy and the
chooser; each scenario ends when Orca has said its last expected words and finished
that work. Orca must say the same of the program as of the stock windows, scenario by
scenario, word for word (its echo of the keys aside, which Orca 48 may speak before or
after what the key brought about), and the words the table names; where the program goes beyond the
stock widgets (it says that the tag was copied, which stock Qt can say only from Qt 6.8),
the table says so. Opening a window must bring Orca no name changes of controls being
built. Last, a copy that does not reach the clipboard (the program on a Wayland
compositor without a seat, where a client has no clipboard) must be silent.

Prints both sides' utterances as a table, and writes them to WORK/utterances.json.
"""

import json
import os
import re
import subprocess
import sys
from pathlib import Path
from dataclasses import dataclass

import checks
import design
import program
import runner
import orca

COPIED = "タグをコピーしました"


@dataclass(frozen=True)
class Scenario:
    """A user's action, the words that end what Orca says of it (a regular expression),
    the words it must say (expressions too), and whether only the program must say them
    (the stock windows may say otherwise)."""
    name: str
    action: tuple
    until: str
    hear: tuple = ()
    beyond_stock: bool = False
    quiet_opening: bool = False
    # False where Orca speaks Qt's own colour dialog, the same code on both sides, whose
    # focused control and the window it returns to Orca 48 may or may not tell in time.
    compared: bool = True


def keys(*names):
    return ("keys", names)


def hold(name):
    """A key held down until Orca has answered it, then let go. Orca 51 takes a review
    key whose release it has seen before it runs the key's command for the end of the
    review, and reviews from the focus again at the next key."""
    return ("hold", name)


# What Orca says of a selection the focus leaves behind in a field, which Orca 48 tells
# or not depending on when its threads see the field lose it.
LEFT_SELECTION = {"Text unselected.", "Selection deleted."}


def answer(scenario, texts, typed=""):
    """What Orca said in answer to the scenario's action, without its echo of the keys
    pressed, which Orca 48 may speak before or after what the key brought about, without
    what it says of the selection left behind, and without a character `typed` in the
    scenario before echoed once more: Orca 51 echoes a typed character by its key and may
    again by the field's text event, when it takes that event after the next key."""
    texts = [t.strip() for t in texts if t.strip() not in LEFT_SELECTION]
    if scenario.action[0] in ("keys", "hold"):
        pressed = scenario.action[1] if scenario.action[0] == "keys" else (scenario.action[1],)
        for key in pressed:
            echo = next((i for i, t in enumerate(texts) if t.lower() == key.lower()), None)
            if echo is not None:
                del texts[echo]
    while texts and len(texts[0]) == 1 and texts[0] in typed:
        del texts[0]
    return texts


def said(word):
    """An utterance that begins with word, as Orca follows a name with its role or stops."""
    return rf"^{word}(\s|\.|$)"


PLACE = r"^\d+\D+\d+"  # "5 of 6": a button's place in its group, as Orca tells it

SCENARIOS = [
    Scenario("the menu opens", ("start",), "作るタグを選んでください",
             ("もこ・ぱれっと", "作るタグを選んでください")),
    Scenario("menu: Tab to FONT", keys("Tab"), "文字の大きさや、色を変更します",
             (r"フォントタグ \(FONT\) ",)),
    Scenario("menu: Tab to LINK", keys("Tab"), "他のページ等に、リンクを張ります",
             (r"リンクタグ \(LINK\) ",)),
    Scenario("menu: Tab to END", keys("Tab"), "終了します", (r"終了 \(END\) ",)),
    Scenario("menu: Tab to the instruction frame", keys("Tab"), "作るタグを選んでください"),
    Scenario("menu: flat review, the line in review", hold("KP_Up"), "^作るタグを選んでください$"),
    Scenario("menu: flat review, the next line", hold("KP_Page_Up"), "終了 \\(END\\)",
             ("フォントタグ \\(FONT\\) リンクタグ \\(LINK\\) 終了 \\(END\\)",)),
    Scenario("menu: flat review, the description line", hold("KP_Page_Up"), "^説明", ("^説明",)),
    Scenario("menu: Tab to FONT again", keys("Tab"), "文字の大きさや、色を変更します"),
    Scenario("menu: Space opens the FONT window", keys("space"), "表示する文字",
             ("もこ・ぱれっと\u3000-FONT-", "表示する文字"), quiet_opening=True),
    Scenario("FONT: type into the text field", ("type", "ab"), "^b"),
    Scenario("FONT: Tab to the colours", keys("Tab"), PLACE,
             (said("色"), said("黒"), r"^5\D+6")),
    Scenario("FONT: Up to red", keys("Up"), PLACE, (said("赤"), r"^2\D+6")),
    Scenario("FONT: Up to the sizes", keys("Up"), PLACE,
             (said("大きさ"), said("3"), r"^3\D+5")),
    Scenario("FONT: Tab to the preview", keys("Tab"), "ab、大きさ 3、赤",
             ("ab、大きさ 3、赤",)),
    Scenario("FONT: Tab to the custom swatch", keys("Tab"), "色を選びます", (said("その他の色"),)),
    Scenario("FONT: Space opens the chooser", keys("space"), "色を選択", ("色を選択",),
             compared=False),
    Scenario("FONT: Escape closes it", keys("Escape"), "その他の色", (said("その他の色"),),
             compared=False),
    Scenario("FONT: Tab to the tag field", keys("Tab"), "作成したタグ",
             ('<FONT size="5" color="red">ab</FONT>',)),
    Scenario("FONT: Tab to the copy button", keys("Tab"), "クリップボードにコピー"),
    Scenario("FONT: Space copies", keys("space"), COPIED, (COPIED,), beyond_stock=True),
    Scenario("FONT: Tab back to the text field", keys("Tab"), "表示する文字"),
    Scenario("FONT: closed, the menu comes back", ("close",), r"フォントタグ \(FONT\)"),
    Scenario("menu: Space opens FONT again", keys("space"), "表示する文字", ("表示する文字",),
             quiet_opening=True),
    Scenario("FONT again: Tab to the colours", keys("Tab"), PLACE,
             (said("色"), said("黒"), r"^5\D+6")),
    Scenario("FONT again: closed", ("close",), r"フォントタグ \(FONT\)"),
    Scenario("menu: Tab to LINK again", keys("Tab"), "他のページ等に、リンクを張ります"),
    Scenario("menu: Space opens the LINK window", keys("space"), "表示する文字",
             ("表示する文字",), quiet_opening=True),
    Scenario("LINK: type into the text field", ("type", "x"), said("x")),
    Scenario("LINK: Tab to the address", keys("Tab"), "リンク先", ("http://",)),
    Scenario("LINK: Tab to the preview", keys("Tab"), "完成予想", (r"(^|\s)x(\s|\.|$)",)),
    Scenario("LINK: Tab to the tag field", keys("Tab"), "作成したタグ",
             ('<A href="http://">x</A>',)),
    Scenario("LINK: Tab to the copy button", keys("Tab"), "クリップボードにコピー"),
    Scenario("LINK: Space copies", keys("space"), COPIED, (COPIED,), beyond_stock=True),
]

KINDS = {"menu": design.MENU, "FONT": design.FONT, "LINK": design.LINK}


class Player:
    """Plays the scenarios on one program and keeps what Orca said of each."""

    def __init__(self, desktop, reader, executable, stock):
        self.desktop, self.reader, self.stock = desktop, reader, stock
        self.app = program.App(desktop, reader.runnable(executable), **reader.start_as())
        self.windows = []
        self.heard = {}
        self.openings = {}
        self.unheard = []  # what the table names and Orca did not say, scenario by scenario

    def play(self):
        for scenario in SCENARIOS:
            self.heard[scenario.name] = self.step(scenario)
        self.app.expect_running()

    def step(self, scenario):
        since = self.reader.mark()
        began = self.reader.now()
        self.act(scenario.action)
        until = re.compile(scenario.until)
        if scenario.beyond_stock and self.stock and not self.announces():
            # Stock widgets have no word for it before Qt 6.8: Orca echoes the key alone.
            until = re.compile(r"^space\s*$")
        after = self.reader.wait_heard(f"{scenario.until!r} ({scenario.name})",
                                       lambda texts: any(until.search(t) for t in texts), since)
        if scenario.action[0] == "hold":
            self.desktop.xdotool("keyup", scenario.action[1])
        heard = self.reader.heard(since, after)
        if scenario.quiet_opening:
            self.openings[scenario.name] = {
                "name changes": self.reader.events("object:property-change:accessible-name for ",
                                                   since, after),
                "first words after": round(heard[-1].at - began, 3) if heard else None,
            }
        if not (scenario.beyond_stock and self.stock):
            missing = [p for p in scenario.hear if not any(re.search(p, u.text) for u in heard)]
            if missing:
                self.unheard.append(f"{scenario.name}: {missing} (Orca said "
                                    f"{[u.text for u in heard]})")
        return [u.text for u in heard]

    def announces(self):
        """Whether the program's Qt makes accessible announcements (6.8 on)."""
        version = self.reader.a11y.application(self.app.process.pid).get_toolkit_version()
        return tuple(int(part) for part in version.split(".")[:2]) >= (6, 8)

    def act(self, action):
        kind = action[0]
        if kind == "start":
            self.windows.append(self.app.wait_window(design.MENU, "menu"))
        elif kind == "keys":
            self.desktop.key(*action[1])
        elif kind == "hold":
            self.desktop.xdotool("keydown", action[1])
        elif kind == "type":
            self.desktop.type(action[1])
        elif kind == "close":
            self.desktop.run("wmctrl", "-c", design.FONT_CAPTION)
        else:
            raise ValueError(action)

    def stop(self):
        self.app.process.terminate()
        self.app.process.wait(timeout=10)


def silent_failed_copy(desktop, reader, executable):
    """A copy that does not reach the clipboard says nothing. The program runs as a Wayland
    client of a weston without a seat, whose clients have no clipboard at all: Qt drops
    the text there without a word to the program. The copy button and then the custom
    swatch are pressed through AT-SPI (there is no keyboard either); once Orca has
    received the chooser that the second press opens, it must have received no
    notification and said nothing of a copy."""
    checks.require_tools("weston", packages={"weston": "weston"})
    socket_name = f"moko-seatless-{os.getpid()}"
    env = {key: value for key, value in desktop.env.items() if key != "DISPLAY"}
    env.update(WAYLAND_DISPLAY=socket_name, QT_QPA_PLATFORM="wayland")
    with open(desktop.work_dir / "weston-seatless.log", "wb") as log:
        reader.a11y.start("weston", ["weston", "--backend=headless-backend.so",
                                     f"--socket={socket_name}", "--idle-time=0"],
                          env=env, stdout=log, stderr=subprocess.STDOUT)
    socket = Path(env["XDG_RUNTIME_DIR"]) / socket_name
    checks.poll("the seatless weston to open its socket", socket.exists, timeout=15)
    with open(desktop.work_dir / "mokopalette-wayland.log", "wb") as log:
        process = reader.a11y.start("mokopalette", [str(reader.runnable(executable))], env=env,
                                    stdout=log, stderr=subprocess.STDOUT)
    a11y = reader.a11y

    def press(name, role="push button", window=None):
        control = a11y.control(process.pid, name, window=window, role=role, timeout=20)
        control.queryAction().doAction(0)

    press(design.MENU.name("Command1"))
    since = reader.mark()
    press(design.FONT.name("Command1"), window=design.FONT_CAPTION)
    press(design.FONT.name("Label9"), window=design.FONT_CAPTION)

    def chooser_received():
        return any("EVENT MANAGER: " in line and design.CHOOSER_CAPTION in line
                   for line in reader.lines()[since:])

    checks.poll("Orca to receive the chooser the swatch opened", chooser_received, timeout=20)
    heard = [u.text for u in reader.heard(since)]
    checks.check("a copy that failed is silent", not any(COPIED in t for t in heard),
                 f"Orca said {heard}")
    checks.check_equal("notifications Orca received after the failed copy",
                       reader.events("object:state-changed:showing for [notification", since), 0)
    process.terminate()
    process.wait(timeout=10)
    return heard


def report(players, failed_copy, work):
    rows = []
    for scenario in SCENARIOS:
        rows.append({"scenario": scenario.name,
                     "program": players["program"].heard.get(scenario.name),
                     "stock": players["stock"].heard.get(scenario.name),
                     "beyond stock": scenario.beyond_stock})
    result = {"scenarios": rows, "openings": {side: p.openings for side, p in players.items()},
              "failed copy": failed_copy}
    (work / "utterances.json").write_text(json.dumps(result, ensure_ascii=False, indent=1),
                                          encoding="utf-8")
    for scenario, row in zip(SCENARIOS, rows):
        same = "same" if answer(scenario, row["program"] or []) == answer(
            scenario, row["stock"] or []) else "DIFFERS"
        print(f"| {row['scenario']} | {' / '.join(row['program'] or [])} | "
              f"{' / '.join(row['stock'] or [])} | {same} |")
    for side, player in players.items():
        for name, opening in player.openings.items():
            print(f"{side}: {name}: {opening}")


def typed_before():
    """For each scenario, the text typed in the scenario before it, if that one typed."""
    before = [""]
    for scenario in SCENARIOS[:-1]:
        before.append(scenario.action[1] if scenario.action[0] == "type" else "")
    return before


def road(desktop, args):
    stock = program.reference_program("MOKO_REFERENCE_STOCK_WINDOWS")
    with orca.Session(desktop) as reader:
        players = {}
        for side, executable in (("stock", stock), ("program", args.app)):
            player = Player(desktop, reader, executable, stock=side == "stock")
            players[side] = player
            try:
                player.play()
            finally:
                player.stop()
        failed_copy = silent_failed_copy(desktop, reader, args.app)
        report(players, failed_copy, desktop.work_dir)
        for side, player in players.items():
            checks.check(f"Orca says what the table names of the {side} windows", not player.unheard,
                         "; ".join(player.unheard))
        said = {side: {s.name: answer(s, player.heard[s.name], typed)
                       for s, typed in zip(SCENARIOS, typed_before())}
                for side, player in players.items()}
        differences = [s.name for s in SCENARIOS if s.compared and not s.beyond_stock
                       and said["program"][s.name] != said["stock"][s.name]]
        checks.check("Orca says the same of the program as of the stock windows", not differences,
                     "it differs in " + "; ".join(
                    f"{n}: {said['program'][n]} against {said['stock'][n]}" for n in differences))
        for name, opening in players["program"].openings.items():
            checks.check_equal(f"name changes Orca works through when {name}",
                               opening["name changes"], 0)


if __name__ == "__main__":
    sys.exit(runner.main(road, __doc__))
