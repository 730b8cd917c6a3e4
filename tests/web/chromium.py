"""Runs the browser's program in Debian's Chromium, headless, and drives it
as a pupil would: real mouse and key events through Chromium's DevTools
protocol, screenshots of the page, the page's own state read by script.

The page is served from the build's folder by a web server of the test's
own on 127.0.0.1, on a port the system chooses; Chromium runs with a profile
and a downloads folder inside the test's artifacts folder, and both are
stopped when the test ends. Nothing is downloaded from anywhere.

Run with Debian's /usr/bin/python3, which has Debian's websocket-client.
"""
import base64
import functools
import http.server
import json
import os
import shutil
import subprocess
import threading
import time
import urllib.request

import websocket


class Failure(Exception):
    pass


# The page's status line and its console as the last browser closed.
last_status = None
last_console = []


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    # .wasm is application/wasm already; the page's own files are sent as they are.
    def log_message(self, *args):
        pass


class Browser:
    """One Chromium and one web server, for one test."""

    def __init__(self, folder, artifacts, width=1024, height=768, languages="en-GB,en"):
        self.artifacts = artifacts
        self.downloads = os.path.join(artifacts, "downloads")
        os.makedirs(self.downloads, exist_ok=True)
        handler = functools.partial(_QuietHandler, directory=folder)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.url = "http://127.0.0.1:%d/" % self.server.server_address[1]

        profile = os.path.join(artifacts, "chromium-profile")
        shutil.rmtree(profile, ignore_errors=True)
        os.makedirs(profile)
        self.log = open(os.path.join(artifacts, "chromium.log"), "w")
        self.process = subprocess.Popen(
            ["chromium", "--headless=new", "--no-sandbox", "--disable-gpu",
             "--enable-unsafe-swiftshader", "--no-first-run", "--no-default-browser-check",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             "--user-data-dir=" + profile, "--remote-debugging-port=0",
             "--window-size=%d,%d" % (width, height), "--hide-scrollbars", "about:blank"],
            stdout=self.log, stderr=subprocess.STDOUT)
        port_file = os.path.join(profile, "DevToolsActivePort")
        deadline = time.monotonic() + 30
        while not os.path.exists(port_file) or not open(port_file).read().strip():
            if self.process.poll() is not None or time.monotonic() > deadline:
                raise Failure("Chromium did not start (see chromium.log)")
            time.sleep(0.1)
        port = int(open(port_file).read().split()[0])
        with urllib.request.urlopen("http://127.0.0.1:%d/json" % port) as answer:
            targets = json.load(answer)
        page = next(t for t in targets if t["type"] == "page")
        self.socket = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=60,
                                                  suppress_origin=True)
        self.next_id = 0
        self.events = []
        self.console = []
        self.call("Runtime.enable")
        self.call("Page.enable")
        self.call("Log.enable")
        self.call("Network.enable")
        self.call("Network.setUserAgentOverride", userAgent=self.evaluate("navigator.userAgent"),
                  acceptLanguage=languages)
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=1, mobile=False)
        self.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=self.downloads,
                  eventsEnabled=True)

    def processes(self):
        """Chromium's processes: the browser and every one it started."""
        children = {}
        for entry in os.listdir("/proc"):
            if entry.isdigit():
                try:
                    stat = open("/proc/%s/stat" % entry).read()
                except OSError:
                    continue
                parent = int(stat[stat.rindex(")") + 2:].split()[1])
                children.setdefault(parent, []).append(int(entry))
        found, todo = [], [self.process.pid]
        while todo:
            pid = todo.pop()
            found.append(pid)
            todo.extend(children.get(pid, []))
        return found

    def close(self):
        # What a failing test reports of the page it leaves.
        global last_status, last_console
        try:
            last_status = self.evaluate("document.getElementById('status').textContent")
        except Exception as error:
            last_status = "unknown: %s" % error
        last_console = [entry for entry in self.console if "GPU stall" not in entry[1]]
        try:
            self.socket.close()
        except Exception:
            pass
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.server.shutdown()
        self.log.close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # The protocol

    def _receive(self):
        message = json.loads(self.socket.recv())
        if "method" in message:
            self.events.append(message)
            if message["method"] == "Runtime.consoleAPICalled":
                params = message["params"]
                text = " ".join(str(a.get("value", a.get("description", ""))) for a in params["args"])
                self.console.append((params["type"], text))
            elif message["method"] == "Runtime.exceptionThrown":
                details = message["params"]["exceptionDetails"]
                text = details.get("exception", {}).get("description", details.get("text", ""))
                self.console.append(("exception", text))
            elif message["method"] == "Log.entryAdded":
                entry = message["params"]["entry"]
                self.console.append(("log-" + entry["level"], entry.get("text", "")))
        return message

    def call(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = self._receive()
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise Failure("%s: %s" % (method, message["error"]))
                return message.get("result", {})

    def pump(self, seconds):
        """Lets the page run, taking in the events it sends meanwhile."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            self.socket.settimeout(max(0.01, end - time.monotonic()))
            try:
                self._receive()
            except websocket.WebSocketTimeoutException:
                pass
        self.socket.settimeout(60)

    def evaluate(self, expression, awaited=False):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=awaited)
        if "exceptionDetails" in result:
            raise Failure("%s: %s" % (expression, result["exceptionDetails"]))
        return result["result"].get("value")

    def wait_for(self, what, expression, timeout=60):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            value = self.evaluate(expression)
            if value:
                return value
            self.pump(0.1)
        raise Failure("waited %d s for %s" % (timeout, what))

    # The pupil

    def open_program(self, timeout=120, page=""):
        """Loads the page (index.html unless another is named) and waits until
        the program has drawn its main window; returns the seconds it took."""
        started = time.monotonic()
        self.call("Page.navigate", url=self.url + page)
        self.wait_for("the program to show its canvas",
                      "(s => !!s && s.style.display === 'none')(document.getElementById('status'))", timeout)
        return time.monotonic() - started

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def mouse(self, kind, x, y, button="left", clicks=1):
        pressed = {"left": 1, "right": 2}.get(button, 0) if kind == "mousePressed" else 0
        self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button=button,
                  buttons=pressed, clickCount=clicks)

    def click(self, x, y, settle=0.3, button="left"):
        self.mouse("mouseMoved", x, y, button="none")
        self.mouse("mousePressed", x, y, button=button)
        self.mouse("mouseReleased", x, y, button=button)
        self.pump(settle)

    # windowsVirtualKeyCode, key and code of the keys the tests press.
    KEYS = {
        "Tab": (9, "Tab", "Tab"), "Return": (13, "Enter", "Enter"), "Escape": (27, "Escape", "Escape"),
        "Up": (38, "ArrowUp", "ArrowUp"), "Down": (40, "ArrowDown", "ArrowDown"),
        "Left": (37, "ArrowLeft", "ArrowLeft"), "Right": (39, "ArrowRight", "ArrowRight"),
        "BackSpace": (8, "Backspace", "Backspace"), "space": (32, " ", "Space"),
        "ContextMenu": (93, "ContextMenu", "ContextMenu"), "Home": (36, "Home", "Home"),
    }

    def key(self, name, settle=0.3):
        code, key, dom_code = self.KEYS[name]
        text = "\r" if name == "Return" else (" " if name == "space" else "")
        self.call("Input.dispatchKeyEvent", type="keyDown" if text else "rawKeyDown",
                  windowsVirtualKeyCode=code, nativeVirtualKeyCode=code, key=key, code=dom_code, text=text)
        self.call("Input.dispatchKeyEvent", type="keyUp", windowsVirtualKeyCode=code,
                  nativeVirtualKeyCode=code, key=key, code=dom_code)
        self.pump(settle)

    def type_text(self, text, settle=0.3):
        for ch in text:
            upper = ch.upper()
            if ch.isdigit():
                code, dom_code = ord(ch), "Digit" + ch
            elif ch.isalpha() and ch.isascii():
                code, dom_code = ord(upper), "Key" + upper
            elif ch == ".":
                code, dom_code = 190, "Period"
            elif ch == ",":
                code, dom_code = 188, "Comma"
            elif ch == "-":
                code, dom_code = 189, "Minus"
            else:
                code, dom_code = 0, ""
            self.call("Input.dispatchKeyEvent", type="keyDown", windowsVirtualKeyCode=code,
                      nativeVirtualKeyCode=code, key=ch, code=dom_code, text=ch)
            self.call("Input.dispatchKeyEvent", type="keyUp", windowsVirtualKeyCode=code,
                      nativeVirtualKeyCode=code, key=ch, code=dom_code)
            self.pump(0.05)
        self.pump(settle)

    # What the page holds

    def spoken(self):
        """The lines the page's live region has received, oldest first (the last four)."""
        return self.evaluate("[...document.querySelectorAll('#speech p')].map(p => p.textContent)")

    def printed(self):
        """The PDF handed to the browser's print dialog last, or None."""
        data = self.evaluate("""(async () => {
            const frame = document.getElementById('printed');
            if (!frame || !frame.src) return null;
            const bytes = new Uint8Array(await (await fetch(frame.src)).arrayBuffer());
            let text = '';
            for (let i = 0; i < bytes.length; i += 0x8000)
                text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
            return btoa(text);
        })()""", awaited=True)
        return base64.b64decode(data) if data else None

    def downloaded(self, name, timeout=30):
        path = os.path.join(self.downloads, name)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if os.path.exists(path) and not os.path.exists(path + ".crdownload"):
                return path
            self.pump(0.2)
        raise Failure("no download named %s (found: %s)" % (name, os.listdir(self.downloads)))

    def console_errors(self):
        return [(kind, text) for kind, text in self.console
                if kind in ("error", "assert", "exception", "log-error")]
