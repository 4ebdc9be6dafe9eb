#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installation checks, run by CTest:
#   InstallTest.sh install  <cmake> <build dir> <source dir>
#   InstallTest.sh launcher <cmake> <build dir> <source dir>
#   InstallTest.sh package  <cpack> <build dir> <source dir>
set -eu

mode="$1"
tool="$2"
build="$3"
source="$4"

work=$(mktemp -d "${TMPDIR:-/tmp}/korvanex-install.XXXXXX")
trap 'rm -rf "$work"' EXIT

. "$(dirname "$0")/checks.sh"

expect_executable() {
  if [ -f "$1" ] && [ -x "$1" ]; then pass "$1 is an executable file"; else fail "$1 missing or not executable"; fi
}
expect_same() {
  if [ -f "$1" ] && cmp -s "$1" "$2"; then pass "$1 matches $2"; else fail "$1 missing or differs from $2"; fi
}
expect_line() {
  if [ -f "$1" ] && grep -qx "$2" "$1"; then pass "$1 has the line $2"; else fail "$1 lacks the line $2"; fi
}

# Installs the build tree under $work/root with prefix /usr.
install_tree() {
  DESTDIR="$work/root" "$tool" --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; fail "cmake --install failed"; exit 1; }
  root="$work/root/usr"
}

