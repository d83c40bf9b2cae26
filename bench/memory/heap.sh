#!/usr/bin/env bash
# The game's heap at its peak (heaptrack's figure) on the home screen and on a Large board
# in play, with and without sound.   bench/memory/heap.sh [BUILD_DIR]
set -euo pipefail
build="${1:-build/default}"
bin="$build/bench/memory/bench_memory"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
for args in "home" "home --no-audio" "play" "play --no-audio"; do
  heaptrack -o "$out/h" "$bin" $args >"$out/log" 2>&1
  file="$(ls "$out"/h.* | head -1)"
  peak="$(heaptrack_print "$file" 2>/dev/null | grep -m1 'peak heap memory consumption' | sed 's/.*: //')"
  echo "$args: heap peak $peak; $(grep -h 'operator new' "$out/log")"
  rm -f "$out"/h.*
done
