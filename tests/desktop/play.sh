#!/usr/bin/env bash
# Plays the real window with real clicks: from launch through a level, and out by the exit button.
source "$(dirname "$0")/common.sh"

menu=$(screen_after)
world=$(places "$menu" '^Social$')
exit_button=$(places "$menu" 'btSair')
table=$(screen_after "tap $world" 'wait 30000')
back_button=$(places "$table" '^<< Back$')
mapfile -t cards < <(places "$table" '^[?]$')
((${#cards[@]} >= 2)) || fail "the driver shows no cards"

# The deal is the window's own, so the pairs are found by trying. A click that comes while cards are
# turning is lost, which shifts the pairs that follow: they are tried at random.
try_a_pair() {
    local card
    for card in $(shuf -i "0-$((${#cards[@]} - 1))" -n 2); do click "${cards[card]}"; done
    sleep 0.4
    is_stored "SELECT count(*) FROM JogadorMundos WHERE nivel = 2"
}

start_display
start_game "$build/duplavo"
await_menu
place_window

click "$world"
await "the level to start" is_stored "SELECT tempo = 2 FROM tbTempoJogo"
await "the level to be finished" try_a_pair
click "$back_button"
await "the second menu" is_stored "SELECT data > 1 FROM tbUltimoAcesso"
click "$exit_button"
await_clean_end "the exit button"

is_stored "SELECT count(*) FROM JogadorMundos WHERE nivel = 2 AND tipoMundo = 1" || fail "the progress is gone"
! grep '^Erro: ' "$work/game.log" || fail "the game met an error"
echo "The window was played through a level."
