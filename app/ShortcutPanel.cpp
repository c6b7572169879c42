#include "app/ShortcutPanel.h"

#include "app/PanelControls.h"

#include <QCoreApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QThreadPool>

namespace {

QString sentence(QString text) {
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
    }
    return text.endsWith(u'.') ? text : text + u'.';
}

bool isModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_Super_L || key == Qt::Key_Super_R ||
           key == Qt::Key_AltGr || key == Qt::Key_Hyper_L || key == Qt::Key_Hyper_R;
}

}  // namespace

ShortcutPanel* ShortcutPanel::attach(QWidget* window, QString* error, Mechanism mechanism) {
    auto* panel = new ShortcutPanel(window, std::move(mechanism));
    QStringList missing;
    if (!panel->findControls(window, missing)) {
        delete panel;
        if (error) {
            *error = QStringLiteral("the preferences window's Shortcut panel lacks %1")
                         .arg(missing.join(QStringLiteral(", ")));
        }
        return nullptr;
    }
    const std::unique_ptr<GlobalShortcut> shortcut = panel->m_mechanism();
    panel->m_configLine = shortcut && !shortcut->configFile().isEmpty();
    panel->m_line->setVisible(panel->m_configLine);
    panel->m_copy->setVisible(panel->m_configLine);
    panel->m_remove->setVisible(!panel->m_configLine);
    QObject::connect(panel->m_record, &QPushButton::clicked, panel, [panel](bool checked) {
        checked ? panel->startRecording() : panel->stopRecording();
    });
    QObject::connect(panel->m_copy, &QPushButton::clicked, panel, &ShortcutPanel::copyLine);
    QObject::connect(panel->m_remove, &QPushButton::clicked, panel, [panel] {
        panel->run([](GlobalShortcut& mechanism) { return mechanism.remove(); });
    });
    panel->m_record->installEventFilter(panel);
    if (!shortcut) {
        panel->m_record->setEnabled(false);
        panel->m_remove->setEnabled(false);
        panel->m_status->setText(
            QCoreApplication::translate(
                "ShortcutPanel",
                "Lumenswap knows no shortcut settings of this desktop (%1): "
                "add a shortcut that runs \u201c%2\u201d in its "
                "keyboard settings.")
                .arg(qEnvironmentVariable("XDG_CURRENT_DESKTOP"), GlobalShortcut::kCommand));
    } else if (panel->m_configLine) {
        panel->recorded(GlobalShortcut::suggested());
    } else {
        // What is set now, read as any operation is.
        panel->run([](GlobalShortcut& mechanism) {
            const GlobalShortcut::State state = mechanism.read();
            return GlobalShortcut::Result{state.error.isEmpty() ? GlobalShortcut::Result::Done
                                                                : GlobalShortcut::Result::Failed,
                                          state.error};
        });
    }
    return panel;
}

ShortcutPanel::ShortcutPanel(QWidget* window, Mechanism mechanism)
    : QObject(window), m_mechanism(std::move(mechanism)) {}

bool ShortcutPanel::findControls(QWidget* window, QStringList& missing) {
    m_record = panelControl<QPushButton>(window, "shortcutRecordButton", missing);
    m_remove = panelControl<QPushButton>(window, "shortcutRemoveButton", missing);
    m_line = panelControl<QLineEdit>(window, "shortcutLineEdit", missing);
    m_copy = panelControl<QPushButton>(window, "shortcutCopyButton", missing);
    m_status = panelControl<QLabel>(window, "shortcutStatusLabel", missing);
    return missing.isEmpty();
}

void ShortcutPanel::startRecording() {
    m_recording = true;
    m_record->setChecked(true);
    m_record->setText(QCoreApplication::translate("ShortcutPanel", "Press the keys\u2026"));
    m_record->setFocus();
    m_record->grabKeyboard();
}

void ShortcutPanel::stopRecording() {
    if (m_recording) {
        m_record->releaseKeyboard();
    }
    m_recording = false;
    m_record->setChecked(false);
    showKeys(m_keys);
}

