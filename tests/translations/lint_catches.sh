#!/usr/bin/env bash
# The translations' lint on a copy of the tree: it fails on a text the code shows without
# wrapping it, and on a wrapped text no language translates; once the text is wrapped and
# translated in every shipped language, it passes again.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
for part in app bindings commandline hooks platform prefs program schedule shell startup switch update \
            translations packaging cmake scripts; do
    cp -r "$root/$part" "$copy/"
done
lint() { "$copy/scripts/translations" "$@" --root "$copy"; }
fail() { echo "FAIL: $*"; exit 1; }

lint check > "$copy/out" || fail "the lint does not pass on the tree itself: $(cat "$copy/out")"

# A label given a literal.
cat > "$copy/app/NewText.cpp" <<'CPP'
#include <QCoreApplication>
#include <QLabel>
void showNewText(QLabel* label) {
    label->setText(QStringLiteral("A text nobody wrapped"));
}
CPP
if lint check > "$copy/out"; then fail "an unwrapped literal passed"; fi
grep -q 'app/NewText.cpp:4: a text not wrapped for translation: "A text nobody wrapped"' "$copy/out" ||
    fail "the unwrapped literal is not named: $(cat "$copy/out")"

# Texts that reach the user by a detour: a label in a table row, a named constant given to a
# setter named for a text, a one-word prompt. Identifiers in a table are not texts.
cat > "$copy/prefs/NewTable.cpp" <<'CPP'
#include <QAction>
struct Panel { const char* identifier; const char* label; int height; };
constexpr Panel panels[] = {
    {"swUpdate", "Software Update", 150},
    {"schedule", "Schedule", 350},
};
const QString kRenewed = QStringLiteral("Bookmark renewed");
void show(QAction* item, Delegate* delegate, OpenPanel* panel) {
    item->setText(QString::fromLatin1(panels[0].label));
    delegate->setStartupDocPathMessageString(kRenewed);
    panel->setPrompt(QStringLiteral("Select"));
}
CPP
if lint check > "$copy/out"; then fail "texts in a table, a constant and a prompt passed"; fi
for expected in 'prefs/NewTable.cpp:4: a text not wrapped for translation: "Software Update"' \
                'prefs/NewTable.cpp:5: a text not wrapped for translation: "Schedule"' \
                'prefs/NewTable.cpp:10: a text not wrapped for translation: "Bookmark renewed"' \
                'prefs/NewTable.cpp:11: a text not wrapped for translation: "Select"'; do
    grep -qF "$expected" "$copy/out" || fail "not named: $expected: $(cat "$copy/out")"
done
if grep -q 'NewTable.cpp.*"sw\?[Uu]pdate"\|NewTable.cpp.*"schedule"' "$copy/out"; then
    fail "an identifier in the table was taken for a text: $(cat "$copy/out")"
fi
rm "$copy/prefs/NewTable.cpp"

# Texts by way of the file's own variables and functions: a notice's title in a variable, its
# text from a function, a label's text in a branch. A log line and a schema id stay unflagged.
cat > "$copy/hooks/NewNotice.cpp" <<'CPP'
#include "platform/core/Notices.h"
namespace {
QString why(bool late) {
    return late ? QStringLiteral("The hook took too long.") : QString();
}
}
void tell(bool late, QLabel* label, bool keys) {
    QString title = QStringLiteral("A hook was slow");
    QString text = why(late);
    text += QStringLiteral(" It was ended.");
    qWarning() << QStringLiteral("Hook ended late");
    Notices::report(QStringLiteral("hook:") + QString::number(late), title, text);
    label->setText(keys ? QString() : QStringLiteral("Record Shortcut"));
    label->setObjectName(QStringLiteral("org.gnome.shell.keybindings"));
}
CPP
if lint check > "$copy/out"; then fail "texts in variables and branches passed"; fi
for expected in 'hooks/NewNotice.cpp:4: a text not wrapped for translation: "The hook took too long."' \
                'hooks/NewNotice.cpp:8: a text not wrapped for translation: "A hook was slow"' \
                'hooks/NewNotice.cpp:10: a text not wrapped for translation: " It was ended."' \
                'hooks/NewNotice.cpp:13: a text not wrapped for translation: "Record Shortcut"'; do
    grep -qF "$expected" "$copy/out" || fail "not named: $expected: $(cat "$copy/out")"
done
if grep -q 'NewNotice.cpp.*\("Hook ended late"\|org\.gnome\)' "$copy/out"; then
    fail "a log line or a schema id was taken for a text: $(cat "$copy/out")"
fi
rm "$copy/hooks/NewNotice.cpp"

# Wrapped, but in no catalogue; then in the catalogues, unfinished.
sed -i 's/QStringLiteral("A text nobody wrapped")/QCoreApplication::translate("NewText", "A text nobody wrapped")/' \
    "$copy/app/NewText.cpp"
if lint check > "$copy/out"; then fail "a text missing from the catalogues passed"; fi
grep -q 'lumenswap_de.ts: NewText: "A text nobody wrapped": not translated' "$copy/out" ||
    fail "the missing text is not named: $(cat "$copy/out")"
lint update
if lint check > "$copy/out"; then fail "an unfinished translation passed"; fi
[ "$(grep -c 'NewText: "A text nobody wrapped": not translated' "$copy/out")" -eq 8 ] ||
    fail "not every language is named: $(cat "$copy/out")"

# A translation that loses the place holder of its source is caught too.
sed -i 's/QCoreApplication::translate("NewText", "A text nobody wrapped")/QCoreApplication::translate("NewText", "A text for %1").arg(1)/' \
    "$copy/app/NewText.cpp"
lint update
python3 - "$copy/translations" <<'PY'
import glob, sys, xml.etree.ElementTree as ET
for path in glob.glob(sys.argv[1] + "/*.ts"):
    tree = ET.parse(path)
    for message in tree.getroot().iter("message"):
        if message.findtext("source") == "A text for %1":
            translation = message.find("translation")
            translation.text = "Translated, without its place holder"
            translation.attrib.pop("type", None)
    tree.write(path, encoding="utf-8", xml_declaration=True)
PY
if lint check > "$copy/out"; then fail "a translation without its place holder passed"; fi
grep -q 'the place holders differ' "$copy/out" || fail "the place holder is not named: $(cat "$copy/out")"

sed -i 's/Translated, without its place holder/Translated for %1/' "$copy"/translations/*.ts
lint check > "$copy/out" || fail "the translated text does not pass: $(cat "$copy/out")"

# The desktop entry's texts: a new one must reach every .po file.
sed -i 's/^Comment=.*/Comment=A comment nobody translated/' \
    "$copy/packaging/lumenswap.desktop.in"
if lint check > "$copy/out"; then fail "an untranslated desktop entry text passed"; fi
grep -q 'packaging/po/pl.po: not translated: "A comment nobody translated"' "$copy/out" ||
    fail "the desktop entry's text is not named: $(cat "$copy/out")"
grep -q 'no longer in packaging' "$copy/out" || fail "the replaced text is not named obsolete"
echo "the lint fails on each fault and passes once the texts are translated"
