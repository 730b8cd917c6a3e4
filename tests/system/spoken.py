#!/usr/bin/env python3
"""A blind pupil does the whole experiment and its write-up with the keyboard
alone while Orca speaks; this checks, step by step, what Orca said.

    spoken.py PROGRAM ARTIFACTS

Run inside a D-Bus session of its own, on an X server with a window manager,
with HOME and XDG_RUNTIME_DIR of the test's own. Starts the accessibility
bus, speech-dispatcher (espeak-ng, its sound to libao's null driver: with
no sound server its default output stops answering after a few messages and
Orca then waits for it for ever) and Orca with its settings at their
defaults, as on a pupil's machine. Every line Orca speaks is in its debug
file as SPEECH OUTPUT; the lines of each step are kept in speech.txt."""

import atexit
import os
import re
import shutil
import subprocess
import sys
import time

program, artifacts = sys.argv[1], sys.argv[2]
home = os.environ["HOME"]
runtime = os.environ["XDG_RUNTIME_DIR"]
debug_file = os.path.join(artifacts, "orca-debug.txt")
report = open(os.path.join(artifacts, "speech.txt"), "w", buffering=1)
started = time.monotonic()
failures = []
children = []


def note(text):
    print("%6.1f s  %s" % (time.monotonic() - started, text))
    report.write(text + "\n")


def check(ok, what):
    note(("ok    " if ok else "FAIL  ") + what)
    if not ok:
        failures.append(what)


def give_up(what):
    note("FAIL  " + what)
    raise SystemExit("FAIL: " + what)


def poll(what, probe, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = probe()
        if found:
            return found
        time.sleep(0.05)
    give_up("timed out waiting for " + what)


def end_children():
    """Ends what the test started, the last first; also when it gives up
    before the program runs."""
    while children:
        child = children.pop()
        if child.poll() is None:
            child.terminate()
            try:
                child.wait(5)
            except subprocess.TimeoutExpired:
                child.kill()
                child.wait()


atexit.register(end_children)


def start(args, log, **kwargs):
    proc = subprocess.Popen(args, stdout=open(os.path.join(artifacts, log), "w"), stderr=subprocess.STDOUT,
                            **kwargs)
    children.append(proc)
    return proc


# ---- What Orca said ----

# SPEECH OUTPUT: 'Exit push button.'{'established': False}; a key the pupil
# pressed is echoed with a blank after its name ('tab '). What flat review
# reads comes as a list: SPEECH OUTPUT: 'Help'[{'established': False}].
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)' ?\[?\{")
spoken = []  # every line Orca spoke, in order; key echoes end with a blank
_read_upto = 0


def read_speech():
    global _read_upto
    try:
        with open(debug_file, encoding="utf-8", errors="replace") as f:
            f.seek(_read_upto)
            chunk = f.read()
    except FileNotFoundError:
        return spoken
    # Only whole lines: Orca may be writing the last one.
    cut = chunk.rfind("\n") + 1
    _read_upto += len(chunk[:cut].encode("utf-8", errors="replace"))
    for line in chunk[:cut].splitlines():
        m = SPEECH.search(line)
        if m and m.group(1).strip():
            spoken.append(m.group(1))
    return spoken


def said_since(mark):
    return read_speech()[mark:]


# ---- The program, through the accessibility bus ----

import pyatspi  # noqa: E402  (the bus address is known only once it runs)
from gi.repository import Atspi  # noqa: E402


def our_app(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def answers(pid):
    """Whether the program still answers a screen reader's question: a
    frozen program answers none, and the question times out."""
    try:
        app = our_app(pid)
        return app is not None and app.childCount >= 1 and app[0].name is not None
    except Exception as error:
        note("      no answer: %s" % error)
        return False


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "60", *keys], check=True)


