#pragma once

#include "platform/ui/StyleValue.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::ui {

// The styles one selector sets, by style name.
class StyleDeclaration {
    PLATFORM_CLASS_NAME("platform.ui::StyleDeclaration")
public:
    StyleDeclaration() = default;
    explicit StyleDeclaration(std::string selector) : m_selector(std::move(selector)) {}
    virtual ~StyleDeclaration() = default;

    const std::string& selector() const { return m_selector; }

    // Unset when the declaration does not give the style.
    StyleValue getStyle(const std::string& name) const;
    bool hasStyle(const std::string& name) const { return m_styles.count(name) > 0; }
    // An unset value clears the style.
    void setStyle(const std::string& name, const StyleValue& value);
    void clearStyle(const std::string& name) { m_styles.erase(name); }
    // Every style that `other` sets, over those set here.
    void merge(const StyleDeclaration& other);
    std::vector<std::string> styleNames() const;
    bool empty() const { return m_styles.empty(); }

private:
    std::string m_selector;
    std::map<std::string, StyleValue> m_styles;
};

using StyleDeclarationPtr = std::shared_ptr<StyleDeclaration>;

}  // namespace platform::ui
