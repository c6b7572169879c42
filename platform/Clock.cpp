#include "platform/Clock.h"

#include <QMutex>

namespace {
QMutex mutex;
QDateTime testNow;
}  // namespace

QDateTime Clock::now() {
    QMutexLocker lock(&mutex);
    return testNow.isValid() ? testNow : QDateTime::currentDateTime();
}

void Clock::setTestNow(const QDateTime& moment) {
    QMutexLocker lock(&mutex);
    testNow = moment;
}
