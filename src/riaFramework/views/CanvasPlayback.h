#pragma once

#include "riaFramework/views/IArtCanvas.h"

#include <memory>

namespace platform::display {
class DisplayObject;
}
namespace riaFramework::data {
class LayerObject;
}

namespace riaFramework::views {

// The animated content of a canvas's views (frame-animated movies, animated pictures and videos), sought,
// played and faded a layer at a time. One frame lasts 40 ms.
class CanvasPlayback {
public:
    using ShapeViews = IArtCanvas::ShapeViews;

    // Seeks the animated content of a display tree to `time` and stops it there, depth first.
    static void seek(platform::display::DisplayObject& container, double time);
    // Plays the animated content of a display tree, depth first.
    static void play(platform::display::DisplayObject& container);
    static void seekViews(const ShapeViews& views, double time);
    static void playViews(const ShapeViews& views);
    // The layer's videos show themselves instead of their thumbnails.
    static void loadVideos(data::LayerObject& layer);
    // Each view takes its shape's opacity times the factor, or the shape's opacity for -1.
    static void changeAlpha(const ShapeViews& views, double factor);
    // A picture view comes onto the canvas: it plays, an animated picture among its content held at frame 1.
    static void startPicture(const std::shared_ptr<shapes::IShapeView>& view);
};

}  // namespace riaFramework::views
