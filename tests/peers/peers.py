"""What the tests against pymodbus share: its import, said plainly when it fails, and the
processes they run, stopped when a test ends."""

import os
import subprocess
import sys
import time


def require_pymodbus():
    """pymodbus comes from Debian's python3-pymodbus (scripts/deps.sh installs it with the
    serial modules it needs); a test without it fails, never passes by skipping."""
    try:
        import pymodbus  # noqa: F401  pylint: disable=import-outside-toplevel,unused-import
        import serial_asyncio  # noqa: F401  pylint: disable=import-outside-toplevel,unused-import
    except ImportError as error:
        sys.exit(f"FAIL: {sys.executable} cannot import {error.name}: install python3-pymodbus "
                 "and python3-serial-asyncio (scripts/deps.sh)")


class Processes:
    """Processes started for one test, each ended with it."""

    def __init__(self):
        self.running = []

    def start(self, arguments, **options):
        process = subprocess.Popen(arguments, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                   text=True, **options)
        self.running.append(process)
        return process

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        for process in reversed(self.running):
            if process.poll() is None:
                process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


def first_line(process, what):
    """The first line a process prints; fails the test with what it wrote to stderr when it ends
    without one."""
    line = process.stdout.readline().strip()
    if line:
        return line
    process.terminate()
    sys.exit(f"FAIL: {what} did not start: {process.stderr.read()}")


def wait_for_paths(paths, seconds=20):
    deadline = time.monotonic() + seconds
    while not all(os.path.exists(path) for path in paths):
        if time.monotonic() > deadline:
            sys.exit(f"FAIL: {' and '.join(paths)} did not appear")
        time.sleep(0.05)


def expect(what, actual, expected):
    if actual != expected:
        sys.exit(f"FAIL: {what}:\n  expected {expected!r}\n  got      {actual!r}")
