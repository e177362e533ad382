#!/usr/bin/env bash
# Uses what an installed suite needs beside its lessons: pictures, both partners, a place to save.
# usage: use_installed.sh ROOT       (run by installed.sh, on a screen of 1280 by 1024)
source "$(dirname "$0")/learner.sh"
root=$1
bin=$(dirname "$(find "$root" -name imagelesson)")
picture=$(find "$root" -name OLEFL10.bmp)
[ -z "$(find "$(dirname "$picture")/.." -type f -executable)" ] || fail "a program stands among the data"

# choose_method X ROW: an option of the method list, X in the window's units.
choose_method() { click_at "$1" $((58 + 113 * $2 / 10)); }

# partner_runs TITLE: it has a window, and its program is the installed one.
partner_runs() {
    local window
    eventually find_window "$1"
    [[ $(readlink "/proc/$(xdotool getwindowpid "$window")/exe") == "$root"/*/libexec/* ]] || fail "$1 is not the installed one"
}

lost_focus() { ! has_focus "$window"; }

# A missing picture would show the error box in place of the lesson's window.
start_lesson "$bin/imagelesson" Image
exit_lesson

start_lesson "$bin/olelesson" OLE
choose_method 50 6 # DoVerb
click_at 490 77
partner_runs ".*ペイント.*"
eventually lost_focus
xdotool windowactivate --sync "$window"
choose_method 110 2 # SaveToFile
click_at 490 77
eventually test -s "$HOME/.local/share/velmarin/methodlessons/rumo_file12/OLEF10.ole"
exit_lesson

PATH=$bin:$PATH "$(dirname "$0")/worksheet_link.sh"
partner_runs ".*ワークシート"
