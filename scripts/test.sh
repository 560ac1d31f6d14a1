#!/usr/bin/env bash
# Builds Varnel and runs every test: the whole suite in a normal build, again under
# AddressSanitizer and UndefinedBehaviorSanitizer with a bounded fuzzing run, and the scan
# worker's tests under ThreadSanitizer. Installs what is missing first.
#
#   FUZZ_SECONDS=600 scripts/test.sh    fuzz longer than the default minute
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

fuzz_seconds=${FUZZ_SECONDS:-60}

step() { printf '\n=== %s\n' "$*"; }

step "Normal build and the whole suite"
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-test -j2
(cd build-test && ctest --output-on-failure -j2)

step "AddressSanitizer + UndefinedBehaviorSanitizer build, whole suite and fuzzing"
CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DVARNEL_SANITIZE=address,undefined -DVARNEL_FUZZ=ON
cmake --build build-asan -j2
# Leak checking on, with full stacks so that the few leaks inside Qt's own libraries can be
# told apart and suppressed by library (tests/lsan.supp).
(cd build-asan && ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0 \
    LSAN_OPTIONS=suppressions="$PWD/../tests/lsan.supp" ctest --output-on-failure -j2)
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp tests/fuzz/corpus/* "$corpus"/
build-asan/tests/fuzz/fuzz_receivereply -max_total_time="$fuzz_seconds" -max_len=4096 \
    -print_final_stats=1 "$corpus" 2>&1 | tail -n 12
mkdir "$corpus/telnet" && cp tests/fuzz/corpus-telnet/* "$corpus/telnet"/
build-asan/tests/fuzz/fuzz_telnetdecoder -max_total_time="$fuzz_seconds" -max_len=4096 \
    -print_final_stats=1 "$corpus/telnet" 2>&1 | tail -n 12

step "ThreadSanitizer build, the scan worker's tests"
CC=clang CXX=clang++ cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DVARNEL_SANITIZE=thread
cmake --build build-tsan -j2
# Qt itself is not built with ThreadSanitizer: its locks are invisible to it, so only races
# in instrumented code (ours) are reported.
(cd build-tsan && TSAN_OPTIONS=ignore_noninstrumented_modules=1 ctest --output-on-failure -j2 -L worker)

step "All passed"
