#!/bin/sh
# The game in a real window, on a virtual 1366x768 screen with a window manager: its class and
# icon; a launch size that fits the screen; the picture letter-boxed, never cut or stretched,
# when the window changes shape and in fullscreen (F11); minimised, the sound pauses, and it
# resumes when the window is back. Usage: window-check.sh GAME
set -u
game=$1
scratch=$(mktemp -d)
pids=
cleanup() { for p in $pids; do kill "$p" 2>/dev/null; done; rm -rf "$scratch"; }
trap cleanup EXIT
fail() { echo "window-check: $*" >&2; cat "$scratch/game.log" >&2 2>/dev/null; exit 1; }
# Runs a check until it holds, up to 15 s: a loaded machine may take a while to draw.
eventually() {
    for _ in $(seq 30); do "$@" >/dev/null 2>&1 && return 0; sleep 0.5; done
    "$@"
}

Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
pids="$!"
for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || fail "Xvfb did not start"
DISPLAY=:$(cat "$scratch/display")
export DISPLAY
openbox >/dev/null 2>&1 &
pids="$pids $!"
sleep 1

printf 'wait 120\nquit\n' >"$scratch/script.txt"
# A real window: whatever driver the calling suite chose for its headless tests is not ours.
unset SDL_VIDEODRIVER
SDL_AUDIODRIVER=dummy "$game" --script "$scratch/script.txt" --trace "$scratch/trace.jsonl" \
    --writable "$scratch" >"$scratch/game.log" 2>&1 &
game_pid=$!
pids="$game_pid $pids"
window=$(timeout 90 xdotool search --sync --class weddingday | head -1)
[ -n "$window" ] || fail "no window of class weddingday"
sleep 2

class=$(xprop -id "$window" WM_CLASS)
case $class in *'"weddingday", "weddingday"') ;; *) fail "$class" ;; esac
xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (128 x 128)' || fail "no window icon"

# x, y, width, height of the window's inside on the screen.
geometry() {
    xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}
set -- $(geometry)
[ $(($2 + $4)) -le 768 ] && [ $(($1 + $3)) -le 1366 ] ||
    fail "the window does not fit the screen: $*"

# A pixel of the window's picture: "black" in a bar, anything else in the frame.
pixel() { xwd -id "$window" -silent | convert xwd:- -format "%[pixel:p{$1,$2}]" info:; }
is_black() {
    case $(pixel "$1" "$2") in black | "srgb(0,0,0)" | "rgb(0,0,0)") return 0 ;; esac
    return 1
}
expect_letterbox() {  # width height: bars left and right, the picture between them
    is_black 5 $(($2 / 2)) || { echo "no bar on the left"; return 1; }
    is_black $(($1 - 5)) $(($2 / 2)) || { echo "no bar on the right"; return 1; }
    ! is_black $(($1 / 2)) 5 || { echo "the picture is cut at the top"; return 1; }
    ! is_black $(($1 / 2)) $(($2 - 5)) || { echo "the picture is cut at the bottom"; return 1; }
}

xdotool windowsize --sync "$window" 1300 500
why=$(eventually expect_letterbox 1300 500) || fail "a wide window: $why"

xdotool windowactivate --sync "$window" key F11 2>/dev/null
fills_screen() { set -- $(geometry); [ "$3" -eq 1366 ] && [ "$4" -eq 768 ]; }
eventually fills_screen || fail "F11 did not fill the screen: $(geometry)"
why=$(eventually expect_letterbox 1366 768) || fail "fullscreen: $why"

# The trace is written after each frame, and a minimised window has none: both lines show once
# it is back.
xdotool windowminimize --sync "$window"
sleep 1
xdotool windowactivate --sync "$window" 2>/dev/null
# The music lines since launch: a pause, then a resume (the home screen may start its music
# late on a loaded machine, so later lines can follow).
music_lines() { grep -o '"action":"[a-z]*-music"' "$scratch/trace.jsonl" | tr '\n' ' '; }
paused_and_resumed() {
    case $(music_lines) in *'"action":"pause-music" '*'"action":"resume-music" '*) return 0 ;; esac
    return 1
}
eventually paused_and_resumed || fail "minimised and restored, the music did: $(music_lines)"

kill -TERM "$game_pid"
wait "$game_pid" || fail "the game did not end cleanly on SIGTERM"
echo "window-check: 1 passed, 0 failed"
