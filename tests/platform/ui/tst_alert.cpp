/*
 * Drives Alert through the real QMessageBox it puts up and checks both the number runModal()
 * returns and what the box showed. Because runModal() blocks until the box closes, a test first
 * arms a poll with whenAlertShows(); the poll fires inside the box's own event loop, records what
 * it sees in locals of the test and closes the box, and the comparisons follow once runModal() has
 * returned. Answers count up from 1000 in the order the buttons were added. The test responder and
 * the application icon outlive a single alert, so cleanup() resets both between runs.
 */
#include <QApplication>
#include <QtTest>

#include "platform/ui/Alert.h"
#include "support/TestEnvironment.h"

#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <functional>

namespace {

// Runs `act` on the message box as soon as it is the application's modal window. The
// timer belongs to `owner` so that it goes away with the test even if no box appears.
QTimer* whenAlertShows(QObject* owner, std::function<void(QMessageBox*)> act) {
    auto* poll = new QTimer(owner);
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act = std::move(act)] {
        // This is null until a modal widget is up, and the cast also gives null for one that is
        // not a message box. In both cases the poll simply tries again on the next pass of the
        // event loop.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            return;
        }
        // Stopped before acting: with an interval of 0 the timer would fire again in any event
        // loop entered by `act` and run it twice. Deletion is deferred because the running lambda,
        // `act` included, is stored in the connection of this timer.
        poll->stop();
        poll->deleteLater();
        act(box);
    });
    poll->start();
    // The pointer is good only until `act` has run, since the timer then deletes itself. A caller
    // may delete it only when it knows that no box appeared.
    return poll;
}

// Compares the whole text exactly, so a title with a mnemonic "&" in it would not match. Returns
// null when no button has the title.
QAbstractButton* buttonTitled(QMessageBox* box, const QString& title) {
    for (QAbstractButton* button : box->buttons()) {
        if (button->text() == title) {
            return button;
        }
    }
    return nullptr;
}

// One flat colour throughout, so the middle pixel still has that colour if the icon is drawn at
// another size.
QIcon solidIcon(Qt::GlobalColor color) {
    QPixmap pixmap(32, 32);
    pixmap.fill(color);
    return QIcon(pixmap);
}

// The colour at the middle of the box's icon, to tell which pixmap it carries.
QColor iconColour(QMessageBox* box) {
    const QImage image = box->iconPixmap().toImage();
    // An empty pixmap has no pixel to read, so it yields an invalid QColor, which equals none of
    // the solid colours used here.
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

// The order of `titles` fixes the answers: index 0 gives 1000, index 1 gives 1001. An empty list
// adds no button at all, which leaves the alert to supply its own.
Alert alertWithButtons(const QStringList& titles) {
    Alert alert;
    alert.setMessageText(QStringLiteral("Message"));
    for (const QString& title : titles) {
        alert.addButtonWithTitle(title);
    }
    return alert;
}

}  // namespace