check_installed_files() {
  expect_executable "$root/bin/korvanex"
  expect_executable "$root/bin/ir-simulator"
  expect_executable "$root/bin/korvanex-launch"
  expect_same "$root/share/korvanex/Settings.dat" "$source/dist/Settings.dat"
  expect_same "$root/share/doc/korvanex/html/Index.html" "$source/dist/Web Manual/Index.html"
  expect_same "$root/share/applications/korvanex.desktop" "$source/dist/korvanex.desktop"
  expect_same "$root/share/icons/hicolor/scalable/apps/korvanex.svg" "$source/dist/korvanex.svg"
  # The user's README, not the developers' one.
  expect_same "$root/share/doc/korvanex/README" "$source/dist/README"
  if [ -e "$root/share/doc/korvanex/README.md" ]; then fail "the developers' README.md is installed"; else pass "no developers' README.md"; fi

  desktop="$root/share/applications/korvanex.desktop"
  expect_line "$desktop" 'Exec=korvanex-launch'
  expect_line "$desktop" 'Icon=korvanex'
  expect_line "$desktop" 'Type=Application'
  # desktop-file-utils is a test package: without it the entry would go unchecked.
  if ! command -v desktop-file-validate >/dev/null 2>&1; then
    fail "desktop-file-validate is not installed (desktop-file-utils)"
  elif desktop-file-validate "$desktop"; then
    pass "desktop entry validates"
  else
    fail "desktop entry does not validate"
  fi

  # The shipped settings: 23 lines, each ended by CR LF.
  settings="$root/share/korvanex/Settings.dat"
  lines=$(wc -l <"$settings")
  crlf=$(grep -c "$(printf '\r')\$" "$settings" || true)
  if [ "$lines" -eq 23 ] && [ "$crlf" -eq 23 ]; then pass "Settings.dat has 23 CR LF lines"; else fail "Settings.dat has $lines lines, $crlf with CR LF"; fi

  # The manual stands alone: nothing fetched from elsewhere, and every picture
  # it shows is installed beside it.
  manual="$root/share/doc/korvanex/html/Index.html"
  if grep -Eiq '(src|href)="(https?:)?//' "$manual" || grep -Eiq '<(script|link|iframe)[ >]' "$manual"; then
    fail "the manual refers to external resources"
  else
    pass "the manual needs no external resources"
  fi
  for file in "$source/dist/Web Manual"/*; do
    expect_same "$root/share/doc/korvanex/html/$(basename "$file")" "$file"
  done
  for picture in $(grep -o '<img [^>]*src="[^"]*"' "$manual" | sed 's/.*src="\([^"]*\)"/\1/'); do
    if [ -f "$root/share/doc/korvanex/html/$picture" ]; then pass "the manual's $picture is installed"; else fail "the manual's $picture is missing"; fi
  done
  if grep -o '<img [^>]*>' "$manual" | grep -vq 'alt="[^"][^"]*"'; then
    fail "a picture of the manual has no alt text"
  else
    pass "every picture of the manual has an alt text"
  fi
}

# Replaces the installed program with a stand-in that records where and how
# it was started, so the launcher can run without a display.
install_recording_program() {
  cat >"$root/bin/korvanex" <<EOF
#!/bin/sh
pwd >"$work/started-in"
printf '%s\n' "\$#" >"$work/argument-count"
EOF
  chmod +x "$root/bin/korvanex"
}

# Runs the installed launcher with a clean environment and the given HOME
# and XDG_DATA_HOME (an empty value leaves it unset).
run_launcher() {
  home="$1"
  data_home="$2"
  shift 2
  rm -f "$work/started-in" "$work/argument-count"
  if [ -n "$data_home" ]; then
    env -i PATH="/usr/bin:/bin" HOME="$home" XDG_DATA_HOME="$data_home" "$root/bin/korvanex-launch" "$@"
  else
    env -i PATH="/usr/bin:/bin" HOME="$home" "$root/bin/korvanex-launch" "$@"
  fi
}

check_launcher() {
  install_recording_program
  home="$work/home"
  mkdir -p "$home"
  folder="$home/.local/share/korvanex"

  # First use: the folder is made and filled, and the program runs in it with no arguments.
  run_launcher "$home" "" || fail "launcher failed on first use"
  expect_same "$folder/Settings.dat" "$source/dist/Settings.dat"
  for file in "$source/dist/Web Manual"/*; do
    expect_same "$folder/Web Manual/$(basename "$file")" "$file"
  done
  if [ -f "$work/started-in" ] && [ "$(cat "$work/started-in")" = "$folder" ]; then
    pass "program started in $folder"
  else
    fail "program not started in $folder"
  fi
  if [ -f "$work/argument-count" ] && [ "$(cat "$work/argument-count")" = 0 ]; then
    pass "program started without arguments"
  else
    fail "program got arguments"
  fi
  if [ -w "$folder/Settings.dat" ]; then pass "Settings.dat is writable"; else fail "Settings.dat is read-only"; fi

  # Later uses keep the user's settings and bring back a deleted manual.
  printf 'MY OWN\r\n' >"$folder/Settings.dat"
  rm -rf "$folder/Web Manual"
  run_launcher "$home" "" || fail "launcher failed on second use"
  if [ "$(cat "$folder/Settings.dat")" = "$(printf 'MY OWN\r')" ]; then
    pass "the user's Settings.dat is kept"
  else
    fail "the user's Settings.dat was replaced"
  fi
  expect_same "$folder/Web Manual/Index.html" "$source/dist/Web Manual/Index.html"

  # An outdated manual is refreshed.
  printf 'old manual\n' >"$folder/Web Manual/Index.html"
  run_launcher "$home" "" || fail "launcher failed with an old manual"
  expect_same "$folder/Web Manual/Index.html" "$source/dist/Web Manual/Index.html"

  # XDG_DATA_HOME is honoured when absolute, ignored when relative.
  run_launcher "$home" "$work/xdg" || fail "launcher failed with XDG_DATA_HOME"
  expect_same "$work/xdg/korvanex/Settings.dat" "$source/dist/Settings.dat"
  if [ "$(cat "$work/started-in")" = "$work/xdg/korvanex" ]; then pass "XDG_DATA_HOME used"; else fail "XDG_DATA_HOME not used"; fi
  run_launcher "$home" "relative/place" || fail "launcher failed with a relative XDG_DATA_HOME"
  if [ "$(cat "$work/started-in")" = "$folder" ]; then pass "relative XDG_DATA_HOME ignored"; else fail "relative XDG_DATA_HOME used"; fi

  # --folder prepares and prints the folder without starting the program.
  other="$work/other-home"
  mkdir -p "$other"
  printed=$(run_launcher "$other" "" --folder) || fail "launcher --folder failed"
  if [ "$printed" = "$other/.local/share/korvanex" ] && [ ! -e "$work/started-in" ]; then
    pass "--folder prints the folder and starts nothing"
  else
    fail "--folder printed '$printed' or started the program"
  fi
  expect_same "$other/.local/share/korvanex/Settings.dat" "$source/dist/Settings.dat"

  # An unknown option is refused before anything is touched.
  status=0
  run_launcher "$work/nobody" "" --bogus 2>/dev/null || status=$?
  if [ "$status" -eq 2 ] && [ ! -e "$work/nobody" ]; then pass "unknown option refused"; else fail "unknown option gave status $status"; fi

  # A folder that cannot be created stops the launcher with an error.
  blocked="$work/blocked-home"
  mkdir -p "$blocked/.local"
  printf 'a file\n' >"$blocked/.local/share"
  status=0
  run_launcher "$blocked" "" 2>/dev/null || status=$?
  if [ "$status" -ne 0 ] && [ ! -e "$work/started-in" ]; then pass "uncreatable folder reported"; else fail "uncreatable folder not reported"; fi
}

check_package() {
  mkdir -p "$work/package"
  (cd "$work/package" && "$tool" -G DEB --config "$build/CPackConfig.cmake" -B "$work/package") \
    >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; fail "cpack failed"; exit 1; }
  deb=$(ls "$work/package"/korvanex_*.deb 2>/dev/null | head -n 1)
  if [ -z "$deb" ]; then fail "no .deb made"; return; fi
  pass "made $(basename "$deb")"
  dpkg-deb -c "$deb" >"$work/contents"
  for path in ./usr/bin/korvanex ./usr/bin/ir-simulator ./usr/bin/korvanex-launch \
      ./usr/share/korvanex/Settings.dat ./usr/share/doc/korvanex/html/Index.html \
      ./usr/share/applications/korvanex.desktop ./usr/share/icons/hicolor/scalable/apps/korvanex.svg \
      ./usr/share/doc/korvanex/README; do
    if grep -qF " $path" "$work/contents"; then pass "package holds $path"; else fail "package lacks $path"; fi
  done
  depends=$(dpkg-deb -f "$deb" Depends)
  # The package names of the field, one a line, without versions; each of a
  # group of alternatives on a line of its own.
  depends_names=$(printf '%s\n' "$depends" | tr ',|' '\n\n' | sed 's/(.*//; s/:.*//; s/ //g; /^$/d')
  for dep in libqt6widgets6 libqt6serialport6 libqt6printsupport6 libqcustomplot2.1-qt6 libxlsxwriter4 qt6-qpa-plugins xdg-utils; do
    # Whole names: a longer name that contains the one expected is another package.
    if printf '%s\n' "$depends_names" | grep -qxF "$dep"; then
      pass "package depends on $dep"
    else
      fail "package does not depend on $dep"
    fi
  done
  # Every library the two programs link directly comes from a package the package depends on.
  if command -v dpkg-query >/dev/null 2>&1 && command -v ldd >/dev/null 2>&1 && command -v objdump >/dev/null 2>&1; then
    for binary in "$build/src/app/korvanex" "$build/tools/simulator/ir-simulator"; do
      for needed in $(objdump -p "$binary" | awk '$1 == "NEEDED" { print $2 }'); do
        library=$(ldd "$binary" | awk -v name="$needed" '$1 == name && $2 == "=>" { print $3 }')
        [ -n "$library" ] || { fail "$needed of $(basename "$binary") is not found"; continue; }
        case "$library" in *libasan*|*libubsan*) continue ;; esac
        real=$(readlink -f "$library")
        owner=$(dpkg-query -S "$real" 2>/dev/null | head -n 1 | cut -d: -f1)
        [ -n "$owner" ] || owner=$(dpkg-query -S "$library" 2>/dev/null | head -n 1 | cut -d: -f1)
        if [ -z "$owner" ]; then
          fail "no package owns $library"
        elif printf '%s\n' "$depends_names" | grep -qxF "$owner"; then
          pass "$(basename "$library") comes with $owner"
        else
          fail "$(basename "$library") comes with $owner, which the package does not depend on"
        fi
      done
    done
  fi

  # Every named dependency exists in the package archive known to this machine.
  if command -v apt-cache >/dev/null 2>&1; then
    for dep in $depends_names; do
      if apt-cache show "$dep" >/dev/null 2>&1; then pass "$dep is a known package"; else fail "$dep is not a known package"; fi
    done
  fi
}

