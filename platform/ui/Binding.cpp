#include "platform/ui/Binding.h"

#include "platform/core/ValueTransformer.h"
#include "platform/storage/UserDefaultsController.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QWidget>

namespace {
int propertyIndex(const QObject* object, const QByteArray& name) {
    return object ? object->metaObject()->indexOfProperty(name.constData()) : -1;
}
}  // namespace

Binding::Binding(QWidget* widget, const QByteArray& widgetProperty, Source source,
                 const QString& keyPath, QObject* model,
                 std::shared_ptr<ValueTransformer> transformer)
    : QObject(widget),
      m_widget(widget),
      m_widgetProperty(widgetProperty),
      m_source(source),
      m_keyPath(keyPath),
      m_model(model),
      m_transformer(std::move(transformer)) {}

QString Binding::problem() const {
    if (propertyIndex(m_widget, m_widgetProperty) < 0) {
        return QStringLiteral("%1 has no property %2")
            .arg(m_widget ? m_widget->objectName() : QString(),
                 QString::fromLatin1(m_widgetProperty));
    }
    if (m_keyPath.isEmpty()) {
        return QStringLiteral("binding of %1 names no key").arg(m_widget->objectName());
    }
    if (m_source == Source::Object && propertyIndex(m_model, m_keyPath.toLatin1()) < 0) {
        return QStringLiteral("the bound object has no property %1").arg(m_keyPath);
    }
    return {};
}

void Binding::activate() {
    const QMetaProperty widgetProperty =
        m_widget->metaObject()->property(propertyIndex(m_widget, m_widgetProperty));
    if (widgetProperty.hasNotifySignal()) {
        QObject::connect(m_widget, widgetProperty.notifySignal(), this,
                         metaObject()->method(metaObject()->indexOfSlot("writeBack()")));
    }
    if (m_source == Source::Defaults) {
        connect(&UserDefaultsController::shared(), &UserDefaultsController::valueChanged, this,
                [this](const QString& key) {
                    if (key == m_keyPath) {
                        refresh();
                    }
                });
    } else {
        const QMetaProperty modelProperty =
            m_model->metaObject()->property(propertyIndex(m_model, m_keyPath.toLatin1()));
        if (modelProperty.hasNotifySignal()) {
            QObject::connect(m_model, modelProperty.notifySignal(), this,
                             metaObject()->method(metaObject()->indexOfSlot("refresh()")));
        }
    }
    refresh();
}

QVariant Binding::modelValue() const {
    if (m_source == Source::Defaults) {
        return UserDefaultsController::shared().value(m_keyPath);
    }
    return m_model ? m_model->property(m_keyPath.toLatin1().constData()) : QVariant();
}

void Binding::setModelValue(const QVariant& value) {
    if (m_source == Source::Defaults) {
        UserDefaultsController::shared().setValue(m_keyPath, value);
    } else if (m_model) {
        m_model->setProperty(m_keyPath.toLatin1().constData(), value);
    }
}

void Binding::refresh() {
    if (!m_widget || m_updating) {
        return;
    }
    QVariant shown = modelValue();
    if (m_transformer) {
        shown = m_transformer->transformedValue(shown);
    }
    const QMetaProperty property =
        m_widget->metaObject()->property(propertyIndex(m_widget, m_widgetProperty));
    // nil shows as the property's empty value.
    if (!shown.isValid() || !shown.canConvert(property.metaType())) {
        shown = QVariant(property.metaType());
    }
    m_updating = true;
    property.write(m_widget, shown);
    m_updating = false;
}

// While refresh() writes the widget, the widget's own change is not written back.
void Binding::writeBack() {
    if (!m_widget || m_updating) {
        return;
    }
    QVariant value = m_widget->property(m_widgetProperty.constData());
    if (m_transformer) {
        if (!m_transformer->allowsReverseTransformation()) {
            return;
        }
        value = m_transformer->reverseTransformedValue(value);
    }
    setModelValue(value);
}
