#pragma once

#include "platform/display/geom/Point.h"
#include "platform/xml/XMLNode.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace riaFramework::serialization {

// How the readers take values out of a drawing document. A number that overflows a double, or the whole
// number it is read as, reads as absent (its field's default) with a warning: no infinity reaches a shape.
class DocumentValues {
public:
    using Value = std::optional<std::string_view>;

    // The attributes of one element by name as written, read once; the views last while the element
    // is not changed. Copies share what was read.
    class Attributes {
    public:
        Attributes() = default;  // no attributes
        explicit Attributes(const platform::xml::XMLNode& element);
        Value find(std::string_view name) const;
        // Reads the attributes of another element, in the memory of the last ones where no copy shares it.
        void read(const platform::xml::XMLNode& element);

    private:
        struct Item {
            std::string_view name, value;
            uint32_t next;  // the next item of the same sign, NONE after the last
        };
        struct Items {
            std::vector<Item> list;
            // A bit for each name's sign: a name whose bit is clear is not there, without a look.
            uint64_t signs = 0;
            // The first item of each sign whose bit is set, the others following it through `next`.
            uint32_t first[64];
        };
        static constexpr uint32_t NONE = ~uint32_t{0};
        static unsigned signOf(std::string_view name);
        std::shared_ptr<Items> m_items;
    };

    DocumentValues() = delete;

    // Number(text); absent, unreadable or infinite is not a number.
    static double number(Value text);
    // The fraction cut; absent, not a number or beyond 32 bits gives the fallback.
    static int32_t wholeNumber(Value text, int32_t fallback);
    // Whole non-negative milliseconds; absent, not a number, negative or beyond 32 bits gives 0.
    static uint32_t milliseconds(Value text);
    // "true" in any case.
    static bool isTrue(Value text);
    // The colour of "#rrggbb"; 0 for text that is no colour.
    static uint32_t color(std::string_view text);
    // "x,y" with blanks allowed around each number.
    static platform::display::geom::Point point(std::string_view text);
    // The first decimal number in the text, with an optional sign; not a number when it overflows.
    static std::optional<double> firstNumber(std::string_view text);
};

}  // namespace riaFramework::serialization
