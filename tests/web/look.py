"""The browser's side of test_web_look.sh: the pupil's steps of that test,
taken in the browser's program in Chromium, with a picture of the client
area of each window as it stands, web-NAME.png in the artifacts folder.

    look.py BROWSER_FOLDER ARTIFACTS
"""
import json
import os
import subprocess
import sys

import chromium

# Qt draws the windows' frames in the page: 4 pixels at the left, right and
# bottom, a title bar making 26 at the top.
LEFT, TOP = 4, 26
MAIN = (0 + LEFT, 0 + TOP)      # the main window's frame at the screen's corner
CHART = (5 + LEFT, 5 + TOP)     # the chart window's at (5, 5)
TWIT = (249 + LEFT, 174 + TOP)  # "You do not have enough points" at (249, 174)
HELP = (229 + LEFT, 130 + TOP)  # Help at (229, 130)
TABS = (47, 154, 260, 345)      # the middles of the chart window's tabs


def main(folder, artifacts):
    sizes = json.load(open(os.path.join(artifacts, "sizes.json")))
    with chromium.Browser(folder, artifacts) as page:
        page.open_program()
        page.pump(1.0)

        def shoot(name, origin):
            shot = os.path.join(artifacts, "web-screen.png")
            page.screenshot(shot)
            w, h = sizes[name]
            subprocess.run(["convert", shot, "-crop", "%dx%d+%d+%d" % (w, h, origin[0], origin[1]),
                            "+repage", os.path.join(artifacts, "web-%s.png" % name)], check=True)

        def at(origin, x, y, settle=0.5):
            page.click(origin[0] + x, origin[1] + y, settle)

        shoot("main", MAIN)
        # Help (8, 275, 106 x 42); Esc closes it.
        at(MAIN, 61, 296, 1.0)
        shoot("help", HELP)
        page.key("Escape", 0.5)
        # Chart brings the chart window forward.
        at(MAIN, 516, 28, 1.0)
        shoot("chart-0", CHART)
        for tab in (1, 2, 3):
            at(CHART, TABS[tab], 17)
            shoot("chart-%d" % tab, CHART)
        at(CHART, TABS[0], 17)
        # Print with no readings: not enough points.
        at(CHART, 435, 17, 1.0)
        shoot("twit", TWIT)
        page.key("Return", 0.5)
        # The Candle edit: 80, then Tab to the Lamp edit and "1e".
        at(CHART, 476 + 80 + 20, 1 + 104 + 9)
        page.type_text("80")
        page.key("Tab")
        page.type_text("1e", 1.0)
        # The error box is a message box, which Qt centres itself: it is
        # looked for near the middle of the page.
        shot = os.path.join(artifacts, "web-screen.png")
        page.screenshot(shot)
        shoot("error", find(shot, os.path.join(artifacts, "linux-error.png")))
        page.key("Return", 0.5)
        shoot("readings", CHART)
        errors = page.console_errors()
        if errors:
            print("the browser's console has errors: %s" % errors)
            return 1
    return 0


def pixels(path):
    """width, height and the RGB bytes of a picture."""
    data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], capture_output=True, check=True).stdout
    header, width_height, _, rgb = data.split(b"\n", 3)
    width, height = map(int, width_height.split())
    return width, height, rgb


def find(screen_path, picture_path):
    """Where the picture stands on the screen, near the middle: the place
    within 80 pixels of the middle where the most of its rows are the same."""
    screen_w, screen_h, screen = pixels(screen_path)
    w, h, picture = pixels(picture_path)
    middle = ((screen_w - w) // 2, (screen_h - h) // 2)
    best = None
    for dy in range(-80, 81):
        for dx in range(-80, 81):
            x, y = middle[0] + dx, middle[1] + dy
            same = sum(screen[((y + row) * screen_w + x) * 3:((y + row) * screen_w + x + w) * 3]
                       == picture[row * w * 3:(row + 1) * w * 3] for row in range(0, h, 6))
            if best is None or same > best[0]:
                best = (same, (x, y))
    return best[1]


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
