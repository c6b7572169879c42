#pragma once

#include <QString>

#include <functional>
#include <type_traits>

class QObject;

// Classes that interface files create by name. A class's one-time initialisation (its
// static initialize(), when it has one) runs before its first instance is made.
class ClassRegistry {
public:
    using Factory = std::function<QObject*()>;

    static void registerClass(const QString& className, Factory factory,
                              std::function<void()> initialize = {});
    static bool isRegistered(const QString& className);
    // A new object of the class, or nullptr when the class is unknown or refuses.
    static QObject* instantiate(const QString& className);
};

namespace ClassRegistryDetail {
template <class T, class = void>
struct HasInitialize : std::false_type {};
template <class T>
struct HasInitialize<T, std::void_t<decltype(T::initialize())>> : std::true_type {};

template <class T>
std::function<void()> initializerOf() {
    if constexpr (HasInitialize<T>::value) {
        return [] { T::initialize(); };
    } else {
        return {};
    }
}
}  // namespace ClassRegistryDetail

// Registers a QObject class by its own name, from its .cpp file.
#define LUMENSWAP_OBJECT_CLASS(ClassName)                                             \
    namespace {                                                                       \
    const bool registeredObjectClass##ClassName = [] {                                \
        ClassRegistry::registerClass(                                                 \
            QStringLiteral(#ClassName), []() -> QObject* { return new ClassName(); }, \
            ClassRegistryDetail::initializerOf<ClassName>());                         \
        return true;                                                                  \
    }();                                                                              \
    }
