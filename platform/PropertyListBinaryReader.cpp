#include "platform/PropertyListFormats.h"

QVariant PropertyListFormats::readBinary(const QByteArray&) {
    return {};
}
