#!/usr/bin/env bash
# The game ends cleanly when it is told to, and goes on when its surroundings are merely poor.
source "$(dirname "$0")/common.sh"

start_display

for signal in INT TERM; do
    start_game "$build/duplavo"
    await_menu
    kill -s $signal "$game"
    await_clean_end "SIG$signal in the menu"

    start_game "$build/duplavo"
    await "the documents directory" test -d "$documents"
    kill -s $signal "$game"
    await_clean_end "SIG$signal during the start"
done

# survives WHAT SCRIPT: the script starts the game, which it knows as $0.
survives() {
    start_game bash -c "$2" "$build/duplavo"
    await_menu
    kill "$game"
    await_clean_end "$1"
}

survives "a start with its streams closed" 'exec "$0" <&- >&- 2>&-'
survives "a start with nobody reading its output" 'exec > >(:); wait $!; exec "$0"'
survives "a start with nowhere to write" 'SDL_AUDIODRIVER=absent exec "$0" &>/dev/full'
survives "a start without an audio device" 'SDL_AUDIODRIVER=alsa AUDIODEV=absent exec "$0" >/dev/null'
[[ $(<"$work/game.log") == "duplavo: no audio device: playing without sound" ]] || fail "not one line on the audio"
echo "The game ended cleanly each time."
