#!/usr/bin/env bash
# Start-up of the desktop program to its first paint, with no game and with a saved game of
# 1,000,000 turns (the 120 turns of tests/data/long.kld over and over, and its position), RUNS
# times each; prints the median and the fastest in milliseconds. Uses $DISPLAY, or an Xvfb of
# its own when none is set. Settings go to a scratch home, so every run opens the same window.
#   scripts/startup-time.sh [PROGRAM] [RUNS]        (default build/kelda, 20)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$root/build/kelda}")
runs=${2:-20}
work=$(mktemp -d)
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

cc -shared -fPIC -O2 -o "$work/firstpaint.so" "$root/scripts/firstpaint.c"
python3 - "$root/tests/data/long.kld" "$work/million.kld" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read()
values = struct.unpack('<%di' % (len(data) // 4), data)
settings, count = values[:6], values[6]
turns = [values[7 + 11 * i:18 + 11 * i] for i in range(count)]
position = values[7 + 11 * count:]
total = 1_000_000
with open(sys.argv[2], 'wb') as out:
    out.write(struct.pack('<7i', *settings, total))
    block = b''.join(struct.pack('<11i', *turn) for turn in turns)
    out.write(block * (total // count) + block[:44 * (total % count)])
    out.write(struct.pack('<%di' % len(position), *position))
PY

if [ -z "${DISPLAY:-}" ]; then
    exec 3< <(Xvfb -displayfd 1 -screen 0 1920x1080x24 2>/dev/null & echo "pid $!"; wait)
    read -r _ xvfb <&3
    read -r number <&3
    export DISPLAY=":$number"
fi
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

measure() {
    for ((i = 0; i < runs; ++i)); do
        FIRSTPAINT_T0=$EPOCHREALTIME LD_PRELOAD="$work/firstpaint.so" "$program" "$@" 2>&1 \
            | sed -n 's/^firstpaint //p'
    done | sort -n \
        | awk '{ t[NR] = $1 } END { printf "median %s ms, fastest %s ms\n", t[int((NR + 1) / 2)], t[1] }'
}
echo "no game:          $(measure)"
echo "1,000,000 turns:  $(measure "$work/million.kld")"
