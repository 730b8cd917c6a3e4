"""A pupil's steps in the browser's program, in Chromium, by real mouse and
key events, and what the browser receives from it:

- the page loads and the program draws its main window;
- the light source changed by a click on the lamp, the lamp moved by the
  arrow keys, the carbon dioxide raised to the warning and on to 10: each
  change is read out to a screen reader through the page's live region, the
  warning as it opens;
- in the chart window: Print with no readings brings "You do not have
  enough points to print"; a refused reading's error box, read out; two
  readings typed and the chart printed: the PDF handed to the browser's
  print dialog measured in inches where the axes and the line must be;
  the chart saved by the menu key and its readings by a right-click, both
  found among the browser's downloads, the chart the same pixels as on
  screen;
- the plant dying 65 s after the warning while a help box is open: the
  plant-died box opens above it (a modal dialog over a modal dialog, which
  the browser's single stack must allow), and closing it ends the program;
- and no error in the browser's console all the while.

    pupil.py BROWSER_FOLDER ARTIFACTS
"""
import os
import subprocess
import sys
import time

import chromium

LEFT, TOP = 4, 26   # Qt's frame in the page: the client area's offset from the frame
MAIN = (LEFT, TOP)                  # main window's frame at (0, 0)
CHART = (5 + LEFT, 5 + TOP)         # chart window's frame at (5, 5)
# The carbon dioxide readings typed below, as a saved table (CSV, CRLF).
EXPECTED_READINGS = "".join(line + "\r\n" for line in [
    "Carbon dioxide (arbitrary units),Oxygen rate (%)", "0,50", "1,60"] + ["%d," % level for level in range(2, 11)])


