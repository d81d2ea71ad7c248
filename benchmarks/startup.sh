#!/usr/bin/env bash
# Start-up of each program against the bare Qt window, alternately, on one Xvfb:
# median time to the first mapped window and median peak memory, with their ratios.
set -euo pipefail
release=$1; shift
runs=${RUNS:-11}

display=""
for n in $(seq 90 140); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY=$display
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$(mktemp -d)

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }

# The program's name stands last: a Cyrillic name would shift a padded column.
printf '%10s %10s %7s %7s %10s %10s %7s %7s  %s\n' "start ms" "bare ms" ratio target "peak MB" "bare MB" ratio target program
for entry in "$@"; do
  name=${entry%%=*}; program=${entry#*=}
  [ -x "$program" ] || { printf '%s not built\n' "$name"; continue; }
  : >/tmp/bench-prog.$$; : >/tmp/bench-bare.$$
  for _ in $(seq "$runs"); do
    "$release/benchmarks/map_timer" "$program" >>/tmp/bench-prog.$$
    "$release/benchmarks/map_timer" "$release/benchmarks/bare_window" >>/tmp/bench-bare.$$
  done
  pt=$(cut -d' ' -f1 </tmp/bench-prog.$$ | median); bt=$(cut -d' ' -f1 </tmp/bench-bare.$$ | median)
  pm=$(cut -d' ' -f2 </tmp/bench-prog.$$ | median); bm=$(cut -d' ' -f2 </tmp/bench-bare.$$ | median)
  awk -v n="$name" -v pt="$pt" -v bt="$bt" -v pm="$pm" -v bm="$bm" 'BEGIN {
    printf "%10.1f %10.1f %7.2f %7s %10.1f %10.1f %7.2f %7s  %s\n", pt/1000, bt/1000, pt/bt, "<=1.25", pm/1024, bm/1024, pm/bm, "<=1.30", n }'
done
rm -f /tmp/bench-prog.$$ /tmp/bench-bare.$$
