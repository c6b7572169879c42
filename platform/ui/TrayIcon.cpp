#include "platform/ui/TrayIcon.h"

namespace TrayIcon {

QIcon forTray(const QIcon& image, const QString& symbolicName, bool statusNotifierHost) {
    if (statusNotifierHost && !symbolicName.isEmpty() && QIcon::hasThemeIcon(symbolicName)) {
        return QIcon::fromTheme(symbolicName);
    }
    return image;
}

}  // namespace TrayIcon
