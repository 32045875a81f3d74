#!/usr/bin/env bash
# The real window under a window manager, and what the real mixer puts out.
source "$(dirname "$0")/common.sh"

menu=$(screen_after)
world=$(places "$menu" '^Social$')
training=$(places "$menu" '^How To Play$')
previous_type=$(places "$menu" btEsquerdaTipoA)
gear=$(places "$menu" btConfigA)
settings=$(screen_after "tap $gear")
music_switch=$(places "$settings" btSomA | sed -n 1p)
close_button=$(places "$settings" btFecharConfA)
back_button=$(places "$(screen_after "tap $world")" '^<< Back$')

above() { # PLACE UNITS
    echo "${1% *} $((${1#* } - $2))"
}

# The world's button is light blue, and green while it is pressed.
world_is() { # CONDITION on the colour of a pixel that is clear of the label
    local pixel
    pixel=$(pixel_of "$(above "$world" 18)" | tr ' ' +)
    [[ $(import -silent -window "$window" -crop "1x1+$pixel" -format "%[fx:r > 0.5 && $1]" info:) == 1 ]]
}
at_rest='b > g' pressed='g > b'

# The mixer writes to a file, as fast as it would play.
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/sound.raw
last_sound() { tail -c $(($1 * 44100 * 4)) "$SDL_DISKAUDIOFILE" | tr -d '\0' | wc -c; } # SECONDS
is_heard() { (($(last_sound 1) > 0)); }
is_silent_for() { (($(last_sound "$1") == 0)); }

has_started() { is_stored "SELECT tempo = 1 + $1 FROM tbTempoJogo"; } # GAMES
has_focus() { [[ $(xdotool getwindowfocus) == "$1" ]]; }
now() { date +%s%3N; }

start_display
openbox --startup "touch $work/managed" &>"$work/openbox.log" &
await "the window manager" test -e "$work/managed"
xlogo -geometry 100x100-0+0 &>"$work/other.log" &
await "another window" xdotool search --onlyvisible --name xlogo
other=$(xdotool search --onlyvisible --name xlogo)

start_game "$build/duplavo"
await_menu
place_window
await "the menu to be drawn" world_is "$at_rest"

echo "Music comes out, and stops when it is switched off"
await "the music" is_heard
click "$gear"
click "$music_switch"
await "silence" is_silent_for 3
click "$music_switch"
await "the music to come back" is_heard
click "$close_button"

echo "Losing the focus cancels the touch, and the next click counts"
await "the focus" has_focus "$window"
point_at "$world" mousedown 1
await "the button to go down" world_is "$pressed"
xdotool windowactivate "$other"
await "the touch to be cancelled" world_is "$at_rest"
xdotool mousemove --window "$other" 50 50 mouseup 1
has_started 0 || fail "the touch counted as a tap"
click "$previous_type"
await "the click to count" is_stored "SELECT olhou = 'TRUE' FROM tbNovidade"

echo "A timed level stands still while minimised, and goes on when restored"
# Three seconds to memorise, two of the level's own, and one from the bank, which the time-out then clears.
seconds=6
sqlite3 -cmd '.timeout 60000' "$documents/Duplavo.db" "UPDATE tbTempoExtra SET tempoExtra = 1"
dealt=$(now)
click "$world"
await "the level to start" has_started 1
xdotool windowminimize "$window"
await "the music to stop" is_silent_for 1
minimised=$(now)
await "as long as the level lasts" is_silent_for $((1 + seconds))
restored=$(now)
xdotool windowactivate "$window"
await "the time-out" is_stored "SELECT tempoExtra = 0 FROM tbTempoExtra"
on_show=$(($(now) - restored + minimised - dealt))
((on_show >= seconds * 1000)) || fail "the time ran out after $on_show ms on the screen"
await "the music to go on" is_heard

echo "The wheel scrolls the menu"
# A click is lost while the manager is still moving the window back to its place.
has_gone_back() { click "$back_button" && is_stored "SELECT data > 1 FROM tbUltimoAcesso"; }
await "the second menu" has_gone_back
point_at "$training" click --repeat 4 5
click "$(above "$training" 120)" # where the ranking was
await "the training to start" has_started 2

kill "$game"
await_clean_end SIGTERM
! grep '^Erro: ' "$work/game.log" || fail "the game met an error"
