// The shell base's startup-document services: the startup action chosen in the
// preferences, and the preference actions that choose, clear, reveal and test the document.
#include "shell/MVAppDelegateBase.h"

#include "platform/core/OperationQueue.h"
#include "platform/core/ValueReading.h"
#include "platform/desktop/Workspace.h"
#include "platform/documents/DocumentController.h"
#include "platform/storage/SecurityScope.h"
#include "platform/storage/UserDefaults.h"
#include "platform/ui/Alert.h"
#include "platform/ui/OpenPanel.h"
#include "shell/FrameworkDefaultsKeys.h"
#include "startup/MVBookmark.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

namespace {
// The status texts, translated where they are shown.
constexpr char kNotSpecifiedStatus[] =
    QT_TRANSLATE_NOOP("MVAppDelegateBase", "Please select a file or change startup option");
// Shown when a stored bookmark still resolves but access to the file it names is refused. A launch
// that finds no usable bookmark shows the text above instead.
constexpr char kAccessRefusedStatus[] =
    QT_TRANSLATE_NOOP("MVAppDelegateBase", "Not valid Startup Document selected. Please re-select");
constexpr char kRenewedStatus[] = QT_TRANSLATE_NOOP("MVAppDelegateBase", "Bookmark renewed");

QString statusText(const char* text) {
    // The context must match the one in the QT_TRANSLATE_NOOP marks above. With another context
    // the lookup finds no translation and gives back the English source text.
    return QCoreApplication::translate("MVAppDelegateBase", text);
}

// Read afresh from the settings on each call, so a change made in the preferences counts at the
// next query. The tags acted on are 0 to 3, in executeDocumentStartupAsInPref.
int startupActionTag() {
    return ValueReading::intValue(
        UserDefaults::standard().objectForKey(DefaultsKeys::startupActionTag));
}

// The stored bookmark; anything but data (a damaged settings file) counts as none.
QByteArray storedBookmark() {
    const QVariant value =
        UserDefaults::standard().objectForKey(DefaultsKeys::startupSelectedDocBookmark);
    return value.typeId() == QMetaType::QByteArray ? value.toByteArray() : QByteArray();
}

// An empty URL means either that nothing is stored or that the stored data could not be resolved.
// Callers cannot tell the two apart and must test for it before using the URL.
QUrl resolveStoredBookmark(bool* isStale) {
    *isStale = false;
    return MVBookmark::urlForBookmark(storedBookmark(), isStale);
}

// Stores a fresh bookmark of the file a stale one resolved to. When none can be made the
// stored bookmark stays as it is.
void renewBookmark(MVAppDelegateBase* delegate, const QUrl& url) {
    // The bookmark is made while access is held. A refused start does not end the attempt, but
    // only a granted one may be stopped, since starts and stops must balance.
    const bool accessing = SecurityScope::startAccessingSecurityScopedResource(url);
    const QByteArray fresh = MVBookmark::bookmarkForURL_RW(url);
    if (accessing) {
        SecurityScope::stopAccessingSecurityScopedResource(url);
    }
    if (fresh.isNull()) {
        return;
    }
    UserDefaults::standard().setObject(fresh, DefaultsKeys::startupSelectedDocBookmark);
    delegate->setStartupDocPathMessageString(statusText(kRenewedStatus));
}

// The URL the renewed bookmark resolves to; the one given when there is none.
QUrl renewAndResolve(MVAppDelegateBase* delegate, const QUrl& url) {
    // If the renewal stored nothing, the old bookmark is still in the settings and is simply
    // resolved again. The second staleness answer is dropped, so a call renews at most once and
    // cannot loop.
    renewBookmark(delegate, url);
    bool isStale = false;
    const QUrl renewed = resolveStoredBookmark(&isStale);
    return renewed.isEmpty() ? url : renewed;
}

// Opens the document, whose access has been started; the access ends when the opening does.
void openAccessedDocument(const QUrl& url) {
    // The callback holds its own copy of the URL, because the opening may end after this function
    // has returned. It ignores the result it is given, so access is released after a failed
    // opening as well as after a successful one.
    DocumentController::sharedDocumentController().openDocumentWithContentsOfURL(
        url, true, [url](Document*, bool, const QString&) {
            SecurityScope::stopAccessingSecurityScopedResource(url);
        });
}

// Blocks until the user answers. Only the first button leads to the preferences, so the order in
// which the buttons are added matters; any other answer leaves things as they are.
void runStartupAlert(MVAppDelegateBase* delegate, const QString& message,
                     const QString& information) {
    Alert alert;
    alert.setAlertStyle(Alert::Warning);
    alert.setMessageText(message);
    alert.setInformativeText(information);
    alert.addButtonWithTitle(QCoreApplication::translate("MVAppDelegateBase", "Open Preferences"));
    alert.addButtonWithTitle(QCoreApplication::translate("Alert", "Cancel"));
    if (alert.runModal() == Alert::FirstButton) {
        delegate->openPreferences(delegate);
    }
}

void openStartupDocument(MVAppDelegateBase* delegate) {
    // In this state the startup document is skipped silently: no status text changes and no alert
    // appears.
    if (delegate->usingAServices()) {
        return;
    }
    bool isStale = false;
    QUrl url = resolveStoredBookmark(&isStale);
    // Both tests are needed, as a URL may have a scheme and host yet no path, in which case
    // isEmpty() is false although there is no file to open.
    if (url.isEmpty() || url.path().isEmpty()) {
        // Shown once the launch code that asked for the startup action has returned.
        OperationQueue::mainQueue().addOperationWithBlock([guard = QPointer(delegate)] {
            // The block runs later from the queue, when the delegate may already be destroyed; the
            // QPointer is then null.
            if (!guard) {
                return;
            }
            guard->setStartupDocPathMessageString(statusText(kNotSpecifiedStatus));
            guard->setStartupDocSpecified(false);
            runStartupAlert(
                guard,
                QCoreApplication::translate(
                    "MVAppDelegateBase",
                    "Preference was set to open at startup a document without specifying it"),
                QCoreApplication::translate("MVAppDelegateBase",
                                            "You can fix the problem in the preferences"));
        });
        return;
    }
    // Renewal comes before access is requested, so that the access started below belongs to the
    // URL that is finally opened.
    if (isStale) {
        url = renewAndResolve(delegate, url);
    }
    // This start is matched by the stop in openAccessedDocument's callback. Returning here without
    // passing the URL on would leave the access open.
    if (SecurityScope::startAccessingSecurityScopedResource(url)) {
        openAccessedDocument(url);
        return;
    }
    delegate->setStartupDocPathMessageString(statusText(kAccessRefusedStatus));
    // True here, unlike in the missing document case: a document is chosen, it just cannot be
    // reached. This alert also runs directly instead of being queued.
    delegate->setStartupDocSpecified(true);
    runStartupAlert(
        delegate,
        QCoreApplication::translate(
            "MVAppDelegateBase",
            "The system is negating the access to the document selected to be opened at startup"),
        QCoreApplication::translate(
            "MVAppDelegateBase",
            "It must be selected in the preferences or the startup action must be changed"));
}
}  // namespace

