#!/bin/sh
# Installs the build into a temporary prefix, checks the desktop files, and
# wins the first board with the installed game while the source folder is
# hidden (when this shell may mount), so only the prefix can supply assets.
# usage: install-and-play.sh BUILD_DIR SOURCE_DIR
set -eu
build=$1
source=$2
prefix=$(mktemp -d /tmp/taptail-install.XXXXXX)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

id=org.taptail.Taptail
for file in bin/taptail share/taptail/levels/Level1.tmj share/taptail/sprites \
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/256x256/apps/$id.png; do
    [ -e "$prefix/$file" ] || { echo "not installed: $file" >&2; exit 1; }
done
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/$id.desktop"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null
fi

play="cd '$prefix' && env -u TAPTAIL_ASSETS_DIR '$prefix/bin/taptail' replay --level 1 \
    --hints-seen --taps '$prefix/share/taptail/levels/solutions/Level1.taps' --data-dir '$prefix/data'"
hide="mount -t tmpfs none '$build' && mount -t tmpfs none '$source' &&"
if [ "$(id -u)" = 0 ] && unshare --mount true 2>/dev/null; then
    result=$(unshare --mount sh -c "$hide $play")
else
    echo "cannot hide the source folder here; playing with it in place" >&2
    result=$(sh -c "$play")
fi
echo "$result" | grep -q '"completed": true' || { echo "$result" >&2; exit 1; }
echo "installed game won Level1 from $prefix"
