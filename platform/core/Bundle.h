#pragma once

#include <QString>
#include <QVariantMap>

class QIcon;

// The program's resource folder: share/lumenswap beside the program's bin folder (and
// found from the login helper's libexec folder too), the same in the build tree and when
// installed. Holds Info.plist, interface files, images and login items.
class Bundle {
public:
    explicit Bundle(const QString& resourcePath);

    static const Bundle& main();

    QString resourcePath() const { return m_resourcePath; }
    // Absolute path of name.type in the resource folder (type may be empty or be part of
    // name), or a null string when there is no such file.
    QString pathForResource(const QString& name, const QString& type = {},
                            const QString& subdirectory = {}) const;
    // Info.plist, read once; empty when it is missing or damaged.
    const QVariantMap& infoDictionary() const;
    QVariant objectForInfoDictionaryKey(const QString& key) const;
    // Info.plist's CFBundleIdentifier, or the default identifier when it names none.
    QString bundleIdentifier() const;
    // The identifier the application was built with, for a bundle whose Info.plist names
    // none. The application sets it before anything reads an identifier.
    static void setDefaultIdentifier(const QString& identifier);

    // An image of the main bundle by name (name.pixels, rendered at build time, then
    // name.svg, then name.png); a null icon when there is none. Images are read once and kept.
    // Defined with the windows (platform/ui/BundleImage.cpp): only a program that shows
    // something needs the image code.
    static QIcon imageNamed(const QString& name);

private:
    QString m_resourcePath;
    mutable bool m_infoLoaded = false;
    mutable QVariantMap m_info;
};
