#!/usr/bin/env bash
# Clicks a button, drags a slider and a list, turns the wheel over the list, types into a text field and resizes
# the window of the gallery's widget page, under Xvfb with xdotool, and checks in the gallery's --report lines
# that each reached its widget and that the resize laid the screen out again.
#   real_window_test.sh GALLERY_PROGRAM
set -uo pipefail
gallery="${1:?the gallery program}"
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "real window: $tool is missing; skipped"; exit 77; }
done

display=""
for n in $(seq 91 160); do
  if [[ ! -e /tmp/.X$n-lock && ! -e /tmp/.X11-unix/X$n ]]; then display=$n; break; fi
done
[[ -n "$display" ]] || { echo "real window: no free X display number"; exit 1; }
work="$(mktemp -d /tmp/varnholt-window-XXXXXX)"
xvfb_pid="" gallery_pid=""
cleanup() {
  [[ -n "$gallery_pid" ]] && kill "$gallery_pid" 2>/dev/null
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb ":$display" -screen 0 1024x1200x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [[ -e /tmp/.X11-unix/X$display ]] && break; sleep 0.05; done
export DISPLAY=":$display"
unset SDL_VIDEODRIVER

SDL_VIDEODRIVER=x11 "$gallery" --page widgets --size 540x960 --report --data "$work/data" \
  >"$work/report" 2>"$work/gallery.log" &
gallery_pid=$!
# A sanitizer build takes a while to paint its skins: up to a minute.
for _ in $(seq 600); do grep -q '"event":"ready"' "$work/report" 2>/dev/null && break; sleep 0.1; done
if ! grep -q '"event":"ready"' "$work/report"; then
  echo "real window: the gallery did not open its window"; cat "$work/gallery.log"; exit 1
fi
window="$(xdotool search --sync --name '^Varnholt$' | head -1)"
[[ -n "$window" ]] || { echo "real window: no window called Varnholt"; exit 1; }

# Places on the widget page at 540 x 960 pixels (the page is laid out on 1080 x 1920 canvas units).
at() { xdotool mousemove --window "$window" "$1" "$2"; sleep 0.1; }
drag() {  # x0 y0 x1 y1
  at "$1" "$2"
  xdotool mousedown 1
  for step in 1 2 3 4 5 6 7 8; do
    at $(($1 + ($3 - $1) * step / 8)) $(($2 + ($4 - $2) * step / 8))
  done
  sleep 0.2
  xdotool mouseup 1
  sleep 0.3
}
# The page stands 88.5% high under its two-row page bar, from its top centre: these are its pixels so drawn.
at 115 97 && xdotool click 1 && sleep 0.3                  # the Collect button
drag 84 460 208 460                                        # the slider
drag 270 761 270 690                                       # the list, upwards
at 270 726 && xdotool click 5 click 5 click 5 && sleep 0.4 # the wheel over the list
at 142 591 && xdotool click 1 && sleep 0.3                 # the name field
xdotool type --delay 60 "Hal"
sleep 0.4
xdotool windowsize "$window" 540 700
# The events queue up in order; a slow build may still be working through them.
for _ in $(seq 300); do grep -q '"event":"layout","width":1481' "$work/report" && break; sleep 0.1; done

failed=0
expect() {  # description, extended regular expression
  if grep -Eq "$2" "$work/report"; then echo "real window: $1: yes"; else echo "real window: $1: NO"; failed=1; fi
}
expect "the click reached the button" '"event":"click"'
expect "the drag moved the slider" '"event":"slider"'
expect "the drag and the wheel moved the list" '"event":"scroll"'
expect "the typing reached the field" '"event":"text".*"text":"Hal"'
# 540 x 700 is wider than the reference shape: the canvas keeps its 1920 height and widens to 1481 units.
expect "the resize laid the screen out again" '"event":"layout","width":1481.[0-9],"height":1920.0'
if ((failed)); then
  echo "--- report"; cat "$work/report"; echo "--- gallery"; tail -20 "$work/gallery.log"
fi
exit $failed
