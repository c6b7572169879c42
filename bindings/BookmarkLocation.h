#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>

// What the two bookmark transformers share: nil reads as the empty string, and bookmark
// data that resolves to no location (or is not data at all) as nil. Staleness is read and
// then ignored; nothing is renewed and no access is started.
namespace BookmarkLocation {
QVariant describe(const QVariant& bookmark, QString (*part)(const QUrl& location));
}  // namespace BookmarkLocation
