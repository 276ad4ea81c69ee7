#!/usr/bin/env bash
# Makes the .deb from a built build directory as the README does (cpack), in a scratch folder,
# and checks it as a distribution would:
#   - lintian: no error, warning or info tag (pedantic ones are shown, not counted);
#   - desktop-file-validate and appstreamcli validate --pedantic clean on the packaged desktop
#     entry and AppStream file, and the two agree with each other (validate-tree);
#   - the program is PIE with full RELRO, BIND_NOW and the stack protector, and has no RUNPATH
#     (lintian reports a missing _FORTIFY_SOURCE);
#   - the package holds exactly the expected files, and its changelog, AppStream file and
#     manual page carry its version;
#   - the packaged program starts from its packaged menu entry (gtk-launch, real_window.sh).
#
#   check_package.sh CPACK BUILD_DIR REAL_WINDOW_SCRIPT
set -uo pipefail

usage="usage: check_package.sh CPACK BUILD_DIR REAL_WINDOW_SCRIPT"
cpack=${1:?$usage}
build=${2:?$usage}
real_window=${3:?$usage}

die() {
    echo "FAIL: $*" >&2
    exit 1
}
failed=0
problem() {
    echo "FAIL: $*" >&2
    failed=1
}

for tool in lintian appstreamcli desktop-file-validate dpkg-deb readelf; do
    command -v "$tool" >/dev/null || die "$tool is missing (bash scripts/setup --test installs it)"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 \
        || { cat "$work/cpack.log" >&2; die "cpack could not make the package"; }
