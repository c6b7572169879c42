#include <QApplication>
#include <QtTest>

#include "platform/documents/DocumentController.h"
#include "platform/ui/Alert.h"
#include "platform/ui/OpenPanel.h"
#include "support/TestEnvironment.h"

namespace {
class TextDocument : public Document {
public:
    using Document::Document;
    int shown = 0;
    void showWindows() override { ++shown; }
};

struct Outcome {
    Document* document = nullptr;
    bool wasOpen = false;
    QString error;
    int calls = 0;
};

DocumentController::Completion recordInto(Outcome& outcome) {
    return [&outcome](Document* document, bool wasOpen, const QString& error) {
        outcome = {document, wasOpen, error, outcome.calls + 1};
    };
}
}  // namespace

class TestDocumentController : public QObject {
    Q_OBJECT
    QString m_dir;
    QStringList m_alerts;
    int m_panels = 0;
    QList<QUrl> m_panelAnswer;

    QUrl file(const QString& name) {
        const QString path = m_dir + u'/' + name;
        QFile f(path);
        if (!f.exists() && f.open(QIODevice::WriteOnly)) {
            f.close();
        }
        return QUrl::fromLocalFile(path);
    }
    static void useTextDocuments(DocumentController& controller) {
        controller.setDocumentFactory(
            [](const QUrl& url, QString* error) -> Document* {
                if (!url.isEmpty() && !QFileInfo(url.toLocalFile()).isFile()) {
                    *error = QStringLiteral("No such file.");
                    return nullptr;
                }
                return new TextDocument(url);
            },
            {QStringLiteral("txt")});
    }

private Q_SLOTS:
    void initTestCase() {
        m_dir = QDir::homePath();
        Alert::setTestResponder([this](Alert& alert) {
            m_alerts.append(alert.messageText() + u'|' + alert.informativeText());
            return int(Alert::FirstButton);
        });
        OpenPanel::setTestResponder([this](const OpenPanel& panel) {
            ++m_panels;
            return panel.allowsMultipleSelection() ? m_panelAnswer : QList<QUrl>{};
        });
    }
    void init() {
        m_alerts.clear();
        m_panels = 0;
        m_panelAnswer.clear();
    }

    void firstControllerIsShared() {
        DocumentController first;
        DocumentController second;
        QCOMPARE(&DocumentController::sharedDocumentController(), &first);
    }

    // An application without document types: nothing is made, shown or opened.
    void withoutDocumentTypes() {
        DocumentController controller;
        QVERIFY(!controller.hasDocumentTypes());
        controller.newDocument(nullptr);
        controller.openDocument(nullptr);
        QCOMPARE(m_panels, 0);
        Outcome outcome;
        controller.openDocumentWithContentsOfURL(file("a.txt"), true, recordInto(outcome));
        QCOMPARE(outcome.calls, 1);
        QVERIFY(!outcome.document);
        QVERIFY(!outcome.error.isEmpty());
        QVERIFY(controller.documents().isEmpty());
        QVERIFY(m_alerts.isEmpty());
    }

    void newAndOpenedDocuments() {
        DocumentController controller;
        useTextDocuments(controller);
        controller.newDocument(nullptr);
        QCOMPARE(controller.documents().size(), 1);
        auto* untitled = static_cast<TextDocument*>(controller.documents().first());
        QCOMPARE(untitled->displayName(), QStringLiteral("Untitled"));
        QCOMPARE(untitled->shown, 1);

        Outcome outcome;
        controller.openDocumentWithContentsOfURL(file("a.txt"), true, recordInto(outcome));
        QVERIFY(outcome.document && !outcome.wasOpen && outcome.error.isEmpty());
        QCOMPARE(outcome.document->displayName(), QStringLiteral("a.txt"));
        Document* opened = outcome.document;

        // The same file by another spelling: the open document, shown again.
        controller.openDocumentWithContentsOfURL(QUrl::fromLocalFile(m_dir + "/./a.txt"), true,
                                                 recordInto(outcome));
        QCOMPARE(outcome.document, opened);
        QVERIFY(outcome.wasOpen);
        QCOMPARE(static_cast<TextDocument*>(opened)->shown, 2);
        QCOMPARE(controller.documents().size(), 2);

        controller.openDocumentWithContentsOfURL(QUrl::fromLocalFile(m_dir + "/none.txt"), false,
                                                 recordInto(outcome));
        QVERIFY(!outcome.document);
        QCOMPARE(outcome.error, QStringLiteral("No such file."));

        opened->close();
        QCOMPARE(controller.documents(), QList<Document*>{untitled});
        QVERIFY(!controller.documentForURL(file("a.txt")));
    }

    void openPanelOpensEveryChoice() {
        DocumentController controller;
        useTextDocuments(controller);
        m_panelAnswer = {file("b.txt"), QUrl::fromLocalFile(m_dir + "/vanished.txt"),
                         file("c.txt")};
        controller.openDocument(nullptr);
        QCOMPARE(m_panels, 1);
        QCOMPARE(controller.documents().size(), 2);
        QCOMPARE(m_alerts, QStringList{QStringLiteral(
                               "The document “vanished.txt” could not be opened.|No such file.")});
        m_panelAnswer.clear();  // cancelled
        controller.openDocument(nullptr);
        QCOMPARE(controller.documents().size(), 2);
    }
};

LUMENSWAP_TEST_MAIN(TestDocumentController)
#include "tst_documentcontroller.moc"
