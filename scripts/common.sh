# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by run.sh and test.sh: installs what is missing from Debian's packages.

# What building the program needs; help2man makes the manual pages and
# rsvg-convert (librsvg2-bin) the icon's PNG sizes.
KORVANEX_BUILD_PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-serialport-dev libqcustomplot-dev libxlsxwriter-dev zlib1g-dev
  help2man librsvg2-bin
  # Publishing readings to an MQTT broker.
  libmosquitto-dev
)

# What the program needs when it runs (the Debian package depends on the same):
# its libraries, the Qt platform plugins that put its windows on the screen,
# xdg-open for HELP > ONLINE MANUAL and a font for its texts; the Wayland
# platform plugin (qt6-wayland, which the package recommends) for Wayland
# sessions; xvfb-run (xvfb, xauth) gives ./run.sh a display where there is none.
KORVANEX_RUN_PACKAGES=(
  libc6 libstdc++6 libgcc-s1
  libqt6core6 libqt6gui6 libopengl0 libglx0 libqt6widgets6 libqt6serialport6 libqt6printsupport6 libqt6dbus6
  libqcustomplot2.1-qt6 libxlsxwriter4 zlib1g qt6-qpa-plugins
  xdg-utils fonts-dejavu-core qt6-wayland
  xvfb xauth
  # The MQTT client library that publishes the readings.
  libmosquitto1
)

# Programs the commands start, as groups of alternatives (the Debian package
# recommends the same): a text viewer for the VIEW and LOAD commands, in the
# order the program looks for them; a system-information program for the about
# box; a web browser for the manual. One of each group is enough; the first is
# installed when none is.
KORVANEX_RUN_CHOICES=(
  "mousepad gedit gnome-text-editor kate xed pluma featherpad leafpad"
  "hardinfo gnome-system-monitor plasma-systemmonitor mate-system-monitor xfce4-taskmanager lxtask"
  "netsurf-gtk firefox-esr chromium"
)

# What the tests and the fuzzing need besides the build: the package check
# runs lintian and AppStream's validator (appstream); the accessibility tests
# need a session bus, the AT-SPI bus and registry, and xvfb.
KORVANEX_TEST_PACKAGES=(
  libfreexl-dev libgtest-dev libbenchmark-dev
  python3 python3-openpyxl python3-xlrd
  clang libclang-rt-14-dev clang-format
  desktop-file-utils lintian appstream weston
  # The accessibility tests and the alarm notices' tests: a private session
  # bus and the AT-SPI bus; the journal's: named time zones.
  dbus dbus-daemon at-spi2-core tzdata
  # The publishing tests start a real broker, with certificates made on the spot.
  mosquitto mosquitto-clients openssl
  # The frames' and focus tests read what a real window manager allows on
  # each window and which one it made active (xprop, from x11-utils), and
  # type at it as a user does (xdotool).
  openbox x11-utils xdotool
)

# What the measuring and screenshot scripts (scripts/measure-*.sh,
# scripts/manual-screenshots.sh, scripts/wayland-screenshots.sh,
# scripts/frame-screenshots.sh) need besides the build; the outputs' figures
# start the program on a private session bus (dbus-run-session) and publish to
# a broker of their own (mosquitto, counted by mosquitto_sub); the frames'
# pictures read the window manager's view of each window with xprop (x11-utils).
KORVANEX_MEASURE_PACKAGES=(xvfb xdotool valgrind linux-perf openbox imagemagick optipng weston dbus-daemon mosquitto mosquitto-clients x11-utils)

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# Installs the packages of the arguments that are not installed yet, with
# apt-get as root and through sudo otherwise.
ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    installed "$pkg" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "These packages are missing and sudo is not available: ${missing[*]}" >&2
      return 1
    fi
    sudo=(sudo)
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Installs what the program needs at run time, and the first program of each
# group of alternatives of which none is installed.
ensure_run_packages() {
  ensure_packages "${KORVANEX_RUN_PACKAGES[@]}"
  local group pkg
  for group in "${KORVANEX_RUN_CHOICES[@]}"; do
    for pkg in $group; do
      installed "$pkg" && continue 2
    done
    ensure_packages "${group%% *}"
  done
}

build_jobs() {
  local n
  n=$(nproc 2>/dev/null || echo 2)
  echo "$n"
}
