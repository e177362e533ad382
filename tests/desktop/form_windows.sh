#!/usr/bin/env bash
# The Form lesson's methods whose effect only a window manager shows.
# usage: form_windows.sh move|stacking|hide|close
source "$(dirname "$0")/learner.sh"

# Clicks in pixels of the window, wherever it stands now.
click_pixel() {
    eventually settled
    local left top
    read -r left top _ <<<"$geometry"
    xdotool mousemove $((left + $1)) $((top + $2)) click 1
}

# For the default screen of 1280 by 1024.
choose_method() { click_pixel $((60 + 90 * ($1 > 11))) $((142 + 20 * (($1 - 1) % 11))); }
choose_usage() { click_pixel 470 $((122 + 20 * $1)); }
click_background() { click_pixel 15 60; }
click_button() { window=$second click_pixel 170 $((45 * $1 - 17)); }

# outer_is WINDOW "LEFT TOP WIDTH HEIGHT": in pixels, the frame included.
outer_is() {
    local x y width height left right top bottom
    read -r x y width height <<<"$(xwininfo -id "$1" | awk '/Absolute|Width:|Height:/ { printf "%s ", $NF }')"
    IFS=', ' read -r left right top bottom <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | cut -d= -f2)"
    [ "$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))" = "$2" ]
}

in_front() { [ $(($(xprop -root _NET_CLIENT_LIST_STACKING | awk '{ print $NF }'))) = "$1" ]; }
shown() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
gone() { ! shown "$1"; }

# open_second METHOD: chooses a method that opens Form2, and sets $second.
open_second() {
    choose_method "$1"
    eventually find_window Form2
    second=$window window=$first
    eventually has_focus "$second"
}

move() {
    choose_method 5
    click_background
    eventually outer_is "$first" "20 7 667 533"
    click_pixel 300 140 # the third usage, in the tightened layout
    click_background
    eventually outer_is "$first" "33 20 667 533"
    click_pixel 300 160
    # The press alone takes the title bar off the screen; it ends far from the window.
    xdotool mousemove 500 400 mousedown 1 mousemove 1200 1000 mouseup 1
    eventually outer_is "$first" "67 27 667 550"
    click_pixel 30 503 # 終了
    eventually lesson_ended
}

stacking() {
    open_second 16
    eventually outer_is "$second" "453 200 345 233"
    click_button 1 # Form1.Show
    eventually has_focus "$first"
    eventually in_front "$first"
    click_background # Form2.SetFocus
    eventually has_focus "$second"
    eventually in_front "$second"
    click_button 4 # Form2.ZOrder 1
    eventually in_front "$first"

    choose_usage 1
    eventually has_focus "$first"
    open_second 21
    click_button 1
    eventually has_focus "$first"
    choose_usage 2
    click_background # ZOrder 1
    eventually in_front "$second"
    exit_lesson
}

hide() {
    open_second 16
    choose_method 3
    click_background
    eventually gone "$first"
    eventually has_focus "$second"
    xdotool key alt+F4 # the last window in sight
    eventually gone "$second"
    eventually shown "$first"
    eventually outer_is "$first" "32 51 1216 922"
    exit_lesson
}

close() {
    open_second 16
    click_button 1
    eventually has_focus "$first"
    xdotool key alt+F4
    eventually lesson_ended
    wait "$lesson"
}

start_lesson formlesson Form
first=$window
eventually outer_is "$first" "32 51 1216 922"
"$1"