def step(what, keys, expect=(), forbid=(), seconds=6, quiet_for=0.8, typed=None):
    """Presses keys (or types text), then waits until every pattern of
    expect has been spoken since, each by a line of its own or one line for
    several; then until Orca has been quiet for quiet_for seconds. Checks
    that none of forbid was spoken and that the program still answers."""
    mark = len(read_speech())
    if typed is not None:
        subprocess.run(["xdotool", "type", "--delay", "150", "--", typed], check=True)
    if keys:
        key(*keys)
    pending = [re.compile(p) for p in expect]
    end = time.monotonic() + seconds
    while pending and time.monotonic() < end:
        lines = said_since(mark)
        pending = [p for p in pending if not any(p.search(line) for line in lines)]
        time.sleep(0.05)
    # Then until nothing more comes: what a step says is all said.
    count, quiet_since = len(read_speech()), time.monotonic()
    while time.monotonic() - quiet_since < quiet_for and time.monotonic() < end + 3:
        time.sleep(0.05)
        if len(read_speech()) != count:
            count, quiet_since = len(spoken), time.monotonic()
    lines = said_since(mark)
    note("step: %s [%s]" % (what, " ".join(keys) if keys else "typed %r" % typed))
    for line in lines:
        note("      said: %s" % line)
    for p in pending:
        check(False, "%s: Orca said %r" % (what, p.pattern))
    for p in expect:
        if p not in [q.pattern for q in pending]:
            check(True, "%s: Orca said %r" % (what, p))
    for pattern in forbid:
        bad = [line for line in lines if re.search(pattern, line)]
        check(not bad, "%s: Orca did not say %r %s" % (what, pattern, bad if bad else ""))
    # Each thing once: no line twice in a row (the keys the pupil presses
    # are echoed as often as pressed).
    heard = [line for line in lines if not line.endswith(" ")]
    repeats = [a for a, b in zip(heard, heard[1:]) if a == b]
    check(not repeats, "%s: no line spoken twice in a row %s" % (what, repeats if repeats else ""))
    check(answers(proc.pid), "%s: the program still answers" % what)
    return lines


# ---- The desktop a pupil has ----

subprocess.run(["gsettings", "set", "org.gnome.desktop.a11y.applications", "screen-reader-enabled", "true"],
               stderr=subprocess.DEVNULL)
start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "at-spi-bus.log")
poll("the accessibility bus", lambda: subprocess.run(["xprop", "-root", "AT_SPI_BUS"], capture_output=True,
                                                     text=True).stdout.find("unix:") >= 0, 20)
Atspi.set_timeout(5000, 15000)

spdconf = os.path.join(home, "spdconf")
shutil.copytree("/etc/speech-dispatcher", spdconf, dirs_exist_ok=True)
with open(os.path.join(spdconf, "speechd.conf"), "a") as f:
    f.write('\nAudioOutputMethod "libao"\nDefaultModule espeak-ng\n')
with open(os.path.join(home, ".libao"), "w") as f:
    f.write("default_driver=null\n")
start(["speech-dispatcher", "-s", "-t", "0", "-C", spdconf], "speech-dispatcher.log")
socket = os.path.join(runtime, "speech-dispatcher", "speechd.sock")
poll("speech-dispatcher", lambda: os.path.exists(socket), 20)

# Orca opens its debug file fully buffered; a copy of it writes each line
# at once, so the test can read what it says while it runs. Orca also will
# not start while another Orca of the same user runs anywhere on the
# machine, another test's on a desktop of its own among them; the copy
# counts only the Orcas of this test's own D-Bus session.
with open("/usr/bin/orca") as f:
    orca_source = f.read()
orca_copy_source = orca_source.replace("open(args.debug_file, 'w')", "open(args.debug_file, 'w', buffering=1)")
if orca_copy_source == orca_source:
    give_up("Orca's launcher no longer opens its debug file as this test expects")
SESSION_ORCAS = '''def otherOrcas():
    """The other Orcas of this D-Bus session."""
    session = ("DBUS_SESSION_BUS_ADDRESS=" + os.environ.get("DBUS_SESSION_BUS_ADDRESS", "")).encode()
    def ours(pid):
        try:
            with open("/proc/%d/environ" % pid, "rb") as f:
                return session in f.read().split(b"\\0")
        except OSError:
            return False
    return [pid for pid in anyOrcas() if ours(pid)]

def anyOrcas():'''
if orca_copy_source.count("def otherOrcas():") != 1:
    give_up("Orca's launcher no longer looks for other Orcas as this test expects")
orca_copy_source = orca_copy_source.replace("def otherOrcas():", SESSION_ORCAS)
orca_copy = os.path.join(artifacts, "orca")
with open(orca_copy, "w") as f:
    f.write(orca_copy_source)
start([sys.executable, orca_copy, "-u", os.path.join(home, "orca-prefs"), "--debug", "--debug-file", debug_file],
      "orca.log")
# Orca, a Python program, takes its time to start on a machine under load;
# nothing of the program is measured by this wait.
poll("Orca to start", lambda: any("Screen reader on" in s for s in read_speech()), 120)

