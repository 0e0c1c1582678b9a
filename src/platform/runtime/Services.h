#pragma once

#include "platform/core/Error.h"

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace platform::runtime {

// The replaceable service hub: one instance per service interface. The application installs the real
// implementations at start; tests install their own and restore the previous ones.
class Services {
public:
    // The installed service, or null.
    template <class T>
    static std::shared_ptr<T> get()
    {
        return std::static_pointer_cast<T>(getRaw(typeid(T)));
    }

    // The installed service; throws platform::Error when none is installed.
    template <class T>
    static T& require()
    {
        auto service = get<T>();
        if (!service)
            throw Error(std::string("no service installed for ") + typeid(T).name());
        return *service;
    }

    // Installs `service` (null removes it) and returns the one it replaces.
    template <class T>
    static std::shared_ptr<T> set(std::shared_ptr<T> service)
    {
        return std::static_pointer_cast<T>(setRaw(typeid(T), std::move(service)));
    }

    // Installs a service for the life of the scope, then puts the previous one back.
    template <class T>
    class Scoped {
    public:
        explicit Scoped(std::shared_ptr<T> service) : m_service(service), m_previous(Services::set<T>(service)) {}
        ~Scoped() { Services::set<T>(m_previous); }
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;

        T& operator*() const { return *m_service; }
        T* operator->() const { return m_service.get(); }
        const std::shared_ptr<T>& service() const { return m_service; }

    private:
        std::shared_ptr<T> m_service;
        std::shared_ptr<T> m_previous;
    };

private:
    static std::shared_ptr<void> getRaw(std::type_index key);
    static std::shared_ptr<void> setRaw(std::type_index key, std::shared_ptr<void> service);
};

}  // namespace platform::runtime
