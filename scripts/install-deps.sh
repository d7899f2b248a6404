#!/usr/bin/env bash
# Installs what building, running and testing Pelmo needs on Debian 12.
set -euo pipefail
packages=(
    build-essential cmake ninja-build ccache pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-wayland libx11-dev libfontconfig-dev xdg-utils
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xdotool imagemagick trayer openbox x11-utils fonts-dejavu-core
    at-spi2-core python3-pyatspi gir1.2-atspi-2.0
    clang-format clang-tidy clang libclang-rt-14-dev lld
    desktop-file-utils appstream file dpkg-dev dbus-daemon xdg-utils lintian weston man-db
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    xfwm4 mutter icewm qt6ct x11-xserver-utils
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
