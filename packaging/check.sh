#!/usr/bin/env bash
# Validates the desktop entry and the AppStream metadata, builds the Debian package and
# checks that unpacking it into a temporary root puts every file in place.
# Usage: packaging/check.sh <build folder>
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
id=org.ripplewalk.Ripplewalk

desktop-file-validate packaging/$id.desktop
appstreamcli validate --no-net packaging/$id.metainfo.xml

rm -f "$build"/ripplewalk_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/ripplewalk_*.deb)

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
expected=(
    usr/bin/ripplewalk
    usr/share/applications/$id.desktop
    usr/share/metainfo/$id.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/$id.svg
)
for size in 32 48 64 128 256; do
    expected+=(usr/share/icons/hicolor/${size}x${size}/apps/$id.png)
done
for f in "${expected[@]}"; do
    [ -f "$root/$f" ] || { echo "missing from the package: $f" >&2; exit 1; }
done
[ -x "$root/usr/bin/ripplewalk" ] || { echo "usr/bin/ripplewalk is not executable" >&2; exit 1; }
depends=$(dpkg-deb -f "$deb" Depends)
case "$depends" in
    *libqt6widgets6*) ;;
    *) echo "the package's dependencies were not computed from the binary: '$depends'" >&2; exit 1 ;;
esac
echo "package ok: $deb"
echo "depends: $depends"
