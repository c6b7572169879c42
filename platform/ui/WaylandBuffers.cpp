#include "platform/ui/WaylandBuffers.h"

#include "platform/core/EnvironmentRules.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QOpenGLContext>

#include <cstdio>
#include <cstring>

namespace WaylandBuffers {

namespace {

// Set by beforeApplication(), so only a value of ours is taken out again.
bool g_setHere = false;

// The toolkit warns that the named integration is missing, which is what was asked for.
QtMessageHandler g_previousHandler = nullptr;
void dropWaylandMessages(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    if (context.category && std::strcmp(context.category, "qt.qpa.wayland") == 0) {
        return;
    }
    if (g_previousHandler) {
        g_previousHandler(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
}

}  // namespace

std::optional<QByteArray> choice(const Environment& environment) {
    if (environment(kVariable)) {
        return std::nullopt;
    }
    return QByteArray("shm");
}

void beforeApplication() {
    if (const std::optional<QByteArray> value = choice(EnvironmentRules::processEnvironment)) {
        qputenv(kVariable, *value);
        g_setHere = true;
    }
}

void afterApplication() {
    if (!g_setHere) {
        return;
    }
    g_setHere = false;
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        // Asking whether OpenGL may run on threads is what makes the Wayland integration
        // load its client buffer integration (elsewhere it would load the X11 one).
        g_previousHandler = qInstallMessageHandler(dropWaylandMessages);
        QOpenGLContext::supportsThreadedOpenGL();
        qInstallMessageHandler(g_previousHandler);
    }
    qunsetenv(kVariable);
}

}  // namespace WaylandBuffers
