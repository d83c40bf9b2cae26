#!/usr/bin/env bash
# The game's CPU use while it sits on a still home screen: CPU seconds the process spends
# over SECONDS (10) of wall time, after a few seconds to settle, on an Xvfb screen.
#   bench/idle/idle.sh [BUILD_DIR] [SECONDS] [extra game arguments]
set -euo pipefail
build="${1:-build/default}"
seconds="${2:-10}"
shift 2 2>/dev/null || shift $#
game="$build/src/app/pairlink"
source "$(dirname "$0")/../common/xvfb.sh"
# The log on the terminal too, where the game can put it there.
verbose="$("$game" --help 2>&1 | grep -q -- --verbose && echo --verbose || true)"
DISPLAY="$display" XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state" "$game" --size 1280x720 $verbose "$@" >"$work/log" 2>&1 &
game_pid=$!
stop_pids="$game_pid $stop_pids"
sleep 4
ticks() { awk '{print $14 + $15}' "/proc/$game_pid/stat"; }
hz=$(getconf CLK_TCK)
a=$(ticks); t0=$(date +%s%N)
sleep "$seconds"
b=$(ticks); t1=$(date +%s%N)
rss=$(awk '/VmRSS/ {print $2}' "/proc/$game_pid/status")
hwm=$(awk '/VmHWM/ {print $2}' "/proc/$game_pid/status")
awk -v c=$((b - a)) -v hz="$hz" -v ns=$((t1 - t0)) -v rss="$rss" -v hwm="$hwm" 'BEGIN {
  cpu = c / hz; wall = ns / 1e9
  printf "idle home screen: %.2f CPU s in %.1f s (%.1f %% of one core); resident %.0f MB (peak %.0f MB)\n",
         cpu, wall, 100 * cpu / wall, rss / 1024, hwm / 1024 }'
