#include <QApplication>
#include <QtTest>

#include "platform/core/OperationQueue.h"
#include "platform/documents/DocumentController.h"
#include "platform/storage/SecurityScope.h"
#include "platform/storage/UserDefaults.h"
#include "platform/ui/Alert.h"
#include "platform/ui/OpenPanel.h"
#include "shell/FrameworkDefaultsKeys.h"
#include "shell/MVAppDelegateBase.h"
#include "startup/MVBookmark.h"
#include "support/OpenedUrls.h"
#include "support/TestEnvironment.h"

#include <QDesktopServices>

#include <unistd.h>

namespace {
// Records what the shell asks of the document controller. Openings complete later, as
// a real opening may, so a test sees the access still running while the document opens.
class RecordingController : public DocumentController {
public:
    struct Opening {
        QUrl url;
        bool display = false;
        int accessesRunning = 0;  // of that file, when it was asked to open
    };
    // Mutable because documents() is const. The delayed actions ask for the documents when their
    // timer fires, so this count is how the tests notice that moment.
    mutable int documentsAsked = 0;
    QList<QObject*> newSenders;
    QList<QObject*> openSenders;
    QList<Opening> openings;

    // Calls the base version of documents() so that the reset does not count as a question. The
    // loop runs over a returned copy of the list, which closing a document cannot disturb.
    void reset() {
        documentsAsked = 0;
        newSenders.clear();
        openSenders.clear();
        openings.clear();
        for (Document* document : DocumentController::documents()) {
            document->close();
        }
    }
    QList<Document*> documents() const override {
        ++documentsAsked;
        return DocumentController::documents();
    }
    // Both calls are only recorded and not passed to the base class, so no untitled document
    // appears and no panel is shown.
    void newDocument(QObject* sender) override { newSenders.append(sender); }
    void openDocument(QObject* sender) override { openSenders.append(sender); }
    void openDocumentWithContentsOfURL(const QUrl& url, bool display,
                                       Completion completion) override {
        // Sampled at the call, before the completion can end the access. With 2 starts and 1 stop
        // so far, the entry says 1 running.
        const auto counts = SecurityScope::counts(url);
        openings.append({url, display, counts.starts - counts.stops});
        // Reports a failed opening, with no document and an error text, from a later turn of the
        // main queue. The completion is captured by copy because the block runs after this
        // function has returned.
        OperationQueue::mainQueue().addOperationWithBlock(
            [completion] { completion(nullptr, false, QStringLiteral("not a document")); });
    }
};

// Copies what the tests compare, since the alert is only lent to the responder. The last two
// fields hold the delegate's state at the moment of showing, which proves that it was set before
// the alert and not after.
struct ShownAlert {
    QString message;
    QString information;
    QStringList buttons;
    Alert::Style style;
    QString statusAtShow;
    bool specifiedAtShow;
};

// Gives the panel test two file types to look for, which the base class does not supply.
class DocumentDelegate : public MVAppDelegateBase {
public:
    QStringList allowedStartupDocExtensions() const override {
        return {QStringLiteral("txt"), QStringLiteral("md")};
    }
};

// The expected texts are written out, so a change of wording in the delegate makes these tests
// fail and has to be repeated here.
const QString notSpecifiedMessage =
    QStringLiteral("Preference was set to open at startup a document without specifying it");
const QString notSpecifiedInformation =
    QStringLiteral("You can fix the problem in the preferences");
const QString refusedMessage = QStringLiteral(
    "The system is negating the access to the document selected to be opened at startup");
const QString refusedInformation =
    QStringLiteral("It must be selected in the preferences or the startup action must be changed");
const QString selectStatus = QStringLiteral("Please select a file or change startup option");
}  // namespace

class TestStartupDoc : public QObject {
    Q_OBJECT
    RecordingController m_controller;  // the first controller: the shared one
    OpenedUrls m_catcher;
    std::unique_ptr<MVAppDelegateBase> m_delegate;
    std::unique_ptr<QWidget> m_prefWindow;
    QList<ShownAlert> m_alerts;
    // The second button is Cancel, so by default an alert leaves the preferences window closed.
    int m_alertAnswer = Alert::SecondButton;
    QString m_dir;

    UserDefaults& defaults() { return UserDefaults::standard(); }
    // Returns the raw variant, so a test can tell an absent bookmark from one cleared to empty
    // data.
    QVariant storedBookmark() {
        return defaults().objectForKey(DefaultsKeys::startupSelectedDocBookmark);
    }

