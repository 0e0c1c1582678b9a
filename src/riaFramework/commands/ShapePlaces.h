#pragma once

#include "platform/display/geom/Point.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace riaFramework::data {
class IShape;
class ShapeBasic;
}
namespace riaFramework::views::shapes {
class IShapeView;
}

namespace riaFramework::commands {

// What a group writes into the shapes it holds when it takes them or places them again: their fractions of
// the group's box, their boxes and points, rotations and stacking numbers. Saved before a change and put
// back after its undo, since placing or mirroring twice does not give the same floating-point values back.
class ShapePlaces {
public:
    using Shapes = std::vector<std::shared_ptr<data::IShape>>;
    using Views = std::vector<std::shared_ptr<views::shapes::IShapeView>>;

    // `nested`: the shapes inside groups among them as well, at any depth.
    void save(const Shapes& shapes, bool nested = false);
    void save(const Views& views);
    // Groups do not place their shapes again while their own boxes are put back.
    void restore() const;
    // Shapes outside a group hold no place in one.
    static void clearFractions(const Views& views);

private:
    using Point = platform::display::geom::Point;
    struct Place {
        std::shared_ptr<data::ShapeBasic> shape;
        std::vector<double> fractions;
        int32_t z;
        double x, y, width, height, rotation;
        Point end, control;
    };
    void add(const std::shared_ptr<data::IShape>& shape, bool nested);

    std::vector<Place> m_places;
};

}  // namespace riaFramework::commands
