#!/usr/bin/env bash
# Zelmorin under a real X server: the signpost stands in the taskbar, each world keeps out
# of it, also when entered again after a window manager dropped its states on hiding,
# and the signpost's exit ends the program.
set -euo pipefail
program=$1

runtime_dir=$(mktemp -d)
zelmorin=""
xvfb=""
cleanup() {
  [ -n "$zelmorin" ] && kill "$zelmorin" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$runtime_dir"
}
trap cleanup EXIT
# The server picks a free display itself and names it once it is ready.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$runtime_dir/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$runtime_dir/display" ] && break; sleep 0.1; done
display=":$(head -n1 "$runtime_dir/display")"
[ "$display" != ":" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=$display XDG_RUNTIME_DIR=$runtime_dir
unset QT_QPA_PLATFORM

fail() { echo "FAIL: $*" >&2; exit 1; }

# The one mapped window with this caption.
window() {
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true); do echo "$id"; return; done
    sleep 0.05
  done
  fail "no window \"$1\""
}
unmapped() {
  for _ in $(seq 100); do
    xwininfo -id "$1" | grep -q "IsUnMapped" && return
    sleep 0.05
  done
  fail "window $1 still shown"
}
skips_taskbar() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR; }
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

"$program" &
zelmorin=$!
menu=$(window "Главное меню")
skips_taskbar "$menu" && fail "the signpost keeps out of the taskbar"

# Each world: arrow centre on the signpost, exit picture centre in the world, in pixels.
while read -r caption arrow_x arrow_y exit_x exit_y; do
  caption=${caption//_/ }
  for visit in first again; do
    click "$menu" "$arrow_x" "$arrow_y"
    world=$(window "$caption")
    unmapped "$menu"
    skips_taskbar "$world" || fail "\"$caption\" stands in the taskbar ($visit visit)"
    click "$world" "$exit_x" "$exit_y"
    unmapped "$world"
    window "Главное меню" >/dev/null
    # What a window manager does to a window it withdraws.
    xprop -id "$world" -remove _NET_WM_STATE
  done
done <<'WORLDS'
В_пещере_у_гномов 906 509 920 612
Подземелье_дракона 960 398 1060 56
В_гостях_у_эльфов 898 301 1060 72
WORLDS

click "$menu" 928 620
for _ in $(seq 100); do kill -0 "$zelmorin" 2>/dev/null || break; sleep 0.05; done
kill -0 "$zelmorin" 2>/dev/null && fail "the exit picture did not end the program"
wait "$zelmorin" || fail "Zelmorin ended with code $?"
zelmorin=""
echo "ok"