    // Makes an empty file directly in the folder of the current test. A failure ends the program,
    // since QVERIFY cannot be used in a function that returns a value.
    QString makeFile(const QString& name) {
        const QString path = m_dir + u'/' + name;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            qFatal("cannot write %s", qPrintable(path));
        }
        return path;
    }
    // Chooses the startup document as the preferences would store it.
    QUrl chooseStartupDocument(const QString& name) {
        const QUrl url = QUrl::fromLocalFile(makeFile(name));
        // A read-write bookmark, so starting access later asks for write permission. The row with
        // an unwritable file in accessRefused() depends on this.
        defaults().setObject(MVBookmark::bookmarkForURL_RW(url),
                             DefaultsKeys::startupSelectedDocBookmark);
        return url;
    }
    // Takes a variant and not a number, so that rows can also store damaged values such as a list.
    void setAction(const QVariant& tag) {
        defaults().setObject(tag, DefaultsKeys::startupActionTag);
    }
    // Everything queued to the main queue so far has run once this returns.
    void drainMainQueue() {
        bool done = false;
        // The marker goes behind the blocks already queued. Blocks that those add in turn come
        // after it and are not waited for, and neither is the one-second timer.
        OperationQueue::mainQueue().addOperationWithBlock([&done] { done = true; });
        QTRY_VERIFY(done);
    }
    // Accesses started and not yet stopped for this URL; 0 means that every start was matched.
    static int running(const QUrl& url) {
        const auto counts = SecurityScope::counts(url);
        return counts.starts - counts.stops;
    }

