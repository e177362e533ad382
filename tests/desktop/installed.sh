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
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    # In a root folder that only root may enter (a bare chroot), no other user can run anything.
    if ! "${as_user[@]}" /bin/true 2>/dev/null; then
        echo "note: no other user can run programs here; the installed suite is used as root" >&2
        as_user=()
    fi
fi
ASAN_OPTIONS=detect_leaks=0 LSAN_OPTIONS= "${as_user[@]}" ./on-desktop ./use_installed.sh "$stage/root"
