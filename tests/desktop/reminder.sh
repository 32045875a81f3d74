#!/usr/bin/env bash
# Shows that reminders reach a real notification daemon, on a message bus and a display of their own.
source "$(dirname "$0")/common.sh"

pending=$documents/reminders.json
start_display
dbus-daemon --session --nofork --address="unix:path=$work/session" &>"$work/daemon.log" &
await "the bus" test -S "$work/session"
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/session

remind() { "$build/duplavo" --remind 2>"$work/remind.log"; }
shown() { grep -qF "body: '$1'" "$work/dunst.log"; }
forgotten() { ! grep -qF "$1" "$pending"; }

# reminder SECONDS_FROM_NOW TEXT
reminder() {
    printf '{"utc": %d, "text": "%s", "badge": 0, "sound": "sounds/notificacao.mp3"}' $(($(date +%s) + $1)) "$2"
}

mkdir -p "$documents"
echo "[$(reminder -60 'Já treinou?'), $(reminder -9000 stale), $(reminder 9000 ahead)]" >"$pending"

stdbuf -oL dunst -print &>"$work/dunst.log" &
dunst=$!
await dunst dbus-send --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.GetNameOwner string:org.freedesktop.Notifications
dbus-monitor member=Notify &>"$work/bus.log" &
await dbus-monitor test -s "$work/bus.log"

echo "Without a bus, --remind fails, says why and keeps the reminders"
if DBUS_SESSION_BUS_ADDRESS=autolaunch: remind; then fail "it reported success"; fi
grep -qF "$work/bus" "$work/remind.log" || fail "it did not name the bus that it looked for"
if forgotten stale; then fail "it forgot them"; fi

echo "--remind shows the latest that is due, once, with its sound and without a display"
DISPLAY='' remind || fail "it failed"
await "the reminder" shown 'Já treinou?'
await "its sound" grep -q '"/.*/sounds/notificacao.mp3"' "$work/bus.log"
forgotten stale || fail "it kept one that was due"
if forgotten ahead; then fail "it forgot one that is ahead"; fi
remind || fail "it failed with nothing due"

echo "The running game shows the reminder of 12:00"
# A time zone in which it is twenty seconds to noon.
ahead=$(((12 * 3600 - 20 - $(date +%s) % 86400 + 86400) % 86400))
TZ=TEST-$(date -u -d "@$ahead" +%T) "$build/duplavo" --locale en_US &>"$work/game.log" &
await "the reminder" shown 'How about continuing to train your memory?'
[[ $(grep -c '^\s*body:' "$work/dunst.log") == 2 ]] || fail "more was shown than was due"

echo "--remind gives up on a daemon that hangs, and keeps the reminder"
echo "[$(reminder -60 unheard)]" >"$pending"
kill -STOP "$dunst"
if remind; then fail "it reported success"; fi
if forgotten unheard; then fail "it forgot the reminder"; fi
