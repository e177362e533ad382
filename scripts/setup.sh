# Shared by the two commands: installs what a fresh Debian 12 machine lacks and builds.
# Sourced, not run: it only defines names.
set -euo pipefail

PROJECT_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev libfontconfig-dev libxcb1-dev fonts-ipafont-gothic
                qt6-translations-l10n googletest libgtest-dev)
TEST_PACKAGES=(clang-format dbus-bin xvfb openbox xdotool x11-utils)

lesson_names() { sed -n 's/^add_lesson(\([a-z]*\).*/\1/p' "$PROJECT_ROOT"/lessons/*/CMakeLists.txt | sort; }

# install_packages PACKAGE...
install_packages() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    echo "installing: ${missing[*]}"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# configure DIR [cmake options...]
configure() {
    local dir=$1; shift
    cmake -S "$PROJECT_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
}
