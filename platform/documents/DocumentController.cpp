/*
 * Keeps the open documents and takes file openings down one path: look for the file among the open
 * ones, otherwise ask the factory, then add the document, show it if asked and report through the
 * completion handler. The open panel sends each chosen URL down that path, while a new untitled
 * document goes to the factory directly. Documents become children of the controller, and the list
 * holds guarded pointers to them. setDocumentFactory has to come first, since without a factory
 * nothing is created.
 */
#include "platform/documents/DocumentController.h"

#include "platform/ui/Alert.h"
#include "platform/ui/OpenPanel.h"

#include <QDir>

#include <memory>

namespace {
DocumentController* sharedController = nullptr;

// Local files compare by cleaned path, so /a/b/../c.txt and /a/c.txt give the same key; only the
// text is used, not the disk.
QString fileKey(const QUrl& url) {
    return url.isLocalFile() ? QDir::cleanPath(url.toLocalFile()) : url.toString();
}
}  // namespace

DocumentController::DocumentController() {
    if (!sharedController) {
        sharedController = this;
    }
}

DocumentController::~DocumentController() {
    // Later controllers leave the shared pointer alone; once the shared one is destroyed, the next
    // one constructed takes its place.
    if (sharedController == this) {
        sharedController = nullptr;
    }
}

DocumentController& DocumentController::sharedDocumentController() {
    if (!sharedController) {
        new DocumentController();  // lives for the rest of the process
    }
    return *sharedController;
}

void DocumentController::setDocumentFactory(Factory factory, const QStringList& fileExtensions) {
    m_factory = std::move(factory);
    m_fileExtensions = fileExtensions;
}

QList<Document*> DocumentController::documents() const {
    QList<Document*> open;
    for (const QPointer<Document>& document : m_documents) {
        // A document deleted without close() leaves a null entry, which is skipped here.
        if (document) {
            open.append(document);
        }
    }
    return open;
}

Document* DocumentController::documentForURL(const QUrl& url) const {
    if (url.isEmpty()) {
        return nullptr;
    }
    const QString key = fileKey(url);
    for (Document* document : documents()) {
        if (!document->fileURL().isEmpty() && fileKey(document->fileURL()) == key) {
            return document;
        }
    }
    return nullptr;
}

void DocumentController::addDocument(Document* document) {
    // A second add would list the document twice and connect closed() twice.
    if (!document || m_documents.contains(document)) {
        return;
    }
    document->setParent(this);
    m_documents.append(document);
    connect(document, &Document::closed, this,
            [this, document] { m_documents.removeAll(QPointer<Document>(document)); });
}

void DocumentController::openDocumentWithContentsOfURL(const QUrl& url, bool display,
                                                       Completion completionHandler) {
    const auto complete = [&](Document* document, bool wasOpen, const QString& error) {
        if (completionHandler) {
            completionHandler(document, wasOpen, error);
        }
    };
    // Comes before the factory check, so an open document is found even with no factory set. An
    // empty URL matches nothing and goes on to the factory.
    if (Document* open = documentForURL(url)) {
        if (display) {
            open->showWindows();
        }
        complete(open, true, {});
        return;
    }
    const QString name = url.fileName();
    if (!m_factory) {
        complete(nullptr, false,
                 tr("This application cannot open documents such as “%1”.").arg(name));
        return;
    }
    QString error;
    Document* document = m_factory(url, &error);
    if (!document) {
        complete(nullptr, false,
                 error.isEmpty() ? tr("The document “%1” could not be opened.").arg(name) : error);
        return;
    }
    addDocument(document);
    if (display) {
        document->showWindows();
    }
    complete(document, false, {});
}

void DocumentController::newDocument(QObject*) {
    if (!m_factory) {
        return;
    }
    QString error;
    Document* document = m_factory(QUrl(), &error);
    if (!document) {
        return;
    }
    addDocument(document);
    document->showWindows();
}

void DocumentController::openDocument(QObject*) {
    if (!m_factory) {
        return;
    }
    std::unique_ptr<OpenPanel> panel(OpenPanel::openPanel());
    panel->setCanChooseFiles(true);
    panel->setCanChooseDirectories(false);
    panel->setAllowsMultipleSelection(true);
    panel->setAllowedFileTypes(m_fileExtensions);
    if (panel->runModal() != OpenPanel::OK) {
        return;
    }
    for (const QUrl& url : panel->URLs()) {
        openDocumentWithContentsOfURL(
            url, true, [url](Document* document, bool, const QString& error) {
                if (document) {
                    return;
                }
                Alert alert;
                alert.setAlertStyle(Alert::Critical);
                const QString message =
                    tr("The document “%1” could not be opened.").arg(url.fileName());
                alert.setMessageText(message);
                // openDocumentWithContentsOfURL falls back to this same text when the factory
                // gives no reason; the comparison keeps the alert from saying it twice, so both
                // strings must stay alike.
                if (error != message) {
                    alert.setInformativeText(error);
                }
                alert.addButtonWithTitle(tr("OK"));
                alert.runModal();
            });
    }
}