class Pupil:
    def __init__(self, page, artifacts):
        self.page = page
        self.artifacts = artifacts

    def at(self, origin, x, y, settle=0.5):
        self.page.click(origin[0] + x, origin[1] + y, settle)

    def hears(self, what, words, timeout=10):
        """Waits until the live region has received a line containing words."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            lines = self.page.spoken()
            if any(words in line for line in lines):
                return
            self.page.pump(0.1)
        raise chromium.Failure("%s: the live region never received \"%s\" (last lines: %s)"
                               % (what, words, self.page.spoken()))

    def shot(self, name):
        self.page.screenshot(os.path.join(self.artifacts, name + ".png"))


def pixel_near(ppm, x, y, want, tolerance=48):
    """Whether a pixel within 2 of (x, y) of a rendered page has about the colour want."""
    width, data, offset = ppm
    for dy in range(-2, 3):
        for dx in range(-2, 3):
            i = offset + ((y + dy) * width + (x + dx)) * 3
            if all(abs(data[i + c] - want[c]) <= tolerance for c in range(3)):
                return True
    return False


def render(pdf_path, artifacts, margin_inches):
    """The page at 300 dpi from the corner of its printable area, as a PPM."""
    out = os.path.join(artifacts, "printed")
    offset = round(margin_inches * 300)
    subprocess.run(["pdftoppm", "-q", "-r", "300", "-x", str(offset), "-y", str(offset), "-W", "2100",
                    "-H", "1500", "-singlefile", pdf_path, out], check=True)
    data = open(out + ".ppm", "rb").read()
    # P6\n<w> <h>\n255\n
    parts = data.split(b"\n", 3)
    width = int(parts[1].split()[0])
    return width, data, len(data) - len(parts[3])


def main(folder, artifacts):
    with chromium.Browser(folder, artifacts) as page:
        pupil = Pupil(page, artifacts)
        loaded = page.open_program()
        print("the main window was drawn %.2f s after the page was asked for" % loaded)
        page.pump(1.0)

        # The lamp clicked: the candle, read out.
        pupil.at(MAIN, 517 + 26, 195 + 24)
        pupil.hears("the light source", "Candle")
        # The lamp moved nearer by the arrow keys (the scroll bar has the keyboard).
        before = len(page.spoken())
        for _ in range(5):
            page.key("Left", 0.05)
        pupil.hears("the lamp distance", "190")
        # Carbon dioxide up to 9: the warning, read out as it opens.
        for _ in range(9):
            pupil.at(MAIN, 519, 72, 0.15)
        page.pump(1.0)
        pupil.shot("warning")
        pupil.hears("the warning", "arbon dioxide")
        warned = time.monotonic()
        page.key("Return", 0.5)
        # And to 10: the leak, 40 s on, brings it back to 9, where the
        # plant-death timer keeps running.
        pupil.at(MAIN, 519, 72, 0.5)

        # The chart window, by Chart.
        pupil.at(MAIN, 516, 28, 1.0)
        # Carbon dioxide chart; Print with no readings.
        pupil.at(CHART, 170, 17)
        pupil.at(CHART, 435, 17, 1.0)
        pupil.shot("twit")
        pupil.hears("not enough points", "enough points")
        page.key("Return", 0.5)
        # A refused reading: its error box, read out; Enter closes it.
        pupil.at(CHART, 580, 114)
        page.type_text("1e", 1.0)
        pupil.shot("error")
        pupil.hears("the error box", "not a valid")
        page.key("Return", 0.5)
        # The readings: 50 at level 0, 60 at level 1.
        page.key("BackSpace", 0.05)
        page.key("BackSpace", 0.05)
        page.type_text("50")
        page.key("Tab")
        page.type_text("60", 0.5)
        pupil.shot("readings")
        # Print: the page handed to the browser.
        pupil.at(CHART, 435, 17, 2.0)
        pupil.shot("printed")
        pdf = page.printed()
        if not pdf:
            raise chromium.Failure("Print handed no document to the browser")
        pdf_path = os.path.join(artifacts, "printed.pdf")
        open(pdf_path, "wb").write(pdf)
        ppm = render(pdf_path, artifacts, 0.25)
        checks = [
            (400, 302, (0, 0, 0), "vertical axis"),
            (1900, 1300, (0, 0, 0), "horizontal axis, right of the last level"),
            (1200, 1300, (128, 128, 0), "the line along the axis where the readings are 0"),
            (395, 700, (128, 128, 0), "marker of level 0"),
            (470, 640, (128, 128, 0), "line from level 0 to 1"),
            (610, 940, (128, 128, 0), "line down to level 2"),
            (470, 900, (255, 255, 255), "below the line"),
        ]
        for x, y, colour, what in checks:
            if not pixel_near(ppm, x, y, colour):
                raise chromium.Failure("printed carbon dioxide chart: %s: no pixel near (%d, %d) is about %s"
                                       % (what, x, y, colour))

        # "Save chart as..." by the menu key (the menu opens on its first
        # entry): the file dialog offers the chart's name, Enter saves, and
        # the picture reaches the downloads, the same pixels as on screen.
        page.key("ContextMenu", 0.8)
        pupil.shot("menu-by-key")
        page.key("Down", 0.2)
        page.key("Return", 2.0)
        pupil.shot("save-chart")
        page.key("Return", 1.0)
        saved = page.downloaded("carbon dioxide chart.png")
        on_screen = os.path.join(artifacts, "chart-on-screen.png")
        # The carbon dioxide chart is drawn at (0, 32) of the window, 473 x 305.
        subprocess.run(["convert", os.path.join(artifacts, "readings.png"), "-crop",
                        "473x305+%d+%d" % (CHART[0], CHART[1] + 32), "+repage", on_screen], check=True)
        differing = subprocess.run(["compare", "-metric", "AE", saved, on_screen, "null:"],
                                   capture_output=True, text=True).stderr.strip()
        if differing != "0":
            raise chromium.Failure("the saved chart differs from the screen in %s pixels" % differing)
        # "Save readings as..." by a right-click on the chart: the fourth entry.
        page.click(CHART[0] + 300, CHART[1] + 150, 0.8, button="right")
        pupil.shot("menu-by-click")
        for _ in range(4):
            page.key("Down", 0.2)
        page.key("Return", 2.0)
        page.key("Return", 1.0)
        readings = open(page.downloaded("carbon dioxide readings.csv"), encoding="utf-8", newline="").read()
        if readings != EXPECTED_READINGS:
            raise chromium.Failure("the saved readings are %r, expected %r" % (readings, EXPECTED_READINGS))

        # Back to the main window (Esc clicks Vodrin), Help, and wait there
        # for the plant to die: its box opens over the help box.
        page.key("Escape", 1.0)
        pupil.at(MAIN, 61, 296, 1.0)
        left = 65 - (time.monotonic() - warned)
        page.pump(max(0.0, left) + 3.0)
        pupil.shot("plant-died")
        pupil.hears("the plant dying", "died")
        # Enter answers it: the keys reach a modal dialog opened over another.
        page.key("Return", 2.0)
        ended = page.evaluate("document.getElementById('status').textContent")
        if "ended" not in ended:
            raise chromium.Failure("closing the plant-died box did not end the program (the page says %r)" % ended)

        errors = page.console_errors()
        if errors:
            raise chromium.Failure("the browser's console has errors: %s" % errors)
    print("PASS: a pupil's steps in Chromium: changes and dialogs read out, the chart printed and "
          "measured, the chart and readings saved, the plant died over a help box and the program ended")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(*sys.argv[1:]))
    except chromium.Failure as failure:
        print("FAIL: %s" % failure)
        print("(the page's status: %r; its console: %s)" % (chromium.last_status, chromium.last_console))
        sys.exit(1)
