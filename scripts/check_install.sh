#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a build into a staging folder inside its build tree and checks what
# lands there: the file tree, the desktop entry and the metainfo against their
# validators, the man pages, the installed programs; then makes the Debian
# package and checks its files and fields. Nothing outside the build tree is
# written. usage: scripts/check_install.sh [BUILD-DIR]   (default build)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
stage=$build/stage
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
app_id=$(sed -n 's/^#define ORLEK2_APP_ID "\(.*\)"$/\1/p' "$build/generated/orlek2_version.h")
[ -n "$version" ] && [ -n "$app_id" ] || { echo "check_install: no version or app id in $build"; exit 1; }

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
section() { echo "== $*"; }

expected=(
    usr/bin/orlek2
    usr/bin/orlek2-run
    "usr/share/applications/$app_id.desktop"
    "usr/share/icons/hicolor/128x128/apps/$app_id.png"
    "usr/share/icons/hicolor/48x48/apps/$app_id.png"
    "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
    usr/share/man/man1/orlek2-run.1.gz
    usr/share/man/man1/orlek2.1.gz
    "usr/share/metainfo/$app_id.metainfo.xml"
    usr/share/orlek2/study_slurm.sh
)
# The Python package, when the build has it, into Debian's Python path.
python_site=usr/lib/python3/dist-packages
if [ -d "$build/python/orlek2" ]; then
    for file in "$build"/python/orlek2/__init__.py "$build"/python/orlek2/_core.*.so; do
        expected+=("$python_site/orlek2/${file##*/}")
    done
fi
# The example experiments, every one the source tree ships.
for example in "$(dirname "$0")"/../examples/*.orlek2; do expected+=("usr/share/orlek2/examples/${example##*/}"); done
expected_list=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)

section "install into $stage (prefix /usr)"
rm -rf "$stage"
DESTDIR=$stage cmake --install "$build" --prefix /usr >"$build/install.log"
installed=$(cd "$stage" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort)
if [ "$installed" != "$expected_list" ]; then
    fail "installed files differ from the expected ones (< expected, > installed):"
    diff <(echo "$expected_list") <(echo "$installed") || true
fi
for program in orlek2 orlek2-run; do
    [ -x "$stage/usr/bin/$program" ] || fail "usr/bin/$program is not executable"
done
for size in 48 128; do
    png=$stage/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    file -b "$png" | grep -q "^PNG image data, $size x $size," || fail "$png: $(file -b "$png")"
done

section "desktop-file-validate"
desktop=$stage/usr/share/applications/$app_id.desktop
if ! report=$(desktop-file-validate "$desktop" 2>&1) || [ -n "$report" ]; then
    fail "desktop-file-validate: $report"
fi
echo "${report:-clean}"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry's Icon is not $app_id"
exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$stage/usr/bin/$exec_program" ] || fail "the desktop entry runs '$exec_program', which is not installed"

section "appstreamcli validate --no-net"
metainfo=$stage/usr/share/metainfo/$app_id.metainfo.xml
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
appstreamcli validate-tree --no-net "$stage/usr" || fail "appstreamcli validate-tree"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo's release is not $version"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $app_id.desktop"

section "man pages"
runner_page=$build/stage-orlek2-run.1
for page in orlek2 orlek2-run; do
    gz=$stage/usr/share/man/man1/$page.1.gz
    gzip -t "$gz" || fail "$gz is not a good gzip file"
    warnings=$(zcat "$gz" | groff -k -man -ww -z -Tutf8 2>&1) || fail "groff on $page.1"
    [ -z "$warnings" ] || fail "groff warns on $page.1: $warnings"
    zcat "$gz" | grep -q "^\.TH .* \"Orlek2 $version\"" || fail "$page.1 is not of version $version"
done
# Every option of the runner's usage and every column of its CSV is explained.
zcat "$stage/usr/share/man/man1/orlek2-run.1.gz" | sed 's/\\-/-/g; s/\\//g' >"$runner_page"
for option in $("$stage/usr/bin/orlek2-run" --help | grep -o -- '--[a-z0-9-]*' | sort -u); do
    grep -q -- "$option" "$runner_page" || fail "orlek2-run.1 does not explain $option"
