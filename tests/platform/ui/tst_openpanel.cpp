/*
 * Drives OpenPanel as a window-modal sheet and checks both how the file dialog is set up and what
 * reaches the completion handler. Two tests find the real dialog under its window, accept or
 * reject it and wait for the handler; the third lets a test responder supply the answer instead.
 * Settings go onto the panel before beginSheetModalForWindow, and the answer arrives later through
 * the event loop, so results are polled. The tests never delete the panel, because it goes away by
 * itself after its handler.
 */
#include <QApplication>
#include <QtTest>

#include "platform/ui/OpenPanel.h"
#include "support/TestEnvironment.h"

#include <QFileDialog>

class TestOpenPanel : public QObject {
    Q_OBJECT
    QString m_file;

    // Null means that the dialog does not exist yet or is not visible yet, so callers can poll
    // this. The lookup depends on the dialog being a descendant of the window with the object name
    // openPanel.
    static QFileDialog* shownDialog(QWidget* window) {
        QFileDialog* dialog = window->findChild<QFileDialog*>(QStringLiteral("openPanel"));
        return dialog && dialog->isVisible() ? dialog : nullptr;
    }

private Q_SLOTS:
    // The file has to exist, because a dialog in ExistingFile mode does not accept a missing one.
    // Opening it for writing creates it.
    void initTestCase() {
        m_file = QDir::homePath() + QStringLiteral("/notes.txt");
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    // The real dialog: a sheet on its window, with the panel's settings.
    void sheetOnTheWindow_data() {
        QTest::addColumn<bool>("accept");
        QTest::newRow("chosen") << true;
        QTest::newRow("cancelled") << false;
    }
    void sheetOnTheWindow() {
        QFETCH(bool, accept);
        QWidget window;
        window.show();
        OpenPanel* panel = OpenPanel::openPanel();
        QPointer<OpenPanel> alive(panel);
        // The leading dot is optional and an empty entry is dropped, so these three give the
        // filter "*.txt *.md".
        panel->setAllowedFileTypes(
            {QStringLiteral("txt"), QStringLiteral(".md"), QStringLiteral("")});
        panel->setPrompt(QStringLiteral("Select"));
        QList<int> responses;
        QList<QUrl> urls;
        panel->beginSheetModalForWindow(&window, [&](int response) {
            responses.append(response);
            urls = alive->URLs();
        });
        QFileDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = shownDialog(&window)));
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
        QCOMPARE(dialog->nameFilters(), QStringList{QStringLiteral("Documents (*.txt *.md)")});
        QCOMPARE(dialog->labelText(QFileDialog::Accept), QStringLiteral("Select"));
        QVERIFY(responses.isEmpty());
        if (accept) {
            dialog->setDirectory(QDir::homePath());
            dialog->selectFile(m_file);
            // QFileDialog makes accept protected, so it is invoked by name as the slot that
            // QDialog declares.
            QMetaObject::invokeMethod(dialog, "accept");
        } else {
            dialog->reject();
        }
        QTRY_COMPARE(responses.size(), 1);
        QCOMPARE(responses.first(), accept ? int(OpenPanel::OK) : int(OpenPanel::Cancel));
        QCOMPARE(urls, accept ? QList<QUrl>{QUrl::fromLocalFile(m_file)} : QList<QUrl>{});
        QTRY_VERIFY(!alive);  // the panel went away after its handler
    }

    void modes_data() {
        QTest::addColumn<bool>("files");
        QTest::addColumn<bool>("folders");
        QTest::addColumn<bool>("multiple");
        QTest::addColumn<int>("mode");
        QTest::newRow("one file") << true << false << false << int(QFileDialog::ExistingFile);
        QTest::newRow("files") << true << false << true << int(QFileDialog::ExistingFiles);
        QTest::newRow("folders only") << false << true << false << int(QFileDialog::Directory);
        // When files and folders are both allowed, files win and the mode stays ExistingFile.
        QTest::newRow("files and folders")
            << true << true << false << int(QFileDialog::ExistingFile);
    }
    void modes() {
        QFETCH(bool, files);
        QFETCH(bool, folders);
        QFETCH(bool, multiple);
        QFETCH(int, mode);
        QWidget window;
        window.show();
        OpenPanel* panel = OpenPanel::openPanel();
        panel->setCanChooseFiles(files);
        panel->setCanChooseDirectories(folders);
        panel->setAllowsMultipleSelection(multiple);
        panel->setAllowedFileTypes({QStringLiteral("")});  // names no type: every file
        bool ended = false;
        panel->beginSheetModalForWindow(&window, [&](int) { ended = true; });
        QFileDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = shownDialog(&window)));
        QCOMPARE(int(dialog->fileMode()), mode);
        QVERIFY(!dialog->nameFilters().join(u' ').contains(QStringLiteral("Documents")));
        dialog->reject();
        // The handler writes to a local captured by reference, so the test waits for it before
        // leaving the scope.
        QTRY_VERIFY(ended);
    }

    void testAnswerArrivesLater() {
        QWidget window;
        const QWidget* seenWindow = nullptr;
        OpenPanel::setTestResponder([&](const OpenPanel& panel) {
            seenWindow = panel.sheetWindow();
            return QList<QUrl>{QUrl::fromLocalFile("/a"), QUrl::fromLocalFile(m_file)};
        });
        OpenPanel* panel = OpenPanel::openPanel();
        QList<QUrl> urls;
        panel->beginSheetModalForWindow(&window, [&](int response) {
            QCOMPARE(response, int(OpenPanel::OK));
            urls = panel->URLs();
        });
        QCOMPARE(seenWindow, &window);
        // The responder has already run inside the begin call, yet the handler must not have.
        QVERIFY(urls.isEmpty());
        QTRY_COMPARE(urls, QList<QUrl>{QUrl::fromLocalFile(m_file)});  // one file: the last
        // An empty function removes the responder, which captures this test's locals by reference.
        OpenPanel::setTestResponder({});
    }
};

LUMENSWAP_TEST_MAIN(TestOpenPanel)
#include "tst_openpanel.moc"
