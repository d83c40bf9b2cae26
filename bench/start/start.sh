#!/usr/bin/env bash
# The game's start, measured on one Xvfb screen: the whole process (start to exit after the
# first frame) and, from the game's own log line, the time from main to the first frame
# shown minus creating the window and its GL context. Medians of RUNS runs, with and
# without sound.   bench/start/start.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build="${1:-build/default}"
runs="${2:-9}"
game="$build/src/app/pairlink"
source "$(dirname "$0")/../common/xvfb.sh"
# The log on the terminal too, where the game can put it there.
verbose="$("$game" --help 2>&1 | grep -q -- --verbose && echo --verbose || true)"
echo "at 0 quit" >"$work/quit.script"
# One store for every run, made by a first run that is not counted: a start as a player has
# it, not the first start after installing.
DISPLAY="$display" XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state" "$game" --script "$work/quit.script" --no-audio >/dev/null 2>&1 || true
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
for mode in "" "--no-audio"; do
  : >"$work/whole"; : >"$work/own"; : >"$work/window"
  for _ in $(seq "$runs"); do
    t0=$(date +%s%N)
    DISPLAY="$display" XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state" "$game" --script "$work/quit.script" $verbose $mode >"$work/log" 2>&1
    t1=$(date +%s%N)
    echo $(( (t1 - t0) / 1000000 )) >>"$work/whole"
    line="$(grep -m1 -E 'First frame (handed|shown)' "$work/log" || true)"
    if [ -n "$line" ]; then
      echo "$line" | sed -E "s/.*the game's own ([0-9]+) ms.*/\1/" >>"$work/own"
      echo "$line" | sed -E 's/.*context ([0-9]+) ms.*/\1/' >>"$work/window"
    fi
  done
  own="n/a"; win="n/a"
  [ -s "$work/own" ] && own="$(median <"$work/own") ms" && win="$(median <"$work/window") ms"
  echo "${mode:-with sound}: whole process $(median <"$work/whole") ms; main to first frame minus window and context $own (window and context $win)"
done
