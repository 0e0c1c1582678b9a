#pragma once

#include <cstdint>
#include <memory>

namespace platform::display::filters {
class BitmapFilter;
class GlowFilter;
}
namespace riaFramework::views::shapes {
class IShapeView;
}

namespace riaFramework::utils {

// Puts a glow on a shape view and takes it off again; read-aloud mode has a glow of its own colour.
class ShapeHighlighter {
public:
    using Filter = std::shared_ptr<platform::display::filters::BitmapFilter>;
    using View = std::shared_ptr<views::shapes::IShapeView>;

    ShapeHighlighter() = delete;

    static const std::shared_ptr<platform::display::filters::GlowFilter>& GLOW();
    static const std::shared_ptr<platform::display::filters::GlowFilter>& GLOW_TTS();

    // An outer glow of the colour, alpha 1, blurred 15 by 15.
    static std::shared_ptr<platform::display::filters::GlowFilter> createHighlightFilter(uint32_t color);
    // Appends the filter (the glow that fits the mode when none is given) to the view's filters; the option
    // buttons of a branching menu are never highlighted.
    static void doHighlight(const View& view, const Filter& filter = nullptr);
    // Removes from the view's filters every filter equal to the given one (or to the glow that fits the mode),
    // whoever added it.
    static void undoHighlight(const View& view, const Filter& filter = nullptr);

private:
    static Filter chooseFilter(const View& view, const Filter& filter);
};

}  // namespace riaFramework::utils
