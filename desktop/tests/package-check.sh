#!/bin/sh
# Packs the build folder as a Debian package, unpacks it into a scratch root, and plays the demo
# with the installed game (and through the installed Java host, when the package has it): the
# game must find its assets from where it was installed, play to the end and miss no file.
# Usage: package-check.sh BUILD_DIR DEMO_SCRIPT
set -eu
build=$1 demo=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "package-check: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$scratch/pack" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$scratch"/pack/weddingday_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
case $depends in *libsdl2-2.0-0*) ;; *) fail "Depends lacks SDL: $depends" ;; esac
dpkg-deb -x "$deb" "$scratch/root"
for f in bin/weddingday share/applications/org.weddingday.WeddingDay.desktop \
         share/metainfo/org.weddingday.WeddingDay.metainfo.xml \
         share/icons/hicolor/64x64/apps/weddingday.png \
         share/icons/hicolor/256x256/apps/weddingday.png \
         share/weddingday/Resources/catalogue.txt; do
    [ -e "$scratch/root/usr/$f" ] || fail "the package lacks /usr/$f"
done

# Played from another folder, with no hint of the build tree.
play() {  # name command...
    name=$1; shift
    mkdir -p "$scratch/$name"
    (cd "$scratch/$name" && env -u GAME_ASSETS SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
        "$@" --headless --size 1024x768 --script "$demo" --trace trace.jsonl --writable . \
        >game.log 2>&1) || { cat "$scratch/$name/game.log" >&2; fail "$name: the demo failed"; }
    grep -q '"kind":"exit","reason":"script"' "$scratch/$name/trace.jsonl" ||
        fail "$name: the demo did not play to its end"
    ! grep -q '"kind":"missing-asset"' "$scratch/$name/trace.jsonl" ||
        fail "$name: missing assets: $(grep -m3 missing-asset "$scratch/$name/trace.jsonl")"
    [ -s "$scratch/$name/01-home.png" ] || fail "$name: no screenshot"
}
play native "$scratch/root/usr/bin/weddingday"
if [ -e "$scratch/root/usr/bin/weddingday-java" ]; then
    play host "$scratch/root/usr/bin/weddingday-java"
fi
echo "package-check: 1 passed, 0 failed"
