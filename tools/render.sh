#!/usr/bin/env bash
# Renders under a virtual X server with Mesa, so Material draws exactly as on a
# desktop. Options: see `build/tools/render/velmar-render --help`.
set -euo pipefail
cd "$(dirname "$0")/.."
export XDG_DATA_HOME=${XDG_DATA_HOME:-$(mktemp -d)}
export XDG_CONFIG_HOME=${XDG_CONFIG_HOME:-$XDG_DATA_HOME}
export QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1
exec xvfb-run -a -s "-screen 0 1920x1080x24" ./${VELMAR_BUILD_DIR:-build}/tools/render/velmar-render "$@"
