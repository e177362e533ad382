# What a learner does with a built lesson, with the real pointer. Sourced by the desktop tests.
set -euo pipefail

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# eventually COMMAND...: repeats the command until it succeeds, for up to 30 seconds.
eventually() {
    local deadline=$((SECONDS + 30))
    until "$@"; do
        [ $SECONDS -lt $deadline ] || fail "still not true: $*"
        sleep 0.05
    done
}

# find_window TITLE: sets $window to the visible window of that title.
find_window() { window=$(xdotool search --onlyvisible --limit 1 --name "^$1\$"); }

has_focus() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# Sets $geometry to the client area's "left top width height" in screen pixels; fails while it
# is still changing, as it does until the window manager has framed the window.
settled() {
    local before=${geometry:-}
    geometry=$(xwininfo -id "$window" | awk '/Absolute|Width:|Height:/ { printf "%s ", $NF }')
    sleep 0.1
    [ "$geometry" = "$before" ]
}

# start_lesson PROGRAM CONTROL: sets $lesson (the process), $window and $geometry.
start_lesson() {
    "$1" &
    lesson=$!
    eventually find_window "$2のメソッド のトワリス"
    eventually has_focus "$window"
    eventually settled
}

# point_at X Y and click_at X Y [BUTTON]: in the lesson window's 655 by 510 units.
point_at() {
    local left top width height
    read -r left top width height <<<"$geometry"
    xdotool mousemove $((left + $1 * width / 655)) $((top + $2 * height / 510))
}

click_at() {
    point_at "$1" "$2"
    xdotool click "${3:-1}"
}

lesson_ended() { ! kill -0 "$lesson" 2>/dev/null; }

# Clicks "終了"; the program must end, and with status 0.
exit_lesson() {
    eventually settled
    click_at 27 496
    eventually lesson_ended
    wait "$lesson" || fail "the lesson ended with status $?"
}
