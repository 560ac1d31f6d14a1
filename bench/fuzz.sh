#!/usr/bin/env bash
# How far each fuzz target gets in a fixed time: coverage edges (cov), features (ft) and the
# inputs kept, from an empty corpus and from the corpus in tests/fuzz/corpus/. A target that
# cannot see the code it tests stays at a few dozen edges however long it runs. Figures only:
# nothing here passes or fails on them. Uses the asan build, as the test command does.
#
#   bench/fuzz.sh                  every target, 60 s each way
#   BENCH_SECONDS=20 bench/fuzz.sh framefinder
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh >&2

seconds=${BENCH_SECONDS:-60}
cmake --preset asan >&2
manifest=build-asan/fuzz-targets.txt
names=() programs=() corpora=() dictionaries=()
while IFS=$'\t' read -r name program corpus dictionary; do
    if (($#)) && [[ " $* " != *" $name "* ]]; then
        continue
    fi
    names+=("$name") programs+=("$program") corpora+=("$corpus") dictionaries+=("$dictionary")
done <"$manifest"
cmake --build --preset asan --target "${names[@]/#/fuzz_}" >&2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs one target for the time given and prints "cov ft inputs" at the end.
reach() {
    local program=$1 dictionary=$2 corpus=$3
    local options=(-max_total_time="$seconds" -max_len=4096 -artifact_prefix="$work/")
    [ -z "$dictionary" ] || options+=(-dict="$dictionary")
    "$program" "${options[@]}" "$corpus" >"$work/log" 2>&1 || true
    grep -E '^#[0-9]+[[:space:]]+DONE ' "$work/log" | tail -n 1 |
        sed -E 's/.*cov: ([0-9]+) ft: ([0-9]+) corp: ([0-9]+).*/\1 \2 \3/' || true
}

echo
echo "Fuzz targets on $(nproc) cores, $(date -u +%Y-%m-%d), ${seconds} s each way"
echo
printf '| %-14s | %-22s | %-22s |\n' "Target" "From empty: cov ft in" "From corpus: cov ft in"
printf '| %-14s | %-22s | %-22s |\n' "---" "---" "---"
for i in "${!names[@]}"; do
    rm -rf "$work/empty" "$work/corpus"
    mkdir "$work/empty" "$work/corpus"
    cp "${corpora[$i]}"/* "$work/corpus"/
    empty=$(reach "${programs[$i]}" "${dictionaries[$i]}" "$work/empty")
    seeded=$(reach "${programs[$i]}" "${dictionaries[$i]}" "$work/corpus")
    printf '| %-14s | %-22s | %-22s |\n' "${names[$i]}" "${empty:-failed}" "${seeded:-failed}"
done
