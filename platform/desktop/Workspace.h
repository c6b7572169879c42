#pragma once

#include <QString>
#include <QUrl>

// Hands addresses and files to the desktop: the user's browser, mail application or
// file manager.
namespace Workspace {

// A URL from text, parsed strictly: text with a space, a character URLs do not allow,
// non-ASCII text or a stray '%' gives an invalid QUrl.
QUrl URLWithString(const QString& text);

// Opens the URL with the desktop's handler for its scheme; false when none took it.
bool openURL(const QUrl& url);
// openURL of the URL the text makes; an address that makes no URL opens nothing.
bool openAddress(const QString& text);
// As openAddress, but only for http and https addresses. For addresses that come from
// outside, which must not make the desktop open a local file or another scheme's handler.
bool openWebAddress(const QString& text);

// Shows the file selected in the user's file manager, or opens its folder when no file
// manager answers on the session bus.
bool selectFile(const QString& path);

}  // namespace Workspace
