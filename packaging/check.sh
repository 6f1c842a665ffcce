#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a temporary root and checks what it holds:
# every file in place under one application id, the desktop entry and the AppStream
# metadata valid, the manual page free of warnings, the changelog at the package's version,
# dependencies computed from the binary; then lintian, which fails it on any error or
# warning.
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
grep -qF "<project_license>MIT</project_license>" "${metainfo[0]}" || fail "the metadata names no MIT licence"
expected=(
    usr/bin/ripplewalk
    usr/share/applications/$id.desktop
    usr/share/icons/hicolor/scalable/apps/$id.svg
    usr/share/man/man1/ripplewalk.1.gz
    usr/share/doc/ripplewalk/copyright
    usr/share/doc/ripplewalk/changelog.gz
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
# The example fields are there, and each the desktop entry's actions open among them.
examples=("$root"/usr/share/ripplewalk/examples/*.field)
[ ${#examples[@]} -ge 7 ] && [ -f "${examples[0]}" ] || fail "the example fields are missing"
actions=$(sed -n 's|^Exec=ripplewalk "\(/.*\)"$|\1|p' "$root/usr/share/applications/$id.desktop")
[ -n "$actions" ] || fail "the desktop entry has no action that opens an example"
for f in $actions; do
    case "$f" in
        /usr/share/ripplewalk/examples/*) [ -f "$root$f" ] || fail "a desktop action opens $f, which is not in the package" ;;
        *) fail "a desktop action opens $f, outside the package's examples" ;;
    esac
done
appstreamcli validate --no-net "${metainfo[0]}"

# The manual page as lintian and man read it: any message of the formatter is a fault.
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
    man --warnings -E UTF-8 -l -Tutf8 -Z "$root/usr/share/man/man1/ripplewalk.1.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual page renders with warnings: $warnings"

version=$(dpkg-deb -f "$deb" Version)
logged=$(zcat "$root/usr/share/doc/ripplewalk/changelog.gz" | dpkg-parsechangelog -l - -S Version)
[ "$logged" = "$version" ] || fail "the changelog's last entry is $logged, the package is $version"

depends=$(dpkg-deb -f "$deb" Depends)
case "$depends" in
    *libqt6widgets6*) ;;
    *) fail "the package's dependencies were not computed from the binary: '$depends'" ;;
esac
# --export writes SVG through Qt's SVG library.
case "$depends" in
    *libqt6svg6*) ;;
    *) fail "the package does not depend on Qt's SVG library: '$depends'" ;;
esac
# --animate encodes GIF with giflib and H.264 video in MP4 with FFmpeg's libraries.
for library in libgif7 libavcodec libavformat libavutil libswscale; do
    case "$depends" in
        *"$library"*) ;;
        *) fail "the package does not depend on $library: '$depends'" ;;
    esac
done
# The packaged program finds its video module where the package puts it.
QT_QPA_PLATFORM=offscreen "$root/usr/bin/ripplewalk" --animate "$root/check.mp4" --to 1 \
    "$root/usr/share/ripplewalk/examples/maze.field" ||
    fail "the packaged program writes no video"
rm -f "$root/check.mp4"
grep -q "giflib" "$root/usr/share/doc/ripplewalk/copyright" &&
    grep -q "FFmpeg" "$root/usr/share/doc/ripplewalk/copyright" ||
    fail "the copyright file does not name the licences of giflib and FFmpeg"
# Qt's own dialogs in the program's language.
case "$depends" in
    *qt6-translations-l10n*) ;;
    *) fail "the package does not depend on Qt's translations: '$depends'" ;;
esac
recommends=$(dpkg-deb -f "$deb" Recommends)
[ "$recommends" = "qt6-wayland, fonts-wqy-microhei | fonts-noto-cjk" ] ||
    fail "the package recommends '$recommends', not qt6-wayland and a Chinese face"
# The desktop entry and the metadata name and describe the program in each language it speaks.
for language in de es fr ru zh_CN; do
    for key in Name GenericName Comment; do
        grep -q "^$key\[$language\]=" "$root/usr/share/applications/$id.desktop" ||
            fail "the desktop entry has no $key[$language]"
    done
    grep -q "<summary xml:lang=\"$language\">" "${metainfo[0]}" ||
        fail "the metadata has no summary in $language"
done
# Informational tags are shown and pass.
lintian --display-info --fail-on error,warning "$deb"
echo "package ok: $deb"
echo "depends: $depends"
