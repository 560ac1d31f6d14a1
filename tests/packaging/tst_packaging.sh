#!/usr/bin/env bash
# What a user's system gets from Varnel: the installed tree, the desktop entry, the manual pages
# and the Debian package. One check per call, so CTest reports each on its own:
#
#   tst_packaging.sh install  BUILD_DIR SOURCE_DIR
#   tst_packaging.sh desktop  BUILD_DIR SOURCE_DIR
#   tst_packaging.sh metainfo BUILD_DIR SOURCE_DIR VERSION
#   tst_packaging.sh elsewhere BUILD_DIR SOURCE_DIR
#   tst_packaging.sh manpages BUILD_DIR SOURCE_DIR VARNEL_SCAN VARNEL_SIM
#   tst_packaging.sh deb      BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail

check=$1
build=$2
source=$3
shift 3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

icon_sizes=(16 22 24 32 48 64 128 256)
programs=(varnel varnel-scan varnel-sim)

# Every file an install puts under its prefix, and nothing else.
expected_files() {
    local program size
    for program in "${programs[@]}"; do
        echo "bin/$program"
        echo "share/man/man1/$program.1.gz"
    done
    echo share/applications/varnel.desktop
    echo share/metainfo/org.example.varnel.metainfo.xml
    echo share/bash-completion/completions/varnel-scan
    echo share/bash-completion/completions/varnel-sim
    for size in "${icon_sizes[@]}"; do
        echo "share/icons/hicolor/${size}x${size}/apps/varnel.png"
    done
    echo share/icons/hicolor/scalable/apps/varnel.svg
}

# Compares the files found under a prefix (one relative path a line on stdin) with the
# expected ones, naming every missing and every stray file.
compare_file_lists() {
    local where=$1 line
    sort >"$work/found"
    expected_files | sort >"$work/expected"
    while IFS= read -r line; do
        fail "$where: missing $line"
    done < <(comm -23 "$work/expected" "$work/found")
    while IFS= read -r line; do
        fail "$where: unexpected $line"
    done < <(comm -13 "$work/expected" "$work/found")
}

# Width and height from the IHDR chunk, which a PNG file must start with.
png_size() {
    local bytes
    # shellcheck disable=SC2207 # od prints plain numbers
    bytes=($(od -An -v -tu1 -N24 "$1"))
    local signature="${bytes[*]:0:8}"
    [ "$signature" = "137 80 78 71 13 10 26 10" ] || { echo "not a PNG"; return; }
    echo "$(((bytes[16] << 24) | (bytes[17] << 16) | (bytes[18] << 8) | bytes[19]))x$(((bytes[20] << 24) | (bytes[21] << 16) | (bytes[22] << 8) | bytes[23]))"
}

# The installed tree under PREFIX: the list of files, programs that run, icons of the size
# their folder says, a desktop entry whose program and icon are both installed.
check_prefix() {
    local where=$1 prefix=$2 program size
    (cd "$prefix" && find . -type f -o -type l | sed 's|^\./||') | compare_file_lists "$where"
    for program in "${programs[@]}"; do
        [ -x "$prefix/bin/$program" ] || fail "$where: bin/$program is not executable"
    done
    for size in "${icon_sizes[@]}"; do
        local png="$prefix/share/icons/hicolor/${size}x${size}/apps/varnel.png"
        [ -f "$png" ] || continue
        local actual
        actual=$(png_size "$png")
        [ "$actual" = "${size}x${size}" ] || fail "$where: ${size}x${size} icon is $actual"
    done
    local entry="$prefix/share/applications/varnel.desktop"
    [ -f "$entry" ] || return 0
    local exec icon
    exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [ -x "$prefix/bin/$exec" ] || fail "$where: the desktop entry starts '$exec', which is not installed"
    [ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] ||
        fail "$where: the desktop entry's icon '$icon' is not installed"
}

check_install() {
    cmake --install "$build" --prefix "$work/usr" >"$work/install.log" 2>&1 ||
        { cat "$work/install.log" >&2; fail "cmake --install failed"; return; }
    check_prefix "install" "$work/usr"
}

# The languages the menu entry speaks besides English.
languages=(de es fr it pl pt_BR ru tr zh_CN)

