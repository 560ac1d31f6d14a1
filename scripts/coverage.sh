#!/usr/bin/env bash
# A map of what the tests reach: builds the whole suite with clang's source-based coverage in
# build-coverage, runs it (every process, the programs the tests start included, writes its own
# profile), and prints line and branch coverage per folder and for the least-covered files, with
# an HTML report in build-coverage/coverage-html/. A map for finding untested code, never a gate:
# no figure fails it. Windows-only files are not built here and do not show.
#
#   scripts/coverage.sh             build, run the suite, print the map
#   scripts/coverage.sh --report    print the map of the profiles of the last run again
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-coverage
profiles=$build/profiles
if [ "${1:-}" != --report ]; then
    scripts/deps.sh
    scripts/deps.sh coverage
    cmake --preset coverage
    cmake --build --preset coverage
    rm -rf "$profiles"
    # The preset names the profiles $profiles/PID-SIGNATURE.profraw. A failing test still
    # leaves a map of what ran, so the map is printed either way.
    ctest --preset coverage || echo "Some tests failed: the map shows what ran." >&2
fi

llvm-profdata-14 merge -sparse "$profiles"/*.profraw -o "$build/coverage.profdata"

# Every program and test of the build: the product code is linked into many of them.
objects=()
while IFS= read -r program; do
    objects+=(-object "$program")
done < <(find "$build" -name CMakeFiles -prune -o -type f -perm -u+x -print |
    while read -r file; do
        head -c 4 "$file" | grep -q ELF && echo "$file"
    done)
# Only the product's own sources: not the tests, the code moc writes, nor Qt's headers. The
# first program is named without -object.
filters=(-instr-profile "$build/coverage.profdata" "${objects[@]:1}"
    -ignore-filename-regex='(^/usr/|/(tests|bench|build-[^/]*)/)')

# llvm-cov warns of "mismatched data" for the inline functions a program has from a header but
# never uses (their records have hash 0): the programs that use them carry their counts.
quiet() { "$@" 2> >(grep -v -e 'functions have mismatched data' -e $'^\e\\[0m$' >&2); }
quiet llvm-cov-14 export -use-color=false -summary-only "${filters[@]}" >"$build/coverage.json"
python3 - "$build/coverage.json" "$PWD" <<'PYTHON'
import json, sys

data = json.load(open(sys.argv[1]))["data"][0]["files"]
root = sys.argv[2].rstrip("/") + "/"
folders = ["modbus", "serial", "scan", "sim", "cli", "ui", "app"]


def percent(covered, count):
    if not count:
        return f"{'-':>6}{'':13}"
    return f"{100 * covered / count:5.1f}% {covered:>5}/{count:<5}"


rows = {}
files = []
for entry in data:
    name = entry["filename"].removeprefix(root)
    lines, branches = entry["summary"]["lines"], entry["summary"]["branches"]
    folder = name.split("/")[0]
    total = rows.setdefault(folder, [0, 0, 0, 0])
    total[0] += lines["covered"]
    total[1] += lines["count"]
    total[2] += branches["covered"]
    total[3] += branches["count"]
    files.append((name, lines["covered"], lines["count"], branches["covered"], branches["count"]))

print(f"\n{'folder':<10} {'lines':<19} {'branches':<19}")
everything = [0, 0, 0, 0]
for folder in folders + sorted(set(rows) - set(folders)):
    if folder in rows:
        r = rows[folder]
        everything = [a + b for a, b in zip(everything, r)]
        print(f"{folder:<10} {percent(r[0], r[1])} {percent(r[2], r[3])}")
lines, branches = percent(*everything[:2]), percent(*everything[2:])
print(f"{'all':<10} {lines} {branches}")

print(f"\nLeast-covered files (lines not reached):\n{'file':<36} {'lines':<19} {'branches':<19}")
files.sort(key=lambda f: (f[1] / f[2] if f[2] else 1, -(f[2] - f[1])))
for name, lc, ln, bc, bn in files[:12]:
    print(f"{name:<36} {percent(lc, ln)} {percent(bc, bn)}")
PYTHON

quiet llvm-cov-14 show -format=html -show-branches=count -output-dir="$build/coverage-html" \
    "${filters[@]}" >/dev/null
echo
echo "HTML report: $build/coverage-html/index.html"
