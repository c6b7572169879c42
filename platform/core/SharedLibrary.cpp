#include "platform/core/SharedLibrary.h"

#include <dlfcn.h>

SharedLibrary::SharedLibrary(const char* soname) {
    // RTLD_LOCAL: its symbols stay out of the way of everything else in the process.
    // RTLD_LAZY: the libraries it brings along bind their calls on first use, as when they
    // are linked; RTLD_NOW would bind every call of every one of them here (for the window
    // module that is the whole X11 and font stack, thousands of lookups at start).
    m_handle = dlopen(soname, RTLD_LAZY | RTLD_LOCAL);
    if (!m_handle) {
        m_error = QStringLiteral("cannot open %1: %2")
                      .arg(QLatin1String(soname), QString::fromLocal8Bit(dlerror()));
    }
}

// Kept open for the life of the process: the tables built from it hold its functions.
SharedLibrary::~SharedLibrary() = default;

void* SharedLibrary::symbol(const char* name) {
    if (!m_handle) {
        return nullptr;
    }
    dlerror();
    void* found = dlsym(m_handle, name);
    if (!found && m_error.isEmpty()) {
        m_error = QStringLiteral("%1 is missing: %2")
                      .arg(QLatin1String(name), QString::fromLocal8Bit(dlerror()));
    }
    return found;
}
