# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by run.sh and test.sh: installs what is missing from Debian's packages.

# Everything the build, the program, the tests and the fuzzing need.
KORVANEX_PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-serialport-dev libqt6serialport6
  libqcustomplot-dev libqcustomplot2.1-qt6
  libxlsxwriter-dev libfreexl-dev
  libgtest-dev libbenchmark-dev
  python3 python3-openpyxl python3-xlrd zlib1g-dev
  clang libclang-rt-14-dev clang-format
  xvfb xauth
)

# What the measuring scripts (scripts/measure-*.sh) need besides the build.
KORVANEX_MEASURE_PACKAGES=(xvfb xdotool valgrind linux-perf)

# Installs the packages of the arguments that are not installed yet, with
# apt-get as root and through sudo otherwise.
ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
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

build_jobs() {
  local n
  n=$(nproc 2>/dev/null || echo 2)
  echo "$n"
}