bool ShortcutPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_record || !m_recording) {
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::FocusOut) {
        stopRecording();
        return false;
    }
    if (event->type() != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    const auto* press = static_cast<QKeyEvent*>(event);
    if (isModifierKey(press->key())) {
        return true;  // the key itself is still to come
    }
    if (press->key() == Qt::Key_Escape && press->modifiers() == Qt::NoModifier) {
        stopRecording();
        return true;
    }
    const int code =
        press->key() | int(press->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                                 Qt::AltModifier | Qt::MetaModifier));
    stopRecording();
    const std::optional<Accelerator> keys = Accelerator::fromQtKey(code);
    QString error;
    // The same rules as for keys typed on the command line.
    const std::optional<Accelerator> allowed =
        keys ? Accelerator::parse(keys->gtk(), &error) : std::nullopt;
    if (!allowed) {
        m_status->setText(keys ? sentence(error)
                               : QCoreApplication::translate(
                                     "ShortcutPanel", "That key cannot be part of a shortcut."));
        return true;
    }
    recorded(*allowed);
    return true;
}

void ShortcutPanel::recorded(const Accelerator& keys) {
    if (m_configLine) {
        const std::unique_ptr<GlobalShortcut> shortcut = m_mechanism();
        m_keys = keys;
        showKeys(keys);
        m_line->setText(shortcut->configLine(keys));
        m_status->setText(
            QCoreApplication::translate("ShortcutPanel",
                                        "This desktop reads its keys only from your own "
                                        "config file, which Lumenswap does not "
                                        "write: add this line to %1, then reload the "
                                        "config.")
                .arg(shortcut->configFile()));
        return;
    }
    run([keys](GlobalShortcut& mechanism) { return mechanism.set(keys); });
}

void ShortcutPanel::copyLine() {
    QGuiApplication::clipboard()->setText(m_line->text());
    m_status->setText(
        QCoreApplication::translate("ShortcutPanel", "The line is copied: paste it into %1.")
            .arg(m_mechanism()->configFile()));
}

void ShortcutPanel::run(std::function<GlobalShortcut::Result(GlobalShortcut&)> operation) {
    if (m_busy) {
        return;
    }
    m_busy = true;
    m_record->setEnabled(false);
    m_remove->setEnabled(false);
    QPointer<ShortcutPanel> panel(this);
    Mechanism mechanism = m_mechanism;
    QThreadPool::globalInstance()->start([panel, mechanism, operation] {
        const std::unique_ptr<GlobalShortcut> shortcut = mechanism();
        const GlobalShortcut::Result result = operation(*shortcut);
        const std::optional<Accelerator> keys = shortcut->read().keys;
        const QString where = shortcut->mechanism();
        QMetaObject::invokeMethod(
            qApp,
            [panel, result, keys, where] {
                if (panel) {
                    panel->show(result, keys, where);
                }
            },
            Qt::QueuedConnection);
    });
}

void ShortcutPanel::show(const GlobalShortcut::Result& result,
                         const std::optional<Accelerator>& keys, const QString& mechanism) {
    m_busy = false;
    m_keys = keys;
    m_record->setEnabled(true);
    m_remove->setEnabled(keys.has_value());
    showKeys(keys);
    if (result.status == GlobalShortcut::Result::Done) {
        m_status->setText(
            keys ? QCoreApplication::translate("ShortcutPanel",
                                               "%1 switches between dark and light. Kept in %2.")
                       .arg(keys->label(), mechanism)
                 : QCoreApplication::translate("ShortcutPanel",
                                               "No shortcut is set. It would be kept in %1.")
                       .arg(mechanism));
    } else {
        m_status->setText(sentence(result.message));
    }
    Q_EMIT operationFinished();
}

void ShortcutPanel::showKeys(const std::optional<Accelerator>& keys) {
    if (!m_recording) {
        m_record->setText(keys ? keys->label()
                               : QCoreApplication::translate("ShortcutPanel", "Record Shortcut"));
    }
}
