#!/usr/bin/env bash
# Unpacks the Debian package that `make deb` left in the build folder and runs its programs: both
# print the build's version, kelda-cli plays a seeded game as the build's own kelda-cli plays it
# and a game with the example engine in a seat, and the desktop program starts on the offscreen
# platform with a saved game. Exits 77, which ctest counts as skipped, when no package of this
# version has been built or dpkg-deb is missing.
# Usage: package_test.sh BUILD_DIR SOURCE_DIR VERSION KELDA_CLI
set -euo pipefail
build=$1 source=$2 version=$3 cli=$4

command -v dpkg-deb >/dev/null || { echo "dpkg-deb is missing: no package to test"; exit 77; }
deb=$(ls -t "$build"/kelda_"$version"-*_"$(dpkg --print-architecture)".deb 2>/dev/null | head -n 1 || true)
[ -n "$deb" ] || { echo "no package of $version in $build: make deb builds one"; exit 77; }
echo "testing $deb, built $(date -r "$deb" '+%F %T'); make deb again after a change"

fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
dpkg-deb -x "$deb" "$root"

[ "$(dpkg-deb -f "$deb" Package)" = kelda ] || fail "the package is not named kelda"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in the games section"
case "$(dpkg-deb -f "$deb" Version)" in "$version"-*) ;; *) fail "package version is not $version-N" ;; esac
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "Depends does not name Qt's libraries"

doc=usr/share/doc/kelda
for file in usr/games/kelda usr/games/kelda-cli usr/share/man/man6/kelda.6.gz \
    usr/share/man/man6/kelda-cli.6.gz usr/share/applications/io.github.kelda.Kelda.desktop \
    usr/share/metainfo/io.github.kelda.Kelda.metainfo.xml \
    usr/share/mime/packages/io.github.kelda.Kelda.xml \
    usr/share/icons/hicolor/256x256/apps/io.github.kelda.Kelda.png \
    usr/share/icons/hicolor/scalable/apps/io.github.kelda.Kelda.svg \
    $doc/copyright $doc/changelog.Debian.gz $doc/changelog.gz $doc/examples/randomengine.py; do
    [ -e "$root/$file" ] || fail "not in the package: $file"
done
[ -e "$root/$doc/protocol.md" ] || [ -e "$root/$doc/protocol.md.gz" ] || fail "no protocol in $doc"
for file in usr/bin $doc/LICENSE; do
    [ ! -e "$root/$file" ] || fail "in the package, but should not be: $file"
done

games=$root/usr/games
export QT_QPA_PLATFORM=offscreen HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
[ "$("$games/kelda-cli" --version)" = "kelda-cli $version" ] || fail "kelda-cli --version"
[ "$("$games/kelda" --version)" = "Kelda $version" ] || fail "kelda --version"

# The package is built with Debian's compiler flags; its seeded games are the build's own.
same_game() {
    "$cli" selfplay "$@" --save "$work/build.kld" >"$work/build.txt"
    "$games/kelda-cli" selfplay "$@" --save "$work/package.kld" >"$work/package.txt" ||
        fail "selfplay $* failed"
    cmp -s "$work/build.txt" "$work/package.txt" ||
        fail "selfplay $* lists other turns (or the package is older than a change: make deb)"
    cmp -s "$work/build.kld" "$work/package.kld" || fail "selfplay $* saves another file"
}
same_game --seed 7 --red expert:1:1 --green random
# The example engine plays random turns of its own choice: its game only has to come to an end.
if command -v python3 >/dev/null; then
    "$games/kelda-cli" selfplay --seed 3 --green "engine:python3 $root/$doc/examples/randomengine.py" \
        >"$work/engine.txt" || fail "selfplay with the example engine failed"
    tail -n 1 "$work/engine.txt" | grep -q '^winner: ' || fail "the example engine's game has no winner"
fi

# Started with a saved game, the desktop program is still up after two seconds and has reported
# no fault of its own (the offscreen platform's notes aside).
status=0
timeout 2 "$games/kelda" "$source/tests/data/midgame.kld" >"$work/kelda.out" 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "kelda ended with $status before it was stopped: $(cat "$work/kelda.out")"
! grep '^kelda:' "$work/kelda.out" || fail "kelda reported a fault"
echo "package test passed"