private Q_SLOTS:
    void initTestCase() {
        // Every later check reads m_controller, so the delegate must be talking to that same
        // object. This would fail if another controller had been created earlier.
        QCOMPARE(&DocumentController::sharedDocumentController(), &m_controller);
        // Installed once for all tests. It reads m_delegate and m_alertAnswer when an alert
        // appears, so it follows the delegate that init() creates and the answer a test sets. An
        // alert must therefore not appear while m_delegate is empty.
        Alert::setTestResponder([this](Alert& alert) {
            m_alerts.append({alert.messageText(), alert.informativeText(), alert.buttonTitles(),
                             alert.alertStyle(), m_delegate->StartupDocPathMessageString(),
                             m_delegate->StartupDocSpecified()});
            return m_alertAnswer;
        });
    }

    // Runs before every data row too, so no row sees the defaults, documents or alerts of the one
    // before.
    void init() {
        static int n = 0;
        m_dir = QDir::homePath() + QStringLiteral("/case%1").arg(++n);
        QVERIFY(QDir().mkpath(m_dir));
        defaults().removeObjectForKey(DefaultsKeys::startupActionTag);
        defaults().removeObjectForKey(DefaultsKeys::startupSelectedDocBookmark);
        m_controller.reset();
        m_catcher.urls.clear();
        m_alerts.clear();
        m_alertAnswer = Alert::SecondButton;
        // The old delegate goes before the old window it points to, and the new one gets its
        // window before any test uses it.
        m_delegate = std::make_unique<MVAppDelegateBase>();
        m_prefWindow = std::make_unique<QWidget>();
        m_delegate->setPrefWindow(m_prefWindow.get());
        // Responders and checks from an earlier test may refer to its local variables, which no
        // longer exist.
        OpenPanel::setTestResponder({});
        SecurityScope::setAccessCheckForTesting({});
    }
    // Runs the completions still queued by recorded openings while their delegate exists, so they
    // cannot fall into the next test after init() has replaced it.
    void cleanup() { drainMainQueue(); }

    void untitledFileOnlyForActionZero_data() {
        QTest::addColumn<QVariant>("tag");
        QTest::addColumn<bool>("untitled");
        QTest::newRow("absent") << QVariant() << true;
        QTest::newRow("0") << QVariant(0LL) << true;
        QTest::newRow("1") << QVariant(1LL) << false;
        QTest::newRow("2") << QVariant(2LL) << false;
        QTest::newRow("3") << QVariant(3LL) << false;
        QTest::newRow("-1") << QVariant(-1LL) << false;
        // A value that is no number is read as action 0, the same as an absent one.
        QTest::newRow("damaged: a list") << QVariant(QVariantList{1}) << true;
    }
    void untitledFileOnlyForActionZero() {
        QFETCH(QVariant, tag);
        QFETCH(bool, untitled);
        setAction(tag);
        QCOMPARE(m_delegate->applicationShouldOpenUntitledFile(qApp), untitled);
    }

    void delayedActions_data() {
        QTest::addColumn<QVariant>("tag");
        QTest::addColumn<bool>("documentOpen");
        QTest::addColumn<bool>("documentOpening");
        QTest::addColumn<int>("newDocuments");
        QTest::addColumn<int>("panels");
        // An untitled document or a panel is wanted only if nothing is open and nothing is being
        // opened when the timer fires.
        QTest::newRow("absent, nothing open") << QVariant() << false << false << 1 << 0;
        QTest::newRow("0, nothing open") << QVariant(0LL) << false << false << 1 << 0;
        QTest::newRow("0, a document open") << QVariant(0LL) << true << false << 0 << 0;
        QTest::newRow("0, a document opening") << QVariant(0LL) << false << true << 0 << 0;
        QTest::newRow("1, nothing open") << QVariant(1LL) << false << false << 0 << 1;
        QTest::newRow("1, a document open") << QVariant(1LL) << true << false << 0 << 0;
        QTest::newRow("1, a document opening") << QVariant(1LL) << false << true << 0 << 0;
    }
    void delayedActions() {
        QFETCH(QVariant, tag);
        QFETCH(bool, documentOpen);
        QFETCH(bool, documentOpening);
        QFETCH(int, newDocuments);
        QFETCH(int, panels);
        setAction(tag);
        if (documentOpen) {
            m_controller.addDocument(new Document(QUrl::fromLocalFile(makeFile("open.txt"))));
        }
        m_delegate->setDocumentIsOpening(documentOpening);
        m_delegate->executeDocumentStartupAsInPref(nullptr);
        // Gives work that was queued without a delay its chance to run, so that the zero below
        // proves a real wait.
        QCoreApplication::processEvents();
        QCOMPARE(m_controller.documentsAsked, 0);  // not at once: a second later
        // The condition is tested between turns of the event loop. Once it holds, the timer's
        // handler has run to its end, and the new-document and panel counts can be compared
        // without further waiting.
        QTRY_VERIFY_WITH_TIMEOUT(m_controller.documentsAsked > 0, 5000);
        QCOMPARE(m_controller.newSenders.size(), newDocuments);
        QCOMPARE(m_controller.openSenders.size(), panels);
        // The delegate passes itself as sender, not the null it was called with.
        for (QObject* sender : m_controller.newSenders + m_controller.openSenders) {
            QCOMPARE(sender, m_delegate.get());
        }
    }

    void actionTwoShowsThePanelAtOnce() {
        setAction(2LL);
        // An open document holds back action 1 but not action 2, and the panel request is there as
        // soon as the call returns, with no timer between.
        m_controller.addDocument(new Document(QUrl::fromLocalFile(makeFile("open.txt"))));
        m_delegate->executeDocumentStartupAsInPref(nullptr);
        QCOMPARE(m_controller.openSenders, QList<QObject*>{m_delegate.get()});
        QVERIFY(m_controller.newSenders.isEmpty());
    }

    void otherActionsDoNothing_data() {
        QTest::addColumn<qlonglong>("tag");
        QTest::newRow("4") << 4LL;
        QTest::newRow("-1") << -1LL;
    }
    void otherActionsDoNothing() {
        QFETCH(qlonglong, tag);
        // A document is chosen so that a tag wrongly treated as action 3 would have something to
        // open and be noticed.
        chooseStartupDocument(QStringLiteral("chosen.txt"));
        setAction(tag);
        m_delegate->executeDocumentStartupAsInPref(nullptr);
        // Then action 0 with a document open: once its one-second timer has fired, any
        // timer the first call had started would have fired too.
        m_controller.addDocument(new Document(QUrl::fromLocalFile(makeFile("open.txt"))));
        // With a document open, action 0 asks for the list and then does nothing, so it marks the
        // passing of its second without adding a new document or a panel.
        setAction(0LL);
        m_delegate->executeDocumentStartupAsInPref(nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(m_controller.documentsAsked > 0, 5000);
        drainMainQueue();
        QCOMPARE(m_controller.documentsAsked, 1);
        QVERIFY(m_controller.newSenders.isEmpty());
        QVERIFY(m_controller.openSenders.isEmpty());
        QVERIFY(m_controller.openings.isEmpty());
        QVERIFY(m_alerts.isEmpty());
    }

    // Five states of the stored value that all lead to the same alert; the answer decides whether
    // the preferences window opens.
    void startupDocumentNotSpecified_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("answer");
        QTest::newRow("never chosen, Open Preferences") << "none" << int(Alert::FirstButton);
        QTest::newRow("cleared, Open Preferences") << "cleared" << int(Alert::FirstButton);
        QTest::newRow("cleared, Cancel") << "cleared" << int(Alert::SecondButton);
        QTest::newRow("document deleted") << "deleted" << int(Alert::SecondButton);
        QTest::newRow("damaged data") << "damaged" << int(Alert::SecondButton);
        QTest::newRow("a string instead of data") << "string" << int(Alert::SecondButton);
    }
    void startupDocumentNotSpecified() {
        QFETCH(QString, stored);
        QFETCH(int, answer);
        if (stored == QStringLiteral("cleared")) {
            chooseStartupDocument(QStringLiteral("chosen.txt"));
            m_delegate->clearStartupSelectedDoc(nullptr);
            // Clearing stores empty data and does not remove the key, so the launch code has to
            // treat empty and absent alike.
            QCOMPARE(storedBookmark(), QVariant(QByteArray("")));
            // Set to values the alert must not find, so the checks of statusAtShow and
            // specifiedAtShow prove that the launch itself changes them.
            m_delegate->setStartupDocPathMessageString(QStringLiteral("reset"));
            m_delegate->setStartupDocSpecified(true);
        } else if (stored == QStringLiteral("deleted")) {
            // The bookmark is intact here but resolves to nothing, which is reported like no
            // choice at all.
            QVERIFY(QFile::remove(chooseStartupDocument(QStringLiteral("gone.txt")).toLocalFile()));
        } else if (stored == QStringLiteral("damaged")) {
            defaults().setObject(QByteArray("<plist><dict><key>Path"),
                                 DefaultsKeys::startupSelectedDocBookmark);
        } else if (stored == QStringLiteral("string")) {
            defaults().setObject(m_dir, DefaultsKeys::startupSelectedDocBookmark);
        }
        m_alertAnswer = answer;
        setAction(3LL);
        m_delegate->executeDocumentStartupAsInPref(nullptr);
        QVERIFY(m_alerts.isEmpty());  // queued: after the launch code has returned
        // The alert and the handling of its answer belong to the same queued block, so the
        // window's visibility can be checked directly after this wait.
        QTRY_COMPARE(m_alerts.size(), 1);
        const ShownAlert& alert = m_alerts.first();
        QCOMPARE(alert.message, notSpecifiedMessage);
        QCOMPARE(alert.information, notSpecifiedInformation);
        QCOMPARE(alert.buttons,
                 (QStringList{QStringLiteral("Open Preferences"), QStringLiteral("Cancel")}));
        QCOMPARE(alert.style, Alert::Warning);
        QCOMPARE(alert.statusAtShow, selectStatus);
        QVERIFY(!alert.specifiedAtShow);
        QCOMPARE(m_prefWindow->isVisible(), answer == Alert::FirstButton);
        QVERIFY(m_controller.openings.isEmpty());
    }

    void startupDocumentOpens() {
        const QUrl url = chooseStartupDocument(QStringLiteral("chosen.txt"));
        const QVariant before = storedBookmark();
        setAction(3LL);
        m_delegate->executeDocumentStartupAsInPref(nullptr);
        // Unlike actions 0 and 1 this needs no timer: the opening has been asked for by the time
        // the call returns.
        QCOMPARE(m_controller.openings.size(), 1);
        QCOMPARE(m_controller.openings[0].url, url);
        QVERIFY(m_controller.openings[0].display);
        // Access has to be running before the controller is asked, because the file is read while
        // the document opens.
        QCOMPARE(m_controller.openings[0].accessesRunning, 1);
        QTRY_COMPARE(running(url), 0);  // ended by the opening's completion
        QCOMPARE(SecurityScope::counts(url).starts, 1);
        // The file has not moved, so the bookmark is not stale and is not written again.
        QCOMPARE(storedBookmark(), before);
        QCOMPARE(m_delegate->StartupDocPathMessageString(), QStringLiteral(""));
        drainMainQueue();
        QVERIFY(m_alerts.isEmpty());
    }

    void staleStartupDocumentIsRenewed() {
        const QUrl old = chooseStartupDocument(QStringLiteral("draft.txt"));
        const QVariant before = storedBookmark();
        const QUrl moved = QUrl::fromLocalFile(m_dir + QStringLiteral("/final.txt"));
        QVERIFY(QFile::rename(old.toLocalFile(), moved.toLocalFile()));
        // Created before the launch so that it counts every change of the status; one signal means
        // it was set once.
        QSignalSpy status(m_delegate.get(), &MVAppDelegateBase::StartupDocPathMessageStringChanged);
        setAction(3LL);
        m_delegate->executeDocumentStartupAsInPref(nullptr);

        QCOMPARE(m_delegate->StartupDocPathMessageString(), QStringLiteral("Bookmark renewed"));
        QCOMPARE(status.count(), 1);
        const QVariant renewed = storedBookmark();
        QVERIFY(renewed != before);
        bool stale = true;
        // Resolving the new bookmark with a clear flag shows that it records the new path; the old
        // one would reach the same file but report stale.
        QCOMPARE(MVBookmark::urlForBookmark(renewed.toByteArray(), &stale), moved);
        QVERIFY(!stale);
        QCOMPARE(m_controller.openings.size(), 1);
        QCOMPARE(m_controller.openings[0].url, moved);
        // The renewal's access was started once and ended before the opening began its own.
        QCOMPARE(m_controller.openings[0].accessesRunning, 1);
        // Two starts in all: one for the renewal and one for the opening. When the opening was
        // asked for there were 2 starts and 1 stop, which gives the 1 above; the completion adds
        // the second stop.
        QCOMPARE(SecurityScope::counts(moved).starts, 2);
        QTRY_COMPARE(SecurityScope::counts(moved).stops, 2);
    }

    // A renamed file whose new name a bookmark cannot hold: the stored bookmark is kept.
    void renewalThatCannotBookmarkKeepsTheStoredOne() {
        const QUrl old = chooseStartupDocument(QStringLiteral("draft.txt"));
        const QVariant before = storedBookmark();
        // The name holds a control character, which XML 1.0 cannot represent, so no property list
        // can be written for this path. The next check but one confirms that.
        const QUrl moved = QUrl::fromLocalFile(m_dir + QStringLiteral("/bell\x07.txt"));
        QVERIFY(QFile::rename(old.toLocalFile(), moved.toLocalFile()));
        QVERIFY(MVBookmark::bookmarkForURL_RW(moved).isNull());
        setAction(3LL);
        m_delegate->executeDocumentStartupAsInPref(nullptr);
        QCOMPARE(storedBookmark(), before);
        // No renewal took place, so none is announced, yet the file is still opened under its new
        // name.
        QCOMPARE(m_delegate->StartupDocPathMessageString(), QStringLiteral(""));
        QCOMPARE(m_controller.openings.size(), 1);
        QCOMPARE(m_controller.openings[0].url, moved);
        QTRY_COMPARE(running(moved), 0);
    }

    void accessRefused_data() {
        QTest::addColumn<bool>("byPermissions");
        QTest::newRow("access check refuses") << false;
        QTest::newRow("file not writable") << true;
    }
    void accessRefused() {
        QFETCH(bool, byPermissions);
        const QUrl url = chooseStartupDocument(QStringLiteral("locked.txt"));
        if (byPermissions) {
            if (geteuid() == 0) {
                QSKIP("root is granted every access");
            }
            // The bookmark asks for writing, so taking away write permission is enough to have it
            // refused.
            QVERIFY(QFile::setPermissions(url.toLocalFile(), QFile::ReadOwner));
        } else {
            SecurityScope::setAccessCheckForTesting([](const QString&, bool) { return false; });
        }
        // Starts as false because the alert must find it true: a document is specified, only
        // access to it is denied. This separates the case from the alert for a missing choice.
        m_delegate->setStartupDocSpecified(false);
        m_alertAnswer = Alert::FirstButton;
        setAction(3LL);
        m_delegate->executeDocumentStartupAsInPref(nullptr);
        // No wait here, in contrast to startupDocumentNotSpecified(), where the alert is queued.
        QCOMPARE(m_alerts.size(), 1);  // at once
        QCOMPARE(m_alerts[0].message, refusedMessage);
        QCOMPARE(m_alerts[0].information, refusedInformation);
        QCOMPARE(m_alerts[0].buttons,
                 (QStringList{QStringLiteral("Open Preferences"), QStringLiteral("Cancel")}));
        QCOMPARE(m_alerts[0].statusAtShow,
                 QStringLiteral("Not valid Startup Document selected. Please re-select"));
        QVERIFY(m_alerts[0].specifiedAtShow);
        QVERIFY(m_prefWindow->isVisible());
        QVERIFY(m_controller.openings.isEmpty());
        // A refused start is not counted, so there is nothing to stop either.
        QCOMPARE(SecurityScope::counts(url).starts, 0);
    }

    void usingAServicesSkipsTheStartupDocument() {
        const QUrl url = chooseStartupDocument(QStringLiteral("chosen.txt"));
        // The chosen document is valid and would open without this flag, so the flag alone
        // explains the silence below.
        m_delegate->setUsingAServices(true);
        setAction(3LL);
        m_delegate->executeDocumentStartupAsInPref(nullptr);
        // An alert may arrive through the queue, so the queue has to run before its absence means
        // anything.
        drainMainQueue();
        QVERIFY(m_alerts.isEmpty());
        QVERIFY(m_controller.openings.isEmpty());
        QCOMPARE(SecurityScope::counts(url).starts, 0);
    }

    void selectStartupDocument() {
        // A delegate of its own, because the one from init() has the base class's file types. It
        // shares the preferences window, which the panel must be attached to.
        DocumentDelegate delegate;
        delegate.setPrefWindow(m_prefWindow.get());
        delegate.setStartupDocSpecified(false);
        delegate.setStartupDocPathMessageString(QStringLiteral("old"));
        const QUrl chosen = QUrl::fromLocalFile(makeFile("letter.txt"));
        // Copies the panel's settings while the responder runs; the panel itself is only passed by
        // reference.
        struct Seen {
            QString prompt;
            bool files, folders, multiple;
            QStringList types;
            QWidget* window;
        };
        QList<Seen> seen;
        OpenPanel::setTestResponder([&](const OpenPanel& panel) {
            seen.append({panel.prompt(), panel.canChooseFiles(), panel.canChooseDirectories(),
                         panel.allowsMultipleSelection(), panel.allowedFileTypes(),
                         panel.sheetWindow()});
            return QList<QUrl>{chosen};
        });
        QSignalSpy specified(&delegate, &MVAppDelegateBase::StartupDocSpecifiedChanged);
        delegate.selectStartupDoc(nullptr);
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].prompt, QStringLiteral("Select"));
        QVERIFY(seen[0].files && !seen[0].folders && !seen[0].multiple);
        QCOMPARE(seen[0].types, (QStringList{QStringLiteral("txt"), QStringLiteral("md")}));
        QCOMPARE(seen[0].window, m_prefWindow.get());
        // The responder has already been asked at this point, but its answer reaches the delegate
        // in a later turn of the event loop.
        QVERIFY(!delegate.StartupDocSpecified());  // the answer comes after the call returns
        QTRY_VERIFY(delegate.StartupDocSpecified());
        QCOMPARE(specified.count(), 1);
        // A successful choice replaces the old status with an empty text.
        QCOMPARE(delegate.StartupDocPathMessageString(), QStringLiteral(""));
        bool stale = true;
        QCOMPARE(MVBookmark::urlForBookmark(storedBookmark().toByteArray(), &stale), chosen);
        QVERIFY(!stale);
        // The base class returns a list holding one empty string, which is not the same as an
        // empty list.
        QCOMPARE(m_delegate->allowedStartupDocExtensions(), QStringList{QStringLiteral("")});
    }

    void cancellingThePanelChangesNothing() {
        chooseStartupDocument(QStringLiteral("kept.txt"));
        const QVariant before = storedBookmark();
        // Status and flag get values that a completed choice would overwrite, so leaving them
        // alone can be seen.
        m_delegate->setStartupDocPathMessageString(QStringLiteral("status"));
        m_delegate->setStartupDocSpecified(false);
        bool asked = false;
        OpenPanel::setTestResponder([&](const OpenPanel&) {
            asked = true;
            // An empty list stands for Cancel.
            return QList<QUrl>{};
        });
        m_delegate->selectStartupDoc(nullptr);
        drainMainQueue();
        // Without this, a panel that never appeared would pass the checks below as well.
        QVERIFY(asked);
        QCOMPARE(storedBookmark(), before);
        QCOMPARE(m_delegate->StartupDocPathMessageString(), QStringLiteral("status"));
        QVERIFY(!m_delegate->StartupDocSpecified());
    }

    void reveal_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("revealed");
        QTest::newRow("present") << "present" << true;
        QTest::newRow("renamed") << "renamed" << true;
        QTest::newRow("deleted") << "deleted" << false;
        QTest::newRow("nothing chosen") << "none" << false;
    }
    // No file manager on the test bus, so the reveal opens the containing folder.
    void reveal() {
        QFETCH(QString, state);
        QFETCH(bool, revealed);
        if (state != QStringLiteral("none")) {
            const QUrl url = chooseStartupDocument(QStringLiteral("shown.txt"));
            if (state == QStringLiteral("renamed")) {
                // The file stays in the same folder, so the expected URL is the same as for an
                // unchanged file; only the status shows that the bookmark was renewed.
                QVERIFY(QFile::rename(url.toLocalFile(), m_dir + QStringLiteral("/renamed.txt")));
            } else if (state == QStringLiteral("deleted")) {
                QVERIFY(QFile::remove(url.toLocalFile()));
            }
        }
        m_delegate->showInFinderStartupDoc(nullptr);
        drainMainQueue();
        QCOMPARE(m_catcher.urls,
                 revealed ? QList<QUrl>{QUrl::fromLocalFile(m_dir)} : QList<QUrl>{});
        QCOMPARE(m_delegate->StartupDocPathMessageString(), state == QStringLiteral("renamed")
                                                                ? QStringLiteral("Bookmark renewed")
                                                                : QString());
        // A missing document is passed over in silence here, while the launch action shows an
        // alert for it.
        QVERIFY(m_alerts.isEmpty());
    }

    void testOpen_data() {
        QTest::addColumn<QString>("state");
        QTest::newRow("nothing chosen") << "none";
        QTest::newRow("cleared") << "cleared";
        QTest::newRow("present") << "present";
        QTest::newRow("renamed") << "renamed";
        QTest::newRow("access refused") << "refused";
    }
    // Opens the chosen document on request, whatever the action tag says; init() has removed the
    // tag and no row sets one.
    void testOpen() {
        QFETCH(QString, state);
        QUrl expected;
        if (state != QStringLiteral("none")) {
            expected = chooseStartupDocument(QStringLiteral("tested.txt"));
        }
        if (state == QStringLiteral("cleared")) {
            m_delegate->clearStartupSelectedDoc(nullptr);
            // A text of its own, so the comparison at the end shows that a failed attempt leaves
            // the status untouched.
            m_delegate->setStartupDocPathMessageString(QStringLiteral("status"));
        } else if (state == QStringLiteral("renamed")) {
            const QString moved = m_dir + QStringLiteral("/moved.txt");
            QVERIFY(QFile::rename(expected.toLocalFile(), moved));
            expected = QUrl::fromLocalFile(moved);
        } else if (state == QStringLiteral("refused")) {
            SecurityScope::setAccessCheckForTesting([](const QString&, bool) { return false; });
        }
        // Read after the preparations, since clearing and setting the status come before the call
        // under test.
        const QString statusBefore = m_delegate->StartupDocPathMessageString();
        m_delegate->testOpenStartupDoc(nullptr);
        drainMainQueue();
        // Holds for a refusal too, unlike accessRefused(), where the launch action raises an
        // alert.
        QVERIFY(m_alerts.isEmpty());
        const bool opens = state == QStringLiteral("present") || state == QStringLiteral("renamed");
        QCOMPARE(m_controller.openings.size(), opens ? 1 : 0);
        if (opens) {
            QCOMPARE(m_controller.openings[0].url, expected);
            QCOMPARE(m_controller.openings[0].accessesRunning, 1);
            // The drained queue has run the completion, so the access that was running during the
            // opening has ended.
            QCOMPARE(running(expected), 0);
        }
        QCOMPARE(m_delegate->StartupDocPathMessageString(), state == QStringLiteral("renamed")
                                                                ? QStringLiteral("Bookmark renewed")
                                                                : statusBefore);
    }
};

// These tests create a QWidget, which needs a QApplication, so the guiless main would not do.
LUMENSWAP_TEST_MAIN(TestStartupDoc)
#include "tst_startupdoc.moc"
