#!/usr/bin/env bash
# Installs every Debian package that building, testing and the end-to-end tests need.
# Safe to run again: it installs only what is missing, and uses sudo only when not root.
set -euo pipefail

packages=(
    # compilers and build tools
    build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev clang-format
    # Qt, SVG and image plugins; Qt's own interface-file loader, which the tests check our
    # reader against (its CMake package needs the OpenGL widgets module)
    qt6-base-dev qt6-tools-dev qt6-tools-dev-tools libqt6opengl6-dev qt6-svg-dev libqt6svg6
    qt6-image-formats-plugins
    # translations: lupdate and lrelease (the build makes the catalogues, the lint runs
    # lupdate), the toolkit's own catalogues for its standard texts, and gettext, which merges
    # the desktop entry's and the metainfo's translations and checks them
    qt6-l10n-tools qt6-translations-l10n gettext
    # Japanese and Chinese glyphs: without them those windows show boxes, and the windows
    # test measures the boxes, not the texts (DejaVu covers Latin, Polish and Arabic)
    fonts-noto-cjk
    libgl-dev libglib2.0-dev libglib2.0-bin gsettings-desktop-schemas
    libcurl4-openssl-dev libplist-dev libplist-utils openssl fonts-dejavu-core
    # the X11 tray's selection owner, watched through XFixes
    libxcb1-dev libxcb-xfixes0-dev
    # end-to-end tests: a private X server, a tray, input and screenshots
    # the accessibility tests: at-spi2-core's bus launcher and registry, and pyatspi, the
    # assistive-technology client that reads the windows from that bus
    at-spi2-core python3-pyatspi
    xvfb xauth trayer xdotool x11-utils imagemagick dbus dbus-x11 desktop-file-utils xdg-utils xclip
    # scripts/translated-screenshots: a window manager, for the windows' frames and titles
    openbox
    # bench/: the start-up observer watches the X server's DAMAGE events
    libxcb1-dev libxcb-damage0-dev
    # bench/window-memory.sh: a headless Wayland compositor and the toolkit's Wayland platform
    sway qt6-wayland
    # a real notification server (dunst) for the failure notices
    dunst
    # systemd's autostart generator checks our login entry; tzdata for the local-time tests
    systemd tzdata
    # installed tree and package: icons rendered from SVG, the metainfo's lint test, the
    # .deb (dpkg-shlibdeps needs file) and Debian's checks of it
    librsvg2-bin appstream dpkg-dev file lintian
    # the appearance tests run each desktop's real settings machinery on a private bus:
    # GNOME's dconf, Xfce's xfconfd (xfconf-query needs libxfconf-0-3, which xfconf does not
    # pull in), Plasma's plasma-apply-colorscheme (plasma-workspace), Cinnamon's and MATE's
    # interface schemas, and the freedesktop portal with its GTK and KDE back ends
    dconf-service dconf-gsettings-backend xfconf libxfconf-0-3 plasma-workspace
    cinnamon-desktop-data mate-desktop-common
    # the global shortcut's tests: the desktops' shortcut schemas (GNOME's custom and media
    # keys, its window manager's and shell's keys; MATE's custom entries, window manager and
    # media keys) and KDE's kglobalaccel5 daemon (comes with plasma-workspace)
    gnome-settings-daemon-common mutter-common gnome-shell-common
    mate-control-center-common marco-common mate-settings-daemon-common libkf5globalaccel-bin
    xdg-desktop-portal xdg-desktop-portal-gtk xdg-desktop-portal-kde
    # platform/location asks GeoClue for the position through Qt Positioning; its geoclue2
    # plugin (in the plugins package) is the one that talks to GeoClue on the system bus
    qt6-positioning-dev libqt6positioning6-plugins
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
