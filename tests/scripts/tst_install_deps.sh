#!/usr/bin/env bash
# scripts/install-deps decides by what is present, not by the package
# manager: on a PATH without dpkg, apt-get and sudo it passes when
# everything is there, and names what is missing (with its package) and
# fails when something is not, a font included; so it does where apt-get
# fails. Run after the needs were installed.
set -euo pipefail
script="$1/scripts/install-deps"
shadow="$(mktemp -d)"
trap 'rm -rf "$shadow"' EXIT

# Every command of the system's folders but the package manager's and sudo.
for dir in /usr/local/bin /usr/bin /bin /usr/sbin /sbin; do
  [[ -d "$dir" ]] || continue
  for f in "$dir"/*; do
    name="${f##*/}"
    case "$name" in dpkg* | apt* | sudo) continue ;; esac
    [[ -e "$shadow/$name" ]] || ln -s "$f" "$shadow/$name"
  done
done

fail() { echo "tst_install_deps: $*" >&2; exit 1; }

for set in "" --tests; do
  out="$(PATH="$shadow" "$script" $set 2>&1)" || fail "everything present, '$set' failed: $out"
  [[ -z "$out" ]] || fail "everything present, '$set' printed: $out"
done

# A font configuration of its own that knows no fonts: Liberation Sans is
# missing, though fc-list is there.
fonts="$(mktemp -d)"
trap 'rm -rf "$shadow" "$fonts"' EXIT
printf '<?xml version="1.0"?>\n<fontconfig><cachedir>%s/cache</cachedir></fontconfig>\n' "$fonts" >"$fonts/fonts.conf"
for set in "" --tests; do
  rc=0
  out="$(FONTCONFIG_FILE="$fonts/fonts.conf" PATH="$shadow" "$script" $set 2>&1)" || rc=$?
  [[ "$rc" == 1 && "$out" == *"Liberation Sans (Debian package fonts-liberation)"* && "$out" != *"xdg-utils"* ]] ||
    fail "without the font '$set' exited $rc: $out"
done

rm "$shadow/xdg-open" "$shadow/pdfinfo"
rc=0
out="$(PATH="$shadow" "$script" 2>&1)" || rc=$?
[[ "$rc" == 1 ]] || fail "without xdg-open the program's set exited $rc"
[[ "$out" == *"xdg-utils"* && "$out" != *"poppler-utils"* ]] || fail "the program's set reported: $out"
rc=0
out="$(PATH="$shadow" "$script" --tests 2>&1)" || rc=$?
[[ "$rc" == 1 && "$out" == *"xdg-utils"* && "$out" == *"poppler-utils"* ]] ||
  fail "the test set without xdg-open and pdfinfo exited $rc: $out"

# An apt-get that fails (no network, an unknown package): what is missing is
# named all the same. A sudo that runs the command, for a run that is not
# root's.
printf '#!/bin/sh\necho "E: Unable to locate package" >&2\nexit 100\n' >"$shadow/apt-get"
printf '#!/bin/sh\nexec "$@"\n' >"$shadow/sudo"
chmod +x "$shadow/apt-get" "$shadow/sudo"
rc=0
out="$(PATH="$shadow" "$script" 2>&1)" || rc=$?
[[ "$rc" == 1 && "$out" == *"xdg-open (Debian package xdg-utils)"* ]] ||
  fail "with a failing apt-get the program's set exited $rc: $out"

rc=0
PATH="$shadow" "$script" --everything >/dev/null 2>&1 || rc=$?
[[ "$rc" == 2 ]] || fail "an unknown option exited $rc"
echo "tst_install_deps: passed"
