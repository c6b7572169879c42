#pragma once

#include <QDateTime>

// The present moment as the date rules see it. Tests set it to a fixed moment; an invalid
// QDateTime returns to the system clock.
namespace Clock {

QDateTime now();
void setTestNow(const QDateTime& moment);

}  // namespace Clock
