#!/usr/bin/env bash
# The bash completion of varnel-scan and varnel-sim, sourced as bash-completion would, against
# the programs of this build: options from their --help, fixed values, ports as paths to a real
# simulated line and as the system's serial device names; then found by bash-completion's own
# loader in an installed tree. varnel-scan's options and what is offered for each value are
# checked against its option table, as VARNEL_SCAN_COMPLETION --table prints it.
#
#   tst_completion.sh COMPLETION VARNEL_SCAN VARNEL_SIM BUILD_DIR VARNEL_SCAN_COMPLETION
set -euo pipefail

completion=$1
scan=$2
sim=$3
build=$4
table_tool=$5

work=$(mktemp -d)
sim_pid=""
cleanup() {
    [ -z "$sim_pid" ] || kill "$sim_pid" 2>/dev/null || true
    [ -z "$sim_pid" ] || wait "$sim_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# shellcheck source=/dev/null
source "$completion"

# The candidates for the command line LINE, with the cursor at its end, one a line, sorted. The
# words are split as bash splits them for completion: at spaces and at "=".
complete_line() {
    local line=$1
    local -a words
    read -ra words <<<"${line//=/ = }"
    [[ $line == *" " ]] && words+=("")
    COMP_WORDS=("${words[@]}")
    COMP_CWORD=$((${#words[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMPREPLY=()
    _varnel
    ((${#COMPREPLY[@]})) && printf '%s\n' "${COMPREPLY[@]}" | sort
    return 0
}

expect() {
    local line=$1 expected=$2 actual
    actual=$(complete_line "$line" | tr '\n' ' ' | sed 's/ $//')
    [ "$actual" = "$expected" ] || fail "'$line<TAB>' gives '$actual', not '$expected'"
}

# Options, and the values of those whose values are a fixed set.
expect "$scan --for" "--force --format"
expect "$scan --form" "--format"
expect "$scan --format " "csv json text"
expect "$scan --format=j" "json"
expect "$scan --format j" "json"
expect "$scan --parity " "even none odd"
expect "$scan --parity none,o" "none,odd"
expect "$scan --databits " "7 8"
expect "$scan --stopbits 1," "1,1 1,2"
expect "$scan --speeds 96" "9600"
expect "$scan --speeds 9600,1152" "9600,115200"
expect "$scan --function " "1 2 3 4"
expect "$scan --map " "all coils discrete holding input"
expect "$scan --map h" "holding"
expect "$sim --mas" "--master --master-absent --master-broadcast"
expect "$sim --map-l" "--map-largest --map-largest-silent"
expect "$sim --identity-s" "--identity-silent"
# A value that is not from a set gets nothing: neither options nor ports.
expect "$scan --timeout " ""
expect "$scan --addresses " ""
expect "$scan --map-range " ""
expect "$sim --device " ""
# After "--" a word is a PORT, even one that starts with a dash.
expect "$scan -- --for" ""

# Every option either --help lists, and nothing else.
help_options() {
    "$1" --help | grep -o -- '--[a-z][a-z-]*[a-z]' | sort -u | tr '\n' ' ' | sed 's/ $//'
}
for program in "$scan" "$sim"; do
    expect "$program --" "$(help_options "$program")"
done

# varnel-scan's option table, a line per option: its name, what its value is (flag, free, word,
# list or file) and the words of its set.
sorted_words() {
    tr ' ' '\n' <<<"$1" | sort | tr '\n' ' ' | sed 's/ $//'
}
table=$("$table_tool" --table) || fail "$table_tool --table failed"
[ -n "$table" ] || fail "$table_tool --table printed no option"
expect "$scan --" "$(sorted_words "$(cut -d' ' -f1 <<<"$table" | tr '\n' ' ' | sed 's/ $//')")"
touch "$work/values.trace"
while read -r name kind words; do
    case $kind in
    word) expect "$scan $name " "$(sorted_words "$words")" ;;
    list)
        expect "$scan $name " "$(sorted_words "$words")"
        expect "$scan $name=${words%% *}," "$(sorted_words "$words" | sed -E "s/(^| )/\1${words%% *},/g")"
        ;;
    file) expect "$scan $name $work/values.t" "$work/values.trace" ;;
    free) expect "$scan $name " "" ;;
    # A flag takes no value: the next word is an option or a PORT.
    flag) expect "$scan $name --for" "--force --format" ;;
    *) fail "$table_tool --table: '$kind' of $name is no kind of value" ;;
    esac
done <<<"$table"

# A port: a path to a real simulated line, and the pseudo-terminal it is.
"$sim" --link "$work/bus" --device 17@9600,8,N,1 >"$work/sim.out" 2>"$work/sim.err" &
sim_pid=$!
for _ in $(seq 300); do
    [ -e "$work/bus" ] && break
    kill -0 "$sim_pid" 2>/dev/null || break
    sleep 0.1
done
if [ -e "$work/bus" ]; then
    expect "$scan --timeout 50 $work/b" "$work/bus"
    pts=$(readlink "$work/bus")
    complete_line "$scan ${pts%/*}/" | grep -qx "$pts" ||
        fail "'$scan ${pts%/*}/<TAB>' does not offer $pts"
    # varnel-sim takes no PORT.
    expect "$sim $work/b" ""
else
    fail "the simulator made no line: $(cat "$work/sim.err")"
fi

# Bare names are the system's serial devices as varnel-scan takes them, each a character device
# under /dev, and /dev/ to start a path.
names=$(complete_line "$scan ")
grep -qx /dev/ <<<"$names" || fail "'$scan <TAB>' does not offer /dev/"
while IFS= read -r name; do
    [ "$name" = /dev/ ] && continue
    [ -c "/dev/$name" ] || fail "'$scan <TAB>' offers $name, which is no device /dev/$name"
    case $name in
    tty[0-9]* | ptmx | console) fail "'$scan <TAB>' offers $name, which is no serial line" ;;
    esac
done <<<"$names"

# bash-completion finds the installed file by the program's name, under the prefix's share/
# folder, as it looks there for every program it has not loaded yet.
loader=/usr/share/bash-completion/bash_completion
if [ -f "$loader" ]; then
    cmake --install "$build" --prefix "$work/usr" --component completion >"$work/install.log" 2>&1 ||
        { cat "$work/install.log" >&2; fail "cmake --install failed"; }
    for program in varnel-scan varnel-sim; do
        found=$(XDG_DATA_DIRS="$work/usr/share" bash --norc -c "
            source $loader
            __load_completion $program
            complete -p $program" 2>&1) || true
        [ "$found" = "complete -F _varnel $program" ] ||
            fail "bash-completion does not load $program's completion from the installed tree: $found"
    done
else
    fail "no $loader: scripts/deps.sh installs bash-completion"
fi

if ((failures)); then
    echo "$failures failed" >&2
    exit 1
fi
echo "passed: completion"
