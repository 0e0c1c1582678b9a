#include "foundation/application/ApplicationParameters.h"

namespace foundation::application {

ApplicationParameters& ApplicationParameters::getInstance()
{
    static ApplicationParameters instance;
    return instance;
}

std::optional<std::string> ApplicationParameters::get(const std::string& name) const
{
    auto it = m_values.find(name);
    if (it == m_values.end())
        return std::nullopt;
    return it->second;
}

std::string ApplicationParameters::getOr(const std::string& name, const std::string& fallback) const
{
    auto value = get(name);
    return value ? *value : fallback;
}

}  // namespace foundation::application
