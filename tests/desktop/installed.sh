#!/usr/bin/env bash
# The suite, installed and then moved, works for an ordinary user without the build tree.
# usage: installed.sh BUILD_FOLDER
set -euo pipefail

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage/first cmake --install "$1" >/dev/null
mv "$stage/first" "$stage/root"
# The user may not be able to read the project's folder.
cp "$(dirname "$0")"/{on-desktop,learner.sh,use_installed.sh,worksheet_link.sh} "$stage"
chmod a+rx "$stage"
cd "$stage"

as_user=()
[ "$(id -u)" -ne 0 ] || as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
ASAN_OPTIONS=detect_leaks=0 LSAN_OPTIONS= "${as_user[@]}" ./on-desktop ./use_installed.sh "$stage/root"
