#!/usr/bin/env bash
# What `cmake --install` gives is the game alone, and its desktop entry starts it.
source "$(dirname "$0")/common.sh"

prefix="$work/my games"
cmake --install "$build" --prefix "$prefix" >"$work/install.log"
[[ $(ls "$prefix/bin") == duplavo ]] || fail "more than the game was installed"
diff -r "$build/assets/" "$prefix/share/duplavo" || fail "the installed assets differ"

entry=$prefix/share/applications/duplavo.desktop
desktop-file-validate "$entry"
icon=$(sed -n 's/^Icon=//p' "$entry")
[[ -s $prefix/share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "the entry's icon is missing"

start_display
start_game -C / sh -c "exec $(sed -n 's/^Exec=//p' "$entry")"
await_menu
kill "$game"
await_clean_end SIGTERM
echo "The installed game runs."
