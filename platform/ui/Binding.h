#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class ValueTransformer;
class QWidget;

// Keeps one widget property in step with a model value: a user default through the
// shared user-defaults controller, or a property of an object (the file's owner).
// Values pass through an optional value transformer on the way to the widget and back
// through its reverse transformation, where it allows one.
class Binding : public QObject {
    Q_OBJECT
public:
    enum class Source { Defaults, Object };

    Binding(QWidget* widget, const QByteArray& widgetProperty, Source source,
            const QString& keyPath, QObject* model, std::shared_ptr<ValueTransformer> transformer);

    // Checks that the widget property and the model key exist; the reason otherwise.
    QString problem() const;
    // Starts following both sides and shows the model's value.
    void activate();

    QVariant modelValue() const;

private Q_SLOTS:
    void refresh();
    void writeBack();

private:
    void setModelValue(const QVariant& value);

    QPointer<QWidget> m_widget;
    QByteArray m_widgetProperty;
    Source m_source;
    QString m_keyPath;
    QPointer<QObject> m_model;
    std::shared_ptr<ValueTransformer> m_transformer;
    bool m_updating = false;
};
