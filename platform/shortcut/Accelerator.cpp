/*
 * Turns the many spellings of a shortcut into one pair, modifier bits and a key name, and writes
 * that pair out for each desktop. The three readers bring a key to the one spelling the key table
 * or knownKey() gives, which is what lets operator== compare plain strings. parse() stops at the
 * first fault with a message for the user, while parseExisting() and fromQtKey() just return
 * nullopt. The writers rely on that form: qtKey() looks names up by exact spelling, and the text
 * forms change at most a letter's case.
 */
#include "platform/shortcut/Accelerator.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <array>

namespace {

// Far above any real accelerator; longer input is refused before it is looked at.
constexpr qsizetype kMaxLength = 64;

// Read in both directions, by qtKey() from name to code and by fromQtKey() from code to name, so a
// name or code listed twice would make the round trip ambiguous.
struct NamedKey {
    const char* name;  // the X keysym name, which every mechanism here reads
    int qt;
};

// The keys besides letters, digits and F1-F24 that a shortcut may use.
constexpr std::array kNamedKeys{
    NamedKey{"Return", Qt::Key_Return},
    NamedKey{"Tab", Qt::Key_Tab},
    NamedKey{"space", Qt::Key_Space},
    NamedKey{"BackSpace", Qt::Key_Backspace},
    NamedKey{"Escape", Qt::Key_Escape},
    NamedKey{"Delete", Qt::Key_Delete},
    NamedKey{"Insert", Qt::Key_Insert},
    NamedKey{"Home", Qt::Key_Home},
    NamedKey{"End", Qt::Key_End},
    NamedKey{"Page_Up", Qt::Key_PageUp},
    NamedKey{"Page_Down", Qt::Key_PageDown},
    NamedKey{"Left", Qt::Key_Left},
    NamedKey{"Right", Qt::Key_Right},
    NamedKey{"Up", Qt::Key_Up},
    NamedKey{"Down", Qt::Key_Down},
    NamedKey{"Print", Qt::Key_Print},
    NamedKey{"Pause", Qt::Key_Pause},
    NamedKey{"Scroll_Lock", Qt::Key_ScrollLock},
    NamedKey{"minus", Qt::Key_Minus},
    NamedKey{"equal", Qt::Key_Equal},
    NamedKey{"comma", Qt::Key_Comma},
    NamedKey{"period", Qt::Key_Period},
    NamedKey{"slash", Qt::Key_Slash},
    NamedKey{"backslash", Qt::Key_Backslash},
    NamedKey{"semicolon", Qt::Key_Semicolon},
    NamedKey{"apostrophe", Qt::Key_Apostrophe},
    NamedKey{"grave", Qt::Key_QuoteLeft},
    NamedKey{"bracketleft", Qt::Key_BracketLeft},
    NamedKey{"bracketright", Qt::Key_BracketRight},
};

// The names must be in lower case, because modifierNamed() lowers its input before comparing, not
// the table.
struct ModifierName {
    const char* name;
    unsigned modifier;
};

// What the user may type: the names GTK's own parser gives for the four modifiers.
constexpr std::array kModifierNames{
    ModifierName{"shift", Accelerator::Shift},  ModifierName{"control", Accelerator::Control},
    ModifierName{"ctrl", Accelerator::Control}, ModifierName{"primary", Accelerator::Control},
    ModifierName{"alt", Accelerator::Alt},      ModifierName{"super", Accelerator::Super},
};

// What the desktops' tools also write, read only to compare with.
constexpr std::array kExistingModifierNames{
    ModifierName{"mod1", Accelerator::Alt},          ModifierName{"mod4", Accelerator::Super},
    ModifierName{"meta", Accelerator::Super},        ModifierName{"win", Accelerator::Super},
    ModifierName{"control_l", Accelerator::Control},
};

// Tries the strict names first and, with `existing`, the desktops' extra ones. Thus <Mod4> is
// Super for parseExisting() but unknown to parse().
std::optional<unsigned> modifierNamed(const QString& name, bool existing) {
    const QString lower = name.toLower();
    for (const ModifierName& known : kModifierNames) {
        if (lower == QLatin1String(known.name)) {
            return known.modifier;
        }
    }
    if (existing) {
        for (const ModifierName& known : kExistingModifierNames) {
            if (lower == QLatin1String(known.name)) {
                return known.modifier;
            }
        }
    }
    return std::nullopt;
}

// The key's spelling as this program keeps it, or empty when it is not one it knows.
QString knownKey(const QString& key) {
    // The ASCII test is needed because isLetterOrNumber() also accepts letters and digits of other
    // scripts. "D" becomes "d"; a sign such as "-" is not taken and has to be given by name,
    // "minus".
    if (key.size() == 1 && key.at(0).unicode() < 128 && key.at(0).isLetterOrNumber()) {
        return key.toLower();
    }
    // Anchored at both ends, so F1 to F24 match while F0, F05 and F25 do not; "f5" comes back as
    // "F5".
    static const QRegularExpression function(QStringLiteral("^[Ff]([1-9]|1[0-9]|2[0-4])$"));
    if (const QRegularExpressionMatch match = function.match(key); match.hasMatch()) {
        return QStringLiteral("F") + match.captured(1);
    }
    for (const NamedKey& named : kNamedKeys) {
        // The result has the table's spelling, not the caller's: "page_up" becomes "Page_Up".
        if (key.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0) {
            return QLatin1String(named.name);
        }
    }
    return {};
}

// Expects knownKey()'s spelling. F and a digit are enough to tell, as no named key begins with F
// and the letter alone is kept as "f".
bool isFunctionKey(const QString& key) {
    return key.size() > 1 && key.startsWith(u'F') && key.at(1).isDigit();
}

// Keys that type something or move the cursor: taken alone (or with Shift) they would be
// lost to every program.
bool needsModifier(const QString& key) {
    return !isFunctionKey(key) && key != QLatin1String("Print") && key != QLatin1String("Pause") &&
           key != QLatin1String("Scroll_Lock");
}

}  // namespace

