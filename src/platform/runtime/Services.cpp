#include "platform/runtime/Services.h"

#include <unordered_map>

namespace platform::runtime {

namespace {
std::unordered_map<std::type_index, std::shared_ptr<void>>& registry()
{
    static std::unordered_map<std::type_index, std::shared_ptr<void>> services;
    return services;
}
}  // namespace

std::shared_ptr<void> Services::getRaw(std::type_index key)
{
    auto& services = registry();
    auto it = services.find(key);
    return it == services.end() ? nullptr : it->second;
}

std::shared_ptr<void> Services::setRaw(std::type_index key, std::shared_ptr<void> service)
{
    auto& services = registry();
    std::shared_ptr<void> previous;
    auto it = services.find(key);
    if (it != services.end()) {
        previous = std::move(it->second);
        services.erase(it);
    }
    if (service)
        services.emplace(key, std::move(service));
    return previous;  // released by the caller, after the registry is consistent again
}

}  // namespace platform::runtime
