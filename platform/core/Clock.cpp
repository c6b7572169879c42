/*
 * Answers with the test moment while it is valid, else with the system time; one mutex guards the
 * moment for both functions.
 */
#include "platform/core/Clock.h"

#include <mutex>

namespace {
std::mutex& clockMutex() {
    static std::mutex mutex;
    return mutex;
}
QDateTime& testNow() {
    static QDateTime moment;
    return moment;
}
}  // namespace

namespace Clock {

QDateTime now() {
    std::lock_guard lock(clockMutex());
    return testNow().isValid() ? testNow() : QDateTime::currentDateTime();
}

void setTestNow(const QDateTime& moment) {
    std::lock_guard lock(clockMutex());
    testNow() = moment;
}

}  // namespace Clock
