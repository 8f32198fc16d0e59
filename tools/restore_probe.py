#!/usr/bin/env python3
"""Plants a name beside the save, taps 恢复备份存档 on the page, and watches the
game from outside: resident memory, whether saves go on, how long SIGTERM
takes, what was kept and what the page's toast says.

Usage: tools/restore_probe.py BINARY CASE, CASE one of
  zero         a link to /dev/zero as cundang.json.before-restore-1
  fifo         a FIFO as cundang.json.before-restore-2
  wrap         a file cundang.json.before-restore-18446744073709551615
  backup-zero  a link to /dev/zero as cundang2.json
  backup-fifo  a FIFO as cundang2.json
A run that takes the game past 1.5 GB is cut short; a game that does not quit
on SIGTERM within 5 s is killed."""
import json, os, shutil, signal, subprocess, sys, tempfile, time, urllib.request

binary, case = sys.argv[1], sys.argv[2]
d = tempfile.mkdtemp(prefix=f"xianlu-probe-{case}-")
run = lambda steps: subprocess.run([binary, "--headless", "--steps", str(steps), "--data-dir", d], capture_output=True)
run(100)
shutil.copy(f"{d}/cundang.json", f"{d}/cundang2.json")
run(300)
kept = f"{d}/cundang.json.before-restore-"
if case == "zero":
    os.symlink("/dev/zero", kept + "1")
elif case == "fifo":
    os.mkfifo(kept + "2")
elif case == "wrap":
    open(kept + "18446744073709551615", "w").write("planted")
elif case == "backup-zero":
    os.remove(f"{d}/cundang2.json"); os.symlink("/dev/zero", f"{d}/cundang2.json")
elif case == "backup-fifo":
    os.remove(f"{d}/cundang2.json"); os.mkfifo(f"{d}/cundang2.json")

game = subprocess.Popen([binary, "--port", "0", "--data-dir", d], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
line = game.stdout.readline()
addr = line.split("open ")[1].strip()
base, token = addr.split("/?token=")

def api(path, body=None, timeout=5):
    req = urllib.request.Request(base + path, data=json.dumps(body).encode() if body else None,
                                 headers={"X-Xianlu-Token": token, "Content-Type": "application/json"})
    with urllib.request.urlopen(req, timeout=timeout) as r:
        return r.read().decode()

def node(name):
    for n in json.loads(api("/api/scene?page=probe&since=0"))["nodes"]:
        if n.get("name") == name:
            return n["id"]

def rss_kb():
    try:
        for l in open(f"/proc/{game.pid}/status"):
            if l.startswith("VmRSS"):
                return int(l.split()[1])
    except OSError:
        return -1

api("/api/tap", {"id": node("tab_activities")})
time.sleep(0.3)
restore = node("restore_backup")
before = rss_kb()
mtime = os.stat(f"{d}/cundang.json").st_mtime
t0 = time.time()
try:
    api("/api/tap", {"id": restore}, timeout=5)
    tap = f"answered in {time.time() - t0:.2f} s"
except Exception as e:
    tap = f"no answer ({e.__class__.__name__})"
peak = before
while time.time() - t0 < 3:
    peak = max(peak, rss_kb())
    if peak > 1_500_000:
        break
    time.sleep(0.1)
saved_after = os.stat(f"{d}/cundang.json").st_mtime > mtime + 1
def toast_texts():
    nodes = json.loads(api("/api/scene?page=probe2&since=0", timeout=2))["nodes"]
    under, out = set(), []
    for n in nodes:
        if n.get("name") == "toast_layer" or n.get("parent") in under:
            under.add(n["id"])
            if n.get("text"): out.append(n["text"])
    return out
try:
    toasts = toast_texts() if peak < 1_500_000 else []
except Exception as e:
    toasts = f"page gave no answer ({e.__class__.__name__})"
t1 = time.time()
game.send_signal(signal.SIGTERM)
try:
    game.wait(timeout=5)
    quit_ = f"SIGTERM quit in {time.time() - t1:.2f} s"
except subprocess.TimeoutExpired:
    quit_ = "SIGTERM did not quit in 5 s (killed)"
    game.kill(); game.wait()
names = sorted(n for n in os.listdir(d) if "before-restore" in n or "unreadable" in n)
print(f"{case}: tap {tap}; RSS {before} kB before, peak {peak} kB within 3 s; saves after the tap: {saved_after}; {quit_}")
print(f"  beside the save: {names}; toasts: {toasts}")
shutil.rmtree(d, ignore_errors=True)
