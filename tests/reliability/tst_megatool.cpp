#include <QCoreApplication>
#include <QtTest>

#include <QDeadlineTimer>

#include "ProgramUnderLimits.h"
#include "platform/appearance/DesktopCommand.h"
#include "platform/appearance/tst_appearance_keyfile.h"
#include "platform/appearance/tst_appearance_stand_in.h"
#include "platform/core/Notices.h"
#include "switch/AppearanceSwitch.h"
#include "support/TestEnvironment.h"

#include <csignal>

namespace {

const QString kTool = QStringLiteral("xfconf-query");
constexpr qint64 kMegabytes50 = 50LL * 1024 * 1024;

// How long a line of the program's, or a notice, may be: a sentence, with the program's
// prefix and a title in front.
constexpr qsizetype kLongestLine = Notices::kBriefTitle + Notices::kBriefText + 32;

}  // namespace

// Xfce's tool turned hostile: it prints 50 MB, forks a child that outlives it, or hangs with
// one. The real program's --toggle reads at most a bounded answer, never copies it to a file or
// a message, and leaves no process of the tool behind; a notice built from what the tool said
// stays a sentence.
class TestMegaTool : public QObject {
    Q_OBJECT

    QTemporaryDir m_bin;
    QString m_path;

    QString state() const { return m_bin.filePath(QStringLiteral("theme")); }
    QString pids() const { return m_bin.filePath(QStringLiteral("pids")); }
    static QString record() {
        return qEnvironmentVariable("XDG_STATE_HOME") +
               QStringLiteral("/lumenswap/appearance-switch.json");
    }
    static QString keyfile() {
        return qEnvironmentVariable("XDG_CONFIG_HOME") +
               QStringLiteral("/glib-2.0/settings/keyfile");
    }
    // The tool: `read` answers a read of the theme, `write` a write (the new name in $6);
    // every run first does `each`. Every pid it makes is kept in pids().
    void installTool(const QByteArray& each, const QByteArray& read, const QByteArray& write) {
        QVERIFY(StandIn::install(m_bin.path(), kTool,
                                 "state='" + state().toUtf8() + "'\npids='" + pids().toUtf8() +
                                     "'\necho $$ >> \"$pids\"\n" + each +
                                     "\nif [ $# -eq 4 ]; then " + read + "; exit 0; fi\n" + write +
                                     "\n"));
    }
    // The tool's processes still alive (a zombie has ended).
    QStringList toolProcessesLeft() const {
        QFile file(pids());
        QStringList left;
        if (!file.open(QIODevice::ReadOnly)) {
            return left;
        }
        for (const QByteArray& line : file.readAll().split('\n')) {
            const qint64 pid = line.trimmed().toLongLong();
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            if (pid > 0 && stat.open(QIODevice::ReadOnly)) {
                const QByteArray text = stat.readAll();
                const qsizetype state = text.lastIndexOf(')') + 2;
                if (state < text.size() && text.at(state) != 'Z') {
                    left << QString::number(pid);
                }
            }
        }
        return left;
    }
    static QString colorScheme() {
        return InterfaceKeyfile::value(keyfile(), QStringLiteral("color-scheme"));
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_bin.isValid());
        QVERIFY(QFileInfo(ProgramUnderLimits::program()).isExecutable());
        m_path = qEnvironmentVariable("PATH");
        qputenv("PATH", QFile::encodeName(m_bin.path()) + ':' + QFile::encodeName(m_path));
        qputenv("XDG_CURRENT_DESKTOP", "XFCE");
    }
    void init() {
        QFile::remove(pids());
        QFile::remove(record());
        QFile::remove(keyfile());  // the colour scheme at its default, light
        QFile theme(state());
        QVERIFY(theme.open(QIODevice::WriteOnly));
        theme.write("Adwaita\n");
    }
    void cleanup() {
        for (const QString& pid : toolProcessesLeft()) {
            ::kill(pid_t(pid.toLongLong()), SIGKILL);
        }
    }

    void toggleStaysBounded_data() {
        QTest::addColumn<QByteArray>("each");
        QTest::addColumn<QByteArray>("read");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("told");
        const QByteArray megabytes = QByteArray::number(kMegabytes50);
        QTest::newRow("prints 50 MB on each stream and exits 0")
            << QByteArray("head -c " + megabytes + " /dev/zero | tr '\\0' a\nhead -c " + megabytes +
                          " /dev/zero | tr '\\0' b >&2")
            << QByteArray("exit 0") << 1 << "more than 64 KiB";
        QTest::newRow("answers a 60 KiB theme name")
            << QByteArray() << QByteArray("head -c 61440 /dev/zero | tr '\\0' t; echo") << 0
            << "switched in part";
        QTest::newRow("forks a child that keeps its output, and exits")
            << QByteArray("sleep 600 &\necho $! >> \"$pids\"") << QByteArray("cat \"$state\"") << 0
            << "";
        QTest::newRow("forks a child and hangs")
            << QByteArray("sleep 600 &\necho $! >> \"$pids\"\nexec sleep 600")
            << QByteArray("exit 0") << 1 << "did not answer within 10 seconds";
    }
    void toggleStaysBounded() {
        QFETCH(QByteArray, each);
        QFETCH(QByteArray, read);
        QFETCH(int, status);
        QFETCH(QString, told);
        installTool(each, read, "printf '%s\\n' \"$6\" > \"$state\"");
        const QString schemeBefore = colorScheme();

        const ProgramUnderLimits::Finished run =
            ProgramUnderLimits::run({QStringLiteral("--toggle")}, {});
        // The tool is ended with the run, not some time after: its group is sent SIGKILL as
        // the run ends, which the kernel delivers in a moment on a busy machine.
        QStringList left = toolProcessesLeft();
        for (const QDeadlineTimer settle(2000); !left.isEmpty() && !settle.hasExpired();
             left = toolProcessesLeft()) {
            QTest::qWait(10);
        }
        const QString error = QString::fromUtf8(run.standardError);
        qsizetype longest = 0;
        for (const QString& line : error.split(u'\n')) {
            longest = qMax(longest, line.size());
        }
        qInfo(
            "%s: %s in %lld ms; stderr %lld bytes (longest line %lld characters); "
            "appearance-switch.json %lld bytes; keyfile %lld bytes; tool processes left: %lld; "
            "said: \"%s\"",
            QTest::currentDataTag(), qPrintable(ProgramUnderLimits::endOf(run)), run.elapsedMs,
            qlonglong(run.standardError.size()), qlonglong(longest),
            ProgramUnderLimits::sizeOf(record()), ProgramUnderLimits::sizeOf(keyfile()),
            qlonglong(left.size()), qPrintable(Notices::brief(error.trimmed(), 200)));
        QVERIFY(run.ended);
        QCOMPARE(run.exitStatus, QProcess::NormalExit);
        QCOMPARE(run.exitCode, status);
        QVERIFY2(error.contains(told), qPrintable(error.left(2000)));
        QVERIFY2(longest <= kLongestLine, qPrintable(error.left(2000)));
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u' ')));
        QVERIFY(ProgramUnderLimits::sizeOf(record()) < 4096);
        QVERIFY(ProgramUnderLimits::sizeOf(keyfile()) < 4096);
        QCOMPARE(colorScheme(), status == 0 ? QStringLiteral("'prefer-dark'") : schemeBefore);
    }

    // A tool's message is read to its bound and quoted in a sentence.
    void errorKeptToItsBound() {
        installTool("head -c 1048576 /dev/zero | tr '\\0' e >&2", "exit 1", {});
        QString failure;
        const std::optional<DesktopCommand::Output> output =
            DesktopCommand::run(kTool, {"-c", "xsettings", "-p", "/Net/ThemeName"}, &failure);
        QVERIFY2(output, qPrintable(failure));
        const QString message = DesktopCommand::failed(kTool, *output);
        qInfo("1 MiB on standard error: %lld bytes kept, the message %lld characters",
              qlonglong(output->standardError.size()), qlonglong(message.size()));
        QCOMPARE(output->exitCode, 1);
        QCOMPARE(output->standardError.size(), DesktopCommand::kMaxOutputBytes);
        QVERIFY(message.size() <= Notices::kBriefQuote + 64);
    }

    // What a notification would carry: the notice made in this process from the tool's answer.
    void noticeFromTheToolIsASentence() {
        installTool({}, "head -c 61440 /dev/zero | tr '\\0' t; echo", {});
        DesktopCommand::setTimeout(std::chrono::milliseconds(5000));
        QList<Notices::Notice> told;
        Notices::setTestPresenter([&told](const Notices::Notice& notice) { told << notice; });
        const AppearanceSwitch::Outcome outcome =
            AppearanceSwitch::run(AppearanceSwitch::Request::Toggle);
        Notices::setTestPresenter({});
        QVERIFY2(outcome.ok, qPrintable(outcome.reason));
        QCOMPARE(told.size(), 1);
        qInfo("notice from a 60 KiB theme name: title %lld, text %lld characters: \"%s\"",
              qlonglong(told.first().title.size()), qlonglong(told.first().text.size()),
              qPrintable(told.first().text.left(120)));
        QVERIFY(told.first().title.size() <= Notices::kBriefTitle);
        QCOMPARE(told.first().text.size(), Notices::kBriefText);
        QVERIFY(told.first().text.endsWith(QChar(0x2026)));
        QCOMPARE(ProgramUnderLimits::sizeOf(record()), -1);
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestMegaTool)
#include "tst_megatool.moc"
