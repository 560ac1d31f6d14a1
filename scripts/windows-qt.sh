#!/usr/bin/env bash
# Builds Qt for Windows (static, mingw-w64) from Debian's own qtbase source package, once, into a
# cache directory outside the checkout, and prints the installed prefix on its last line.
# Later runs find it there and build nothing. The cache key is the Qt version together with the
# configure options, so changing either builds a fresh Qt beside the old one.
#
#   VARNEL_CACHE=DIR   where the cache lives (default: ${XDG_CACHE_HOME:-~/.cache}/varnel)
set -euo pipefail

qt_version=5.15.8
cross=x86_64-w64-mingw32-
options=(
    -xplatform win32-g++ -device-option CROSS_COMPILE=$cross
    -opensource -confirm-license -release -static -static-runtime
    -nomake examples -nomake tests
    # Debian's cleaned source lacks a tablet header that the Windows platform plugin includes.
    -no-opengl -no-feature-tabletevent
    # The offscreen platform the wine tests show the window on draws text with FreeType.
    -qt-pcre -qt-zlib -qt-libpng -qt-freetype -qt-harfbuzz -no-libjpeg
    -no-dbus -no-icu
    # Only the modules the programs and their tests link (Core, Gui, Widgets, Test) and the
    # plugins they load (the windows and offscreen platforms, the styles): every other module,
    # the second Windows platform (Direct2D) and the image format plugins (the icons are PNG,
    # read by Gui itself) made the build 28 minutes on two cores; without them it takes 21,
    # fetching and configuring included.
    -no-feature-network -no-feature-sql -no-feature-xml -no-feature-concurrent
    -no-feature-printer -no-direct2d -no-feature-imageformatplugin
    -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
)

cache=${VARNEL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/varnel}
key=$(printf '%s\n' "$qt_version" "${options[@]}" | sha256sum | cut -c1-12)
prefix=$cache/qt-$qt_version-mingw-static-$key

if [ -x "$prefix/bin/qmake" ] && [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

log() { printf 'windows-qt: %s\n' "$*" >&2; }
jobs=$(nproc)

work=$(mktemp -d "${TMPDIR:-/tmp}/varnel-qt.XXXXXX")
trap 'rm -rf "$work"' EXIT

# deb-src entries for this one download, derived from the machine's own Debian sources and kept
# in a private list and lists directory: the machine's apt configuration is never touched.
. /etc/os-release
mkdir -p "$work/apt/sources.list.d" "$work/apt/lists/partial"
for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    # One-paragraph-per-source files: keep the paragraphs that serve this release's suites.
    awk -v codename="$VERSION_CODENAME" '
        BEGIN { RS = ""; ORS = "\n\n" }
        $0 ~ "Suites:[^\n]*" codename { sub(/Types:[^\n]*/, "Types: deb-src"); print }
    ' "$file" >>"$work/apt/sources.list.d/source.sources"
done
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    awk -v codename="$VERSION_CODENAME" '
        $1 == "deb" && $0 ~ codename { $1 = "deb-src"; print }
    ' "$file" >>"$work/apt/sources.list.d/source.list"
done
apt_options=(
    -o Dir::Etc::SourceList=/dev/null
    -o Dir::Etc::SourceParts="$work/apt/sources.list.d"
    -o Dir::State::Lists="$work/apt/lists"
    -o Dir::Cache::archives="$work/apt"
    -o APT::Sandbox::User=root
)
log "fetching Debian's Qt $qt_version sources"
apt-get "${apt_options[@]}" -q update >&2
(cd "$work" && apt-get "${apt_options[@]}" -q source --only-source \
    qtbase-opensource-src >&2)

# The release's Qt is the one the cache key names; another one is not silently built under it.
base=$(find "$work" -maxdepth 1 -type d -name "qtbase-opensource-src-$qt_version*" | head -n 1)
if [ -z "$base" ]; then
    log "Debian's sources did not give Qt $qt_version"
    exit 1
fi

rm -rf "$prefix"
log "configuring qtbase for $prefix"
mkdir "$work/build-base"
(cd "$work/build-base" && "$base/configure" -prefix "$prefix" "${options[@]}" >&2)
log "building qtbase with $jobs jobs (about 20 minutes on two cores)"
make -C "$work/build-base" -j"$jobs" >"$work/base.log" 2>&1 || {
    tail -n 40 "$work/base.log" >&2
    exit 1
}
make -C "$work/build-base" install >"$work/base-install.log" 2>&1 || {
    tail -n 40 "$work/base-install.log" >&2
    exit 1
}

touch "$prefix/.complete"
echo "$prefix"
