#include <QApplication>
#include <QtTest>

#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

#include "platform/core/Clock.h"
#include "platform/storage/UserDefaults.h"
#include "platform/ui/InterfaceFile.h"
#include "shell/MVAppDelegateBase.h"
#include "support/TestEnvironment.h"

#include <memory>

// The file's owner: the text the date tags expand in, and image data.
class Owner : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString pattern MEMBER m_pattern NOTIFY patternChanged)
    Q_PROPERTY(QByteArray imageData MEMBER m_imageData NOTIFY imageDataChanged)
public:
    QString m_pattern = QStringLiteral("Report <YY>-<mm>-<dd> <hh>:<ii>");
    QByteArray m_imageData;
Q_SIGNALS:
    void patternChanged();
    void imageDataChanged();
};

// Controls of an interface file bound through transformers named there: the registered
// "valueNot0" and members made by class name.
class TestTransformerBindings : public QObject {
    Q_OBJECT

    std::unique_ptr<MVAppDelegateBase> m_base;

    static QVariant stored(const char* key) {
        return UserDefaults::standard().objectForKey(QString::fromLatin1(key));
    }
    static void store(const char* key, const QVariant& value) {
        UserDefaults::standard().setObject(value, QString::fromLatin1(key));
    }

private Q_SLOTS:
    void initTestCase() {
        Clock::setTestNow(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)));
        // The shell base enters "valueNot0", as at launch.
        m_base = std::make_unique<MVAppDelegateBase>();
    }

    void controlsShowAndWriteBack() {
        Owner owner;
        InterfaceFile file(QStringLiteral(LUMENSWAP_FIXTURES "/ui/transformers.ui"));
        QVERIFY2(file.load(&owner), qPrintable(file.errorString()));
        QWidget* root = file.root();
        auto* count = root->findChild<QCheckBox*>(QStringLiteral("countBox"));
        auto* level = root->findChild<QCheckBox*>(QStringLiteral("levelBox"));
        auto* show = root->findChild<QCheckBox*>(QStringLiteral("showBox"));
        auto* stamp = root->findChild<QLabel*>(QStringLiteral("stampLabel"));
        auto* stampEdit = root->findChild<QLineEdit*>(QStringLiteral("stampEdit"));
        auto* image = root->findChild<QLabel*>(QStringLiteral("imageLabel"));
        QVERIFY(count && level && show && stamp && stampEdit && image);

        // "valueNot0": one-way.
        QVERIFY(!count->isChecked());
        store("count", 7);
        QVERIFY(count->isChecked());
        store("count", 0);
        QVERIFY(!count->isChecked());
        count->click();
        QCOMPARE(stored("count"), QVariant(0));

        // MVValueIs1: on while the model holds 1 (read as 16 bits); switching on writes
        // the integer 1, switching off removes the value.
        QVERIFY(!level->isChecked());
        store("level", 65537);
        QVERIFY(level->isChecked());
        store("level", 2);
        QVERIFY(!level->isChecked());
        level->click();
        QCOMPARE(stored("level"), QVariant(1));
        QCOMPARE(stored("level").metaType().id(), int(QMetaType::Int));
        level->click();
        QVERIFY(!stored("level").isValid());

        // MVNegateIntToBool: nil and 0 show on; switching off writes 1, on writes 0.
        QVERIFY(show->isChecked());
        show->click();
        QCOMPARE(stored("hideThing"), QVariant(1));
        show->click();
        QCOMPARE(stored("hideThing"), QVariant(0));
        QCOMPARE(stored("hideThing").metaType().id(), int(QMetaType::Int));
        store("hideThing", 5);
        QVERIFY(!show->isChecked());

        // MVDateTagElaborated: the tags at the clock's moment; typing writes nothing back.
        QCOMPARE(stamp->text(), QStringLiteral("Report 2024-03-05 07:08"));
        owner.setProperty("pattern", QStringLiteral("<ss>s"));
        QCOMPARE(stamp->text(), QStringLiteral("09s"));
        QCOMPARE(stampEdit->text(), QStringLiteral("09s"));
        stampEdit->setText(QStringLiteral("typed"));
        QCOMPARE(owner.property("pattern").toString(), QStringLiteral("<ss>s"));

        // MVImgData into a label's pixmap.
        QVERIFY(image->pixmap().isNull());
        QImage picture(3, 2, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(picture.save(&buffer, "PNG"));
        owner.setProperty("imageData", png);
        QCOMPARE(image->pixmap().size(), QSize(3, 2));
        QCOMPARE(image->pixmap().toImage().pixelColor(1, 1), QColor(Qt::blue));
        owner.setProperty("imageData", QByteArray("no image"));
        QVERIFY(image->pixmap().isNull());
    }
};

LUMENSWAP_TEST_MAIN(TestTransformerBindings)
#include "tst_transformerbindings.moc"
