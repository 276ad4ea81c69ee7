#!/usr/bin/env bash
# One thing has one name per language: the distance and area in nature ("luonnossa") is "in
# nature" in English and "i naturen" in Swedish in every window, never a synonym beside it
# ("on the ground", "ground distance", "i terrängen"), so that a user who hears one name in the
# main window finds the same name in the tools.
#
#   one_name_per_language.sh TS_DIR
set -uo pipefail
exec python3 - "$1" <<'PY'
import html, re, sys

tsdir = sys.argv[1]
# Per language: the name of "luonnossa", and the synonyms that must not come back.
names = {
    "en": ("in nature", ["on the ground", "ground distance", "in the terrain"]),
    "sv": ("i naturen", ["i terrängen", "på marken"]),
}
status = 0
for lang, (name, synonyms) in names.items():
    text = open(f"{tsdir}/mittakaava_{lang}.ts", encoding="utf-8").read()
    for source, translation in re.findall(
            r"<source>(.*?)</source>\s*<translation[^>]*>(.*?)</translation>", text, re.S):
        # What the user reads: entities resolved, the access letter's mark gone.
        source = html.unescape(source).replace("&", "").lower()
        shown = html.unescape(translation).replace("&", "").lower()
        for synonym in synonyms:
            if synonym in shown:
                print(f"FAIL: {lang}: '{shown}' says '{synonym}' where the name is '{name}'",
                      file=sys.stderr)
                status = 1
        if "luonnossa" in source and name not in shown:
            print(f"FAIL: {lang}: '{source}' is '{shown}', without '{name}'", file=sys.stderr)
            status = 1
sys.exit(status)
PY
