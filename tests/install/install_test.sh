#!/usr/bin/env bash
# Installs the build into a temporary prefix, runs the installed game headless from another
# folder and validates what a desktop reads: the desktop entry, the icons and the metainfo.
#   install_test.sh <build dir> <application id>
set -euo pipefail
build=$1
app_id=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
mkdir -p "$work/elsewhere" "$work/home"

cmake --install "$build" --prefix "$prefix" > "$work/install.log"

share=$prefix/share
for file in "bin/hushvale" "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
            "share/icons/hicolor/scalable/apps/$app_id.svg" "share/hushvale/Resources/Config.bytes"; do
  [ -e "$prefix/$file" ] || { echo "not installed: $file" >&2; exit 1; }
done
for size in 16 24 32 48 64 128 256 512; do
  icon=$share/icons/hicolor/${size}x${size}/apps/$app_id.png
  [ -s "$icon" ] || { echo "no ${size}x${size} icon" >&2; exit 1; }
done
if [ -e "$prefix/assets" ]; then
  echo "the resources went to <prefix>/assets, not under share/" >&2
  exit 1
fi

# From another folder, with a home of its own: the game finds everything from its prefix.
cd "$work/elsewhere"
HOME=$work/home XDG_DATA_HOME=$work/home/data "$prefix/bin/hushvale" --headless --quit-after-menu \
  | tee "$work/run.log"
grep -q "the main menu was drawn" "$work/run.log"

desktop-file-validate "$share/applications/$app_id.desktop"
appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml"
echo "install test: installed, ran from $work/elsewhere and validated"
