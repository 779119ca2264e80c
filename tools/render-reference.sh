#!/usr/bin/env bash
# The reference images that guard every page's look (tests/render/reference/):
# each page of render-all's list as it opens, on the desktop's screen and on
# the phone, in English and Russian, with the simulated devices on a fixed
# clock. Without options it makes them afresh (tools/dev render-reference);
# the test reference-images compares a new render with them:
#   tools/render-reference.sh --compare --out DIR [--render FILE]
# Other options go to tools/render-all.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(--remake --out build/renders/reference)
if [ "${1:-}" = --compare ]; then
  mode=()
  shift
fi
# Two renders at a time, as CI's two cores allow.
exec tools/render-all.sh --reference tests/render/reference --sizes "desktop phone" --langs "en ru" --jobs 2 \
  "${mode[@]}" "$@"
