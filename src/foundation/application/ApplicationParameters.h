#pragma once

#include "platform/core/ClassName.h"

#include <map>
#include <optional>
#include <string>

namespace foundation::application {

// The process-wide application parameters: name to text. The application fills them at start;
// lower layers read them by name. A name nobody set reads as missing.
class ApplicationParameters {
    PLATFORM_CLASS_NAME("foundation.application::ApplicationParameters")
public:
    static ApplicationParameters& getInstance();

    std::optional<std::string> get(const std::string& name) const;
    // The value, or `fallback` when the parameter is missing.
    std::string getOr(const std::string& name, const std::string& fallback) const;
    bool has(const std::string& name) const { return m_values.count(name) > 0; }
    void set(const std::string& name, const std::string& value) { m_values[name] = value; }
    void remove(const std::string& name) { m_values.erase(name); }
    // Forgets every parameter (tests).
    void clear() { m_values.clear(); }

private:
    std::map<std::string, std::string> m_values;
};

}  // namespace foundation::application
