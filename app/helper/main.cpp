// The login helper: started by the desktop at login, it starts lumenswap unless it already
// runs, and exits. It does not wait for the desktop's tray: lumenswap follows a tray that
// comes later, and until one does its window stands in for the icon. It shows nothing and
// says nothing.

#include "platform/core/Bundle.h"
#include "platform/core/InstallLayout.h"
#include "platform/core/ProcessLimits.h"
#include "platform/instance/SingleInstance.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "BuildSettings.h"

int main() {
    ProcessLimits::apply();
    // Nothing to say to anyone: Qt's own messages are dropped too.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    Bundle::setDefaultIdentifier(QString::fromUtf8(BuildSettings::bundleIdentifier));
    // Found from the kernel's own record of this program, never from PATH.
    const QString folder = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).path();
    const QString identifier = Bundle(InstallLayout::resourceFolder(folder)).bundleIdentifier();
    // A start while one runs would bring its window forward at every login.
    if (SingleInstance::isRunning(identifier)) {
        return 0;
    }
    QProcess process;
    process.setProgram(InstallLayout::mainProgram(folder));
    // lumenswap gets the environment the desktop gave us.
    process.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached() ? 0 : 1;
}
