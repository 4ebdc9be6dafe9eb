# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the scripts for their --help: a script's usage text is the
# comment at its head, from the line after the SPDX line to the first line
# that is not a comment, so what the script says it does is what --help shows.

# Prints the usage text of the script at $1, without the comment markers.
print_usage() {
  awk 'FNR > 2 && !/^#/ { exit } FNR > 2 { sub(/^# ?/, ""); print }' "$1"
}

# Tells what is wrong with the command line ($2) and the usage of the script
# at $1 on stderr, and ends with exit status 2.
usage_error() {
  printf '%s: %s\n\n' "$(basename "$1")" "$2" >&2
  print_usage "$1" >&2
  exit 2
}

# For a script at $1 that takes no arguments: answers -h and --help, refuses
# anything else; call with the script's arguments after $1.
no_arguments() {
  local script="$1"
  shift
  [ $# -eq 0 ] && return 0
  case "$1" in
    -h|--help) print_usage "$script"; exit 0 ;;
    *) usage_error "$script" "unknown option: $1" ;;
  esac
}

# For a script at $1 that takes --build DIR and --out DIR, by default $2 and
# $3: sets build and out from the arguments that follow, answers -h and
# --help, refuses anything else.
build_and_out_options() {
  local script="$1"
  build="$2"
  out="$3"
  shift 3
  while [ $# -gt 0 ]; do
    case "$1" in
      --build) build="$2"; shift 2 ;;
      --out) out="$2"; shift 2 ;;
      -h|--help) print_usage "$script"; exit 0 ;;
      *) usage_error "$script" "unknown option: $1" ;;
    esac
  done
}
