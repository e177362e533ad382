#!/usr/bin/env bash
# The Label lesson starts the worksheet and links to it. A poke brings the worksheet to the front and
# leaves the focus with the lesson; an outside client reads and writes the same cells.
source "$(dirname "$0")/learner.sh"

ask_worksheet() {
    dbus-send --peer="unix:path=$XDG_RUNTIME_DIR/methodlessons-excel-${DISPLAY#:}" --print-reply=literal \
        /partner "velmarin.Partner.$1" "${@:2}"
}
cell_holds() { [[ "$(ask_worksheet Request "string:$1")" == *"$2" ]]; }
on_top() { [[ "$(xprop -root _NET_CLIENT_LIST_STACKING)" == *"$(printf '0x%x' "$1")" ]]; }

start_lesson labellesson Label
lesson_window=$window
click_at 430 455
eventually find_window labellesson
eventually has_focus "$window"
xdotool key Return
eventually find_window "Sheet1 - ワークシート"
sheet_window=$window
eventually has_focus "$sheet_window"

xdotool windowactivate "$lesson_window"
eventually on_top "$lesson_window"
read -r left top width height <<<"$geometry"
# LinkPoke, the third option: 1000 twips down its frame.
xdotool mousemove $((left + 80 * width / 655)) $((top + 50 * height / 510 + 75)) click 1
click_at 410 290
eventually cell_holds R1C1 Label10
eventually on_top "$sheet_window"
has_focus "$lesson_window" || fail "the worksheet took the focus"

ask_worksheet Poke string:R2C5 string:外から
cell_holds R2C5 外から || fail "the outside client's text did not come back"
