# What the tests of the real window share. Each is run as `TEST BUILD_DIR`, and sources this file.
# shellcheck shell=bash
set -euo pipefail

build=$(readlink -f "${1:?usage: $0 BUILD_DIR}")
work=$(mktemp -d)
patience=120 # seconds; only a test that fails waits that long

# Nothing of the user's own desktop is touched.
unset XDG_CONFIG_HOME DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER DBUS_SESSION_BUS_ADDRESS LC_ALL LC_MESSAGES
export HOME=$work XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work LANG=C.UTF-8 SDL_AUDIODRIVER=dummy
documents=$XDG_DATA_HOME/duplavo

finish() {
    local status=$? job
    {
        for job in $(jobs -p); do
            if [[ $job == "${xvfb:-}" ]]; then kill "$job"; else kill -KILL "$job"; fi || true
        done
        wait
    } 2>/dev/null
    ((status == 0)) || tail -n 20 "$work"/*.log >&2 || true
    rm -rf "$work"
}
trap finish EXIT

fail() {
    echo "$0: $*" >&2
    exit 1
}

# await WHAT COMMAND...: runs the command until it succeeds.
await() {
    local what=$1 deadline=$((SECONDS + patience))
    shift
    until "$@" &>/dev/null; do
        ((SECONDS < deadline)) || fail "waited in vain for $what"
        sleep 0.05
    done
}

# An X server of the test's own, on a number that is free.
start_display() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" &>"$work/xvfb.log" &
    xvfb=$!
    await "the display" test -s "$work/display"
    DISPLAY=:$(<"$work/display")
    export DISPLAY
}

# is_stored QUERY: the game's file answers it with 1.
is_stored() {
    [[ $(sqlite3 -readonly "$documents/Duplavo.db" "$1") == 1 ]]
}

has_window() {
    window=$(xdotool search --onlyvisible --name '^Duplavo$')
}

# start_game COMMAND...: starts it afresh in the background, and sets `game` to its process.
start_game() {
    rm -rf "$documents"
    env --default-signal "$@" &>"$work/game.log" &
    game=$!
}

# Sets `window`. The last thing that the first menu does is to note the visit.
await_menu() {
    await "the window" has_window
    await "the menu" is_stored "SELECT data > 0 FROM tbUltimoAcesso"
}

has_ended() {
    ! kill -0 "$game"
}

await_clean_end() {
    await "the game to end after $1" has_ended
    wait "$game" || fail "the game ended with status $? after $1"
}

# The driver shows where things are, in content units.
screen_after() {
    rm -rf "$work/rehearsal"
    printf '%s\n' 'wait 1500' "$@" screen | "$build/duplavo-drive" --documents "$work/rehearsal" | tail -n 1
}

places() { # SCREEN PATTERN: of the texts and pictures that match, one to a line
    jq -er --arg pattern "$2" \
        '.objects[] | select(.text // .image // "" | test($pattern)) | "\(.x | round) \(.y | round)"' <<<"$1"
}

# Makes the content one and a half times its size, between two bars.
place_window() {
    xdotool windowmove "$window" 30 20 windowsize --sync "$window" 940 960
}

pixel_of() { # PLACE
    local x y
    read -r x y <<<"$1"
    echo $((200 + x * 3 / 2)) $((y * 3 / 2))
}

point_at() { # PLACE [WHAT XDOTOOL DOES THERE...]
    # shellcheck disable=SC2046
    xdotool mousemove --window "$window" $(pixel_of "$1") "${@:2}"
}

click() {
    point_at "$1" click 1
}
