"""The browser's program against the bare window (one window with one label,
bench/bare_window.cpp) built for the browser against the same Qt and linked
the same way, in Debian's Chromium, headless, in the same run:

- bytes a pupil's browser downloads (the page, Qt's loader, the script and
  the WebAssembly), as they are and gzip-compressed as a server sends them;
- load: from asking for the page to the program's canvas showing, each in a
  fresh browser, taken in turns; medians;
- memory once loaded: the program's WebAssembly memory, and the resident
  memory of all Chromium's processes;
- the bubble animation at the top rate (white light, 35 C, carbon dioxide
  10, the lamp nearest; set by clicks and keys, the warning answered), the
  CPU time of all Chromium's processes over a window of SECONDS, against the
  bare window, which wakes every 18 ms and does nothing.

Every process of Chromium counts: in the browser the program's windows are
put together with WebGL in the GPU process (here in software, SwiftShader,
as on a machine without a usable graphics chip), which is shown apart.

    bash scripts/web.sh
    . scripts/web-env.sh && cmake --build build-web --target bare_window
    /usr/bin/python3 bench/web/bench_web.py [build-web] [runs] [seconds]
        (default build-web, 5 runs, 20 s)
"""
import gzip
import os
import re
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
import chromium  # noqa: E402

LEFT, TOP = 4, 26  # the main window's client area in the page


def stage(build, folder):
    """The page and both programs in one folder; the bare window gets a copy
    of the program's page that loads it."""
    shipped = os.path.join(build, "vodrin")
    bare = os.path.join(build, "bench", "web")
    for name in ("index.html", "qtloader.js", "vodrin.js", "vodrin.wasm", "vodrin.png"):
        os.symlink(os.path.join(shipped, name), os.path.join(folder, name))
    for name in ("bare_window.js", "bare_window.wasm"):
        os.symlink(os.path.join(bare, name), os.path.join(folder, name))
    page = open(os.path.join(shipped, "index.html"), encoding="utf-8").read()
    load = 'loadEmscriptenModule("vodrin")'
    if load not in page:
        raise SystemExit("bench_web: the page no longer has %r" % load)
    page = page.replace(load, 'loadEmscriptenModule("bare_window")')
    open(os.path.join(folder, "bare.html"), "w", encoding="utf-8").write(page)


def download_bytes(folder, files):
    raw = sum(os.path.getsize(os.path.join(folder, f)) for f in files)
    packed = sum(len(gzip.compress(open(os.path.join(folder, f), "rb").read(), 9)) for f in files)
    return raw, packed


def process_kind(pid):
    """Chromium's name for a process's job: "renderer", "gpu-process", ...;
    "browser" for the one that started them."""
    try:
        line = open("/proc/%d/cmdline" % pid).read().replace("\0", " ")
    except OSError:
        return "gone"
    found = re.search(r"--type=(\S+)", line)
    return found.group(1) if found else "browser"


def cpu_seconds(pids):
    ticks = 0
    for pid in pids:
        try:
            fields = open("/proc/%d/stat" % pid).read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        ticks += int(fields[11]) + int(fields[12])
    return ticks / os.sysconf("SC_CLK_TCK")


def resident_mib(pids):
    kib = 0
    for pid in pids:
        try:
            for line in open("/proc/%d/status" % pid):
                if line.startswith("VmRSS:"):
                    kib += int(line.split()[1])
        except OSError:
            continue
    return kib / 1024


def top_rate(page):
    """White light (as it starts), 35 C, carbon dioxide 10, the lamp nearest."""
    def at(x, y, settle=0.15):
        page.click(LEFT + x, TOP + y, settle)
    page.key("Home", 0.2)  # the scroll bar has the keyboard as the program starts
    for _ in range(2):
        at(519, 139)
    for _ in range(9):
        at(519, 72)
    page.pump(1.0)
    page.key("Return", 0.5)  # the warning
    at(519, 72, 0.5)


def measure(folder, artifacts, which, seconds):
    with chromium.Browser(folder, artifacts) as page:
        loaded = page.open_program(page="" if which == "program" else "bare.html")
        page.pump(1.0)
        wasm = page.evaluate("qtLoader.module().HEAP8.length") / 2**20
        resident = resident_mib(page.processes())
        if which == "program":
            top_rate(page)
        page.pump(1.0)
        pids = page.processes()
        gpu = [pid for pid in pids if process_kind(pid) == "gpu-process"]
        before, before_gpu, started = cpu_seconds(pids), cpu_seconds(gpu), time.monotonic()
        page.pump(seconds)
        elapsed = time.monotonic() - started
        cpu = (cpu_seconds(pids) - before) / elapsed * 100
        cpu_gpu = (cpu_seconds(gpu) - before_gpu) / elapsed * 100
        if which == "program":
            page.screenshot(os.path.join(artifacts, "top-rate.png"))
        return loaded, wasm, resident, cpu, cpu_gpu


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build-web")
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 20.0
    with tempfile.TemporaryDirectory(prefix="bench-web-") as work:
        folder = os.path.join(work, "site")
        os.makedirs(folder)
        stage(build, folder)
        program_bytes = download_bytes(folder, ["index.html", "qtloader.js", "vodrin.js", "vodrin.wasm"])
        bare_bytes = download_bytes(folder, ["bare.html", "qtloader.js", "bare_window.js", "bare_window.wasm"])

        results = {"program": [], "bare": []}
        for run in range(runs):
            for which in ("bare", "program"):
                artifacts = os.path.join(work, which)
                os.makedirs(artifacts, exist_ok=True)
                results[which].append(measure(folder, artifacts, which, seconds))
                print("  run %d %-7s load %.2f s, wasm memory %.1f MiB, Chromium resident %.0f MiB, "
                      "CPU %.1f %% (GPU process %.1f %%)" % ((run + 1, which) + results[which][-1]), flush=True)

    def median(which, i):
        return statistics.median(r[i] for r in results[which])

    print("\nThe browser's program vs the bare window, Chromium headless, %d runs each, medians:" % runs)
    print("  download          %6.2f MB (%5.2f MB gzipped)  vs %6.2f MB (%5.2f MB)  = %.2fx (%.2fx gzipped)"
          % (program_bytes[0] / 1e6, program_bytes[1] / 1e6, bare_bytes[0] / 1e6, bare_bytes[1] / 1e6,
             program_bytes[0] / bare_bytes[0], program_bytes[1] / bare_bytes[1]))
    rows = [("load to canvas", 0, "s", "%6.2f"), ("wasm memory", 1, "MiB", "%6.1f"),
            ("Chromium resident", 2, "MiB", "%6.0f"),
            ("CPU, top rate vs 18 ms tick", 3, "% of a core", "%6.1f"),
            ("  of it the GPU process", 4, "% of a core", "%6.1f")]
    for name, i, unit, form in rows:
        program, bare = median("program", i), median("bare", i)
        ratio = "%.2fx" % (program / bare) if bare else "-"
        print(("  %-28s " + form + " vs " + form + " %s = %s") % (name, program, bare, unit, ratio))
    return 0


if __name__ == "__main__":
    sys.exit(main())