done
header=$("$stage/usr/bin/orlek2-run" --displays=1 | head -n 1)
output_section=$(sed -n '/^\.SH OUTPUT/,/^\.SH EXIT/p' "$runner_page")
for column in ${header//,/ }; do
    grep -qx "\.B $column" <<<"$output_section" || fail "orlek2-run.1 does not explain the column $column"
done

section "installed programs"
got=$("$stage/usr/bin/orlek2-run" --version)
[ "$got" = "orlek2-run $version" ] || fail "orlek2-run --version printed '$got'"
echo "$got"
got=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=no-such-platform "$stage/usr/bin/orlek2" --version)
[ "$got" = "orlek2 $version" ] || fail "orlek2 --version printed '$got'"
echo "$got"
"$stage/usr/bin/orlek2-run" --mode=wl --displays=3 >"$build/stage-run.csv" || fail "the installed orlek2-run failed"
"$build/orlek2-run" --mode=wl --displays=3 | cmp -s - "$build/stage-run.csv" ||
    fail "the installed orlek2-run writes other rows than the built one"
[ "$(wc -l <"$build/stage-run.csv")" -eq 4 ] || fail "3 displays did not give a header and 3 rows"
head -n 2 "$build/stage-run.csv" | cut -c1-100

if [ -d "$build/python/orlek2" ]; then
    section "installed Python module"
    # As the README's line does, the last Xk of the runner's CSV.
    got=$(cd / && PYTHONPATH=$stage/$python_site PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 -c \
        "import orlek2; print(repr(orlek2.run(mode='wl', Wl=3, until=0.8).trace['Xk'][-1]))") ||
        fail "the installed module does not run"
    csv_xk=$("$build/orlek2-run" --mode=wl Wl=3 --until=0.8 | tail -n 1 | cut -d, -f4)
    [ "$(/usr/bin/python3 -c "print(repr(float('$csv_xk')))")" = "$got" ] ||
        fail "the installed module's last Xk $got is not the CSV's $csv_xk"
    echo "last Xk: $got (CSV: $csv_xk)"
fi

section "cpack -G DEB"
deb=$build/orlek2_${version}_amd64.deb
rm -f "$deb"
(cd "$build" && cpack -G DEB >"$build/cpack.log") || { cat "$build/cpack.log"; fail "cpack"; }
if [ -f "$deb" ]; then
    dpkg-deb --contents "$deb"
    packaged=$(dpkg-deb --contents "$deb" | grep -v '^d' | sed 's|.* \./||' | LC_ALL=C sort)
    if [ "$packaged" != "$expected_list" ]; then
        fail "the package's files differ from the expected ones (< expected, > packaged):"
        diff <(echo "$expected_list") <(echo "$packaged") || true
    fi
    dpkg-deb --field "$deb" Package Version Architecture Section Maintainer Depends Recommends
    [ "$(dpkg-deb --field "$deb" Package)" = orlek2 ] || fail "Package is not orlek2"
    [ "$(dpkg-deb --field "$deb" Version)" = "$version" ] || fail "Version is not $version"
    [ "$(dpkg-deb --field "$deb" Architecture)" = amd64 ] || fail "Architecture is not amd64"
    [ -n "$(dpkg-deb --field "$deb" Section)" ] || fail "no Section"
    [[ "$(dpkg-deb --field "$deb" Maintainer)" == *" <"*@*">" ]] || fail "Maintainer is not 'name <address>'"
    [ "$(dpkg-deb --field "$deb" Description | wc -l)" -gt 2 ] || fail "no long Description"
    depends=$(dpkg-deb --field "$deb" Depends)
    for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6; do
        [[ ", $depends" == *", $library "* ]] || fail "Depends lacks $library: $depends"
    done
else
    fail "cpack made no $deb"
fi

if [ "$failures" -ne 0 ]; then
    echo "check_install: $failures checks failed"
    exit 1
fi
echo "check_install: the installed tree and the package are as expected"
