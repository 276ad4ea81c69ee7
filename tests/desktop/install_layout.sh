#!/usr/bin/env bash
# Installs the built tree into a scratch prefix and checks that the program, its desktop entry,
# its AppStream file, every icon, the manual page and the licence land where desktops and man
# look for them.
#
#   install_layout.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: install_layout.sh BUILD_DIR}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

missing=0
for file in bin/mittakaava \
        share/applications/io.github.mittakaava.desktop \
        share/metainfo/io.github.mittakaava.metainfo.xml \
        share/icons/hicolor/32x32/apps/mittakaava.png \
        share/icons/hicolor/48x48/apps/mittakaava.png \
        share/icons/hicolor/64x64/apps/mittakaava.png \
        share/icons/hicolor/128x128/apps/mittakaava.png \
        share/icons/hicolor/scalable/apps/mittakaava.svg \
        share/man/man1/mittakaava.1.gz \
        share/doc/mittakaava/copyright \
        share/doc/mittakaava/changelog.gz; do
    if [ ! -s "$prefix/$file" ]; then
        echo "FAIL: $file is not installed" >&2
        missing=1
    fi
done
[ -x "$prefix/bin/mittakaava" ] || { echo "FAIL: bin/mittakaava is not executable" >&2; missing=1; }
exit $missing
