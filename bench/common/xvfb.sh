# Sourced by the benchmark scripts: a scratch folder in $work and an Xvfb screen on
# $display, both gone when the script ends (plus any pids the script adds to $stop_pids).
work="$(mktemp -d)"
display=":$((90 + RANDOM % 400))"
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
stop_pids="$!"
trap 'kill $stop_pids 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
