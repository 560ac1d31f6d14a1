#!/usr/bin/env bash
# Builds Varnel and runs every test: the whole suite in a normal build, again under
# AddressSanitizer and UndefinedBehaviorSanitizer with a bounded fuzzing run, the scan worker's
# tests under ThreadSanitizer, and the Windows build's tests under wine. Installs what is missing
# first. The first run also builds Qt for Windows into its cache (scripts/windows-qt.sh), in the
# background from the set-up on, beside the other stages. Prints at its end what each stage took.
#
#   FUZZ_SECONDS=600 scripts/test.sh    fuzz every target this long, not four minutes in all
set -euo pipefail
cd "$(dirname "$0")/.."

step() { printf '\n=== %s\n' "$*"; }

# The time of each stage, printed at the end, also when a stage fails.
began=$(date +%s)
stage_began=$began
stage_name=''
timings=()
finish_stage() {
    [ -n "$stage_name" ] || return 0
    local now
    now=$(date +%s)
    timings+=("$(printf '  %-52s %6d s' "$stage_name" $((now - stage_began)))")
    stage_name=''
    stage_began=$now
}
stage() {
    finish_stage
    stage_name=$1
    step "$1"
}
qt_pid=''
report() {
    local status=$?
    finish_stage
    if [ -n "$qt_pid" ]; then
        kill -- "-$qt_pid" 2>/dev/null || true
    fi
    printf '\n=== Durations (%s)\n' "$( ((status == 0)) && echo passed || echo "FAILED, exit $status")"
    printf '%s\n' "${timings[@]}"
    printf '  %-52s %6d s\n' "total" $(($(date +%s) - began))
}
trap report EXIT

stage "Set-up: the packages"
scripts/deps.sh
scripts/deps.sh windows

# Qt for Windows, when its cache lacks it, builds beside the stages below, in a process group of
# its own so that a failing stage stops it too. At the same priority: the tests leave the
# processors nearly idle while they wait, and the builds share them, so the whole command ends
# no later than with the stages one after the other, and on a machine busy with other work it
# gets its share of it.
mkdir -p build-windows-qt
qt_log=$PWD/build-windows-qt/build.log
qt_ended=$PWD/build-windows-qt/ended
rm -f "$qt_ended"
qt_began=$(date +%s)
setsid bash -c 'scripts/windows-qt.sh && date +%s >"$1"' - "$qt_ended" >"$qt_log" 2>&1 &
qt_pid=$!

# The build trees are the presets of CMakePresets.json: test, asan, tsan. The normal one is the
# tree scripts/demo.sh builds its programs in. The tests spend nearly all their time waiting on
# simulated lines and servers (three of them 77 s, with 5 s of processor time in all), so
# several run at once whatever the cores; the longest start first (their COST).
tests_at_once=6
stage "Normal build and the whole suite"
cmake --preset test
cmake --build --preset test
ctest --preset test --parallel "$tests_at_once"

stage "AddressSanitizer + UndefinedBehaviorSanitizer build and the whole suite"
cmake --preset asan
cmake --build --preset asan
# Leak checking on, with full stacks so that the few leaks inside Qt's own libraries can be
# told apart and suppressed by library (tests/lsan.supp).
ctest --preset asan --parallel "$tests_at_once"

# Every fuzz target of the build, from its corpus, sharing one time budget (FUZZ_SECONDS each
# when set).
fuzz_budget=${FUZZ_SECONDS:+$FUZZ_SECONDS s each target}
stage "Fuzzing (${fuzz_budget:-${FUZZ_TOTAL_SECONDS:-240} s shared by the targets})"
scripts/fuzz.sh

stage "ThreadSanitizer build of the worker tests, and the tests"
cmake --preset tsan
# Only what the tests it runs need: the tests labelled "worker" and the programs they start.
cmake --build --preset tsan --target worker-tests
# Qt itself is not built with ThreadSanitizer: its locks are invisible to it, so only races
# in instrumented code (ours) are reported.
ctest --preset tsan --parallel "$tests_at_once"

stage "Qt for Windows, the rest of its build"
if ! wait "$qt_pid"; then
    qt_pid=''
    tail -n 60 "$qt_log"
    echo "building Qt for Windows failed; its log: $qt_log" >&2
    exit 1
fi
qt_pid=''
tail -n 1 "$qt_log"
timings+=("$(printf '  %-52s %6d s' "(Qt for Windows, in the background from the set-up on)" \
    $(($(cat "$qt_ended") - qt_began)))")

stage "Windows build"
# Against the simulated buses of the normal build, on COM ports mapped to them.
VARNEL_SIM_PROGRAM="$PWD/build-test/sim/varnel-sim" scripts/windows.sh

stage "Windows tests under wine"
ctest --preset windows

finish_stage
step "All passed"
