#!/usr/bin/env bash
# Renders under a virtual X server with Mesa, so Material draws exactly as on a
# desktop. Options: see `build/tools/render/velmar-render --help`.
set -euo pipefail
cd "$(dirname "$0")/.."
export XDG_DATA_HOME=${XDG_DATA_HOME:-$(mktemp -d)}
export XDG_CONFIG_HOME=${XDG_CONFIG_HOME:-$XDG_DATA_HOME}
export QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1
# A desktop window is drawn on a desktop's screen. A phone's or a tablet's
# window is its screen: it gets a screen of exactly its size (--size, else
# the phone's 412x915 or the tablet's 1280x800), since its dialogs take the
# screen's width, and the render tool refuses any other.
screen=1920x1080
android="" size="" option=""
for arg in "$@"; do
  case "$option" in
    --android) android=$arg ;;
    --size) size=$arg ;;
  esac
  option=$arg
  case "$arg" in
    --android=*) android=${arg#*=} ;;
    --size=*) size=${arg#*=} ;;
    --) break ;;  # what follows is the document's own
  esac
done
case "$android" in
  phone) screen=${size:-412x915} ;;
  tablet) screen=${size:-1280x800} ;;
esac
exec xvfb-run -a -s "-screen 0 ${screen}x24" ./${VELMAR_BUILD_DIR:-build}/tools/render/velmar-render "$@"
