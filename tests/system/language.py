#!/usr/bin/env python3
"""Starts the program in a desktop whose language is Welsh or Polish and
reads it through AT-SPI: the main window's title, buttons and captions, the
help dialog, and the chart window's message for a reading that is no number.

    language.py PROGRAM ARTIFACTS LANGUAGE LOCPATH

Run inside a D-Bus session of its own, on an X server, with
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1."""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

program, artifacts, language, locpath = sys.argv[1:5]

# What the pupil sees and hears, as the catalogues say it.
EXPECTED = {
    "cy": {
        "locale": "cy_GB.UTF-8",
        "main": "Efelychydd Vodrin",
        "buttons": ["Gadael", "Graff", "Ynghylch", "Codi\u2019r carbon deuocsid", "Cymorth am dymheredd"],
        "labels": ["Tymheredd y d\u0175r:", "Pellter y lamp (cm):", "Golau gwyn"],
        "gauge": "Cyfradd ocsigen",
        "help": "Cymorth",
        "help text": "efelychiad o\u2019r arbrawf ffotosynthesis",
        "cancel": "Canslo",
        "chart": "Graffiau",
        "edit": "Cyfradd ocsigen ar gyfer Cannwyll",
        "not a number": "Nid yw 'x' yn rhif dilys.",
        "ok": "Iawn",
        "error": "Gwall yn y gwerth",
    },
    "pl": {
        "locale": "pl_PL.UTF-8",
        "main": "Symulator Vodrin",
        "buttons": ["Wyjd\u017a", "Wykres", "Info", "Zwi\u0119ksz dwutlenek w\u0119gla", "Pomoc: temperatura"],
        "labels": ["Temperatura wody:", "Odleg\u0142o\u015b\u0107 lampy (cm):", "Bia\u0142e \u015bwiat\u0142o"],
        "gauge": "Wydzielanie tlenu",
        "help": "Pomoc",
        "help text": "symulacja do\u015bwiadczenia z fotosyntez\u0105",
        "cancel": "Anuluj",
        "chart": "Wykresy",
        "edit": "Wydzielanie tlenu: \u015awieca",
        "not a number": "'x' nie jest poprawn\u0105 liczb\u0105.",
        "ok": "OK",
        "error": "B\u0142\u0119dna warto\u015b\u0107",
    },
}[language]

failures = []
started = time.monotonic()


def check(ok, what):
    print("%6.1f s  %s  [%s] %s" % (time.monotonic() - started, "ok  " if ok else "FAIL", language, what))
    if not ok:
        failures.append(what)


def xdo(*args):
    subprocess.run(["xdotool", *args], check=True)


def settle(seconds):
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def click(x, y):
    # mousemove --sync waits long when the pointer is there already.
    where = subprocess.run(["xdotool", "getmouselocation", "--shell"], check=True, capture_output=True,
                           text=True).stdout
    if "X=%d\nY=%d\n" % (x, y) not in where:
        xdo("mousemove", "--sync", str(x), str(y))
    xdo("click", "1")
    settle(0.3)


def wait_for(what, probe, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = probe()
        if found:
            return found
        settle(0.1)
    subprocess.run(["import", "-window", "root", os.path.join(artifacts, "language-%s.png" % language)])
    raise SystemExit("FAIL: [%s] timed out waiting for %s" % (language, what))


def find(root, name, role=None, only_showing=False):
    def match(acc):
        return (acc is not None and acc.name == name and (role is None or acc.getRole() == role)
                and (not only_showing or acc.getState().contains(pyatspi.STATE_SHOWING)))
    return pyatspi.findDescendant(root, match, breadth_first=True)


# The desktop's language and nothing of the test's own: no LANGUAGE, no LC_*.
env = {k: v for k, v in os.environ.items() if k != "LANGUAGE" and not k.startswith("LC_")}
env.update(LANG=EXPECTED["locale"], LOCPATH=locpath)
proc = subprocess.Popen([program], env=env, stdout=open(os.path.join(artifacts, "program-%s.log" % language), "w"),
                        stderr=subprocess.STDOUT)
try:
    desktop = pyatspi.Registry.getDesktop(0)

    def our_app():
        for app in desktop:
            if app is not None and app.get_process_id() == proc.pid:
                return app
        return None

    app = wait_for("the program on the accessibility bus", our_app, 20)
    main = wait_for("the main window named %r" % EXPECTED["main"],
                    lambda: find(app, EXPECTED["main"], pyatspi.ROLE_FRAME))
    settle(0.5)
    for name in EXPECTED["buttons"]:
        check(find(main, name, pyatspi.ROLE_PUSH_BUTTON) is not None, "a button named %r" % name)
    for name in EXPECTED["labels"]:
        check(find(main, name, pyatspi.ROLE_LABEL) is not None, "a caption reading %r" % name)
    check(find(main, EXPECTED["gauge"], pyatspi.ROLE_PROGRESS_BAR) is not None,
          "the gauge is named %r" % EXPECTED["gauge"])

    # The help dialog, from the Help button; its Cancel closes it.
    click(61, 296)
    helpform = wait_for("the help dialog", lambda: find(app, EXPECTED["help"], pyatspi.ROLE_DIALOG, True))
    # A screen reader reads the dialog from its labels.
    labels = pyatspi.findAllDescendants(helpform, lambda acc: acc is not None and acc.getRole() == pyatspi.ROLE_LABEL)
    check(any(EXPECTED["help text"] in label.name for label in labels), "the help dialog's text is translated")
    cancel = find(helpform, EXPECTED["cancel"], pyatspi.ROLE_PUSH_BUTTON)
    check(cancel is not None, "the help dialog's button reads %r" % EXPECTED["cancel"])
    xdo("key", "Escape")
    settle(0.5)

    # A reading that is no number brings the error box, with Qt's own OK
    # button in the language too; a number out of range, the chart window's
    # message.
    click(516, 28)
    chart = wait_for("the chart window", lambda: find(app, EXPECTED["chart"], pyatspi.ROLE_FRAME))
    edit = wait_for("the candle's edit", lambda: find(chart, EXPECTED["edit"], pyatspi.ROLE_TEXT, True))
    box = edit.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    click(box.x + box.width // 2, box.y + box.height // 2)
    xdo("type", "--delay", "40", "x")
    check(wait_for("the error box", lambda: find(app, EXPECTED["not a number"], pyatspi.ROLE_LABEL, True))
          is not None, "a reading that is no number brings %r" % EXPECTED["not a number"])
    check(find(app, EXPECTED["ok"], pyatspi.ROLE_PUSH_BUTTON, True) is not None,
          "the error box's button reads %r" % EXPECTED["ok"])
    subprocess.run(["import", "-window", "root", os.path.join(artifacts, "language-%s.png" % language)])
    xdo("key", "Return")
    settle(0.5)
    click(box.x + box.width // 2, box.y + box.height // 2)
    xdo("key", "ctrl+a")
    xdo("type", "--delay", "40", "150")
    check(wait_for("the message of a wrong reading",
                   lambda: find(chart, EXPECTED["error"], pyatspi.ROLE_LABEL, True)) is not None,
          "a reading above 100 brings %r" % EXPECTED["error"])
finally:
    if proc.poll() is None:
        proc.kill()
        proc.wait()

if failures:
    sys.exit("%d checks failed" % len(failures))
print("[%s] all checks passed" % language)
