/*
 * Checks the inequality transformer on its own and in the registry. A table covers how inputs are
 * narrowed and compared, and registry() then shows that lookup by class name yields one shared
 * default instance, while "valueNot0" can be found only after an MVAppDelegateBase has been
 * constructed.
 */
#include <QCoreApplication>
#include <QtTest>

#include "bindings/MVValueNotEqualToRef.h"
#include "shell/MVAppDelegateBase.h"
#include "support/TestEnvironment.h"

class TestValueNotEqualToRef : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void transformedValue_data() {
        QTest::addColumn<int>("reference");
        QTest::addColumn<QVariant>("input");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("0 vs 0") << 0 << QVariant(0) << QVariant(0);
        QTest::newRow("7 vs 0") << 0 << QVariant(7) << QVariant(1);
        // Nil stays nil instead of counting as different from 0.
        QTest::newRow("nil") << 0 << QVariant() << QVariant();
        QTest::newRow("Boolean true") << 0 << QVariant(true) << QVariant(1);
        QTest::newRow("65536 narrows to 0") << 0 << QVariant(qlonglong(65536)) << QVariant(0);
        QTest::newRow("65541 narrows to 5") << 5 << QVariant(65541) << QVariant(0);
        // The input becomes 40000 - 65536 = -25536 while the reference keeps its int width, so
        // they differ and the answer is 1.
        QTest::newRow("40000 narrows, reference stays wide")
            << 40000 << QVariant(40000) << QVariant(1);
        // 2.9 is cut to 2 and equals the reference. Rounded to 3 it would give 1.
        QTest::newRow("real truncated") << 2 << QVariant(2.9) << QVariant(0);
    }
    void transformedValue() {
        QFETCH(int, reference);
        QFETCH(QVariant, input);
        QFETCH(QVariant, expected);
        const QVariant result = MVValueNotEqualToRef(reference).transformedValue(input);
        QCOMPARE(result.isValid(), expected.isValid());
        if (expected.isValid()) {
            QCOMPARE(result.metaType().id(), int(QMetaType::Int));
            QCOMPARE(result, expected);
        }
    }

    void classAndReversal() {
        const MVValueNotEqualToRef transformer;
        QCOMPARE(transformer.transformedValueClass(), int(QMetaType::Double));
        QVERIFY(!transformer.allowsReverseTransformation());
        QCOMPARE(transformer.refValue(), 0);
    }

    void registry() {
        QVERIFY(!ValueTransformer::valueTransformerForName(QStringLiteral("NoSuchTransformer")));
        // By class name: made once with its default constructor, then the same instance.
        const auto byClass =
            ValueTransformer::valueTransformerForName(QStringLiteral("MVValueNotEqualToRef"));
        QVERIFY(byClass);
        QCOMPARE(ValueTransformer::valueTransformerForName(QStringLiteral("MVValueNotEqualToRef")),
                 byClass);

        // Must come before the base object is constructed, because its constructor enters this
        // name.
        QVERIFY(!ValueTransformer::valueTransformerForName(QStringLiteral("valueNot0")));
        MVAppDelegateBase base;
        const auto valueNot0 =
            ValueTransformer::valueTransformerForName(QStringLiteral("valueNot0"));
        QVERIFY(valueNot0);
        // Both compare with 0, yet they are separate objects under separate names.
        QVERIFY(valueNot0 != byClass);
        QCOMPARE(valueNot0->transformedValue(7), QVariant(1));
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestValueNotEqualToRef)
#include "tst_valuenotequaltoref.moc"
