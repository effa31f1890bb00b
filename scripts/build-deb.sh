#!/usr/bin/env bash
# Builds the Debian package from a clean copy of the tree (the files git tracks or would track,
# as they are in the work tree, without build folders) and puts the .deb into the folder given
# (build/ by default). lintian --pedantic then checks it: an error or a warning fails the build.
# Usage: scripts/build-deb.sh [OUTPUT_FOLDER [JOBS]]
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(mkdir -p "${1:-build}" && cd "${1:-build}" && pwd)"
jobs="${2:-$(nproc)}"

version="$(dpkg-parsechangelog --show-field Version)"
arch="$(dpkg-architecture --query DEB_HOST_ARCH)"
deb="kelda_${version}_${arch}.deb"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
tree="$work/kelda-${version%-*}"
mkdir "$tree"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # Files deleted in the work tree but not yet in git are left out.
    git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
        tar --null --files-from=- -cf - | tar -xf - -C "$tree"
else
    tar --exclude='./build' --exclude='./build-*' -cf - . | tar -xf - -C "$tree"
fi

log="$out/deb-build.log"
echo "Building $deb in $work (log: $log)"
start=$SECONDS
if ! (cd "$tree" && DEB_BUILD_OPTIONS="parallel=$jobs" dpkg-buildpackage -us -uc -b) >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "dpkg-buildpackage failed; the whole log is $log" >&2
    exit 1
fi
echo "Built in $((SECONDS - start)) s"
cp "$work/$deb" "$out/$deb"
lintian --pedantic --fail-on error,warning "$work"/kelda_"${version}"_"${arch}".changes
echo "$out/$deb"
