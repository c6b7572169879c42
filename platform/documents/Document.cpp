/*
 * Names a document after its URL and closes it: listeners hear closed() while it still exists,
 * since deletion is deferred.
 */
#include "platform/documents/Document.h"

#include <QFileInfo>

Document::Document(const QUrl& fileURL) : m_fileURL(fileURL) {}

QString Document::displayName() const {
    if (m_fileURL.isEmpty()) {
        return tr("Untitled");
    }
    return m_fileURL.isLocalFile() ? QFileInfo(m_fileURL.toLocalFile()).fileName()
                                   : m_fileURL.fileName();
}

void Document::close() {
    Q_EMIT closed();
    deleteLater();
}