# What makes the package a clean Debian one, beyond its contents above: the
# documents Debian asks for, one version throughout, lintian and AppStream.
check_package_documents() {
  [ -n "${deb:-}" ] || return 0
  for path in ./usr/share/doc/korvanex/copyright ./usr/share/doc/korvanex/changelog.gz \
      ./usr/share/doc-base/korvanex.korvanex-manual \
      ./usr/share/metainfo/invalid.korvanex.korvanex.metainfo.xml; do
    if grep -qF " $path" "$work/contents"; then pass "package holds $path"; else fail "package lacks $path"; fi
  done
  if grep -q ' \./usr/share/korvanex/Web Manual' "$work/contents"; then
    fail "the manual is outside the package's doc folder"
  else
    pass "the manual is with the package's documents"
  fi
  rm -rf "$work/unpacked"
  dpkg-deb -x "$deb" "$work/unpacked"
  unpacked="$work/unpacked/usr"

  # A manual page of section 1 for each command, with what it does and its options.
  for command in korvanex korvanex-launch ir-simulator; do
    page="$unpacked/share/man/man1/$command.1.gz"
    if [ -f "$page" ] && zcat "$page" | grep -qx '\.SH DESCRIPTION' && zcat "$page" | grep -qx '\.SH OPTIONS'; then
      pass "$command has a manual page with its description and options"
    else
      fail "$command has no manual page with a DESCRIPTION and OPTIONS"
    fi
  done

  # Each PNG icon is the size its folder says (the width and height of its header).
  for size in 16 22 24 32 48 64 128 256; do
    icon="$unpacked/share/icons/hicolor/${size}x${size}/apps/korvanex.png"
    if [ -f "$icon" ]; then
      dimensions=$(od -An -tu1 -j16 -N8 "$icon" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }')
    else
      dimensions=missing
    fi
    if [ "$dimensions" = "${size}x${size}" ]; then pass "the ${size}x${size} icon"; else fail "the ${size}x${size} icon is $dimensions"; fi
  done

  # The package, the change log, the metainfo's newest release and the
  # program itself tell the same version.
  version=$(dpkg-deb -f "$deb" Version)
  logged=$(zcat "$unpacked/share/doc/korvanex/changelog.gz" | sed -n '1s/^korvanex (\([^)]*\)).*/\1/p')
  released=$(grep -o '<release version="[^"]*"' "$unpacked/share/metainfo/invalid.korvanex.korvanex.metainfo.xml" |
    head -n 1 | sed 's/.*"\(.*\)"/\1/')
  # A program that does not answer --version would start its window: it is
  # stopped, and whatever it writes stays in the scratch folder.
  told=$(cd "$work" && timeout 20 "$build/src/app/korvanex" --version 2>/dev/null || true)
  if [ "$logged" = "$version" ] && [ "$released" = "$version" ] && [ "$told" = "korvanex $version" ]; then
    pass "the package, its change log, its metainfo and the program are version $version"
  else
    fail "versions differ: package $version, change log '$logged', metainfo '$released', program '$told'"
  fi
}

