"""A small WebDriver client (W3C protocol over HTTP, standard library only) for Debian's chromium
and chromedriver: start both, load pages, run scripts, send pointer actions, take screenshots."""
import argparse
import base64
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


# The exit code ctest reads as "skipped".
SKIP = 77


def page_test_args(shots_prefix):
    """The arguments of a test of the built page (--page DIR [--shots DIR]) as (page, shots folder);
    exits SKIP when the page is not built or there is no browser."""
    ap = argparse.ArgumentParser()
    ap.add_argument("--page", required=True)
    ap.add_argument("--shots", default=None)
    args = ap.parse_args()
    why = cannot_run(args.page)
    if why:
        print(why)
        sys.exit(SKIP)
    shots = args.shots or tempfile.mkdtemp(prefix=shots_prefix)
    os.makedirs(shots, exist_ok=True)
    return args.page, shots


def cannot_run(page):
    """Why the page's browser tests cannot run here (the page is not built, or no browser); None when they can."""
    if not os.path.exists(os.path.join(page, "diner.wasm")):
        return f"the web page is not built in {page} (scripts/web --build-only builds it)"
    for tool in ("chromium", "chromedriver"):
        if not shutil.which(tool):
            return f"{tool} is not installed (scripts/web installs Debian's chromium and chromium-driver)"
    return None


class PageServer:
    """A folder served on 127.0.0.1 at a free port, answering once made; a context manager."""

    def __init__(self, folder):
        self.port = free_port()
        self.url = f"http://127.0.0.1:{self.port}"
        self.process = subprocess.Popen([sys.executable, "-m", "http.server", str(self.port), "--bind", "127.0.0.1",
                                         "--directory", folder], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(50):
            try:
                urllib.request.urlopen(f"{self.url}/index.html", timeout=2).close()
                break
            except OSError:
                time.sleep(0.1)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.process.terminate()
        self.process.wait(10)


class WebDriverError(RuntimeError):
    pass


class Browser:
    """Headless chromium under chromedriver, with a fresh profile that lives as long as this object
    (or as long as `profile` says: pass one to keep the browser's storage across two browsers)."""

    def __init__(self, width=1280, height=720, profile=None, log_dir=None):
        self.own_profile = profile is None
        self.profile = profile or tempfile.mkdtemp(prefix="diner-web-profile-")
        self.port = free_port()
        log = open(os.path.join(log_dir or self.profile, "chromedriver.log"), "w")
        self.driver = subprocess.Popen(["chromedriver", f"--port={self.port}"], stdout=log, stderr=log)
        self.base = f"http://127.0.0.1:{self.port}"
        for _ in range(100):
            try:
                self._call("GET", "/status")
                break
            except (urllib.error.URLError, ConnectionError, WebDriverError):
                time.sleep(0.1)
        args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--autoplay-policy=no-user-gesture-required", f"--window-size={width},{height}",
                f"--user-data-dir={self.profile}"]
        if os.geteuid() == 0:
            args.append("--no-sandbox")  # chromium refuses to run as root with its sandbox
        caps = {"capabilities": {"alwaysMatch": {
            "browserName": "chrome",
            "goog:chromeOptions": {"binary": shutil.which("chromium") or "/usr/bin/chromium", "args": args}}}}
        self.session = self._call("POST", "/session", caps)["sessionId"]

    def _call(self, method, path, body=None):
        data = json.dumps(body).encode() if body is not None else None
        req = urllib.request.Request(self.base + path, data=data, method=method,
                                     headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(req, timeout=120) as r:
                reply = json.loads(r.read() or b"{}")
        except urllib.error.HTTPError as e:
            raise WebDriverError(f"{method} {path}: {e.code} {e.read()[:400]!r}") from None
        return reply.get("value", reply)

    def cmd(self, method, path, body=None):
        return self._call(method, f"/session/{self.session}{path}", body)

    def get(self, url):
        self.cmd("POST", "/url", {"url": url})

    def refresh(self):
        self.cmd("POST", "/refresh", {})

    def js(self, script, *args):
        return self.cmd("POST", "/execute/sync", {"script": script, "args": list(args)})

    def js_async(self, script, *args):
        """Runs a script that ends by calling its last argument with the result."""
        return self.cmd("POST", "/execute/async", {"script": script, "args": list(args)})

    def screenshot_png(self):
        return base64.b64decode(self.cmd("GET", "/screenshot"))

    def pointer(self, actions, kind="touch"):
        """One pointer's action list (pointerMove / pointerDown / pointerUp / pause), as real input."""
        self.cmd("POST", "/actions", {"actions": [{"type": "pointer", "id": "finger",
                                                   "parameters": {"pointerType": kind},
                                                   "actions": actions}]})
        self.cmd("DELETE", "/actions")

    def key(self, value):
        self.cmd("POST", "/actions", {"actions": [{"type": "key", "id": "keys", "actions": [
            {"type": "keyDown", "value": value}, {"type": "keyUp", "value": value}]}]})

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        try:
            self.cmd("DELETE", "")
        except Exception:
            pass
        self.driver.terminate()
        try:
            self.driver.wait(10)
        except subprocess.TimeoutExpired:
            self.driver.kill()
        if self.own_profile:
            shutil.rmtree(self.profile, ignore_errors=True)
