#!/bin/sh
# Resident memory of the program after the demonstration log-in (settled)
# over that of a bare Qt Widgets window (minimal_window), both offscreen, each run in a fresh
# home folder. The log-in stores its session in the system's key store, so
# without a session bus the script starts one with a key store in it
# (dbus-run-session, gnome-keyring-daemon). From the checkout's top folder,
# after building demo_rss and minimal_window (see README.md):
#     bench/demo_rss.sh [build folder, default build/rel]
set -eu
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && [ -z "${DEMO_RSS_IN_SESSION:-}" ] \
    && command -v dbus-run-session >/dev/null 2>&1; then
    exec env DEMO_RSS_IN_SESSION=1 dbus-run-session -- sh -c '
        eval "$(printf demo | gnome-keyring-daemon --unlock --components=secrets 2>/dev/null)" || true
        eval "$(gnome-keyring-daemon --start --components=secrets 2>/dev/null)" || true
        export GNOME_KEYRING_CONTROL 2>/dev/null || true
        exec "$0" "$@"' "$0" "$@"
fi
build=${1:-build/rel}
# A program just linked maps about 1 MiB more while its file's pages are not yet
# written to disk.
sync
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
run() {
    env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
        XDG_CACHE_HOME="$home/cache" QT_QPA_PLATFORM=offscreen "$@" 2>/dev/null
}
app=$(run "$build/bench/demo_rss")
bare=$(run "$build/bench/minimal_window")
echo "$app"
echo "$bare"
echo "$app $bare" | awk '{ for (i = 1; i <= NF; ++i) if ($i == "VmRSS:") v[++n] = $(i + 1) }
    END { printf "ratio %.2f (%.1f MiB / %.1f MiB)\n", v[1] / v[2], v[1] / 1024, v[2] / 1024 }'
