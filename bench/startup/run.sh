#!/usr/bin/env bash
# Start-up of mittakaava against the minimal window with the same kinds of controls: time from
# process start to the window's map and to its first paint, processor time to the map, and
# resident size 300 ms after the map.
#
#   bench/startup/run.sh [-n ROUNDS] [-w WARMUPS] [-b BUILD_DIR] [-p PROGRAM] [-l LOG] [-d]
#                        [NAME=COMMAND ...]
#
# Runs on a private Xvfb (no window manager), one run of each
# series per round, the order turned every round, and prints per series the median and the
# ratio to the minimal window's median. Extra NAME=COMMAND series (copies built for an
# experiment) join the rounds. Needs a build configured with -DMITTAKAAVA_BENCH=ON; PROGRAM
# is the mittakaava measured, by default the build's own. The programs find no session bus
# (an address that leads nowhere, so none is started either); with -d they share a private
# one, as on a desktop, where the first program also starts the accessibility bus.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
rounds=30
warmup=2
build=$(cd "$here/../.." && pwd)/build
log=
program=
bus=
while getopts "n:b:l:w:p:d" opt; do
    case $opt in
    n) rounds=$OPTARG ;;
    b) build=$OPTARG ;;
    l) log=$OPTARG ;;
    w) warmup=$OPTARG ;;
    p) program=$OPTARG ;;
    d) bus=-d ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))

program=${program:-$build/bin/mittakaava}
if [ -z "${MAPWATCH_INNER:-}" ]; then
    for f in "$build/bin/mapwatch" "$build/bin/minimal_window" "$program"; do
        [ -x "$f" ] || { echo "missing $f (build with -DMITTAKAAVA_BENCH=ON)" >&2; exit 2; }
    done
    # Xvfb picks a free display itself and writes its number to the given descriptor.
    displayfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$displayfile" 2>/dev/null &
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -f "$displayfile"' EXIT
    for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.05; done
    [ -s "$displayfile" ] || { echo "Xvfb did not start" >&2; exit 2; }
    export DISPLAY=":$(head -n1 "$displayfile")"
    inner=("$0" -n "$rounds" -w "$warmup" -b "$build" -p "$program" -l "$log" $bus "$@")
    if [ -n "$bus" ]; then
        # dbus-run-session ends its bus, and what the bus started, when the rounds are done.
        MAPWATCH_INNER=1 dbus-run-session -- "${inner[@]}" 2> >(grep -v "Failed to set fd limit" >&2)
    else
        MAPWATCH_INNER=1 DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/mittakaava-bench "${inner[@]}"
    fi
    exit $?
fi

# The series: name and command. The desktop is not named, so Qt loads no platform theme
# unless a series asks for one.
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
export QT_QPA_PLATFORM=xcb
names=(minimal mittakaava)
commands=("$build/bin/minimal_window" "$program")
# Without the theme's plugin Qt would quietly fall back to no theme, and the series would
# measure nothing of its own.
if [ -e "$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null)/platformthemes/libqgtk3.so" ]; then
    names+=(mittakaava+gtk3)
    commands+=("env QT_QPA_PLATFORMTHEME=gtk3 $program")
else
    echo "no GTK platform theme (qt6-gtk-platformtheme): the mittakaava+gtk3 series is left out" >&2
fi
for extra in "$@"; do
    names+=("${extra%%=*}")
    commands+=("${extra#*=}")
done
count=${#names[@]}

results=$(mktemp)
trap 'rm -f "$results"' EXIT
echo "DISPLAY=$DISPLAY, $warmup warm-up and $rounds measured rounds of $count series" >&2
for ((round = 0; round < warmup + rounds; round++)); do
    for ((k = 0; k < count; k++)); do
        i=$(((k + round) % count))
        # shellcheck disable=SC2086 # a command is words on purpose
        line=$("$build/bin/mapwatch" -- ${commands[$i]}) || { echo "${names[$i]}: failed" >&2; continue; }
        ((round < warmup)) || echo "${names[$i]} $line" >>"$results"
    done
    printf '.' >&2
done
echo >&2
[ -z "$log" ] || cp "$results" "$log"

# Medians per series and their ratios to the first series.
awk -v series="${names[*]}" '
    function median(list, n,   a, i, j, t) {
        n = split(list, a, " ")
        for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j-1] > a[j]; j--) { t = a[j]; a[j] = a[j-1]; a[j-1] = t }
        return n % 2 ? a[(n+1)/2] : (a[n/2] + a[n/2+1]) / 2
    }
    {
        for (f = 2; f <= NF; f++) { split($f, kv, "="); v[kv[1]] = kv[2] }
        maps[$1] = maps[$1] " " v["map_ms"]; paints[$1] = paints[$1] " " v["paint_ms"]
        cpu[$1] = cpu[$1] " " v["cpu_ms"]; rss[$1] = rss[$1] " " v["rss_kib"] / 1024
        runs[$1]++
    }
    END {
        count = split(series, order, " ")
        base = order[1]
        bm = median(maps[base]); bp = median(paints[base]); bc = median(cpu[base]); br = median(rss[base])
        printf "%-18s %4s %8s %8s %8s %8s %7s %7s %7s %7s\n", "series", "runs", "map ms", "paint ms", "cpu ms", "RSS MiB", "map x", "paint x", "cpu x", "RSS x"
        for (k = 1; k <= count; k++) {
            s = order[k]
            if (!runs[s]) continue
            mm = median(maps[s]); mp = median(paints[s]); mc = median(cpu[s]); mr = median(rss[s])
            printf "%-18s %4d %8.1f %8.1f %8.1f %8.1f %7.3f %7.3f %7.3f %7.3f\n", s, runs[s], mm, mp, mc, mr, mm / bm, (bp > 0 ? mp / bp : 0), mc / bc, mr / br
        }
    }' "$results"