// Each check returns at once, so the user gets one message at a time. `error` must point to a
// string; it is written on failure and left alone on success. "<Super>page_up" gives modifiers 8
// and the key "Page_Up".
std::optional<Accelerator> Accelerator::parse(const QString& text, QString* error) {
    if (text.isEmpty()) {
        *error = QCoreApplication::translate("Accelerator", "no keys given");
        return std::nullopt;
    }
    if (text.size() > kMaxLength) {
        *error = QCoreApplication::translate(
                     "Accelerator", "the keys are longer than any shortcut (%1 characters at most)")
                     .arg(kMaxLength);
        return std::nullopt;
    }
    for (const QChar c : text) {
        // What passes is printable ASCII without spaces, so the messages below can quote the
        // user's text as it stands.
        if (!c.isPrint() || c.isSpace() || c.unicode() >= 128) {
            *error =
                QCoreApplication::translate("Accelerator",
                                            "the keys hold a character that is not a plain letter, "
                                            "digit or sign (spaces are not allowed either)");
            return std::nullopt;
        }
    }
    unsigned modifiers = 0;
    qsizetype at = 0;
    // Each turn consumes one <...> group and moves `at` past its '>', so the loop ends at the
    // first character that is not '<' or at the end of the text.
    while (at < text.size() && text.at(at) == u'<') {
        const qsizetype close = text.indexOf(u'>', at);
        if (close < 0) {
            *error =
                QCoreApplication::translate("Accelerator", "a modifier is not closed with '>'");
            return std::nullopt;
        }
        // For "<>" the name is empty, which matches no modifier.
        const QString name = text.mid(at + 1, close - at - 1);
        const std::optional<unsigned> modifier = modifierNamed(name, false);
        if (!modifier) {
            *error = QCoreApplication::translate(
                         "Accelerator",
                         "unknown modifier <%1> (use <Super>, <Control>, <Alt> or "
                         "<Shift>)")
                         .arg(name);
            return std::nullopt;
        }
        // Compares bits, not spellings, so "<Ctrl><Primary>d" counts as Control given twice.
        if (modifiers & *modifier) {
            *error = QCoreApplication::translate("Accelerator", "the modifier <%1> is given twice")
                         .arg(name);
            return std::nullopt;
        }
        modifiers |= *modifier;
        at = close + 1;
    }
    const QString keyText = text.mid(at);
    if (keyText.isEmpty()) {
        *error = QCoreApplication::translate("Accelerator", "modifiers without a key");
        return std::nullopt;
    }
    // Catches a modifier after the key, as in "d<Shift>", which knownKey() would otherwise report
    // as one long unknown key.
    if (keyText.contains(u'<') || keyText.contains(u'>')) {
        *error =
            QCoreApplication::translate("Accelerator", "modifiers go before the key, each in <>");
        return std::nullopt;
    }
    const QString key = knownKey(keyText);
    if (key.isEmpty()) {
        *error = QCoreApplication::translate(
                     "Accelerator",
                     "unknown key \u201c%1\u201d (a letter, a digit, F1 to F24, or a "
                     "key name such as Return, space, Page_Up, minus)")
                     .arg(keyText);
        return std::nullopt;
    }
    // Shift is masked out first: "<Shift>d" leaves 1 & ~1 = 0 and is refused, "<Shift><Alt>d"
    // leaves 5 & ~1 = 4 and passes.
    if (needsModifier(key) && (modifiers & ~unsigned(Shift)) == 0) {
        *error = QCoreApplication::translate(
                     "Accelerator",
                     "the key %1 needs <Super>, <Control> or <Alt>, or it could no "
                     "longer be typed")
                     .arg(key);
        return std::nullopt;
    }
    return Accelerator(modifiers, key);
}

