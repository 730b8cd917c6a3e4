#!/usr/bin/env bash
# The catalogues are complete: lupdate, run on the code into copies of them,
# finds no text that is new to them and none that has vanished from the code;
# lrelease finds no unfinished entry; every translation keeps its source's
# arguments (%1, %2 ...) and the blanks at its ends; French, in the
# catalogue, the desktop entry and the AppStream text, has a no-break space
# (or a narrow one) before each : ; ! and ?.
# Usage: check_catalogues.sh SOURCE_DIR LUPDATE LRELEASE
set -euo pipefail
src=$1 lupdate=$2 lrelease=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

for ts in "$src"/translations/vodrin_*.ts; do
  name=$(basename "$ts")
  cp "$ts" "$work/$name"
  report=$(cd "$src" && "$lupdate" -locations relative -no-ui-lines -extensions cpp,h \
             app assets charts dialogs platform simulation -ts "$work/$name" 2>&1)
  if ! grep -q '(0 new and' <<<"$report"; then
    echo "$name: texts in the code that the catalogue lacks:"; echo "$report"; status=1
  fi
  if grep -Eq 'type="(vanished|obsolete)"' "$work/$name"; then
    echo "$name: entries whose text is no longer in the code:"
    grep -B3 -E 'type="(vanished|obsolete)"' "$work/$name" | grep '<source>'; status=1
  fi
done

for ts in "$src"/translations/*.ts; do
  report=$("$lrelease" "$ts" -qm "$work/out.qm" 2>&1)
  if ! grep -Eq '\(([0-9]+) finished and 0 unfinished\)' <<<"$report"; then
    echo "$(basename "$ts"): unfinished entries:"; echo "$report"; status=1
  fi
done

python3 - "$src" "$src"/translations/*.ts <<'PY' || status=1
import os, re, sys, xml.etree.ElementTree as ET
bad = 0
# A French : ; ! or ? comes after a no-break space, plain or narrow.
french_spacing = re.compile('(?<=[^\u00a0\u202f])[:;!?]')

def check_french(where, text):
    global bad
    if french_spacing.search(text):
        print(f'{where}: no no-break space before : ; ! or ?: {text!r}'); bad = 1

src = sys.argv[1]
packaging = os.path.join(src, 'packaging')
for line in open(os.path.join(packaging, 'org.brenquist.vodrin.desktop'), encoding='utf-8'):
    key, _, value = line.rstrip('\n').partition('=')
    if key.endswith('[fr]') and not key.startswith('Keywords'):  # Keywords: a list, ; between
        check_french('the desktop entry ' + key, value)
XML_LANG = '{http://www.w3.org/XML/1998/namespace}lang'
for element in ET.parse(os.path.join(packaging, 'org.brenquist.vodrin.metainfo.xml')).getroot().iter():
    if element.get(XML_LANG) == 'fr':
        check_french('the AppStream text', re.sub('[ \t\n]+', ' ', ''.join(element.itertext())).strip())
for path in sys.argv[2:]:
    for message in ET.parse(path).getroot().iter('message'):
        source = message.findtext('source') or ''
        translation = message.findtext('translation') or ''
        args = lambda t: sorted(re.findall(r'%\d', t))
        ends = lambda t: (len(t) - len(t.lstrip(' ')), len(t) - len(t.rstrip(' ')) > 0)
        if args(source) != args(translation):
            print(f'{path}: arguments differ: {source!r} -> {translation!r}'); bad = 1
        if ends(source) != ends(translation):
            print(f'{path}: blanks at the ends differ: {source!r} -> {translation!r}'); bad = 1
        if path.endswith('_fr.ts'):
            check_french(path, translation)
sys.exit(bad)
PY
exit $status
