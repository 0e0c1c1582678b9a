#pragma once

#include "platform/ui/StyleDeclaration.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace riaFramework::views {

// The settings of a control drawn inside a shape: the built-in default when no style declaration was
// found for the control, otherwise the declaration's value, not a number where it sets none.
class InShapeStyle {
public:
    explicit InShapeStyle(platform::ui::StyleDeclarationPtr declaration) : m_declaration(std::move(declaration)) {}

    bool found() const { return m_declaration != nullptr; }

    double number(const std::string& name, double fallback) const
    {
        if (!m_declaration)
            return fallback;
        return m_declaration->getStyle(name).toNumber();
    }
    std::string text(const std::string& name, const std::string& fallback) const
    {
        if (!m_declaration)
            return fallback;
        return m_declaration->getStyle(name).toText();
    }

    // A colour setting as 0xRRGGBB: not a number draws black.
    static uint32_t rgb(double value)
    {
        return std::isfinite(value) && value >= 0 ? static_cast<uint32_t>(value) & 0xFFFFFFu : 0u;
    }

private:
    platform::ui::StyleDeclarationPtr m_declaration;
};

}  // namespace riaFramework::views
