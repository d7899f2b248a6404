#!/usr/bin/env bash
# Fails when a text of the sources is missing from a catalogue, or a catalogue has a text
# without a finished translation: lupdate is run on copies, so the catalogues stay as they are.
# Usage: tests/check_catalogues.sh LUPDATE LRELEASE SOURCE_DIR
set -euo pipefail
lupdate=$1 lrelease=$2 source_dir=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

for ts in "$source_dir"/translations/pelmo_*.ts; do
    copy=$work/$(basename "$ts")
    cp "$ts" "$copy"
    "$lupdate" -locations none -no-obsolete -I "$source_dir/src" "$source_dir/src" -ts "$copy" \
        >"$work/lupdate.out" 2>&1
    # A tr() lupdate cannot place is a text that never reaches a catalogue.
    if grep -E ':[0-9]+: ' "$work/lupdate.out"; then
        echo "FAIL: lupdate cannot read these texts" >&2
        failed=1
    fi
    new=$(sed -n 's/.*Found [0-9]* source text(s) (\([0-9]*\) new.*/\1/p' "$work/lupdate.out")
    [ -n "$new" ] || { cat "$work/lupdate.out"; echo "FAIL: lupdate said nothing of $ts" >&2; exit 1; }
    "$lrelease" "$copy" -qm "$work/out.qm" >"$work/lrelease.out" 2>&1
    unfinished=$(sed -n 's/.*(\([0-9]*\) finished and \([0-9]*\) unfinished).*/\2/p' "$work/lrelease.out")
    untranslated=$(sed -n 's/.*Ignored \([0-9]*\) untranslated.*/\1/p' "$work/lrelease.out")
    if [ "$new" != 0 ] || [ "${unfinished:-0}" != 0 ] || [ "${untranslated:-0}" != 0 ]; then
        echo "FAIL: $(basename "$ts"): $new texts not in it, ${unfinished:-0} unfinished and" \
            "${untranslated:-0} untranslated; run the update_translations target and translate:" >&2
        /usr/bin/python3 - "$copy" <<'PY' >&2
import sys
import xml.etree.ElementTree as ET
for context in ET.parse(sys.argv[1]).getroot().iter("context"):
    for message in context.iter("message"):
        t = message.find("translation")
        if t is None or t.get("type") == "unfinished" or not (t.text or list(t)):
            print("  %s: %s" % (context.findtext("name"), message.findtext("source")))
PY
        failed=1
    fi
done
[ "$failed" = 0 ] && echo "Catalogues complete."
exit "$failed"
