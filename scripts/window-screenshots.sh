#!/bin/sh
# Saves pictures of the whole screen with each window that explains itself (the date/time
# editor's refusals and its offer to split a window across midnight, the entry editor named
# after an advance schedule, a short message box, the player profile window and the publish
# dialog), in Japanese and in English, to the folder given (default: shots/). Needs xvfb-run,
# ImageMagick and openbox, which draws the title bars whose width is the point.
#     sh scripts/window-screenshots.sh [folder]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
folder=${1:-$root/shots}
cmake --build "$build" --target window_screenshots -j 2
mkdir -p "$folder"
for language in ja en; do
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
        openbox & wm=$!; sleep 1
        "$@"; status=$?
        kill "$wm"
        exit $status' screenshot "$build/window_screenshots" "$folder" "$language"
done
echo "saved the pictures in $folder"
