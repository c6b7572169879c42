#include "platform/appearance/DesktopCommand.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace {

std::chrono::milliseconds& timeout() {
    static std::chrono::milliseconds value = DesktopCommand::kDefaultTimeout;
    return value;
}

}  // namespace

namespace DesktopCommand {

std::optional<Output> run(const QString& program, const QStringList& arguments) {
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        return std::nullopt;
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
        return std::nullopt;
    }
    if (!process.waitForFinished(int(timeout().count()))) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit) {
        return std::nullopt;
    }
    Output output;
    output.exitCode = process.exitCode();
    output.standardOutput = QString::fromUtf8(process.readAllStandardOutput());
    output.standardError = QString::fromUtf8(process.readAllStandardError());
    return output;
}

void setTimeout(std::chrono::milliseconds value) {
    timeout() = value;
}

}  // namespace DesktopCommand
