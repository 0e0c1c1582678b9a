#pragma once

#include <memory>
#include <string>
#include <vector>

namespace riaFramework::data {
class IShape;
}

namespace riaFramework::views {

// The shapes read into a canvas's layers that no view shows (this editor has no view for their kind), each
// with the shape read before it, so that the canvas lists them where the drawing held them.
class CanvasShapesWithoutView {
public:
    using Shapes = std::vector<std::shared_ptr<data::IShape>>;

    // Keeps a shape once; `readAfter` is the shape read just before it (none for the first).
    void keep(const std::string& layer, std::shared_ptr<data::IShape> shape,
        const std::shared_ptr<data::IShape>& readAfter);
    // The listed shapes with the kept ones (of one layer, or of all without a layer) in their places.
    Shapes placeIn(Shapes listed, const std::string* layer) const;
    void forgetLayer(const std::string& layer);
    void clear() { m_kept.clear(); }

private:
    struct Kept {
        std::string layer;
        std::shared_ptr<data::IShape> shape;
        std::weak_ptr<data::IShape> readAfter;
    };
    std::vector<Kept> m_kept;
};

}  // namespace riaFramework::views
