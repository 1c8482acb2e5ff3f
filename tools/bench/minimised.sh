#!/usr/bin/env bash
# Usage: tools/bench/minimised.sh [GAME] [SECONDS]
# Runs the game in a real window under Xvfb and a window manager, and prints the processor time that it takes over
# SECONDS (10) shown, and over as many minimised by xdotool. Needs xvfb-run, xdotool and openbox.
set -euo pipefail

game=$(realpath "${1:-build/release/wallwatch}")
seconds=${2:-10}

if [ -z "${MEASURING_WINDOW:-}" ]; then
  for tool in xvfb-run xdotool openbox; do
    command -v "$tool" >/dev/null || { echo "minimised.sh: $tool is missing" >&2; exit 1; }
  done
  MEASURING_WINDOW=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$game" "$seconds"
fi

data=$(mktemp -d)
openbox >/dev/null 2>&1 &
manager=$!
"$game" --data-dir "$data" 2>"$data/stderr.txt" &
pid=$!
trap 'kill "$pid" "$manager" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$data"' EXIT

window=$(xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
sleep 5

# User and system time of all its threads, in seconds.
cpu() { awk -v ticks="$(getconf CLK_TCK)" '{ print ($14 + $15) / ticks }' "/proc/$pid/stat"; }
measure() {
  local before after
  before=$(cpu)
  sleep "$seconds"
  after=$(cpu)
  awk -v a="$before" -v b="$after" -v s="$seconds" -v what="$1" \
    'BEGIN { printf "%s: %.2f s of processor over %d s (%.0f %% of a core)\n", what, b - a, s, 100 * (b - a) / s }'
}

measure shown
xdotool windowminimize --sync "$window"
sleep 1
measure minimised
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowmap --sync "$window"
sleep 1
measure "shown again"