check_desktop() {
    local entry="$source/packaging/varnel.desktop" output
    command -v desktop-file-validate >/dev/null ||
        { fail "no desktop-file-validate: scripts/deps.sh installs desktop-file-utils"; return; }
    # Warnings and hints count too: exit status 0 alone allows them.
    output=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate rejects $entry"
    [ -z "$output" ] || fail "desktop-file-validate: $output"
    # Every language has each text the menu shows, translated: never empty, never the English.
    local key language english translated
    for key in GenericName Comment Keywords; do
        english=$(sed -n "s/^$key=//p" "$entry")
        for language in "${languages[@]}"; do
            translated=$(sed -n "s/^$key\[$language\]=//p" "$entry")
            if [ -z "$translated" ]; then
                fail "the desktop entry has no $key[$language]"
            elif [ "$translated" = "$english" ]; then
                fail "the desktop entry's $key[$language] is the English one"
            fi
        done
    done
}

check_metainfo() {
    local version=$1 metainfo="$source/packaging/org.example.varnel.metainfo.xml" output
    command -v appstreamcli >/dev/null ||
        { fail "no appstreamcli: scripts/deps.sh installs appstream"; return; }
    # Any remark counts, down to infos: exit status 0 alone allows them.
    output=$(appstreamcli validate --no-net "$metainfo" 2>&1) ||
        fail "appstreamcli validate rejects $metainfo"
    grep -E '^[EWIP]: ' <<<"$output" >&2 && fail "appstreamcli validate remarks on $metainfo"
    # What the validator cannot know: the names of this build's desktop entry, programs and
    # version. The metainfo file is named for its id, as software centres look it up.
    local id launchable binaries release
    id=$(sed -n 's|.*<id>\(.*\)</id>.*|\1|p' "$metainfo")
    [ "$(basename "$metainfo")" = "$id.metainfo.xml" ] || fail "the metainfo's id is $id"
    launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
    [ "$launchable" = varnel.desktop ] || fail "the metainfo launches '$launchable'"
    binaries=$(sed -n 's|.*<binary>\(.*\)</binary>.*|\1|p' "$metainfo" | tr '\n' ' ')
    [ "$binaries" = "${programs[*]} " ] || fail "the metainfo provides '$binaries'"
    release=$(sed -n 's|.*<release version="\([^"]*\)".*|\1|p' "$metainfo" | head -n 1)
    [ "$release" = "$version" ] || fail "the metainfo's newest release is '$release', not $version"
}

# Configuring for a system with no serial backend stops at once and says so.
check_elsewhere() {
    local output
    if output=$(cmake -S "$source" -B "$work/elsewhere" -G Ninja -DCMAKE_SYSTEM_NAME=FreeBSD 2>&1); then
        fail "configuring for FreeBSD succeeds"
    fi
    grep -q "has no backend for FreeBSD yet" <<<"$(tr -s ' \n' ' ' <<<"$output")" ||
        fail "configuring for FreeBSD does not say why it stops: $output"
}

# The long options named in a text, one a line, sorted.
long_options() {
    grep -o -- '--[a-z][a-z-]*[a-z]' | sort -u
}

check_manpages() {
    local scan=$1 sim=$2 page program
    for program in "${programs[@]}"; do
        page="$build/packaging/$program.1"
        # -ww turns on every warning; -z only formats, without output.
        local warnings
        warnings=$(groff -ww -man -z "$page" 2>&1) || fail "groff fails on $program.1"
        [ -z "$warnings" ] || fail "groff warns on $program.1: $warnings"
        LC_ALL=C MANWIDTH=80 man -l "$page.gz" >"$work/$program.txt" 2>"$work/$program.err" ||
            fail "man -l fails on $program.1.gz"
        [ -s "$work/$program.err" ] && fail "man -l on $program.1.gz: $(cat "$work/$program.err")"
        grep -q "^NAME" "$work/$program.txt" || fail "$program.1.gz renders no NAME section"
        # Examples are set as written, so nothing else keeps them within a terminal's width.
        local wide
        wide=$(awk 'length > 80' "$work/$program.txt")
        [ -z "$wide" ] && continue
        fail "$program.1.gz has lines wider than 80 columns:"$'\n'"$wide"
    done
    # The pages' OPTIONS must be exactly the options that the programs' --help lists. A wide
    # line without hyphenation keeps every option in one piece.
    for program in varnel-scan varnel-sim; do
        local binary=$scan
        [ "$program" = varnel-sim ] && binary=$sim
        "$binary" --help | long_options >"$work/$program.help"
        LC_ALL=C MANWIDTH=1000 man --nh --nj -l "$build/packaging/$program.1" |
            sed -n '/^OPTIONS$/,/^[A-Z]/p' | long_options >"$work/$program.page"
        local option
        for option in $(comm -23 "$work/$program.help" "$work/$program.page"); do
            fail "$program.1 does not document $option"
        done
        for option in $(comm -13 "$work/$program.help" "$work/$program.page"); do
            fail "$program.1 names $option, which $program --help does not know"
        done
    done
}

