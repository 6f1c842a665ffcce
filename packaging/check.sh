#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a temporary root and checks what it holds:
# every file in place under one application id, the desktop entry and the AppStream
# metadata valid, and dependencies computed from the binary.
# Usage: packaging/check.sh <build folder>
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

rm -f "$build"/ripplewalk_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/ripplewalk_*.deb)

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
fail() { echo "$*" >&2; exit 1; }

# The id is the metadata's; everything else must be installed under the same one.
metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
[ ${#metainfo[@]} -eq 1 ] && [ -f "${metainfo[0]}" ] || fail "expected one metadata file"
id=$(basename "${metainfo[0]}" .metainfo.xml)
grep -qF "<id>$id</id>" "${metainfo[0]}" || fail "the metadata's <id> is not $id"
grep -qF ">$id.desktop</launchable>" "${metainfo[0]}" || fail "the metadata launches no $id.desktop"
expected=(
    usr/bin/ripplewalk
    usr/share/applications/$id.desktop
    usr/share/icons/hicolor/scalable/apps/$id.svg
)
for size in 32 48 64 128 256; do
    expected+=(usr/share/icons/hicolor/${size}x${size}/apps/$id.png)
done
for f in "${expected[@]}"; do
    [ -f "$root/$f" ] || fail "missing from the package: $f"
done
[ -x "$root/usr/bin/ripplewalk" ] || fail "usr/bin/ripplewalk is not executable"
grep -qx "Icon=$id" "$root/usr/share/applications/$id.desktop" || fail "the desktop entry's icon is not $id"

desktop-file-validate "$root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "${metainfo[0]}"

depends=$(dpkg-deb -f "$deb" Depends)
case "$depends" in
    *libqt6widgets6*) ;;
    *) fail "the package's dependencies were not computed from the binary: '$depends'" ;;
esac
echo "package ok: $deb"
echo "depends: $depends"
