#include "platform/ui/OpenPanel.h"

#include "platform/core/OperationQueue.h"

#include <QFileDialog>

namespace {
OpenPanel::Responder& testResponder() {
    static OpenPanel::Responder responder;
    return responder;
}

QStringList nameFilters(const QStringList& types) {
    QStringList patterns;
    for (QString type : types) {
        type = type.trimmed();
        if (type.startsWith(QStringLiteral("*."))) {
            type.remove(0, 2);
        } else if (type.startsWith(u'.')) {
            type.remove(0, 1);
        }
        // A filter pattern cannot hold these; such an entry names no extension.
        if (type.isEmpty() || type.contains(u' ') || type.contains(u'(') || type.contains(u')')) {
            continue;
        }
        patterns.append(QStringLiteral("*.") + type);
    }
    if (patterns.isEmpty()) {
        return {};
    }
    patterns.removeDuplicates();
    return {QFileDialog::tr("Documents (%1)").arg(patterns.join(u' '))};
}
}  // namespace

OpenPanel* OpenPanel::openPanel() {
    return new OpenPanel();
}

void OpenPanel::setTestResponder(Responder responder) {
    testResponder() = std::move(responder);
}

QFileDialog* OpenPanel::buildDialog(QWidget* parent) const {
    auto* dialog = new QFileDialog(parent);
    dialog->setObjectName(QStringLiteral("openPanel"));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    if (!m_canChooseFiles && m_canChooseDirectories) {
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly, true);
    } else {
        dialog->setFileMode(m_allowsMultipleSelection ? QFileDialog::ExistingFiles
                                                      : QFileDialog::ExistingFile);
        const QStringList filters = nameFilters(m_allowedFileTypes);
        if (!filters.isEmpty()) {
            dialog->setNameFilters(filters);
        }
    }
    if (!m_prompt.isEmpty()) {
        dialog->setLabelText(QFileDialog::Accept, m_prompt);
    }
    return dialog;
}

int OpenPanel::finish(bool accepted, const QList<QUrl>& urls) {
    m_urls = accepted ? urls : QList<QUrl>();
    if (!m_allowsMultipleSelection && m_urls.size() > 1) {
        m_urls = {m_urls.last()};
    }
    return m_urls.isEmpty() ? Cancel : OK;
}

void OpenPanel::beginSheetModalForWindow(QWidget* window,
                                         std::function<void(int response)> handler) {
    m_window = window;
    if (const Responder& responder = testResponder()) {
        const QList<QUrl> urls = responder(*this);
        // Like the dialog, the answer arrives after this call has returned.
        OperationQueue::mainQueue().addOperationWithBlock(
            [panel = QPointer<OpenPanel>(this), urls, handler = std::move(handler)] {
                if (!panel) {
                    return;
                }
                const int response = panel->finish(!urls.isEmpty(), urls);
                if (handler) {
                    handler(response);
                }
                panel->deleteLater();
            });
        return;
    }
    QFileDialog* dialog = buildDialog(window);
    dialog->setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::finished, this,
            [this, dialog, handler = std::move(handler)](int result) {
                const int response = finish(result == QDialog::Accepted, dialog->selectedUrls());
                if (handler) {
                    handler(response);
                }
                deleteLater();
            });
    dialog->open();
}

int OpenPanel::runModal() {
    m_window = nullptr;
    if (const Responder& responder = testResponder()) {
        const QList<QUrl> urls = responder(*this);
        return finish(!urls.isEmpty(), urls);
    }
    QFileDialog* dialog = buildDialog(nullptr);
    dialog->setWindowModality(Qt::ApplicationModal);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    const int response = finish(accepted, dialog->selectedUrls());
    delete dialog;
    return response;
}
