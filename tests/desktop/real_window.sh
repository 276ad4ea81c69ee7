#!/usr/bin/env bash
# Starts the built program on a private X server without a window manager and uses it the way a
# person does: types a map distance, tabs to the nature distance, copies it, opens and closes the
# About box, and leaves with Alt+X. It also reads what a window manager would: the window's
# icon sizes, and the About box's owner window, modal state and buttons.
#
#   real_window.sh PROGRAM [--screenshot FILE] [--menu-entry DESKTOP_FILE] [--window-manager openbox]
#
# With --screenshot the window is also saved as a PNG right after it gets the keyboard (needs
# ImageMagick's import). With --menu-entry the program is started the way a menu does, by
# gtk-launch from that desktop entry (found through XDG_DATA_DIRS, the program through PATH), and
# the window's class must be the entry's StartupWMClass, which docks use to tie the two. Every
# wait is bounded; whatever the script starts, it ends by pid. With --window-manager the same
# runs under that window manager (openbox), which then places and activates the windows.
set -uo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_until() {
    local tenths=$1 i
    shift
    for ((i = 0; i < tenths; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

if [ "${1:-}" != --inner ]; then
    [ $# -ge 1 ] || fail "usage: real_window.sh PROGRAM [--screenshot FILE] [--menu-entry DESKTOP_FILE] [--window-manager openbox]"
    for tool in Xvfb dbus-run-session xdotool xclip xprop timeout; do
        command -v "$tool" >/dev/null || fail "$tool is missing (bash scripts/setup --test installs it)"
    done
    [ -x "$1" ] || fail "program $1 is not built"

    work=$(mktemp -d)
    xvfb_pid=
    cleanup() {
        [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
        rm -rf "$work"
    }
    trap cleanup EXIT

    # The server picks a free display itself and writes its number, so parallel runs never race
    # for one.
    Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    wait_until 100 grep -q '^[0-9]' "$work/display" \
            || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start within 10 s"; }
    DISPLAY=":$(head -n1 "$work/display")"
    export DISPLAY
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    unset WAYLAND_DISPLAY

    # A private session bus, so that no bus daemon outlives the test.
    timeout -k 5 60 dbus-run-session -- bash "$0" --inner "$@"
    status=$?
    [ $status -eq 124 ] && fail "the test did not finish within 60 s"
    exit $status
fi

shift
program=$1
shift
screenshot=
entry=
wm=
while [ $# -gt 0 ]; do
    case $1 in
        --screenshot)
            screenshot=${2:?--screenshot needs a file}
            command -v import >/dev/null || fail "import (ImageMagick) is missing"
            ;;
        --window-manager)
            # Openbox, as a small desktop runs it: it places and activates the windows itself.
            wm=${2:?--window-manager needs a name (openbox)}
            command -v "$wm" >/dev/null || fail "$wm is missing (bash scripts/setup --test installs openbox)"
            ;;
        --menu-entry)
            entry=${2:?--menu-entry needs a desktop file}
            command -v gtk-launch >/dev/null \
                    || fail "gtk-launch is missing (bash scripts/setup --test installs it)"
            ;;
        *) fail "unknown option $1" ;;
    esac
    shift 2
done

wm_pid=
if [ -n "$wm" ]; then
    "$wm" --sm-disable >"$XDG_RUNTIME_DIR/wm.log" 2>&1 &
    wm_pid=$!
    wm_running() { timeout 2 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    wait_until 100 wm_running || fail "$wm did not start within 10 s"
fi

log="$XDG_RUNTIME_DIR/program.log"
# The window's caption is looked up in Finnish, the language of the C locale.
if [ -z "$entry" ]; then
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 QT_QPA_PLATFORM=xcb "$program" >"$log" 2>&1 &
    pid=$!
else
    # Only the entry's own data folder, so that no installed copy is started instead.
    data_dir=$(dirname "$(dirname "$entry")")
    mkdir "$XDG_RUNTIME_DIR/home"
    # NO_AT_BRIDGE: GTK's launcher would start an accessibility bus that nothing here needs.
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 NO_AT_BRIDGE=1 \
        XDG_DATA_HOME="$XDG_RUNTIME_DIR/home" XDG_DATA_DIRS="$data_dir" \
        PATH="$(dirname "$program"):$PATH" QT_QPA_PLATFORM=xcb \
        timeout 10 gtk-launch "$(basename "$entry")" >"$log" 2>&1 \
            || fail "gtk-launch could not start $(basename "$entry")"
    pid=
fi
# The program started by gtk-launch is no child of this shell: a zombie left to a busy parent
# counts as ended too.
exited() {
    [ -n "$pid" ] || return 1
    ! kill -0 "$pid" 2>/dev/null || [ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null)" = Z ]
}
finish() {
    if [ -n "$pid" ] && ! exited; then
        kill "$pid" 2>/dev/null
        wait_until 30 exited || kill -9 "$pid" 2>/dev/null
    fi
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
    if [ -s "$log" ]; then
        echo "--- the program's output:" >&2
        cat "$log" >&2
    fi
}
trap finish EXIT

window=$(timeout 15 xdotool search --sync --onlyvisible --name '^Muunnos$' 2>/dev/null | head -n1)
if [ -z "$window" ]; then
    exited && fail "the program ended before it showed its window"
    fail "no visible window titled \"Muunnos\" within 15 s"
fi

if [ -n "$entry" ]; then
    pid=$(timeout 5 xdotool getwindowpid "$window") || fail "window $window has no process id"
    wm_class=$(timeout 5 xprop -id "$window" WM_CLASS | sed -n 's/.*= ".*", "\(.*\)"$/\1/p')
    startup_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
    [ "$wm_class" = "${startup_class:-$(basename "$entry" .desktop)}" ] \
            || fail "the window's class is \"$wm_class\"; the menu entry expects \"$startup_class\""
fi

# Sharp at a scale factor of 2 too: the icon comes in the sizes desktops ask for.
icon_sizes=$(timeout 5 xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]*' | tr -dc '0-9\n' | sort -n | xargs)
[ "$icon_sizes" = "32 48 64" ] || fail "the window icon comes in the sizes \"$icon_sizes\", not 32 48 64"

# No window manager: nobody gives the window the keyboard; it has to ask for it when shown.
has_keyboard() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ]; }
wait_until 50 has_keyboard || fail "window $window did not take the keyboard when shown"

if [ -n "$screenshot" ]; then
    # Let the first paint land before the picture is taken.
    sleep 0.5
    timeout 10 import -window "$window" "$screenshot" || fail "could not save the window to $screenshot"
fi

clipboard() { timeout 2 xclip -o -selection clipboard 2>/dev/null; }
clipboard_holds_4() { [ "$(clipboard)" = 4 ]; }

# The map field has the focus with "10" selected: 20 mm at 1:200000 is 4 km. Tab goes to the map
# unit, Tab again to the nature field, selecting its text; Ctrl+C copies it.
timeout 10 xdotool type --delay 50 20 || fail "xdotool could not type"
timeout 10 xdotool key --delay 50 Tab Tab ctrl+c || fail "xdotool could not press Tab Tab Ctrl+C"
wait_until 50 clipboard_holds_4 \
        || fail "after typing 20 and Tab Tab Ctrl+C the clipboard holds \"$(clipboard)\", not \"4\""

# The About box takes the keyboard while it is open; once it closes, the window asks for it back.
timeout 10 xdotool key --delay 50 alt+a t || fail "xdotool could not press Alt+A T"
box=$(timeout 15 xdotool search --sync --onlyvisible --name "^$(basename "$program")\$" 2>/dev/null | head -n1)
[ -n "$box" ] || fail "Alt+A T did not open the About box"
# A window manager keeps the box over the window, modal, and offers neither minimise nor maximise
# (Motif functions 0x8 and 0x10).
owner=$(timeout 5 xprop -id "$box" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
[ "$((owner))" -eq "$window" ] || fail "the About box belongs to window \"$owner\", not to $window"
timeout 5 xprop -id "$box" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL || fail "the About box is not modal"
functions=$(timeout 5 xprop -id "$box" _MOTIF_WM_HINTS | sed -n 's/.* = [^,]*, \([^,]*\),.*/\1/p')
[ -n "$functions" ] && [ $((functions & 0x18)) -eq 0 ] \
        || fail "the About box offers minimise or maximise (Motif functions \"$functions\")"
wait_until 50 eval '! has_keyboard' || fail "the About box did not take the keyboard"
timeout 10 xdotool key Return || fail "xdotool could not press Return"
wait_until 50 has_keyboard || fail "window $window did not take the keyboard back after the About box"

# A tool window's box gives the keyboard back to the tool window, not to the main window: Ctrl+R
# opens the route card, Alt+T its save dialog, Esc closes the dialog, and 42 typed then goes to the
# card (once it went to the main window, whose scale 200000 became 20000042).
timeout 10 xdotool key ctrl+r || fail "xdotool could not press Ctrl+R"
card=$(timeout 15 xdotool search --sync --onlyvisible --name '^Reitti$' 2>/dev/null | head -n1)
[ -n "$card" ] || fail "Ctrl+R did not open the route card"
card_has_keyboard() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$card" ]; }
wait_until 50 card_has_keyboard || fail "the route card did not take the keyboard when opened"
timeout 10 xdotool key alt+t || fail "xdotool could not press Alt+T"
wait_until 50 eval '! card_has_keyboard' || fail "Alt+T opened no save dialog over the route card"
sleep 0.5
timeout 10 xdotool key Escape || fail "xdotool could not press Esc"
wait_until 50 card_has_keyboard \
        || fail "after Esc in the save dialog window $(xdotool getwindowfocus) has the keyboard, not the route card $card"
timeout 10 xdotool type --delay 50 42 || fail "xdotool could not type"
# Esc ends the cell's edit, Esc again closes the card; the main window has the keyboard again.
timeout 10 xdotool key --delay 100 Escape Escape || fail "xdotool could not press Esc Esc"
wait_until 50 has_keyboard || fail "window $window did not take the keyboard back from the route card"
timeout 10 xdotool key --delay 100 alt+1 ctrl+a ctrl+c || fail "xdotool could not press Alt+1 Ctrl+A Ctrl+C"
clipboard_holds_scale() { [ "$(clipboard)" = 200000 ]; }
wait_until 50 clipboard_holds_scale \
        || fail "after 42 typed in the route card the main window's scale is \"$(clipboard)\", not 200000"

timeout 10 xdotool key alt+x || fail "xdotool could not press Alt+X"
wait_until 50 exited || fail "the program was still running 5 s after Alt+X"
if [ -z "$entry" ]; then
    wait "$pid"
    status=$?
    [ $status -eq 0 ] || fail "the program exited with status $status after Alt+X"
    echo "PASS: icon sizes $icon_sizes; typed 20, copied the nature distance 4; the About box belongs" \
        "to the window, modal, with no minimise or maximise; Enter closed it; after the route card's" \
        "save dialog its 42 stayed in the card; Alt+X ended the program"
else
    echo "PASS: started from $(basename "$entry") (window class $wm_class), typed 20, copied the" \
        "nature distance 4, closed the About box, Alt+X ended the program"
fi
