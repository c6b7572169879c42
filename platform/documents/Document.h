#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

// One open document of a document-based application. An application derives from it to
// read its contents and show its windows; the document controller owns it while it is open.
class Document : public QObject {
    Q_OBJECT
public:
    // An empty URL makes an untitled document.
    explicit Document(const QUrl& fileURL = {});

    QUrl fileURL() const { return m_fileURL; }
    void setFileURL(const QUrl& url) { m_fileURL = url; }
    // The file's name, or "Untitled" for a document that has no file yet.
    QString displayName() const;

    // Shows the document's windows; the base has none.
    virtual void showWindows() {}
    // Takes the document off its controller's list and deletes it later.
    void close();

Q_SIGNALS:
    void closed();

private:
    QUrl m_fileURL;
};
