#!/usr/bin/env python3
"""What another program on this machine can do to the page, measured from outside.

   python3 tools/measure_page_guards.py [path/to/xianlu]   (a Release build: build/release/xianlu)

Starts the game with the page on a free port (its server link pointed at a port that refuses),
then, each on a fresh game:
  - heads: one connection sends a request with 2,000,000 small headers (26 MB, no token): the
    answer, and the game's RSS before, at its peak and after;
  - trickle N: N sockets each send a byte every 0.9 s into a head they never end; from 2 s on the
    page is asked for every 0.5 s for S seconds: the time of the first answer and the slowest;
  - crowd: 1,000 sockets trickling a byte a second and 1,000 idle ones; the page, a first poll of
    the scene and a waiting poll woken by a tap are timed, then SIGTERM: time to exit and the last line.
The sockets only ever go to 127.0.0.1. Prints one line a figure.
"""
import json
import re
import resource
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time

BINARY = sys.argv[1] if len(sys.argv) > 1 else "build/release/xianlu"


def rss_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return -1


class game:
    """The game on a data folder of its own, its terminal read on a thread."""

    def __init__(self):
        self.data = tempfile.mkdtemp(prefix="xianlu-guards-")
        self.refuser = socket.socket()
        self.refuser.bind(("127.0.0.1", 0))
        server_port = self.refuser.getsockname()[1]
        self.proc = subprocess.Popen(
            [BINARY, "--data-dir", self.data, "--port", "0", "--seed", "2", "--server", "127.0.0.1",
             "--server-port", str(server_port)],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.lines = []
        self.opened = threading.Event()
        threading.Thread(target=self._read, daemon=True).start()
        if not self.opened.wait(60):
            raise RuntimeError("no address line: " + "\n".join(self.lines))
        m = re.search(r"http://127\.0\.0\.1:(\d+)/\?token=(\w+)", "\n".join(self.lines))
        self.port, self.token = int(m.group(1)), m.group(2)

    def _read(self):
        for raw in self.proc.stdout:
            line = raw.decode(errors="replace").rstrip("\n")
            self.lines.append(line)
            if "xianlu: open http://" in line:
                self.opened.set()

    def quit(self):
        """SIGTERM; seconds to exit and the last terminal line."""
        asked = time.monotonic()
        self.proc.send_signal(signal.SIGTERM)
        try:
            self.proc.wait(30)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
            return None, "still running 30 s after SIGTERM"
        took = time.monotonic() - asked
        time.sleep(0.2)
        return took, (self.lines[-1] if self.lines else "")

    def close(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        self.refuser.close()
        subprocess.run(["rm", "-rf", self.data], check=False)


def ask(port, request, timeout):
    """Seconds to the whole answer and its status (None when closed or timed out)."""
    t0 = time.monotonic()
    try:
        s = socket.create_connection(("127.0.0.1", port), timeout=timeout)
    except OSError:
        return time.monotonic() - t0, None
    try:
        s.settimeout(timeout)
        s.sendall(request)
        answer = b""
        while True:
            chunk = s.recv(65536)
            if not chunk:
                break
            answer += chunk
            head, _, body = answer.partition(b"\r\n\r\n")
            m = re.search(rb"content-length: *(\d+)", head, re.I)
            if m and len(body) >= int(m.group(1)):
                break
    except OSError:
        return time.monotonic() - t0, None
    finally:
        s.close()
    status = int(answer[9:12]) if answer.startswith(b"HTTP/1.") else None
    return time.monotonic() - t0, (status, answer.partition(b"\r\n\r\n")[2])


def get(g, path, timeout=30, token=False):
    headers = f"Host: 127.0.0.1:{g.port}\r\nConnection: close\r\n"
    if token:
        headers += f"X-Xianlu-Token: {g.token}\r\n"
    return ask(g.port, f"GET {path} HTTP/1.1\r\n{headers}\r\n".encode(), timeout)


def post(g, path, body, timeout=30):
    data = body.encode()
    head = (f"POST {path} HTTP/1.1\r\nHost: 127.0.0.1:{g.port}\r\nConnection: close\r\n"
            f"X-Xianlu-Token: {g.token}\r\nContent-Type: application/json\r\nContent-Length: {len(data)}\r\n\r\n")
    return ask(g.port, head.encode() + data, timeout)


def heads():
    g = game()
    try:
        time.sleep(1)
        before = rss_kb(g.proc.pid)
        s = socket.create_connection(("127.0.0.1", g.port))
        s.settimeout(30)
        peak = before
        sent, status = 0, None
        block = b"".join(b"x-h%07d: 1\r\n" % i for i in range(10000))  # 10,000 headers, 130 KB
        try:
            s.sendall(f"GET / HTTP/1.1\r\nHost: 127.0.0.1:{g.port}\r\n".encode())
            for _ in range(200):
                s.sendall(block)
                sent += len(block)
                if sent % (len(block) * 20) == 0:
                    peak = max(peak, rss_kb(g.proc.pid))
            s.sendall(b"\r\n")
        except OSError as e:
            status = f"closed after {sent / 1e6:.1f} MB ({e.__class__.__name__})"
        try:
            answer = s.recv(64)
            if answer.startswith(b"HTTP/1."):
                status = f"{int(answer[9:12])} after {sent / 1e6:.1f} MB sent" + (f", {status}" if status else "")
            elif status is None:
                status = "closed without an answer"
        except OSError:
            status = status or "closed without an answer"
        peak = max(peak, rss_kb(g.proc.pid))
        s.close()
        time.sleep(1)
        after = rss_kb(g.proc.pid)
        page = get(g, "/", 10)
        print(f"heads: 2,000,000 small headers (26 MB) on one connection: {status}; RSS {before} kB before, "
              f"{peak} kB at the peak, {after} kB after; the page then {page[1][0] if page[1] else 'no answer'}")
    finally:
        g.close()


def idle(port, n):
    """Sockets connected without waiting, that send nothing."""
    socks = []
    for _ in range(n):
        s = socket.socket()
        s.setblocking(False)
        try:
            s.connect(("127.0.0.1", port))
        except BlockingIOError:
            pass
        socks.append(s)
    return socks


class trickle:
    """Sockets that send one byte of a never-ending head every `every` seconds, on a thread."""

    def __init__(self, port, n, every):
        self.socks = idle(port, n)
        self.stop = threading.Event()
        self.every = every
        self.thread = threading.Thread(target=self._run, daemon=True)
        self.thread.start()

    def _run(self):
        head = b"GET / HTTP/1.1\r\nX-a: " + b"b" * 100000
        at = [0] * len(self.socks)
        while not self.stop.is_set():
            for i, s in enumerate(self.socks):
                try:
                    s.send(head[at[i]:at[i] + 1])
                    at[i] += 1
                except OSError:
                    pass  # not connected yet, or refused: the kernel's queue holds it
            self.stop.wait(self.every)

    def close(self):
        self.stop.set()
        self.thread.join()
        for s in self.socks:
            s.close()


def trickling(n, seconds):
    g = game()
    try:
        time.sleep(1)
        t = trickle(g.port, n, 0.9)
        time.sleep(2)  # every socket connected and into its head
        started = time.monotonic()
        first, slowest, answered = None, 0.0, 0
        while time.monotonic() - started < seconds:
            asked = time.monotonic()
            took, answer = get(g, "/", seconds + 10)
            if answer and answer[0] == 200:
                answered += 1
                if first is None:
                    first = time.monotonic() - started
            slowest = max(slowest, took)
            time.sleep(max(0.0, 0.5 - (time.monotonic() - asked)))
        t.close()
        after, _ = get(g, "/", 30)
        quit_s, last = g.quit()
        first_text = f"{first:.2f} s" if first is not None else "none"
        print(f"trickle {n}: asked every 0.5 s for {seconds} s from 2 s after they began: the first answer {first_text} "
              f"after the first ask, "
              f"{answered} answers, slowest {slowest:.2f} s; after they stop {after:.2f} s; "
              f"SIGTERM to exit {quit_s:.2f} s ({last})")
    finally:
        g.close()


def crowd():
    g = game()
    try:
        time.sleep(1)
        t = trickle(g.port, 1000, 1.0)
        quiet = idle(g.port, 1000)
        time.sleep(3)
        page_s, page = get(g, "/", 30)
        poll_s, first = get(g, "/api/scene?page=siege&since=0", 30, token=True)
        # A poll that waits, woken by a tap on the welcome button.
        v = json.loads(first[1])["v"] if first and first[0] == 200 else 0
        welcome = None
        if first and first[0] == 200:
            for node in json.loads(first[1]).get("nodes", []):
                if "欢迎来到仙路" in node.get("text", "") and "button" in node:
                    welcome = node["id"]
        woken = [None]

        def wait_poll():
            woken[0] = get(g, f"/api/scene?page=siege&since={v}", 30, token=True)

        waiter = threading.Thread(target=wait_poll)
        waiter.start()
        time.sleep(0.5)
        tapped = time.monotonic()
        tap = post(g, "/api/tap", json.dumps({"id": welcome or 0}))
        waiter.join()
        woke_s = time.monotonic() - tapped
        quit_s, last = g.quit()
        t.close()
        for s in quiet:
            s.close()

        def shown(took, answer):
            return f"{took:.3f} s ({answer[0] if answer else 'no answer'})"

        print(f"crowd: 1,000 trickling + 1,000 idle sockets: the page {shown(page_s, page)}, a first poll "
              f"{shown(poll_s, first)}, a tap {shown(*tap)}, the waiting poll woken by it {woke_s:.3f} s "
              f"({woken[0][1][0] if woken[0] and woken[0][1] else 'no answer'}); SIGTERM to exit "
              f"{quit_s:.2f} s ({last})")
    finally:
        g.close()


def main():
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
    which = sys.argv[2:] or ["heads", "trickle80", "trickle200", "crowd"]
    for w in which:
        if w == "heads":
            heads()
        elif w == "trickle80":
            trickling(80, 6)
        elif w == "trickle200":
            trickling(200, 15)
        elif w == "crowd":
            crowd()


if __name__ == "__main__":
    main()