check_deb() {
    local version=$1 arch deb
    arch=$(dpkg --print-architecture)
    cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
        { cat "$work/cpack.log" >&2; fail "cpack failed"; return; }
    deb="$work/out/varnel_${version}_${arch}.deb"
    [ -f "$deb" ] || { fail "no $(basename "$deb") among: $(ls "$work/out")"; return; }

    local field value
    for field in "Package=varnel" "Version=$version" "Architecture=$arch" \
        "Maintainer=Varnel developers <varnel@example.org>"; do
        value=$(dpkg-deb --field "$deb" "${field%%=*}")
        [ "$value" = "${field#*=}" ] || fail "package field ${field%%=*} is '$value'"
    done
    # Found by dpkg-shlibdeps from what the programs link, not written by hand.
    local depends package
    depends=$(dpkg-deb --field "$deb" Depends)
    for package in libc6 libqt5core5a libqt5widgets5 libqt5serialport5; do
        [[ "$depends" =~ (^|[ ,|])$package([ ,]|$) ]] || fail "Depends lacks $package: $depends"
    done

    dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./usr/||' |
        compare_file_lists "package"

    # A throwaway root with an empty package database: dpkg unpacks and registers the package
    # as it would on a real system. Its dependencies are those of this machine, so they are
    # not looked for there.
    local root="$work/root"
    mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
    touch "$root/var/lib/dpkg/status"
    dpkg --root="$root" --log=/dev/null --force-depends --force-not-root -i "$deb" \
        >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; fail "dpkg -i failed"; return; }
    [ "$(dpkg-query --root="$root" -W -f='${Status}' varnel)" = "install ok installed" ] ||
        fail "dpkg does not list varnel as installed"
    check_prefix "installed package" "$root/usr"

    local program output
    for program in varnel-scan varnel-sim; do
        output=$("$root/usr/bin/$program" --version 2>&1) || fail "installed $program --version fails"
        [ "$output" = "$program $version" ] || fail "installed $program --version says '$output'"
    done
    # The window cannot be started here without a display; its libraries must all be found.
    output=$(ldd "$root/usr/bin/varnel" | grep 'not found') && fail "varnel lacks: $output"

    # On a system with nothing installed apt must find everything the package needs among
    # Debian's packages. That needs the package lists, which only 'apt-get update' fetches.
    if compgen -G "/var/lib/apt/lists/*_Packages*" >/dev/null; then
        touch "$work/nothing-installed"
        if apt-get install --simulate -o Dir::State::status="$work/nothing-installed" \
            "$deb" >"$work/apt.log" 2>&1; then
            for package in varnel libqt5widgets5 libqt5serialport5; do
                grep -q "^Inst $package " "$work/apt.log" ||
                    fail "apt would not install $package on an empty system"
            done
        else
            cat "$work/apt.log" >&2
            fail "apt cannot install the package on an empty system"
        fi
    else
        echo "No apt package lists: run apt-get update to check the package's dependencies."
    fi
}

case $check in
install) check_install ;;
desktop) check_desktop ;;
metainfo) check_metainfo "$@" ;;
elsewhere) check_elsewhere ;;
manpages) check_manpages "$@" ;;
deb) check_deb "$@" ;;
*)
    echo "unknown check $check" >&2
    exit 2
    ;;
esac

if ((failures)); then
    echo "$failures failed" >&2
    exit 1
fi
echo "passed: $check"
