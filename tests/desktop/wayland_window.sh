#!/usr/bin/env bash
# Starts the built program natively on Wayland, under a private headless sway, and uses it the
# way a person does: types a map distance and copies the result, finds a scale in the dialog,
# opens the About box and an error box, asks the compositor to close the window while the
# About box is open, and leaves with Alt+X. The Wayland protocol log (WAYLAND_DEBUG) shows
# which window each box and the dialog belong to. Last, the compositor is killed under a
# running program, which must end with status 1 and one line.
#
#   wayland_window.sh PROGRAM [--screenshot FILE]
#
# With --screenshot the screen is saved as a PNG (grim) while the About box is open over the
# window.
#
# sway refuses to run as root: run as root, the script creates an unprivileged user for it and
# removes it again. Every wait is bounded; whatever the script starts, it ends by pid, also on
# failure.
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
    [ $# -eq 1 ] || { [ $# -eq 3 ] && [ "$2" = --screenshot ]; } \
            || fail "usage: wayland_window.sh PROGRAM [--screenshot FILE]"
    screenshot=
    [ $# -eq 3 ] && screenshot=$(realpath "$3")
    for tool in sway swaymsg wtype grim wl-copy wl-paste dbus-run-session setpriv timeout jq; do
        command -v "$tool" >/dev/null || fail "$tool is missing (bash scripts/setup --test installs it)"
    done
    [ -x "$1" ] || fail "program $1 is not built"
    program=$(realpath "$1")
    compgen -G '/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so' >/dev/null \
            || fail "Qt's Wayland platform is missing (qt6-wayland; bash scripts/setup --test installs it)"

    work=$(mktemp -d)
    chmod 755 "$work"
    user=
    sway_pid=
    inner_pid=
    cleanup() {
        # timeout hands the signal on to everything the inner part started.
        if [ -n "$inner_pid" ] && kill -0 "$inner_pid" 2>/dev/null; then
            kill "$inner_pid" 2>/dev/null
            wait_until 100 eval '! kill -0 "$inner_pid" 2>/dev/null' || kill -9 "$inner_pid" 2>/dev/null
        fi
        if [ -n "$sway_pid" ]; then
            kill "$sway_pid" 2>/dev/null
            wait_until 30 eval '! kill -0 "$sway_pid" 2>/dev/null' || kill -9 "$sway_pid" 2>/dev/null
            wait "$sway_pid" 2>/dev/null
        fi
        if [ -n "$user" ]; then
            # Whatever the compositor may have started as that user ends with it; what is left,
            # by pid.
            wait_until 30 eval '[ -z "$(ps -o pid= -u "$user")" ]'
            for pid in $(ps -o pid= -u "$user"); do
                kill -9 "$pid" 2>/dev/null
            done
            userdel "$user" 2>/dev/null || echo "warning: could not remove user $user" >&2
        fi
        rm -rf "$work"
    }
    trap cleanup EXIT
    trap 'exit 1' INT TERM

    # The compositor's own folder, owned by the user it runs as.
    sway_run="$work/sway"
    mkdir -m 700 "$sway_run"
    run_as=()
    if [ "$(id -u)" -eq 0 ]; then
        user="mkwl$$"
        useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin \
            --user-group "$user" || fail "could not create the user $user for sway"
        chown "$user:" "$sway_run"
        run_as=(setpriv "--reuid=$user" "--regid=$user" --clear-groups)
    fi
    cat >"$work/sway.conf" <<'EOF'
output HEADLESS-1 resolution 1024x768
xwayland disable
# Boxes and dialogs float over the window they belong to.
default_border normal
EOF
    chmod 644 "$work/sway.conf"

    # A headless output drawn by the CPU, no input devices of its own: keys come from wtype.
    "${run_as[@]}" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME="$sway_run" \
        XDG_RUNTIME_DIR="$sway_run" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
        WLR_RENDERER=pixman sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
    sway_pid=$!
    # Its Wayland socket and its IPC socket, once both are there.
    socket() { find "$sway_run" -maxdepth 1 -type s -name "$1" | head -n1; }
    sockets_ready() { [ -n "$(socket 'wayland-*')" ] && [ -n "$(socket 'sway-ipc.*')" ]; }
    wait_until 150 sockets_ready || { cat "$work/sway.log" >&2; fail "sway did not start within 15 s"; }
    WAYLAND_DISPLAY=$(socket 'wayland-*')
    SWAYSOCK=$(socket 'sway-ipc.*')
    export WAYLAND_DISPLAY SWAYSOCK
    # The clients here run as this user: they reach the compositor by the socket's full path,
    # and keep their own runtime folder.
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    unset DISPLAY

    # In the background, so that a signal to this script is handled at once, not after it.
    SWAY_PID=$sway_pid timeout -k 5 90 dbus-run-session -- bash "$0" --inner "$program" "$screenshot" &
    inner_pid=$!
    wait "$inner_pid"
    status=$?
    inner_pid=
    [ $status -eq 124 ] && fail "the test did not finish within 90 s"
    exit $status
fi

program=$2
screenshot=$3
log="$XDG_RUNTIME_DIR/program.log"
protocol="$XDG_RUNTIME_DIR/protocol.log"
keyboard_pid=
pid=
finish() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null
        wait_until 30 eval '! kill -0 "$pid" 2>/dev/null' || kill -9 "$pid" 2>/dev/null
    fi
    [ -n "$keyboard_pid" ] && kill "$keyboard_pid" 2>/dev/null
    if [ -s "$log" ]; then
        echo "--- the program's output:" >&2
        cat "$log" >&2
    fi
    if [ -s "$protocol" ] && grep -qv '^\[' "$protocol"; then
        echo "--- the program's output beside the protocol:" >&2
        grep -v '^\[' "$protocol" | head -n 60 >&2
    fi
}
trap finish EXIT
trap 'exit 1' INT TERM

# One idle virtual keyboard for the whole run: without it the seat drops its keyboard between
# two wtype calls, and the first key of each call is lost.
wtype -s 3600000 &
keyboard_pid=$!

# The window's caption is looked up in Finnish, the language of the C locale.
start_program() {
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 QT_QPA_PLATFORM=wayland "$@" &
    pid=$!
}
# The windows sway shows: one line each, "title<TAB>app_id<TAB>focused".
windows() {
    timeout 5 swaymsg -t get_tree -r 2>/dev/null \
        | jq -r '.. | objects | select(.pid? != null) | "\(.name)\t\(.app_id)\t\(.focused)"'
}
shown() { windows | grep "^$1	" >/dev/null; }
focused() { windows | grep "^$1	.*	true$" >/dev/null; }
keys() { timeout 10 wtype "$@" || fail "wtype could not type $*"; }
clipboard() { timeout 2 wl-paste -n 2>/dev/null; }
copied() { [ "$(clipboard)" = "$1" ]; }
# Each toplevel the program made, in order: "title<TAB>the title of its parent, or -".
parents() {
    awk '
        function id_after(text, marker) {
            sub(".*" marker, "", text); sub(/[^0-9].*/, "", text); return text
        }
        /-> xdg_surface@[0-9]+\.get_toplevel\(/ {
            id = id_after($0, "new id xdg_toplevel@"); parent[id] = ""; named[id] = 0
        }
        /-> xdg_toplevel@[0-9]+\.set_parent\(xdg_toplevel@/ {
            parent[id_after($0, "-> xdg_toplevel@")] = id_after($0, "set_parent\\(xdg_toplevel@")
        }
        /-> xdg_toplevel@[0-9]+\.set_title\(/ {
            id = id_after($0, "-> xdg_toplevel@")
            t = $0; sub(/.*set_title\("/, "", t); sub(/"\)$/, "", t); title[id] = t
            if (named[id]++ == 0)
                print t "\t" (parent[id] != "" && parent[id] in title ? title[parent[id]] : "-")
        }' "$protocol"
}
boxes_of_main() { parents | grep -c "^$1	Muunnos$"; }

start_program WAYLAND_DEBUG=1 "$program" 2>"$protocol" >"$log"
wait_until 150 shown Muunnos || fail "no window titled \"Muunnos\" within 15 s"
wait_until 50 focused Muunnos || fail "the window did not take the keyboard when shown"

# The map field has the keyboard with "10" selected: 20 mm at 1:200000 is 4 km. Tab goes to the
# map unit, Tab again to the nature field, selecting its text; Ctrl+C copies it; once more to the
# nature unit.
keys 20
keys -k Tab -k Tab -M ctrl c -m ctrl
wait_until 50 copied 4 || fail "after typing 20 and Tab Tab Ctrl+C the clipboard holds \"$(clipboard)\", not \"4\""
keys -k Tab -M ctrl c -m ctrl
wait_until 50 copied km || fail "the nature unit is \"$(clipboard)\", not \"km\""

# The dialog: 4 cm on the map are 1 km in nature, so the scale is 1:25000; Alt+1 then selects
# the window's scale field for copying.
keys -M ctrl m -m ctrl
wait_until 50 focused 'Laske mittakaava' || fail "Ctrl+M did not open the dialog with the keyboard"
keys 4 -k Tab cm -k Tab 1 -k Tab km
keys -k Return
wait_until 50 focused Muunnos || fail "Enter did not close the dialog"
keys -M alt 1 -m alt -M ctrl c -m ctrl
wait_until 50 copied 25000 || fail "after the dialog the scale is \"$(clipboard)\", not \"25000\""

# The About box belongs to the window and closes with Enter.
keys -M alt a -m alt t
wait_until 50 focused mittakaava || fail "Alt+A T did not open the About box with the keyboard"
if [ -n "$screenshot" ]; then
    sleep 0.5 # the box's first frame
    timeout 10 grim "$screenshot" || fail "grim could not save the screen to $screenshot"
fi
keys -k Return
wait_until 50 focused Muunnos || fail "Enter did not close the About box"

# An error box: a map distance beyond the range of numbers. It belongs to the window too.
keys -M alt k -m alt 1e309
wait_until 50 focused mittakaava || fail "typing 1e309 opened no error box"
keys -k Return
wait_until 50 focused Muunnos || fail "Enter did not close the error box"

# The compositor asks the window to close while the About box is open: it stays, with the box.
keys -M alt a -m alt t
wait_until 50 focused mittakaava || fail "Alt+A T did not open the About box again"
timeout 5 swaymsg '[title="^Muunnos$"] kill' >/dev/null || fail "swaymsg could not ask the window to close"
sleep 1
kill -0 "$pid" 2>/dev/null || fail "a close request while the About box was open ended the program"
shown Muunnos || fail "a close request while the About box was open removed the window"
shown mittakaava || fail "a close request while the About box was open removed the box"
keys -k Return
wait_until 50 focused Muunnos || fail "Enter did not close the About box after the close request"

keys -M alt x -m alt
wait_until 50 eval '! kill -0 "$pid" 2>/dev/null' || fail "the program was still running 5 s after Alt+X"
wait "$pid"
status=$?
pid=
[ $status -eq 0 ] || fail "the program exited with status $status after Alt+X"

# The protocol: the dialog, the About box (twice) and the error box each name the window as
# their parent.
[ "$(boxes_of_main 'Laske mittakaava')" -eq 1 ] && [ "$(boxes_of_main mittakaava)" -eq 3 ] || {
    echo "--- toplevels and their parents:" >&2
    parents >&2
    fail "not every box and dialog has the window as its parent"
}
echo "toplevels and their parents (xdg_toplevel.set_parent):"
parents | sed 's/\t/ <- /'
grep -o -- '-> xdg_toplevel@[0-9]*\.set_parent(xdg_toplevel@[0-9]*)' "$protocol"
# Nothing but the protocol: the program warned about nothing.
warnings=$(grep -v '^\[' "$protocol")
[ -z "$warnings" ] || fail "the program printed on Wayland: $warnings"

# The compositor goes away under a running program: status 1 and one line, no crash.
start_program "$program" 2>"$log" >&2
wait_until 150 shown Muunnos || fail "no window titled \"Muunnos\" within 15 s on the second start"
kill "$SWAY_PID" || fail "could not kill sway"
wait_until 50 eval '! kill -0 "$pid" 2>/dev/null' || fail "the program was still running 5 s after sway was killed"
wait "$pid"
status=$?
pid=
[ $status -eq 1 ] || fail "the program exited with status $status when sway was killed, not 1"
lines=$(wc -l <"$log")
[ "$lines" -eq 1 ] || fail "the program printed $lines lines when sway was killed, not 1"
echo "the program's last words: $(cat "$log")"
: >"$log"
echo "PASS: typed 20, copied 4 km; the dialog found 1:25000; the About box, the error box and the" \
    "dialog have the window as parent and close with Enter; a close request with the About box" \
    "open was refused; Alt+X ended with 0; killing sway ended it with 1 and one line"
