#include "platform/plist/PropertyList.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTextStream>

#include <functional>

namespace {

// A settings-sized list: a few hundred entries of mixed types.
QVariantMap sampleValue() {
    QVariantMap map;
    for (int i = 0; i < 500; ++i) {
        const QString key = QStringLiteral("key%1").arg(i, 4, 10, QLatin1Char('0'));
        switch (i % 5) {
            case 0:
                map.insert(key, QStringLiteral("value number %1").arg(i));
                break;
            case 1:
                map.insert(key, qlonglong(i) * 1000003);
                break;
            case 2:
                map.insert(key, i * 0.5);
                break;
            case 3:
                map.insert(key, QVariantList{true, QByteArray(32, char(i))});
                break;
            default:
                map.insert(key, QDateTime::fromSecsSinceEpoch(i * 86400, Qt::UTC));
        }
    }
    return map;
}

void run(const char* name, const std::function<void()>& body) {
    constexpr int rounds = 200;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i)
        body();
    QTextStream(stdout) << name << ": " << double(timer.nsecsElapsed()) / rounds / 1000.0
                        << " us per run\n";
}

}  // namespace

int main() {
    const QVariantMap value = sampleValue();
    const QByteArray xml = PropertyList::writeXml(value);
    run("writeXml, 500 entries", [&] { PropertyList::writeXml(value); });
    run("read XML, 500 entries", [&] { PropertyList::read(xml); });
    return PropertyList::read(xml).isValid() ? 0 : 1;
}