def gauge():
    """The oxygen rate the gauge shows, as a screen reader reads it."""
    app = our_app(proc.pid)
    bar = pyatspi.findDescendant(app, lambda a: a is not None and a.getRole() == pyatspi.ROLE_PROGRESS_BAR)
    bar.clear_cache()
    return int(bar.queryValue().currentValue)


def news(what, keys, said, notification=False):
    """A change the pupil makes in the main window: the news names it and
    ends with the oxygen rate the gauge shows, all in one line, as it is
    while the focus is in the window, after the word "notification" when
    the focus is elsewhere."""
    pattern = r"^%s%s Oxygen rate (\d+) percent\.$" % ("notification " if notification else "", said)
    lines = step(what, keys, expect=[pattern], forbid=[] if notification else [r"^notification"])
    told = [line for line in lines if re.search(pattern, line)]
    check(len(told) == 1, "%s: the news is spoken once" % what)
    if told:
        rate = int(re.search(pattern, told[0]).group(1))
        check(rate == gauge(), "%s: the rate spoken, %d, is the gauge's" % (what, rate))
    return lines


def shown(description):
    """The number a box of the main window shows, as a screen reader reads it."""
    app = our_app(proc.pid)
    box = pyatspi.findDescendant(app, lambda a: a is not None and a.description == description
                                 and a.getRole() == pyatspi.ROLE_LABEL)
    box.clear_cache()
    return int(box.name)


def review(what, top, most=30):
    """Orca's flat review of the window the focus is in: the line with the
    focus, then each line above it up to the top line (a pattern), as a pupil
    reads the window as it looks. The keypad's keys go as a keyboard sends
    them with Num Lock off, as flat review takes them: KP_Up (8) reads the
    line, KP_Home (7) the line above; a digit echoed would be a key Orca let
    through. Returns the lines read, the focus's line first."""
    heard = step("%s: the line with the focus" % what, ["KP_Up"], expect=[r"\S"], forbid=[r"^\d $"],
                 quiet_for=0.5)
    for _ in range(most):
        if any(re.search(top, line) for line in heard):
            break
        heard += step("%s: the line above" % what, ["KP_Home"], expect=[r"\S"], forbid=[r"^\d $"], quiet_for=0.5)
    check(any(re.search(top, line) for line in heard), "%s: read up to the top line %r" % (what, top))
    return heard


def reads_number(what, heard, pattern, before, after):
    """A line of the review read once, with the number the screen showed
    (before or after the review: the program may change it meanwhile)."""
    told = [m for m in (re.search(pattern, line) for line in heard) if m]
    check(len(told) == 1, "%s: %r is read once (%d times)" % (what, pattern, len(told)))
    if told:
        number = int(told[0].group(1))
        check(number in (before, after), "%s: it reads %d, as the screen shows (%d, %d)" % (what, number, before,
                                                                                           after))


def once(what, lines, phrase):
    count = sum(phrase in line for line in lines)
    check(count == 1, "%s: %r is spoken once (%d times)" % (what, phrase, count))


