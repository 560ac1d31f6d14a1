#!/usr/bin/env bash
# Runs the fuzz targets of the asan build (tests/fuzz/CMakeLists.txt lists them), each from a
# copy of its corpus in tests/fuzz/corpus/, and prints what each reached: coverage edges (cov),
# features (ft) and corpus size at the start and the end. An input that breaks a target is kept
# in build-asan/fuzz-crashes/ and fails the run.
#
#   scripts/fuzz.sh                      all targets, FUZZ_TOTAL_SECONDS (240) shared among them
#   FUZZ_SECONDS=600 scripts/fuzz.sh     every target this long
#   scripts/fuzz.sh framefinder simbus   these targets only
#   scripts/fuzz.sh --grow               then merge what the runs found into tests/fuzz/corpus/
#                                        (only inputs that reach something new are added)
set -euo pipefail
cd "$(dirname "$0")/.."

grow=false
wanted=()
for argument in "$@"; do
    case $argument in
    --grow) grow=true ;;
    -*) echo "usage: scripts/fuzz.sh [--grow] [TARGET...]" >&2; exit 2 ;;
    *) wanted+=("$argument") ;;
    esac
done

cmake --preset asan >/dev/null
manifest=build-asan/fuzz-targets.txt
names=() programs=() corpora=() dictionaries=()
while IFS=$'\t' read -r name program corpus dictionary; do
    if ((${#wanted[@]})) && [[ " ${wanted[*]} " != *" $name "* ]]; then
        continue
    fi
    names+=("$name") programs+=("$program") corpora+=("$corpus") dictionaries+=("$dictionary")
done <"$manifest"
if ((${#names[@]} == 0)); then
    echo "no such fuzz target; there are: $(cut -f1 "$manifest" | tr '\n' ' ')" >&2
    exit 2
fi
cmake --build --preset asan --target "${names[@]/#/fuzz_}"

# One budget for all, so that a new target does not lengthen the test command: four minutes
# leave every target tens of seconds, enough to replay its corpus and try some million inputs;
# longer runs grow the corpora (--grow), and the tests replay what they found.
total=${FUZZ_TOTAL_SECONDS:-240}
seconds=${FUZZ_SECONDS:-$((total / ${#names[@]}))}
((seconds > 0)) || seconds=1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
crashes=build-asan/fuzz-crashes
mkdir -p "$crashes"

# "cov: 148 ft: 380 corp: 44/1290b" of the line libFuzzer prints with the given tag.
figures() {
    grep -E "^#[0-9]+[[:space:]]+$1 " "$2" | tail -n 1 |
        sed -E 's/.*cov: ([0-9]+) ft: ([0-9]+) corp: ([0-9]+).*/\1 \2 \3/'
}
runs() { grep -E '^stat::number_of_executed_units' "$1" | awk '{ print $2 }'; }

printf '\nFuzzing %d targets, %d s each\n' "${#names[@]}" "$seconds"
printf '%-14s %12s %7s %7s %15s\n' target runs cov ft corpus
failed=()
for i in "${!names[@]}"; do
    name=${names[$i]}
    corpus=$work/$name
    mkdir "$corpus"
    cp "${corpora[$i]}"/* "$corpus"/
    options=(-max_total_time="$seconds" -max_len=4096 -print_final_stats=1
        -artifact_prefix="$crashes/$name-")
    [ -z "${dictionaries[$i]}" ] || options+=(-dict="${dictionaries[$i]}")
    log=$work/$name.log
    if ! "${programs[$i]}" "${options[@]}" "$corpus" >"$log" 2>&1; then
        tail -n 60 "$log"
        failed+=("$name")
        continue
    fi
    start='' cov='' ft='' end=''
    read -r _ _ start < <(figures INITED "$log") || true
    read -r cov ft end < <(figures DONE "$log") || true
    printf '%-14s %12s %7s %7s %15s\n' "$name" "$(runs "$log")" "$cov" "$ft" "$start -> $end"
    if $grow; then
        before=$(ls "${corpora[$i]}" | wc -l)
        "${programs[$i]}" -merge=1 "${corpora[$i]}" "$corpus" >"$work/$name.merge" 2>&1 ||
            { tail -n 20 "$work/$name.merge"; failed+=("$name"); continue; }
        echo "  corpus of $name: $before -> $(ls "${corpora[$i]}" | wc -l) inputs"
    fi
done

if ((${#failed[@]})); then
    echo "fuzzing found faults in: ${failed[*]} (inputs in $crashes/)" >&2
    exit 1
fi