debs=("$work"/out/mittakaava_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || die "cpack made no mittakaava_*.deb"
deb=${debs[0]}
echo "package: $(basename "$deb")"
# The map module's own package, which the program recommends.
map_debs=("$work"/out/mittakaava-kartta_*.deb)
[ ${#map_debs[@]} -eq 1 ] && [ -f "${map_debs[0]}" ] || die "cpack made no mittakaava-kartta_*.deb"
map_deb=${map_debs[0]}
echo "package: $(basename "$map_deb")"

echo "--- lintian --info --display-info --pedantic (both packages)"
lintian --fail-on none --info --display-info --pedantic "$deb" "$map_deb" >"$work/lintian.log" 2>&1
status=$?
grep -v 'running with root privileges is not recommended' "$work/lintian.log" || echo "(no tags)"
[ $status -eq 0 ] || problem "lintian itself failed (status $status)"
# docs/packaging.md tells how each tag was dealt with.
grep -q '^[EWI]: ' "$work/lintian.log" && problem "lintian reports the tags above"

root=$work/root
dpkg-deb -x "$deb" "$root" || die "dpkg-deb could not unpack $deb"

# When an install rule changes, this list changes with it.
expected="usr/bin/mittakaava
usr/share/applications/io.github.mittakaava.desktop
usr/share/doc/mittakaava/changelog.gz
usr/share/doc/mittakaava/copyright
usr/share/icons/hicolor/128x128/apps/mittakaava.png
usr/share/icons/hicolor/32x32/apps/mittakaava.png
usr/share/icons/hicolor/48x48/apps/mittakaava.png
usr/share/icons/hicolor/64x64/apps/mittakaava.png
usr/share/icons/hicolor/scalable/apps/mittakaava.svg
usr/share/man/man1/mittakaava.1.gz
usr/share/metainfo/io.github.mittakaava.metainfo.xml"
packaged=$(cd "$root" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
if [ "$packaged" != "$expected" ]; then
    diff <(echo "$expected") <(echo "$packaged") >&2
    problem "the package's files differ from the expected ones (<) above"
fi

map_root=$work/map_root
dpkg-deb -x "$map_deb" "$map_root" || die "dpkg-deb could not unpack $map_deb"
map_expected="usr/lib/mittakaava/map/libmittakaava-map.so
usr/share/doc/mittakaava-kartta/changelog.gz
usr/share/doc/mittakaava-kartta/copyright"
map_packaged=$(cd "$map_root" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
if [ "$map_packaged" != "$map_expected" ]; then
    diff <(echo "$map_expected") <(echo "$map_packaged") >&2
    problem "the map package's files differ from the expected ones (<) above"
fi
dpkg-deb -f "$deb" Recommends | grep -q 'mittakaava-kartta' \
        || problem "the program does not recommend mittakaava-kartta"
dpkg-deb -f "$map_deb" Depends | grep -q "mittakaava (= $(dpkg-deb -f "$deb" Version))" \
        || problem "the map package does not depend on this version of the program"

desktop=$root/usr/share/applications/io.github.mittakaava.desktop
metainfo=$root/usr/share/metainfo/io.github.mittakaava.metainfo.xml

echo "--- desktop-file-validate"
output=$(desktop-file-validate "$desktop" 2>&1)
status=$?
echo "${output:-(no output)}"
[ $status -eq 0 ] && [ -z "$output" ] || problem "desktop-file-validate is not clean"

echo "--- appstreamcli validate --pedantic --no-net"
output=$(appstreamcli validate --pedantic --no-net --explain "$metainfo" 2>&1)
status=$?
echo "$output"
# With any remark, even a pedantic one, the line ends in the counts instead of a full stop.
[ $status -eq 0 ] && grep -q 'Validation was successful\.$' <<<"$output" \
        || problem "appstreamcli validate is not clean"

echo "--- appstreamcli validate-tree --pedantic --no-net"
output=$(appstreamcli validate-tree --pedantic --no-net --explain "$root" 2>&1)
status=$?
echo "$output"
[ $status -eq 0 ] && grep -q 'Validation was successful\.$' <<<"$output" \
        || problem "appstreamcli validate-tree is not clean"

echo "--- version"
# A release bumps the version in CMakeLists.txt; the changelog, the AppStream releases and the
# manual page must follow it.
version=$(dpkg-deb -f "$deb" Version)
changelog_version=$(zcat "$root/usr/share/doc/mittakaava/changelog.gz" | sed -n '1s/^mittakaava (\([^)]*\)).*/\1/p')
release_version=$(grep -o -m1 '<release version="[^"]*"' "$metainfo" | sed 's/.*="\(.*\)"/\1/')
manual_version=$(zcat "$root/usr/share/man/man1/mittakaava.1.gz" | sed -n 's/^\.TH .*"mittakaava \([^"]*\)".*/\1/p')
echo "package $version, changelog $changelog_version, AppStream release $release_version," \
    "manual page $manual_version"
[ "$changelog_version" = "$version" ] && [ "$release_version" = "$version" ] \
        && [ "$manual_version" = "$version" ] || problem "the versions above differ"

echo "--- hardening of usr/bin/mittakaava"
program=$root/usr/bin/mittakaava
dynamic=$(readelf -dW "$program")
segments=$(readelf -hlW "$program")
grep -Eq 'Type: +DYN' <<<"$segments" && grep -Eq 'FLAGS_1.*PIE' <<<"$dynamic" \
        || problem "the program is not a position-independent executable"
grep -q 'GNU_RELRO' <<<"$segments" || problem "the program has no RELRO segment"
grep -Eq '\(FLAGS\).*BIND_NOW|FLAGS_1.*NOW' <<<"$dynamic" || problem "the program lacks BIND_NOW"
grep -Eq 'RUNPATH|RPATH' <<<"$dynamic" && problem "the program carries a RUNPATH: $(grep -E 'RUNPATH|RPATH' <<<"$dynamic")"
symbols=$(readelf --dyn-syms -W "$program")
grep -q '__stack_chk_fail' <<<"$symbols" || problem "the program is built without the stack protector"
[ $failed -eq 0 ] && echo "PIE, full RELRO, BIND_NOW, stack protector, no RUNPATH"

echo "--- start-up links no map library"
# GDAL and poppler are the map module's, loaded when the map window is first opened.
grep -E 'NEEDED.*(gdal|poppler|Qt6Pdf)' <<<"$dynamic" && problem "the program links a map library"
module=$map_root/usr/lib/mittakaava/map/libmittakaava-map.so
readelf -dW "$module" | grep -q 'NEEDED.*libgdal' || problem "the map module does not link GDAL"
readelf -dW "$module" | grep -Eq 'RUNPATH|RPATH' && problem "the map module carries a RUNPATH"
[ $failed -eq 0 ] && echo "no GDAL, poppler or Qt Pdf in the program's NEEDED"

echo "--- started from the menu entry"
bash "$real_window" "$program" --menu-entry "$desktop" || problem "the menu entry does not start the program"

[ $failed -eq 0 ] && echo "PASS: $(basename "$deb")"
exit $failed
