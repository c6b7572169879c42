#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

// A value transformer that bindings pass model values through, and the process-wide
// registry that interface files name transformers by.
class ValueTransformer {
public:
    virtual ~ValueTransformer() = default;

    virtual QVariant transformedValue(const QVariant& value) const = 0;
    // Only called by bindings when allowsReverseTransformation() answers true.
    virtual QVariant reverseTransformedValue(const QVariant& value) const;
    virtual bool allowsReverseTransformation() const { return false; }
    // A QMetaType id standing for the class of the forward results.
    virtual int transformedValueClass() const = 0;

    // The registry: a registered name, else a registered transformer class of that exact
    // name made with its default constructor and entered under the name, else nullptr.
    static void setValueTransformer(std::shared_ptr<ValueTransformer> transformer,
                                    const QString& name);
    static std::shared_ptr<ValueTransformer> valueTransformerForName(const QString& name);

    // Transformer classes that can be made by name register a factory here.
    using Factory = std::function<std::shared_ptr<ValueTransformer>()>;
    static void registerClass(const QString& className, Factory factory);
};

// Registers a transformer class by its own name, from its .cpp file.
#define LUMENSWAP_VALUE_TRANSFORMER_CLASS(ClassName)                                   \
    namespace {                                                                        \
    const bool registered##ClassName = [] {                                            \
        ValueTransformer::registerClass(QStringLiteral(#ClassName),                    \
                                        [] { return std::make_shared<ClassName>(); }); \
        return true;                                                                   \
    }();                                                                               \
    }
