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

for tool in dpkg-deb desktop-file-validate file groff zcat; do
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

# The file list: exactly the expected files (directories aside), the
# documents of docs/ among them; the files the documents link to are
# checked against their links below.
docs=./usr/share/doc/vernmark
{
  cat "$expected"
  if [ $# -gt 0 ]; then printf '%s\n' "$@"; fi
} | sort >"$work/expected"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort >"$work/all"
awk -v docs="$docs/docs/" 'index($0, docs) != 1 || /\.md$/' "$work/all" >"$work/actual"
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
for size in 16 22 24 32 48 64 128 256; do
  picture=$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon_name.png
  file -b "$picture" | grep -q "PNG image data, $size x $size" ||
    fail "Icon=$icon_name has no ${size}x${size} PNG: $(file -b "$picture")"
done
grep -q '<svg' "$root/usr/share/icons/hicolor/scalable/apps/$icon_name.svg" ||
  fail "Icon=$icon_name has no scalable picture"

# Every link of the installed README and of the documents beside it leads
# to a file of the package (a picture to a picture), at the path the link
# gives; the folder docs holds those documents and the files they link to,
# nothing else.
docroot=$root/${docs#./}
(cd "$docroot" && find . -name '*.md' -type f | sed 's|^\./||' | sort) >"$work/documents"
grep -qx README.md "$work/documents" || fail "README.md is not in the package"
readme=$docroot/README.md
: >"$work/linked"
# The targets of a document's links, or of its pictures alone, as written.
targets() {
  { grep -o "$2"'\]([^)]*)' "$1" || true; } | sed 's/.*](\(.*\))$/\1/; s/#.*//' |
    { grep -Ev '^([a-z]+:|$)' || true; }
}
resolved() { realpath -m --relative-to="$docroot" "$docroot/$(dirname "$1")/$2"; }
while read -r document; do
  while read -r target; do
    path=$(resolved "$document" "$target")
    [ -f "$docroot/$path" ] || fail "$document links $target, which is not in the package"
    echo "$path" >>"$work/linked"
  done < <(targets "$docroot/$document" '')
  while read -r target; do
    file -b "$docroot/$(resolved "$document" "$target")" | grep -q 'image data' ||
      fail "$document's picture $target is no picture"
  done < <(targets "$docroot/$document" '!\[[^]]*')
done <"$work/documents"
grep -q '^docs/.*\.png$' "$work/linked" || fail "the documents link no pictures"
{ grep '^docs/' "$work/documents" "$work/linked" -h || true; } | sort -u >"$work/doc-expected"
(cd "$docroot" && find docs -type f | sort) >"$work/doc-files"
diff -u "$work/doc-expected" "$work/doc-files" ||
  fail "the doc folder holds other files than the documents and what they link to"

# Every program has its manual page, compressed as Debian does (gzip -9n),
# that groff reads without a warning and that names every option and
# variable its --help lists. --help runs with no display and the xcb platform forced,
# so it must not open a window.
for program in "$root"/usr/bin/*; do
  name=${program##*/}
  page=$root/usr/share/man/man1/$name.1.gz
  kind=$(file -b "$page")
  grep -q 'gzip compressed data, max compression' <<<"$kind" || fail "$name.1.gz: $kind"
  if grep -q 'was "' <<<"$kind"; then fail "$name.1.gz keeps a file name: $kind"; fi
  warnings=$(zcat "$page" | LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z 2>&1)
  [ -z "$warnings" ] || fail "groff on $name.1.gz: $warnings"
  zcat "$page" | LC_ALL=C.UTF-8 groff -man -Tutf8 -P-cbou 2>/dev/null >"$work/$name.page"
  grep -q "^${name^^}(1)" "$work/$name.page" || fail "$name.1.gz is not the page $name(1)"
  help=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb HOME="$work/home" \
    "$program" --help) || fail "$name --help failed"
  for option in $(grep -oE -- '--[a-z][a-z-]*' <<<"$help" | sort -u); do
    grep -q -- "$option" "$work/$name.page" || fail "$name.1 does not name $option"
  done
  # So do the manual page and README for every variable it names.
  for variable in $(grep -oE 'VERNMARK_[A-Z_]+' <<<"$help" | sort -u); do
    grep -q -- "$variable" "$work/$name.page" || fail "$name.1 does not name $variable"
    grep -q -- "$variable" "$readme" || fail "README.md does not name $variable"
  done
done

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
