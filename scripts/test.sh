#!/usr/bin/env bash
# Builds Varnel and runs every test: the whole suite in a normal build, again under
# AddressSanitizer and UndefinedBehaviorSanitizer with a bounded fuzzing run, the scan worker's
# tests under ThreadSanitizer, and the Windows build's tests under wine. Installs what is missing
# first; the first run also builds Qt for Windows (scripts/windows.sh), about 40 minutes.
#
#   FUZZ_SECONDS=600 scripts/test.sh    fuzz every target this long, not four minutes in all
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

step() { printf '\n=== %s\n' "$*"; }

# The build trees are the presets of CMakePresets.json: test, asan, tsan. The normal one is the
# tree scripts/demo.sh builds its programs in.
step "Normal build and the whole suite"
cmake --preset test
cmake --build --preset test
ctest --preset test

step "AddressSanitizer + UndefinedBehaviorSanitizer build, whole suite and fuzzing"
cmake --preset asan
cmake --build --preset asan
# Leak checking on, with full stacks so that the few leaks inside Qt's own libraries can be
# told apart and suppressed by library (tests/lsan.supp).
ctest --preset asan
# Every fuzz target of the build, from its corpus, sharing one time budget (FUZZ_SECONDS each
# when set).
scripts/fuzz.sh

step "ThreadSanitizer build, the scan worker's tests"
cmake --preset tsan
cmake --build --preset tsan
# Qt itself is not built with ThreadSanitizer: its locks are invisible to it, so only races
# in instrumented code (ours) are reported.
ctest --preset tsan

step "Windows build and its tests under wine"
# Against the simulated buses of the normal build, on COM ports mapped to them.
VARNEL_SIM_PROGRAM="$PWD/build-test/sim/varnel-sim" scripts/windows.sh
ctest --preset windows

step "All passed"