// QTest runs each test slot once for every row of its _data partner, and cleanup() after each run.
// The object also owns the polls, which is how cleanup() finds them.
class TestAlert : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() {
        // A poll left by a test that failed before its box appeared.
        qDeleteAll(findChildren<QTimer*>());
        // A test that fails early returns before its own reset. The responder captures that test's
        // locals by reference, so leaving it installed would let a later runModal() write to
        // variables that are gone.
        Alert::setTestResponder({});
        QApplication::setWindowIcon(QIcon());
    }

    void clickingAButtonAnswersItsPosition_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("expected");

        // The answer is 1000 plus the position: "Don't Save" is at index 2, hence 1002.
        QTest::newRow("first") << QStringLiteral("Save") << 1000;
        QTest::newRow("second") << QStringLiteral("Cancel") << 1001;
        QTest::newRow("third") << QStringLiteral("Don't Save") << 1002;
    }
    void clickingAButtonAnswersItsPosition() {
        QFETCH(QString, title);
        QFETCH(int, expected);

        Alert alert = alertWithButtons(
            {QStringLiteral("Save"), QStringLiteral("Cancel"), QStringLiteral("Don't Save")});
        bool found = false;
        // Capturing by reference works because the poll runs while runModal() is still on the
        // stack, so the locals are alive.
        whenAlertShows(this, [&](QMessageBox* box) {
            QAbstractButton* button = buttonTitled(box, title);
            found = button != nullptr;
            if (button) {
                QTest::mouseClick(button, Qt::LeftButton);
            } else {
                // Closing the box lets runModal() return, so a missing button shows up as a failed
                // check and not as a test that hangs.
                box->reject();
            }
        });
        // Kept in a variable so that `found` is checked first; a missing button is then reported
        // as such and not as a wrong number.
        const int response = alert.runModal();
        QVERIFY(found);
        QCOMPARE(response, expected);
    }

    void keysAnswerTheDefaultAndCancelButtons_data() {
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");

        // Return and Enter answer the first button. Escape goes by the title "Cancel" and not by
        // position: 1001 when it is second, 1000 in the row where it comes first.
        const QStringList three = {QStringLiteral("Save"), QStringLiteral("Cancel"),
                                   QStringLiteral("Don't Save")};
        QTest::newRow("return, three buttons") << three << int(Qt::Key_Return) << 1000;
        QTest::newRow("enter, three buttons") << three << int(Qt::Key_Enter) << 1000;
        QTest::newRow("escape, three buttons") << three << int(Qt::Key_Escape) << 1001;
        QTest::newRow("escape, OK and Cancel")
            << QStringList{QStringLiteral("OK"), QStringLiteral("Cancel")} << int(Qt::Key_Escape)
            << 1001;
        QTest::newRow("escape, Cancel first")
            << QStringList{QStringLiteral("Cancel"), QStringLiteral("Quit")} << int(Qt::Key_Escape)
            << 1000;
        QTest::newRow("return, no buttons given") << QStringList() << int(Qt::Key_Return) << 1000;
    }
    void keysAnswerTheDefaultAndCancelButtons() {
        QFETCH(QStringList, titles);
        QFETCH(int, key);
        QFETCH(int, expected);

        Alert alert = alertWithButtons(titles);
        QStringList shownTitles;
        whenAlertShows(this, [&](QMessageBox* box) {
            // The titles are read before the key is sent, because the key is what ends the box.
            for (QAbstractButton* button : box->buttons()) {
                shownTitles.append(button->text());
            }
            // Sent to the box itself and not to a button, so it is the box's choice of default and
            // escape button that decides the answer.
            QTest::keyClick(box, Qt::Key(key));
        });
        QCOMPARE(alert.runModal(), expected);
        // With no titles given, the box must still show one button, so 0 titles are expected to
        // give 1 shown, named "OK".
        QCOMPARE(shownTitles.size(), titles.isEmpty() ? 1 : titles.size());
        if (titles.isEmpty()) {
            QCOMPARE(shownTitles.first(), QStringLiteral("OK"));
        }
    }

    // Without a "Cancel" button Escape has nothing to answer: it must not pick the first
    // button, which is often the one that acts.
    void escapeWithoutCancelLeavesTheAlertOpen() {
        Alert alert = alertWithButtons({QStringLiteral("Delete"), QStringLiteral("Keep")});
        bool openAfterEscape = false;
        whenAlertShows(this, [&](QMessageBox* box) {
            QTest::keyClick(box, Qt::Key_Escape);
            // QTest delivers the key before keyClick() returns, so visibility already reflects
            // what Escape did. Clicking "Keep" afterwards is what ends the box.
            openAfterEscape = box->isVisible();
            if (QAbstractButton* keep = buttonTitled(box, QStringLiteral("Keep"))) {
                QTest::mouseClick(keep, Qt::LeftButton);
            }
        });
        const int response = alert.runModal();
        // The number alone would prove nothing: a box that ends without a button and has no
        // "Cancel" answers its last one, which here is also "Keep" at 1001.
        QVERIFY(openAfterEscape);
        QCOMPARE(response, 1001);
    }

    // Ended without a button (the program quitting while it is up): never the first,
    // acting button, but "Cancel" or else the last one.
    void endedWithoutAButton_data() {
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<int>("expected");
        QTest::newRow("one button") << QStringList{QStringLiteral("OK")} << 1000;
        // The last of three is index 2, hence 1002. In the next row "Cancel" at index 1 takes
        // precedence over the last button, hence 1001.
        QTest::newRow("no Cancel: the last")
            << QStringList{QStringLiteral("Download Update"), QStringLiteral("Download Page"),
                           QStringLiteral("Later")}
            << 1002;
        QTest::newRow("Cancel in the middle")
            << QStringList{QStringLiteral("OK"), QStringLiteral("Cancel"), QStringLiteral("Site")}
            << 1001;
    }
    void endedWithoutAButton() {
        QFETCH(QStringList, titles);
        QFETCH(int, expected);
        Alert alert = alertWithButtons(titles);
        // done() closes the dialog without any button being clicked, so the alert has to work out
        // the answer by itself.
        whenAlertShows(this, [](QMessageBox* box) { box->done(0); });
        QCOMPARE(alert.runModal(), expected);
    }

    void suppressionCheckbox_data() {
        QTest::addColumn<bool>("shows");
        QTest::addColumn<int>("initialState");
        QTest::addColumn<bool>("toggle");
        QTest::addColumn<int>("expected");

        // States are 0 for unticked and 1 for ticked. `expected` is what the alert reports after
        // it has closed, so the last row starts at 1, is clicked once and must end at 0.
        QTest::newRow("not asked for") << false << 0 << false << 0;
        QTest::newRow("asked for, left alone") << true << 0 << false << 0;
        QTest::newRow("asked for, ticked") << true << 0 << true << 1;
        QTest::newRow("asked for, ticked before, unticked") << true << 1 << true << 0;
    }
    void suppressionCheckbox() {
        QFETCH(bool, shows);
        QFETCH(int, initialState);
        QFETCH(bool, toggle);
        QFETCH(int, expected);

        Alert alert = alertWithButtons({QStringLiteral("OK")});
        alert.setShowsSuppressionButton(shows);
        alert.setSuppressionButtonState(initialState);
        // Stays at -1 if the callback never runs, which differs from a box that was seen to have 0
        // check boxes.
        int checkBoxes = -1;
        QString checkBoxTitle;
        bool startedChecked = false;
        whenAlertShows(this, [&](QMessageBox* box) {
            // Counts check boxes anywhere inside the box, so one that was not installed as the
            // box's own checkBox() would be noticed too.
            checkBoxes = int(box->findChildren<QCheckBox*>().size());
            if (QCheckBox* checkBox = box->checkBox()) {
                checkBoxTitle = checkBox->text();
                startedChecked = checkBox->isChecked();
                if (toggle) {
                    QTest::mouseClick(checkBox, Qt::LeftButton);
                }
            }
            QTest::mouseClick(buttonTitled(box, QStringLiteral("OK")), Qt::LeftButton);
        });
        QCOMPARE(alert.runModal(), 1000);
        QCOMPARE(checkBoxes, shows ? 1 : 0);
        if (shows) {
            QCOMPARE(checkBoxTitle, QStringLiteral("Do not show this message again"));
            QCOMPARE(startedChecked, initialState != 0);
        }
        // Read from the alert and not from the widget: a tick made in the box has to be carried
        // back by the time runModal() returns.
        QCOMPARE(alert.suppressionButtonState(), expected);
    }

    void boxIsApplicationModalAndShowsTextsLiterally() {
        Alert alert = alertWithButtons({QStringLiteral("OK")});
        // Both strings hold markup that Qt's automatic format detection could take for rich text,
        // and the second also has an "&".
        const QString message = QStringLiteral("Switch <b>now</b>?");
        const QString informative = QStringLiteral("A & B <i>tags</i> stay as typed.");
        alert.setMessageText(message);
        alert.setInformativeText(informative);
        // This and the formats below start at values other than the expected ones, so a callback
        // that never ran or a label that was not found fails the comparisons.
        Qt::WindowModality modality = Qt::NonModal;
        QString shownMessage;
        QString shownInformative;
        Qt::TextFormat messageFormat = Qt::AutoText;
        Qt::TextFormat informativeFormat = Qt::AutoText;
        whenAlertShows(this, [&](QMessageBox* box) {
            modality = box->windowModality();
            // QMessageBox gives its labels these object names internally. They are not public API,
            // so a Qt that renamed them would leave the captured strings empty here.
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                shownMessage = label->text();
                messageFormat = label->textFormat();
            }
            if (auto* label =
                    box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
                shownInformative = label->text();
                informativeFormat = label->textFormat();
            }
            QTest::keyClick(box, Qt::Key_Return);
        });
        QCOMPARE(alert.runModal(), 1000);
        QCOMPARE(modality, Qt::ApplicationModal);
        QCOMPARE(shownMessage, message);
        QCOMPARE(messageFormat, Qt::PlainText);
        QCOMPARE(shownInformative, informative);
        QCOMPARE(informativeFormat, Qt::PlainText);
    }

    // The rows spell out the precedence: the alert's own icon first, then the application icon but
    // only for Informational, then the standard icon of the style. A custom pixmap goes with
    // NoIcon as the box's standard icon.
    void styleChoosesTheIcon_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("applicationIcon");
        QTest::addColumn<bool>("ownIcon");
        QTest::addColumn<int>("standardIcon");
        QTest::addColumn<QColor>("pixmapColour");

        // An invalid colour, which makes the test skip the pixmap check for rows that expect a
        // standard icon.
        const QColor none;
        QTest::newRow("warning") << int(Alert::Warning) << false << false
                                 << int(QMessageBox::Warning) << none;
        QTest::newRow("informational")
            << int(Alert::Informational) << false << false << int(QMessageBox::Information) << none;
        QTest::newRow("critical") << int(Alert::Critical) << false << false
                                  << int(QMessageBox::Critical) << none;
        QTest::newRow("informational with an application icon")
            << int(Alert::Informational) << true << false << int(QMessageBox::NoIcon)
            << QColor(Qt::green);
        QTest::newRow("warning ignores the application icon")
            << int(Alert::Warning) << true << false << int(QMessageBox::Warning) << none;
        QTest::newRow("critical ignores the application icon")
            << int(Alert::Critical) << true << false << int(QMessageBox::Critical) << none;
        // The application icon is green and the alert's own is blue, so the colour tells which of
        // the two was used.
        QTest::newRow("own icon wins")
            << int(Alert::Critical) << true << true << int(QMessageBox::NoIcon) << QColor(Qt::blue);
    }
    void styleChoosesTheIcon() {
        QFETCH(int, style);
        QFETCH(bool, applicationIcon);
        QFETCH(bool, ownIcon);
        QFETCH(int, standardIcon);
        QFETCH(QColor, pixmapColour);

        if (applicationIcon) {
            QApplication::setWindowIcon(solidIcon(Qt::green));
        }
        Alert alert = alertWithButtons({QStringLiteral("OK")});
        alert.setAlertStyle(Alert::Style(style));
        if (ownIcon) {
            alert.setIcon(solidIcon(Qt::blue));
        }
        // Not a value of QMessageBox::Icon. Starting at NoIcon, which is 0, would let the rows
        // that expect it pass without a box having been looked at.
        int shownIcon = -1;
        QColor shownColour;
        whenAlertShows(this, [&](QMessageBox* box) {
            shownIcon = box->icon();
            shownColour = iconColour(box);
            QTest::keyClick(box, Qt::Key_Return);
        });
        QCOMPARE(alert.runModal(), 1000);
        QCOMPARE(shownIcon, standardIcon);
        if (pixmapColour.isValid()) {
            QCOMPARE(shownColour, pixmapColour);
        }
    }

    void responderAnswersWithoutABox() {
        Alert alert = alertWithButtons({QStringLiteral("Switch"), QStringLiteral("Cancel")});
        alert.setMessageText(QStringLiteral("Switch now?"));
        alert.setInformativeText(QStringLiteral("It takes a moment."));
        alert.setShowsSuppressionButton(true);
        QString seenMessage;
        QString seenInformative;
        QStringList seenButtons;
        // The responder gets the alert itself and not a copy, so the state it sets here must be
        // readable from `alert` afterwards. Its return value becomes the answer of runModal();
        // 1001 is the position of "Cancel".
        Alert::setTestResponder([&](Alert& shown) {
            seenMessage = shown.messageText();
            seenInformative = shown.informativeText();
            seenButtons = shown.buttonTitles();
            shown.setSuppressionButtonState(1);
            return 1001;
        });
        // Should a box appear after all, this closes it so the test fails instead of hanging.
        bool boxAppeared = false;
        QTimer* guard = whenAlertShows(this, [&](QMessageBox* box) {
            boxAppeared = true;
            box->reject();
        });

        QCOMPARE(alert.runModal(), 1001);
        QCOMPARE(seenMessage, QStringLiteral("Switch now?"));
        QCOMPARE(seenInformative, QStringLiteral("It takes a moment."));
        QCOMPARE(seenButtons, (QStringList{QStringLiteral("Switch"), QStringLiteral("Cancel")}));
        QCOMPARE(alert.suppressionButtonState(), 1);
        QVERIFY(!boxAppeared);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        // No box appeared, so this poll is still running and the pointer still good. Left alive,
        // it would catch the next box as well and reject it.
        delete guard;

        // Once reset, the real box is back.
        Alert::setTestResponder({});
        // The real box answers 1000 here, while the responder would have given 1001, so the number
        // shows which of them replied.
        Alert again = alertWithButtons({QStringLiteral("OK")});
        whenAlertShows(this, [&](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
        QCOMPARE(again.runModal(), 1000);
    }
};

LUMENSWAP_TEST_MAIN(TestAlert)
#include "tst_alert.moc"
