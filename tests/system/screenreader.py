#!/usr/bin/env python3
"""Reads the program's accessible tree through AT-SPI, as a screen reader
does, while a pupil clicks and types: the names, roles and values of the
controls, and the events that tell of changes.

    screenreader.py PROGRAM ARTIFACTS

Run inside a D-Bus session of its own, on an X server, with
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1."""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

program, artifacts = sys.argv[1], sys.argv[2]
DEGREES = " \u00b0C"
failures = []


started = time.monotonic()


def check(ok, what):
    print("%6.1f s  %s  %s" % (time.monotonic() - started, "ok  " if ok else "FAIL", what))
    if not ok:
        failures.append(what)
        print("FAIL:", what, file=sys.stderr)


def xdo(*args):
    subprocess.run(["xdotool", *args], check=True)


def click(x, y):
    # mousemove --sync waits for the pointer to arrive, and for a long time
    # when it is there already.
    where = subprocess.run(["xdotool", "getmouselocation", "--shell"], check=True, capture_output=True,
                           text=True).stdout
    if "X=%d\nY=%d\n" % (x, y) not in where:
        xdo("mousemove", "--sync", str(x), str(y))
    xdo("click", "1")
    settle(0.3)


def settle(seconds):
    """Lets AT-SPI events arrive while time passes."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(what, probe, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = probe()
        if found:
            return found
        settle(0.1)
    raise SystemExit("FAIL: timed out waiting for " + what)


def fresh(acc):
    acc.clear_cache()
    return acc


def showing(acc):
    return fresh(acc).getState().contains(pyatspi.STATE_SHOWING)


def find(root, name, role=None, only_showing=False):
    def match(acc):
        if acc is None:
            return False
        return (acc.name == name and (role is None or acc.getRole() == role)
                and (not only_showing or acc.getState().contains(pyatspi.STATE_SHOWING)))
    return pyatspi.findDescendant(root, match, breadth_first=True)


def find_described(root, description, role):
    return pyatspi.findDescendant(root, lambda acc: acc is not None and acc.description == description
                                  and acc.getRole() == role, breadth_first=True)


def click_on(acc):
    """A real click in the middle of a control, found by where AT-SPI says it is."""
    box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    click(box.x + box.width // 2, box.y + box.height // 2)


def held_state(acc):
    """The state a screen reader holds for acc: read inside AT-SPI's own
    event loop, as Orca reads it, a client answers from the states it has
    asked for before, as the events since have changed them."""
    held = []

    def read():
        held.append(acc.getState())
        Atspi.event_quit()
        return False
    GLib.timeout_add(10, read)
    Atspi.event_main()
    return held[0]


def value(acc):
    return fresh(acc).queryValue().currentValue


def dump(root, out, depth=0):
    try:
        role = root.getRoleName()
        text = ""
        try:
            text = " value=%s" % root.queryValue().currentValue
        except NotImplementedError:
            pass
        out.write("%s%s %r desc=%r%s\n" % ("  " * depth, role, root.name, root.description, text))
        for child in root:
            if child is not None:
                dump(child, out, depth + 1)
    except Exception as error:  # a window closing under us
        out.write("%s(gone: %s)\n" % ("  " * depth, error))


# Events a screen reader follows.
events = []
pyatspi.Registry.registerEventListener(
    lambda e: events.append((e.type, e.source.name if e.source else None)),
    "object:property-change:accessible-value", "object:property-change:accessible-name",
    "object:property-change:accessible-description", "object:state-changed:showing")


def told(kind, name):
    return any(t.startswith(kind) and n == name for t, n in events)


proc = subprocess.Popen([program], stdout=open(os.path.join(artifacts, "program.log"), "w"),
                        stderr=subprocess.STDOUT)
try:
    desktop = pyatspi.Registry.getDesktop(0)

    def our_app():
        for app in desktop:
            if app is not None and app.get_process_id() == proc.pid:
                return app
        return None

    app = wait_for("the program on the accessibility bus", our_app, 20)
    main = wait_for("the main window", lambda: find(app, "Vodrin Simulator", pyatspi.ROLE_FRAME))
    settle(0.5)
    with open(os.path.join(artifacts, "tree-start.txt"), "w") as out:
        dump(app, out)

    # The gauge, the boxes, the thermometer, the lamp and the scroll bar at the start.
    gauge = find(main, "Oxygen rate", pyatspi.ROLE_PROGRESS_BAR)
    check(gauge is not None, "the gauge is a progress bar named 'Oxygen rate'")
    check(gauge is not None and value(gauge) == 6, "the gauge starts at 6 per cent")
    # The boxes are named by the numbers they show, as a review of the
    # screen reads them, and described by what the numbers are.
    co2 = find_described(main, "Added carbon dioxide", pyatspi.ROLE_LABEL)
    temp = find_described(main, "Water temperature", pyatspi.ROLE_LABEL)
    check(co2 is not None and value(co2) == 0 and fresh(co2).name == "0", "the carbon dioxide box reads 0")
    check(temp is not None and value(temp) == 25 and fresh(temp).name == "25", "the temperature box reads 25")
    thermometer = find(main, "Thermometer", pyatspi.ROLE_IMAGE, only_showing=True)
    check(thermometer is not None and value(thermometer) == 25, "the thermometer shows 25 degrees")
    lamp = find(main, "Light source: White light, 200 cm away", pyatspi.ROLE_PUSH_BUTTON, only_showing=True)
    check(lamp is not None, "the lamp is a button naming white light at 200 cm")
    check(lamp is not None and "Space" in fresh(lamp).description and "lick" not in fresh(lamp).description,
          "the lamp says which key changes the light")
    bar = find(main, "Lamp distance in centimetres", pyatspi.ROLE_SCROLL_BAR)
    check(bar is not None and value(bar) == 200, "the distance scroll bar reads 200 cm")
    for name in ("Raise carbon dioxide", "Lower carbon dioxide", "Raise temperature", "Lower temperature",
                 "Help about adding carbon dioxide", "Help about temperature", "Help about lamp distance",
                 "Exit", "Chart", "About", "Help"):
        check(find(main, name, pyatspi.ROLE_PUSH_BUTTON) is not None, "a button named %r" % name)

    # Two real clicks on the carbon dioxide up arrow, one on the temperature's.
    events.clear()
    click(519, 72)
    click(519, 72)
    click(519, 139)
    settle(0.5)
    check(value(co2) == 2, "the carbon dioxide box reads 2 after two clicks")
    check(value(temp) == 30, "the temperature box reads 30 after a click")
    thermometer = find(main, "Thermometer", pyatspi.ROLE_IMAGE, only_showing=True)
    check(thermometer is not None and value(thermometer) == 30, "the thermometer shows 30 degrees")
    # The gauge's own changes are left to the main window's news, told once
    # the clicks stop by the control the focus is on: the arrow clicked last.
    settle(1.0)
    up = find(main, "Raise temperature", pyatspi.ROLE_PUSH_BUTTON)
    check(up is not None and fresh(up).getState().contains(pyatspi.STATE_FOCUSED)
          and fresh(up).description == "Water temperature 30 degrees. Oxygen rate %d percent." % value(gauge),
          "the news tells the new temperature and oxygen rate")
    check(told("object:property-change:accessible-description", "Raise temperature"),
          "the news is announced")
    check(told("object:property-change:accessible-value", "2"), "the carbon dioxide box's change is announced")
    check(value(gauge) > 6, "the gauge rose with carbon dioxide and warmth")

    # A click in the scroll bar's track moves the lamp 8 cm nearer; a click
    # on the lamp changes the light.
    events.clear()
    click(300, 299)
    check(value(bar) == 192, "the scroll bar reads 192 cm after a click in its track")
    lamp_name = "Light source: White light, 192 cm away"
    check(find(main, lamp_name, pyatspi.ROLE_PUSH_BUTTON, only_showing=True) is not None,
          "the lamp names its new distance")
    click(4 * 96 + 126 + 26, 219)
    candle = find(main, "Light source: Candle, 192 cm away", pyatspi.ROLE_PUSH_BUTTON, only_showing=True)
    check(candle is not None, "a click on the lamp makes it the candle")
    check(told("object:property-change:accessible-name", "Light source: Candle, 192 cm away"),
          "the lamp's new name is announced")

    # The chart window: its edits by row, a typed reading, its charts.
    events.clear()
    click(516, 28)
    chart = wait_for("the chart window", lambda: find(app, "Graph Form", pyatspi.ROLE_FRAME))
    check(find(chart, "Readings for each light source", pyatspi.ROLE_PANEL, True) is not None,
          "the light source grid is a panel saying what it holds")
    candle_edit = find(chart, "Oxygen rate for Candle", pyatspi.ROLE_TEXT)
    check(candle_edit is not None, "the first light edit is named 'Oxygen rate for Candle'")
    click(5 + 476 + 80 + 24, 5 + 1 + 104 + 9)
    xdo("type", "--delay", "40", "42")
    settle(0.3)
    check(candle_edit is not None and fresh(candle_edit).queryText().getText(0, -1) == "42",
          "the candle edit reads the typed 42")
    xdo("key", "Tab")
    settle(0.3)
    # The white lamp's row, by the name the chart and the saved readings give it.
    lamp_edit = find(chart, "Oxygen rate for White", pyatspi.ROLE_TEXT)
    check(lamp_edit is not None and fresh(lamp_edit).getState().contains(pyatspi.STATE_FOCUSED),
          "Tab moves to 'Oxygen rate for White'")
    light_chart = find(chart, "Plot of oxygen rate against light source", pyatspi.ROLE_CHART, True)
    check(light_chart is not None, "the light chart says what it plots")
    check(light_chart is not None and fresh(light_chart).description.startswith("Candle 42%, White no reading"),
          "the light chart reads out the typed reading")
    check(told("object:property-change:accessible-description", "Plot of oxygen rate against light source"),
          "the light chart's new points are announced")
    # A screen reader keeps the states it has asked for and follows their
    # changes: the carbon dioxide grid, asked for while hidden, is held as
    # showing and visible once shown (Orca's review of the screen leaves out
    # what it holds as not visible), the light grid as neither.
    light_grid = find(chart, "Readings for each light source", pyatspi.ROLE_PANEL)
    co2_grid = find(chart, "Readings for each carbon dioxide level", pyatspi.ROLE_PANEL)
    light_grid.getState()  # asked for now, held from now on
    check(co2_grid is not None and not co2_grid.getState().contains(pyatspi.STATE_VISIBLE),
          "the carbon dioxide grid is not visible before its chart is shown")
    click_on(find(chart, "Carbon dioxide", pyatspi.ROLE_PAGE_TAB))
    settle(0.5)
    held = held_state(co2_grid) if co2_grid else None
    check(held is not None and held.contains(pyatspi.STATE_SHOWING) and held.contains(pyatspi.STATE_VISIBLE),
          "the carbon dioxide grid, once shown, is held as showing and visible")
    held = held_state(light_grid) if light_grid else None
    check(held is not None and not held.contains(pyatspi.STATE_SHOWING) and not held.contains(pyatspi.STATE_VISIBLE),
          "the light grid, once hidden, is held as neither showing nor visible")
    check(find(chart, "Oxygen rate at carbon dioxide level 3", pyatspi.ROLE_TEXT, True) is not None,
          "the carbon dioxide grid names its rows by level")
    check(find(chart, "Oxygen rate at 25" + DEGREES, pyatspi.ROLE_TEXT) is not None,
          "the temperature grid names its rows in degrees")
    check(find(chart, "Oxygen rate at 150 cm", pyatspi.ROLE_TEXT) is not None,
          "the distance grid names its rows in cm")
    with open(os.path.join(artifacts, "tree-chart.txt"), "w") as out:
        dump(chart, out)

    # Back to the simulation; enough carbon dioxide brings the warning, an alert.
    click(5 + 168 + 52, 5 + 344 + 21)
    for _ in range(7):
        click(519, 72)
    warning = wait_for("the warning", lambda: find(app, "Warning", pyatspi.ROLE_ALERT))
    check(find(warning, "Warning, High levels of added carbon dioxide will damage the plant.", pyatspi.ROLE_LABEL)
          is not None and not fresh(warning).description,
          "the warning's text is read from its label, and not again as its description")
    with open(os.path.join(artifacts, "tree-warning.txt"), "w") as out:
        dump(app, out)
    xdo("key", "Return")
    settle(0.5)
    click(519, 101)  # below the danger level again: the plant lives

    click(414, 28)  # Exit
    status = proc.wait(10)
    check(status == 0, "Exit ends the program with status 0")
finally:
    # The accessibility bus's processes in this session, for the caller to
    # check that they end with it.
    address = os.environ.get("DBUS_SESSION_BUS_ADDRESS", "")
    pids = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open("/proc/%s/comm" % pid) as f:
                comm = f.read().strip()
            with open("/proc/%s/environ" % pid, "rb") as f:
                env = f.read().split(b"\0")
        except OSError:
            continue
        if comm.startswith("at-spi") and ("DBUS_SESSION_BUS_ADDRESS=" + address).encode() in env:
            pids.append(pid)
    with open(os.path.join(artifacts, "atspi-pids"), "w") as f:
        f.write("\n".join(pids))
    if proc.poll() is None:
        proc.kill()
        proc.wait()

if failures:
    sys.exit("%d checks failed" % len(failures))
print("screen reader view: all checks passed")
