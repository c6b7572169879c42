#pragma once

#include "platform/documents/Document.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <functional>

// The application's documents: the list of open ones, a new untitled document, the open
// panel, and opening a file by URL. Documents are made by a factory the application
// supplies with the file types it opens; without one (an application with no document
// type) the controller makes and opens nothing.
//
// The first controller constructed is the shared one, so an application (or a test) may
// set up a controller of its own class before anything asks for it.
class DocumentController : public QObject {
    Q_OBJECT
public:
    DocumentController();
    ~DocumentController() override;

    static DocumentController& sharedDocumentController();

    // Makes a document: untitled for an empty URL, else read from the file. Returns null
    // and sets *error when it cannot.
    using Factory = std::function<Document*(const QUrl& url, QString* error)>;
    void setDocumentFactory(Factory factory, const QStringList& fileExtensions);
    bool hasDocumentTypes() const { return static_cast<bool>(m_factory); }
    QStringList fileExtensions() const { return m_fileExtensions; }

    virtual QList<Document*> documents() const;
    // The open document of that file, or null.
    Document* documentForURL(const QUrl& url) const;
    // The controller takes the document; it leaves the list when it closes.
    void addDocument(Document* document);

    // Runs when an opening ends: the document (null on failure), whether it was open
    // already, and a failure's description. Called before the opening call returns.
    using Completion =
        std::function<void(Document* document, bool documentWasAlreadyOpen, const QString& error)>;
    virtual void openDocumentWithContentsOfURL(const QUrl& url, bool display,
                                               Completion completionHandler);

public Q_SLOTS:
    // A new untitled document, shown.
    virtual void newDocument(QObject* sender);
    // The open panel for the document types; every chosen file is opened and shown, and a
    // failure is told in an alert.
    virtual void openDocument(QObject* sender);

private:
    Factory m_factory;
    QStringList m_fileExtensions;
    QList<QPointer<Document>> m_documents;
};
