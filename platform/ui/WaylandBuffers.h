#pragma once

#include <QByteArray>

#include <functional>
#include <optional>

// Widgets windows on Wayland drawn into shared memory. Left to itself the toolkit loads the
// EGL client buffer integration for the first widgets window, and with it Mesa's driver and
// LLVM: some 50 MB for windows that are only ever drawn by the CPU. Naming an integration
// that does not exist in QT_WAYLAND_CLIENT_BUFFER_INTEGRATION leaves it with none, and its
// windows use shared-memory buffers. A value the user set is theirs and is kept.
namespace WaylandBuffers {

using Environment = std::function<std::optional<QByteArray>(const char* name)>;

constexpr const char* kVariable = "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION";

// The value to set before the application object exists; nullopt when the user set one.
std::optional<QByteArray> choice(const Environment& environment);

// Before the application object: sets the choice in this process's environment.
void beforeApplication();

// Once it exists: has the toolkit settle its integration now (it reads the variable only
// when it is first asked, which a window would do later), quietly, and then takes the
// variable out of the environment again, so that programs started from here (a browser
// opened for a link) choose for themselves.
void afterApplication();

}  // namespace WaylandBuffers
