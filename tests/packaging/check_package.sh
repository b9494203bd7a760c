#!/usr/bin/env bash
# Makes the Debian package from the built tree with CPack, unpacks it into a
# temporary root with dpkg-deb and checks what a desktop gets from it: the
# files, the control fields, a valid desktop entry whose program and icon
# are there, and a program that keeps its files in the user's home.
#   check_package.sh <cpack> <build dir> <expected file list> [more files...]
set -euo pipefail
cpack=$1 build=$2 expected=$3
shift 3

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

for tool in dpkg-deb desktop-file-validate file; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/packages.sh installs it)"
done

work=$(mktemp -d)
program=""
cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack did not make the package"; }
debs=("$work"/out/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then fail "cpack made no single .deb: ${debs[*]}"; fi
deb=${debs[0]}

# The file list: exactly the expected files (directories aside).
{
  cat "$expected"
  if [ $# -gt 0 ]; then printf '%s\n' "$@"; fi
} | sort >"$work/expected"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort >"$work/actual"
diff -u "$work/expected" "$work/actual" || fail "the package holds other files than expected"

# The control fields.
for field in Package Version Maintainer Description Depends; do
  [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "the control field $field is empty"
done
[ "$(dpkg-deb -f "$deb" Package)" = vernmark ] || fail "the package is not named vernmark"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' ||
  fail "Depends lacks the Qt libraries: $(dpkg-deb -f "$deb" Depends)"

root=$work/root
dpkg-deb -x "$deb" "$root"

# The desktop entry: valid (hints allowed), its program and icon installed.
entry=$root/usr/share/applications/vernmark.desktop
report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $report"
if grep -Eiq 'error|warning' <<<"$report"; then fail "desktop-file-validate: $report"; fi
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
icon_name=$(sed -n 's/^Icon=//p' "$entry")
grep -Eq '^Categories=.*Office;.*Sports;' "$entry" || fail "the entry is not in Office and Sports"
[ -x "$root/usr/bin/$exec_name" ] || fail "Exec=$exec_name is not a program in /usr/bin"
file -b "$root/usr/bin/$exec_name" | grep -q '^ELF' || fail "/usr/bin/$exec_name is no program"
for size in 32 48 64 128 256; do
  picture=$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon_name.png
  file -b "$picture" | grep -q "PNG image data, $size x $size" ||
    fail "Icon=$icon_name has no ${size}x${size} PNG: $(file -b "$picture")"
done
grep -q '<svg' "$root/usr/share/icons/hicolor/scalable/apps/$icon_name.svg" ||
  fail "Icon=$icon_name has no scalable picture"

# The installed program keeps its files in the user's home, never beside
# itself: start it, wait for its working file, and look.
home=$work/home
mkdir -p "$home"
before=$(ls -A "$root/usr/bin")
env -u VERNMARK_HOME HOME="$home" QT_QPA_PLATFORM=offscreen "$root/usr/bin/$exec_name" \
  >"$work/program.log" 2>&1 &
program=$!
files=$home/.local/share/vernmark
for _ in $(seq 100); do
  [ -f "$files/TEMP/00000000.TMP" ] && break
  kill -0 "$program" 2>/dev/null || { cat "$work/program.log" >&2; fail "the program ended"; }
  sleep 0.1
done
[ -f "$files/TEMP/00000000.TMP" ] || fail "no working file in $files/TEMP"
[ -d "$files/DATA" ] || fail "no DATA directory in $files"
[ "$(ls -A "$root/usr/bin")" = "$before" ] || fail "the program wrote beside itself"
echo "package ${deb##*/}: $(wc -l <"$work/actual") files, desktop entry valid"
