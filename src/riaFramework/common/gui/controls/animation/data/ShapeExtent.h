#pragma once

namespace riaFramework::data {
class IShape;
}

namespace applications::common::gui::controls::animation::data {

// What the animation kinds read of a shape: its position and opacity, its extent W x H with the left
// and top coordinate L, T (of the end points for a line, of the three defining points for a curve, of
// the box otherwise), and how far a bubble's tail tip lies beyond each edge of its box.
struct ShapeExtent {
    double x = 0;
    double y = 0;
    double opacity = 1;
    double W = 0;
    double H = 0;
    double L = 0;
    double T = 0;
    double overRight = 0;
    double overLeft = 0;
    double overBottom = 0;
    double overTop = 0;

    static ShapeExtent of(const riaFramework::data::IShape& shape);
    // The tail's overhang beyond the right edge (true) or the left edge (false); 0 for what is no bubble.
    static double widthOffset(const riaFramework::data::IShape& shape, bool right = true);
    // The same below the bottom edge (true) or above the top edge (false).
    static double heightOffset(const riaFramework::data::IShape& shape, bool bottom = true);
};

}  // namespace applications::common::gui::controls::animation::data
