#pragma once

#include <QString>

#include <optional>

// A key with its modifiers, in the desktops' usual notation ("<Super>d", "<Control><Alt>t").
// What the user types is read strictly (parse), since it goes into the desktop's settings;
// what the desktops already hold is read leniently (parseExisting), only to compare. One
// accelerator is written out in each mechanism's own form.
class Accelerator {
public:
    enum Modifier : unsigned { Shift = 1, Control = 2, Alt = 4, Super = 8 };

    // The user's keys; nullopt with `error` saying what is wrong (an unknown modifier, a
    // letter without a modifier, a key this program does not know).
    static std::optional<Accelerator> parse(const QString& text, QString* error);
    // A binding read from the desktop, in any of the spellings its tools write (<Ctrl>,
    // <Primary>, <Mod4>, "Super+D"); nullopt for anything else ("disabled", an empty one).
    static std::optional<Accelerator> parseExisting(const QString& text);

    // Back from Qt's key code (kglobalaccel's answers); nullopt for a key not in the table.
    static std::optional<Accelerator> fromQtKey(int code);

    unsigned modifiers() const { return m_modifiers; }
    // The key's own name: "d", "F5", "Return".
    QString key() const { return m_key; }

    // "<Shift><Control><Alt><Super>d": GSettings and xfconf.
    QString gtk() const;
    // Qt's key code with its modifiers, as kglobalaccel stores it; 0 for a key Qt has no code for.
    int qtKey() const;
    // "Super+Shift+D", for people.
    QString label() const;
    // "Mod4+d": a Sway or i3 bindsym.
    QString sway() const;
    // The whole line for each desktop that reads the shortcut from the user's own config.
    QString swayLine(const QString& command) const;
    QString hyprlandLine(const QString& command) const;
    QString riverLine(const QString& command) const;

    bool operator==(const Accelerator& other) const {
        return m_modifiers == other.m_modifiers && m_key == other.m_key;
    }

private:
    Accelerator(unsigned modifiers, QString key) : m_modifiers(modifiers), m_key(std::move(key)) {}

    unsigned m_modifiers;
    QString m_key;  // letters lower case; named keys as the key table spells them
};