def walk():
    # Tab through the main window: every control by its name, the lamp
    # right after the scroll bar, the gauge last, round to the scroll bar
    # again. Each stop says what it changes as it stands, and in keys.
    for name, said in (("Light source: White light, 200 cm away", r"Oxygen rate 6 percent\. Space changes"),
                       ("Exit", r"Space ends the program"), ("About", r"Program information"),
                       ("Help", r"Space opens the general advice"),
                       ("Help about adding carbon dioxide", ""), ("Help about temperature", ""),
                       ("Help about lamp distance", ""), ("Chart", r"Display the graphs"),
                       ("Raise carbon dioxide", r"Carbon dioxide 0\. Oxygen rate 6 percent\. Space raises it"),
                       ("Lower carbon dioxide", r"Carbon dioxide 0\. Oxygen rate 6 percent\. Space lowers it"),
                       ("Raise temperature", r"Water temperature 25 degrees\. Oxygen rate 6 percent\."),
                       ("Lower temperature", r"Water temperature 25 degrees\. Oxygen rate 6 percent\.")):
        step("Tab to %s" % name, ["Tab"], expect=[r"^%s push button" % re.escape(name)] + ([said] if said else []),
             forbid=[r"(?i)click|drag"])
    step("Tab to the gauge", ["Tab"], expect=[r"^Oxygen rate 6 percent\.", r"^Rate of oxygen production"])
    step("Tab round to the scroll bar", ["Tab"], expect=[r"^Lamp distance in centimetres scroll bar 200"],
         forbid=[r"(?i)click|drag"])

    # The light source, by Space and Enter on the lamp.
    step("Tab to the lamp", ["Tab"], expect=[r"^Light source: White light"])
    for key_name, source in (("space", "Candle"), ("Return", "green light"), ("space", "blue light"),
                             ("space", "red light"), ("space", "White light")):
        news("the lamp: %s" % source, [key_name], r"Light source: %s\." % source)

    # The lamp's distance, by the arrow and Page keys on the scroll bar.
    step("back to the scroll bar", ["shift+Tab"], expect=[r"^Lamp distance in centimetres scroll bar 200"])
    news("the lamp 2 cm nearer", ["Left"], r"Lamp distance 198 centimetres\.")
    news("the lamp 8 cm nearer", ["Prior"], r"Lamp distance 190 centimetres\.")

    # Carbon dioxide up to the warning, and down again.
    step("Tab to Raise carbon dioxide", ["Tab"] * 9, expect=[r"^Raise carbon dioxide push button"])
    for level in range(1, 9):
        news("carbon dioxide up", ["space"], r"Carbon dioxide %d\." % level)
    lines = step("carbon dioxide up to the warning", ["space"],
                 expect=[r"Warning", r"High levels of added carbon dioxide will damage the plant"])
    once("the warning", lines, "will damage the plant")
    # Closing it brings the focus back to the arrow, which is read with the
    # new level; the news after it says the level and the rate once more
    # when the focus came back before the rate was recomputed.
    lines = step("the warning closed", ["Return"], expect=[r"^Raise carbon dioxide push button",
                                                           r"^Carbon dioxide 9\. Oxygen rate \d+ percent\."],
                 forbid=[r"^notification"])
    told = [line for line in lines if line.startswith("Carbon dioxide 9.")]
    check(1 <= len(told) <= 2, "the warning closed: the values are said once or twice (%d times)" % len(told))
    if told:
        rate = int(re.search(r"Oxygen rate (\d+)", told[-1]).group(1))
        check(rate == gauge(), "the warning closed: the rate spoken, %d, is the gauge's" % rate)
    step("Tab to Lower carbon dioxide", ["Tab"], expect=[r"^Lower carbon dioxide push button"])
    news("carbon dioxide down", ["space"], r"Carbon dioxide 8\.")
    # Heard again without changing anything: Orca's where-am-I, then Tab on
    # and back.
    step("where am I on the arrow", ["KP_Enter"], expect=[r"Carbon dioxide 8\. Oxygen rate \d+ percent\."],
         forbid=[r"^notification"])
    step("Shift+Tab back to Raise carbon dioxide", ["shift+Tab"],
         expect=[r"^Raise carbon dioxide push button", r"Carbon dioxide 8\. Oxygen rate \d+ percent\. Space raises"])
    step("Tab to Lower carbon dioxide again", ["Tab"], expect=[r"^Lower carbon dioxide push button"])

    # The temperature, up and down to its lowest.
    step("Tab to Raise temperature", ["Tab"], expect=[r"^Raise temperature push button"])
    news("temperature up", ["space"], r"Water temperature 30 degrees\.")
    step("Tab to Lower temperature", ["Tab"], expect=[r"^Lower temperature push button"])
    for temp in (25, 20, 15, 10, 5):
        news("temperature down", ["space"], r"Water temperature %d degrees\." % temp)
    # Every value as it stands, by Tab alone: the gauge, the distance.
    step("Tab to the gauge", ["Tab"], expect=[r"^Oxygen rate \d+ percent\.$"])
    step("Tab round to the scroll bar", ["Tab"], expect=[r"^Lamp distance in centimetres scroll bar 190",
                                                         r"Oxygen rate \d+ percent\."])

    # A key held down: the lamp moves at every repeat, and the news is
    # spoken once, when the key comes up.
    mark = len(read_speech())
    subprocess.run(["xdotool", "keydown", "Left"], check=True)
    time.sleep(1.5)
    subprocess.run(["xdotool", "keyup", "Left"], check=True)
    lines = step("Left held down for 1.5 s", [], expect=[r"^Lamp distance \d+ centimetres\. Oxygen rate \d+ percent\.$"])
    lines = said_since(mark)
    told = [line for line in lines if re.search(r"Lamp distance \d+ centimetres", line)]
    check(len(told) == 1, "a key held down is spoken once (%d times)" % len(told))
    # The key repeated: the lamp went more than one step.
    moved = [int(m.group(1)) for m in (re.search(r"Lamp distance (\d+)", line) for line in told) if m]
    check(bool(moved) and moved[0] < 186, "the held key moved the lamp several steps (%s)" % moved)

    # The lamp right up to the beaker warms the water.
    news("the lamp at its nearest", ["Home"],
         r"Lamp distance 10 centimetres\. The lamp has warmed the water to 10 degrees\.")

    # Orca's flat review reads the window as it looks, each number beside its
    # caption, the lamp once; the scroll bar's per cent is of the farthest
    # distance, 200 cm.
    values = {"co2": shown("Added carbon dioxide"), "temp": shown("Water temperature"),
              "distance": shown("Lamp distance"), "rate": gauge()}
    heard = review("flat review of the main window", r"^Oxygen rate progress bar \d+ percent\.$")
    after = {"co2": shown("Added carbon dioxide"), "temp": shown("Water temperature"),
             "distance": shown("Lamp distance"), "rate": gauge()}
    check(heard[0] == "scroll bar %d percent." % (values["distance"] * 100 // 200),
          "flat review: the scroll bar's line reads its per cent of 200 cm (%r)" % heard[0])
    for key_name, pattern in (("co2", r"^Added Carbon Dioxide: (\d+)$"), ("temp", r"^Water Temperature: (\d+)$"),
                              ("distance", r"^Lamp distance \(cm\): (\d+)$"),
                              ("rate", r"^Oxygen rate progress bar (\d+) percent\.$")):
        reads_number("flat review", heard, pattern, values[key_name], after[key_name])
    lamp = [line for line in heard if "Light source:" in line]
    check(lamp == ["Light source: White light, %d cm away" % after["distance"]],
          "flat review: the lamp is read once, by its light and distance %s" % lamp)

    # The chart window, and the readings typed into it.
    step("Tab to Chart", ["Tab"] * 8, expect=[r"^Chart push button"])
    step("the chart window", ["space"], expect=[r"Graph Form", r"^Oxygen rate for Candle text"])
    step("a reading typed", [], typed="40", expect=[r"^4", r"^0"])
    # Flat review reads the grid's row and the reading typed in it.
    step("flat review: the reading's line", ["KP_Up"], expect=[r"^Candle 40$"], forbid=[r"^\d $"])
    # The white lamp's row by the name the chart and the saved readings give it.
    step("Tab to the white lamp's row", ["Tab"], expect=[r"^Oxygen rate for White text"])
    lines = step("a reading refused", [], typed="250", expect=[r"^Error in value"], forbid=[r"^notification Error"])
    once("the refusal", lines, "Error in value")
    step("Tab to the green row", ["Tab"], expect=[r"^Oxygen rate for Green text"])
    step("Shift+Tab to the white lamp's row", ["shift+Tab"], expect=[r"\b250\b"], forbid=[r"^25 selected"])
    step("Shift+Tab to the candle's row", ["shift+Tab"], expect=[r"\b40\b"], forbid=[r"^4 selected"])
    # Moving by words and to the ends of the reading: no question a screen
    # reader asks freezes the program.
    for keys in (["End"], ["ctrl+Left"], ["ctrl+Right"], ["ctrl+shift+Left"], ["Home"], ["ctrl+Right"]):
        step("in the reading: %s" % keys[0], keys, expect=[])

    # The other charts by Ctrl+Tab and Ctrl+Page Down, and back.
    step("Ctrl+Tab to the carbon dioxide chart", ["ctrl+Tab"],
         expect=[r"^Oxygen rate at carbon dioxide level 0 text"])
    step("a reading typed", [], typed="5", expect=[r"^5"])
    step("Tab", ["Tab"], expect=[r"^Oxygen rate at carbon dioxide level 1 text"])
    step("a reading typed", [], typed="7", expect=[r"^7"])
    # The grid shown since flat review last looked at the window is read too.
    step("flat review: the reading's line", ["KP_Up"], expect=[r"^1 7$"], forbid=[r"^\d $"])
    step("flat review: the line above", ["KP_Home"], expect=[r"^0 5$"], forbid=[r"^\d $"])
    step("flat review: the grid's heading", ["KP_Home"], expect=[r"^Carbon Dioxide Oxygen Rate$"],
         forbid=[r"^\d $"])
    step("Ctrl+Page Down to the temperature chart", ["ctrl+Next"], expect=[r"^Oxygen rate at 5 .*text"])
    step("Ctrl+Shift+Tab back", ["ctrl+shift+Tab"], expect=[r"^Oxygen rate at carbon dioxide level 0 text"])
    step("Ctrl+Page Up to the light chart", ["ctrl+Prior"], expect=[r"^Oxygen rate for Candle text"])
    step("Ctrl+Page Down to the carbon dioxide chart", ["ctrl+Next"],
         expect=[r"^Oxygen rate at carbon dioxide level 0 text"])

    # F6 to the chart, which reads what it plots; Tab to Print.
    lines = step("F6 to the chart", ["F6"], expect=[r"Plot of oxygen rate against carbon dioxide",
                                                    r"level 0 5%, level 1 7%, level 2 no reading"])
    step("Tab to Print", ["Tab"], expect=[r"^Print push button"])
    lines = step("Print with too few readings", ["space"], expect=[r"You do not have enough points to print"])
    once("not enough points", lines, "You do not have enough points to print")
    step("the box closed", ["Escape"], expect=[r"^Oxygen rate at carbon dioxide level 0 text"])

    # The printer setting: its buttons say which one is chosen.
    step("F6 to the chart", ["F6"], expect=[r"Plot of oxygen rate"])
    step("Tab to Setup", ["Tab"] * 4, expect=[r"^Setup push button"])
    # It opens on the resolution set, read as selected; Tab reaches OK and Cancel.
    step("the printer setup", ["space"], expect=[r"Click the right button to suit your printer", r"600 DPI"],
         forbid=[r"not selected", r"300 DPI"])
    step("Tab to OK", ["Tab"], expect=[r"^OK push button"])
    step("Tab to Cancel", ["Tab"], expect=[r"^Cancel push button"])
    step("Tab back to the resolution set", ["Tab"], expect=[r"^600 DPI"], forbid=[r"not selected"])
    step("Down: the next resolution chosen", ["Down"], expect=[r"720\+ DPI"], forbid=[r"not selected"])
    step("Up: the one before chosen", ["Up"], expect=[r"600 DPI"], forbid=[r"not selected"])
    step("the printer setup cancelled", ["Escape"], expect=[r"^Setup push button"])

    # The grid out of sight: Tab walks the chart and the buttons, never the
    # hidden boxes.
    step("Shift+Tab to the grid button", ["shift+Tab", "shift+Tab"], expect=[r"^Hide data grid push button"],
         forbid=[r"(?i)show the places"])
    step("the grid hidden", ["space"], expect=[r"^Show Data Grid"], forbid=[r"^notification.*Data Grid"])
    for stop in (r"^Vodrin: back to the simulation push button", r"^Setup push button", r"Plot of oxygen rate",
                 r"^Print push button", r"^Show Data Grid push button"):
        step("Tab with the grid hidden", ["Tab"], expect=[stop], forbid=[r"Oxygen rate at", r"\btext\b"])
    step("the grid shown again", ["space"], expect=[r"^Hide Data Grid"], forbid=[r"^notification.*Data Grid"])

    # The menu key opens the chart's menu, and it is spoken at once.
    step("the menu key", ["Menu"], expect=[r"^Copy chart"])
    step("the menu closed", ["Escape"], expect=[])
    step("Tab to Setup", ["Tab", "Tab"], expect=[r"^Setup push button"])

    # Back to the simulation, the help, and the way out.
    step("Escape: back to the simulation", ["Escape"], expect=[r"Vodrin Simulator", r"^Chart push button"])
    step("Shift+Tab to Help", ["shift+Tab"] * 4, expect=[r"^Help push button"])
    lines = step("the help", ["space"], expect=[r"There are 4 types of graph"])
    once("the help", lines, "There are 4 types of graph")
    once("the help", lines, "Vodrin - a simulation")
    step("the help closed", ["Escape"], expect=[r"^Help push button"])
    step("Shift+Tab to Exit", ["shift+Tab"] * 2, expect=[r"^Exit push button"])
    key("space")
    try:
        proc.wait(10)
    except subprocess.TimeoutExpired:
        pass
    check(proc.poll() == 0, "Exit ends the program")


env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
proc = start([program], "program.log", env=env)
try:
    poll("the main window to be spoken", lambda: any("Vodrin Simulator" in s for s in said_since(0)), 30)
    step("the program starts", [], expect=[r"^Lamp distance in centimetres scroll bar 200"], seconds=8)

    walk()
finally:
    if proc.poll() is None:
        proc.kill()
        proc.wait()
    end_children()

if failures:
    sys.exit("%d checks failed" % len(failures))
print("what Orca spoke: all checks passed")