// Accepts a key without modifiers and a modifier given twice, which parse() refuses, because it
// has to describe what is already there. Empty text, text over 256 characters (4 * 64) and
// anything not understood in full give nullopt.
std::optional<Accelerator> Accelerator::parseExisting(const QString& text) {
    if (text.isEmpty() || text.size() > 4 * kMaxLength) {
        return std::nullopt;
    }
    unsigned modifiers = 0;
    QString keyText;
    // The first character picks the notation and the two do not mix: "<Super>Shift+d" ends up with
    // the key "Shift+d", which is unknown.
    if (text.startsWith(u'<')) {
        qsizetype at = 0;
        while (at < text.size() && text.at(at) == u'<') {
            const qsizetype close = text.indexOf(u'>', at);
            if (close < 0) {
                return std::nullopt;
            }
            const std::optional<unsigned> modifier =
                modifierNamed(text.mid(at + 1, close - at - 1), true);
            if (!modifier) {
                return std::nullopt;  // <Hyper>, <Release>: never equal to ours
            }
            modifiers |= *modifier;
            at = close + 1;
        }
        keyText = text.mid(at);
    } else {
        // Qt's and KDE's "Meta+Shift+D".
        QStringList parts = text.split(u'+');
        // The last part is the key and those before it are modifiers: "Meta+Shift+D" gives 8 | 1 =
        // 9 and "d". A lone "Print" is one part and so has no modifiers; "disabled" is one part
        // too and drops out below as an unknown key.
        keyText = parts.takeLast();
        for (const QString& part : parts) {
            const std::optional<unsigned> modifier = modifierNamed(part, true);
            if (!modifier) {
                return std::nullopt;
            }
            modifiers |= *modifier;
        }
    }
    const QString key = knownKey(keyText);
    if (key.isEmpty()) {
        return std::nullopt;
    }
    return Accelerator(modifiers, key);
}

// The order is fixed, whatever order the user typed, so equal accelerators give equal text, and
// parseExisting() reads that text back to an equal accelerator.
QString Accelerator::gtk() const {
    QString text;
    if (m_modifiers & Shift) {
        text += QLatin1String("<Shift>");
    }
    if (m_modifiers & Control) {
        text += QLatin1String("<Control>");
    }
    if (m_modifiers & Alt) {
        text += QLatin1String("<Alt>");
    }
    if (m_modifiers & Super) {
        text += QLatin1String("<Super>");
    }
    return text + m_key;
}

int Accelerator::qtKey() const {
    int code = 0;
    if (m_key.size() == 1) {
        const char c = m_key.at(0).toLatin1();
        // One character means a letter or a digit, since signs are kept under longer names. Both
        // ranges run without gaps in Qt's codes, so 'd' is Key_A + 3.
        code = c >= 'a' && c <= 'z' ? Qt::Key_A + (c - 'a') : Qt::Key_0 + (c - '0');
    } else if (isFunctionKey(m_key)) {
        // "F5" gives Key_F1 + 5 - 1, which is Key_F5.
        code = Qt::Key_F1 + m_key.mid(1).toInt() - 1;
    } else {
        for (const NamedKey& named : kNamedKeys) {
            if (m_key == QLatin1String(named.name)) {
                code = named.qt;
            }
        }
    }
    // Qt's modifier bits lie above its key codes, so they can be ORed in here and masked off again
    // in fromQtKey().
    if (m_modifiers & Shift) {
        code |= Qt::ShiftModifier;
    }
    if (m_modifiers & Control) {
        code |= Qt::ControlModifier;
    }
    if (m_modifiers & Alt) {
        code |= Qt::AltModifier;
    }
    if (m_modifiers & Super) {
        code |= Qt::MetaModifier;
    }
    return code;
}