// Agrees with executeDocumentStartupAsInPref, where tag 0 is the action that makes a new document.
// With any other tag no untitled document is wanted.
bool MVAppDelegateBase::applicationShouldOpenUntitledFile(QObject*) {
    return startupActionTag() == 0;
}

QStringList MVAppDelegateBase::allowedStartupDocExtensions() const {
    return {QStringLiteral("")};
}

void MVAppDelegateBase::executeDocumentStartupAsInPref(QObject*) {
    switch (startupActionTag()) {
        case 0:
            // The second's delay gives documents opened by other means time to appear, and the
            // slot checks for them when it fires. Passing this as the context cancels the call if
            // the delegate is destroyed first.
            QTimer::singleShot(1000, this, [this] { newDocIfNoDocOpened(nullptr); });
            break;
        case 1:
            QTimer::singleShot(1000, this, [this] { openDialogIfNoDocOpened(nullptr); });
            break;
        case 2:
            // Runs at once and does not look for open documents, whereas tag 1 waits and shows the
            // dialog only if there are none.
            DocumentController::sharedDocumentController().openDocument(this);
            break;
        case 3:
            openStartupDocument(this);
            break;
        default:
            break;
    }
}

void MVAppDelegateBase::newDocIfNoDocOpened(QObject*) {
    DocumentController& controller = DocumentController::sharedDocumentController();
    // A document still being opened is not yet in the list, so both conditions are checked;
    // otherwise an empty document could appear beside the one on its way.
    if (controller.documents().isEmpty() && !documentIsOpening()) {
        controller.newDocument(this);
    }
}

