#pragma once

#include "riaFramework/data/IActionable.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace riaFramework::serialization {

// The named texts that a drawing document's root gives its canvas (id, size, player mode, aspect ratio,
// slide type and uid, view box origin, the slide-type values, a logical name), and the slide's own
// actions where the document has any.
class CanvasProperties {
public:
    bool has(const std::string& key) const { return m_values.count(key) != 0; }
    // The empty text for a key that is not present.
    const std::string& get(const std::string& key) const;
    void set(const std::string& key, std::string value) { m_values[key] = std::move(value); }
    const std::map<std::string, std::string>& values() const { return m_values; }

    // Present only when the document holds at least one action of the slide.
    const std::optional<data::IActionable::Actions>& actions() const { return m_actions; }
    void setActions(std::optional<data::IActionable::Actions> value) { m_actions = std::move(value); }

private:
    std::map<std::string, std::string> m_values;
    std::optional<data::IActionable::Actions> m_actions;
};

using CanvasPropertiesPtr = std::shared_ptr<CanvasProperties>;

}  // namespace riaFramework::serialization