std::optional<Accelerator> Accelerator::fromQtKey(int code) {
    unsigned modifiers = 0;
    if (code & Qt::ShiftModifier) {
        modifiers |= Shift;
    }
    if (code & Qt::ControlModifier) {
        modifiers |= Control;
    }
    if (code & Qt::AltModifier) {
        modifiers |= Alt;
    }
    if (code & Qt::MetaModifier) {
        modifiers |= Super;
    }
    // Clears the modifier bits not read above as well, such as the keypad's, so that the bare key
    // is what the ranges are compared with.
    const int key = code & ~int(Qt::KeyboardModifierMask);
    QString name;
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        name = QChar(u'a' + (key - Qt::Key_A));
    } else if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        name = QChar(u'0' + (key - Qt::Key_0));
    } else if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        name = QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1);
    } else {
        // The table of qtKey() read the other way. A key outside the ranges and the table leaves
        // the name empty, and nullopt follows.
        for (const NamedKey& named : kNamedKeys) {
            if (key == named.qt) {
                name = QLatin1String(named.name);
            }
        }
    }
    if (name.isEmpty()) {
        return std::nullopt;
    }
    return Accelerator(modifiers, name);
}

namespace {

// The four names share one type, so a swapped pair would still compile. They are taken as super,
// control, alt, shift, and the words come out in that order too.
QStringList modifierWords(unsigned modifiers, const char* super, const char* control,
                          const char* alt, const char* shift) {
    QStringList words;
    if (modifiers & Accelerator::Super) {
        words << QLatin1String(super);
    }
    if (modifiers & Accelerator::Control) {
        words << QLatin1String(control);
    }
    if (modifiers & Accelerator::Alt) {
        words << QLatin1String(alt);
    }
    if (modifiers & Accelerator::Shift) {
        words << QLatin1String(shift);
    }
    return words;
}

// Hyprland's and river's examples name letters in capitals; both read either.
QString capitalLetter(const QString& key) {
    return key.size() == 1 ? key.toUpper() : key;
}

}  // namespace

QString Accelerator::label() const {
    QStringList words = modifierWords(m_modifiers, "Super", "Ctrl", "Alt", "Shift");
    words << capitalLetter(m_key);
    return words.join(u'+');
}

// Alt is Mod1 and Super is Mod4 here, pairs that parseExisting() also understands, so it can read
// the result back. The letter stays in lower case, unlike in label().
QString Accelerator::sway() const {
    QStringList words = modifierWords(m_modifiers, "Mod4", "Control", "Mod1", "Shift");
    words << m_key;
    return words.join(u'+');
}

QString Accelerator::swayLine(const QString& command) const {
    // One arg() call fills both places, so a %1 or %2 inside the command is left alone.
    return QStringLiteral("bindsym %1 exec %2").arg(sway(), command);
}

QString Accelerator::hyprlandLine(const QString& command) const {
    const QStringList words = modifierWords(m_modifiers, "SUPER", "CTRL", "ALT", "SHIFT");
    // Spaces separate the modifiers and commas the fields: "<Shift><Super>d" gives "bind = SUPER
    // SHIFT, D, exec, " and the command. Without modifiers the first field is empty, but its comma
    // stays to keep the others in place.
    return QStringLiteral("bind = %1, %2, exec, %3")
        .arg(words.join(u' '), capitalLetter(m_key), command);
}

QString Accelerator::riverLine(const QString& command) const {
    const QStringList words = modifierWords(m_modifiers, "Super", "Control", "Alt", "Shift");
    // A key without modifiers gets the word None here, where Hyprland's line has an empty field.
    // The single quotes make the shell hand the command to riverctl as one argument.
    return QStringLiteral("riverctl map normal %1 %2 spawn '%3'")
        .arg(words.isEmpty() ? QStringLiteral("None") : words.join(u'+'), capitalLetter(m_key),
             command);
}
