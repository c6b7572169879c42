#include "platform/appearance/DesktopCommand.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <atomic>

namespace {

// Set by tests on the main thread, read where the switch runs.
std::atomic<long long> timeoutMs{DesktopCommand::kDefaultTimeout.count()};

std::chrono::milliseconds timeout() {
    return std::chrono::milliseconds(timeoutMs.load());
}

}  // namespace

namespace DesktopCommand {

std::optional<Output> run(const QString& program, const QStringList& arguments, QString* failure) {
    const auto why = [failure](const QString& sentence) {
        if (failure) {
            *failure = sentence;
        }
        return std::nullopt;
    };
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        return why(QStringLiteral("The desktop's tool %1 is not installed.").arg(program));
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.remove(QStringLiteral("LANGUAGE"));

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(path, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(int(timeout().count()))) {
        process.kill();
        process.waitForFinished();
        return why(QStringLiteral("The desktop's tool %1 could not be started.").arg(program));
    }
    if (!process.waitForFinished(int(timeout().count()))) {
        process.kill();
        process.waitForFinished();
        return why(QStringLiteral("The desktop's tool %1 did not answer within %2 seconds.")
                       .arg(program, QString::number(timeout().count() / 1000.0)));
    }
    if (process.exitStatus() != QProcess::NormalExit) {
        return why(QStringLiteral("The desktop's tool %1 crashed.").arg(program));
    }
    Output output;
    output.exitCode = process.exitCode();
    output.standardOutput = QString::fromUtf8(process.readAllStandardOutput());
    output.standardError = QString::fromUtf8(process.readAllStandardError());
    return output;
}

QString failed(const QString& program, const Output& output) {
    QString message = output.standardError.trimmed();
    if (message.isEmpty()) {
        message = output.standardOutput.trimmed();
    }
    if (message.isEmpty()) {
        message = QStringLiteral("exit status %1").arg(output.exitCode);
    }
    return QStringLiteral("The desktop's tool %1 failed: %2").arg(program, message);
}

void setTimeout(std::chrono::milliseconds value) {
    timeoutMs = value.count();
}

}  // namespace DesktopCommand
