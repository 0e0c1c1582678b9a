#pragma once

#include "platform/display/geom/Point.h"
#include "platform/xml/XMLNode.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace riaFramework::serialization {

// How the readers take values out of a drawing document. Numbers that overflow a double or the whole
// number they are read as raise DocumentReadError: no infinity reaches a shape.
class DocumentValues {
public:
    using Value = std::optional<std::string_view>;

    // The attributes of one element by name as written, read once; the views last while the element
    // is not changed.
    class Attributes {
    public:
        explicit Attributes(const platform::xml::XMLNode& element);
        Value find(std::string_view name) const;

    private:
        std::vector<std::pair<std::string_view, std::string_view>> m_items;
    };

    DocumentValues() = delete;

    // Number(text); absent or unreadable is not a number.
    static double number(Value text);
    // The fraction cut; absent or not a number gives the fallback.
    static int32_t wholeNumber(Value text, int32_t fallback);
    // Whole non-negative milliseconds; absent, not a number or negative gives 0.
    static uint32_t milliseconds(Value text);
    // "true" in any case.
    static bool isTrue(Value text);
    // The colour of "#rrggbb"; 0 for text that is no colour.
    static uint32_t color(std::string_view text);
    // "x,y" with blanks allowed around each number.
    static platform::display::geom::Point point(std::string_view text);
    // The first decimal number in the text, with an optional sign.
    static std::optional<double> firstNumber(std::string_view text);
};

}  // namespace riaFramework::serialization