void MVAppDelegateBase::openDialogIfNoDocOpened(QObject*) {
    DocumentController& controller = DocumentController::sharedDocumentController();
    if (controller.documents().isEmpty() && !documentIsOpening()) {
        controller.openDocument(this);
    }
}

void MVAppDelegateBase::selectStartupDoc(QObject*) {
    OpenPanel* panel = OpenPanel::openPanel();
    panel->setCanChooseFiles(true);
    panel->setCanChooseDirectories(false);
    panel->setAllowedFileTypes(allowedStartupDocExtensions());
    panel->setPrompt(QCoreApplication::translate("MVAppDelegateBase", "Select"));
    // The sheet answers after this method has returned, hence the guarded pointer. A cancelled
    // sheet or an empty selection keeps the earlier choice.
    panel->beginSheetModalForWindow(prefWindow(), [guard = QPointer(this), panel](int response) {
        if (!guard || response != OpenPanel::OK || panel->URLs().isEmpty()) {
            return;
        }
        const QByteArray bookmark = MVBookmark::bookmarkForURL_RW(panel->URLs().last());
        // A file that cannot be bookmarked (gone meanwhile) leaves the old choice.
        if (bookmark.isNull()) {
            return;
        }
        // The settings are written first, then the status is brought in line: the old message goes
        // and the document counts as specified.
        UserDefaults::standard().setObject(bookmark, DefaultsKeys::startupSelectedDocBookmark);
        guard->setStartupDocPathMessageString(QStringLiteral(""));
        guard->setStartupDocSpecified(true);
    });
}

void MVAppDelegateBase::clearStartupSelectedDoc(QObject*) {
    UserDefaults::standard().setObject(QByteArray(""), DefaultsKeys::startupSelectedDocBookmark);
    // The same text and flag that a launch sets when it finds no document, so the preferences look
    // alike in both cases.
    setStartupDocPathMessageString(statusText(kNotSpecifiedStatus));
    setStartupDocSpecified(false);
}

void MVAppDelegateBase::showInFinderStartupDoc(QObject*) {
    bool isStale = false;
    QUrl url = resolveStoredBookmark(&isStale);
    if (url.isEmpty()) {
        return;
    }
    if (isStale) {
        url = renewAndResolve(this, url);
    }
    const QString path = url.toLocalFile();
    // toLocalFile() gives an empty path for a URL that is not a file URL, and a bookmark may
    // resolve to a file since removed. In either case nothing is revealed.
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        Workspace::selectFile(path);
    }
}

// Opens the document the way the launch does, but without alerts and without consulting
// usingAServices(), so it can be tried whatever startup action is set.
void MVAppDelegateBase::testOpenStartupDoc(QObject*) {
    bool isStale = false;
    const QUrl url = resolveStoredBookmark(&isStale);
    if (url.isEmpty()) {
        return;
    }
    if (isStale) {
        // Only the stored bookmark is replaced here; the opening below goes on with the URL
        // already resolved.
        renewBookmark(this, url);
    }
    if (url.path().isEmpty()) {
        setStartupDocPathMessageString(statusText(kNotSpecifiedStatus));
    }
    if (SecurityScope::startAccessingSecurityScopedResource(url)) {
        openAccessedDocument(url);
    }
}

void MVAppDelegateBase::UseFrontDocumentAsStartupDoc(QObject*) {}
