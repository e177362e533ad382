#!/usr/bin/env bash
# A built lesson opens its window and ends cleanly on a click on "終了".
# usage: start_and_exit.sh PROGRAM CONTROL
source "$(dirname "$0")/learner.sh"
start_lesson "$1" "$2"
exit_lesson
