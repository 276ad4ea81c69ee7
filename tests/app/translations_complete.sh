#!/usr/bin/env bash
# Every text of the program has its Swedish and English translation: lupdate is run on the
# sources into copies of the .ts files, and no message may come out unfinished.
#
#   translations_complete.sh LUPDATE TS_DIR SOURCE...
set -uo pipefail
lupdate=$1
tsdir=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$tsdir"/*.ts "$work"/
"$lupdate" -silent -no-obsolete -locations none "$@" -ts "$work"/*.ts || exit 1
status=0
for ts in "$work"/*.ts; do
    # The source text of every message that has no finished translation.
    missing=$(awk '/<source>/ { source = $0 } /type="unfinished"/ { print source }' "$ts")
    if [ -n "$missing" ]; then
        echo "FAIL: $(basename "$ts") lacks translations for:" >&2
        echo "$missing" | sed 's/^ *//' >&2
        status=1
    fi
done
[ $status -eq 0 ] && echo "PASS: every text is translated in $(cd "$tsdir" && echo *.ts)"
exit $status
