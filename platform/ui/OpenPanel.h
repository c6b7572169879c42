#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <functional>

class QFileDialog;

// A panel for choosing files to open: a QFileDialog, shown window-modal on a window
// (a sheet) or application-modal. Allowed types are file extensions ("txt"); empty
// entries are ignored and no type at all allows every file.
class OpenPanel : public QObject {
    Q_OBJECT
public:
    enum Response { Cancel = 0, OK = 1 };

    // A new panel; it deletes itself after a sheet's handler has run.
    static OpenPanel* openPanel();

    void setCanChooseFiles(bool can) { m_canChooseFiles = can; }
    bool canChooseFiles() const { return m_canChooseFiles; }
    // Folders only when files cannot be chosen: the dialog offers one of the two.
    void setCanChooseDirectories(bool can) { m_canChooseDirectories = can; }
    bool canChooseDirectories() const { return m_canChooseDirectories; }
    void setAllowsMultipleSelection(bool allows) { m_allowsMultipleSelection = allows; }
    bool allowsMultipleSelection() const { return m_allowsMultipleSelection; }
    void setAllowedFileTypes(const QStringList& types) { m_allowedFileTypes = types; }
    QStringList allowedFileTypes() const { return m_allowedFileTypes; }
    // The title of the button that confirms the choice.
    void setPrompt(const QString& prompt) { m_prompt = prompt; }
    QString prompt() const { return m_prompt; }

    // The chosen files, after the panel ended with OK.
    QList<QUrl> URLs() const { return m_urls; }
    // The window a sheet is shown on (null for an application-modal panel).
    QWidget* sheetWindow() const { return m_window; }

    // Returns at once; the handler runs on the main thread when the panel ends. With no
    // window the panel is application-modal.
    void beginSheetModalForWindow(QWidget* window, std::function<void(int response)> handler);
    // Shows the panel application-modal and answers when it ends.
    int runModal();

    // Tests answer panels instead of the screen: the responder sees the panel and returns
    // the chosen files; an empty list cancels.
    using Responder = std::function<QList<QUrl>(const OpenPanel&)>;
    static void setTestResponder(Responder responder);

private:
    OpenPanel() = default;
    QFileDialog* buildDialog(QWidget* parent) const;
    int finish(bool accepted, const QList<QUrl>& urls);

    bool m_canChooseFiles = true;
    bool m_canChooseDirectories = false;
    bool m_allowsMultipleSelection = false;
    QStringList m_allowedFileTypes;
    QString m_prompt;
    QList<QUrl> m_urls;
    QPointer<QWidget> m_window;
};
