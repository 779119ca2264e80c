#!/usr/bin/env bash
# The walk of every family's pages (tools/render-all.sh with the options
# given), and in it the firmware loader's later stages: the walk of each
# firmware image (ToolsFirmware, its file downloaded first) opens the dialog
# that puts the file on the receiver and the one that resets it. Russian
# only: the dialogs are told by their Russian titles.
# usage: walk-all.sh OUT_DIR RENDER-ALL OPTIONS...
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=$1
shift
"$here/../../tools/render-all.sh" --out "$out" "$@"
status=$?
logs=$(ls "$out"/*-ToolsFirmware.log 2>/dev/null)
if [ -z "$logs" ]; then
  echo "walk-all: no firmware image was walked"
  exit 1
fi
for log in $logs; do
  name=$(basename "$log" .log)
  grep -qE "^velmar-render: state [0-9]+: (.* / )?dialog '[^']* загрузка\.\.\.'$" "$log" ||
    { echo "walk-all: $name: the walk did not reach the upload dialog"; status=1; }
  grep -qE "^velmar-render: state [0-9]+: (.* / )?dialog 'Перезагрузка приемника'$" "$log" ||
    { echo "walk-all: $name: the walk did not reach the reset dialog"; status=1; }
done
exit $status