# lintian finds no error and no warning, and AppStream's validator accepts the
# installed metainfo with its desktop entry. As root (as here) lintian only
# says on stderr that this is not recommended; it needs no flag for it.
check_package_lintian() {
  [ -n "${deb:-}" ] || return 0
  if ! command -v lintian >/dev/null 2>&1; then
    fail "lintian is not installed (scripts/common.sh lists it for the tests)"
  elif lintian --display-info --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1; then
    cat "$work/lintian.log"
    pass "lintian finds no error or warning"
  else
    cat "$work/lintian.log" >&2
    fail "lintian finds errors or warnings"
  fi
  # An optimised build without the sanitizers is hardened as Debian's are.
  sanitized=$(sed -n 's/^KORVANEX_SANITIZE:BOOL=//p' "$build/CMakeCache.txt")
  type=$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build/CMakeCache.txt")
  case "$sanitized:$type" in
    OFF:Release | OFF:RelWithDebInfo | OFF:MinSizeRel)
      if grep -q 'hardening-no-' "$work/lintian.log"; then
        fail "the $type build lacks hardening"
      else
        pass "the $type build is hardened"
      fi
      ;;
  esac
  if ! command -v appstreamcli >/dev/null 2>&1; then
    fail "appstreamcli is not installed (scripts/common.sh lists appstream for the tests)"
    return
  fi
  if [ ! -f "$work/unpacked/usr/share/metainfo/invalid.korvanex.korvanex.metainfo.xml" ]; then
    fail "no AppStream metainfo to validate"
    return
  fi
  status=0
  appstreamcli validate-tree --no-net "$work/unpacked" >"$work/appstream.log" 2>&1 || status=$?
  cat "$work/appstream.log"
  if [ "$status" -eq 0 ] && ! grep -Eq '^ *[EW]: ' "$work/appstream.log"; then
    pass "AppStream's validator finds no error or warning"
  else
    fail "AppStream's validator finds errors or warnings"
  fi
}

case "$mode" in
  install) install_tree; check_installed_files ;;
  launcher) install_tree; check_launcher ;;
  package) check_package; check_package_documents; check_package_lintian ;;
  *) echo "unknown mode $mode" >&2; exit 2 ;;
esac

finish
