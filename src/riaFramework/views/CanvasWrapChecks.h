#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

namespace platform::core {
class Event;
}
namespace riaFramework::data {
class IShape;
}
namespace riaFramework::views::shapes {
class ShapeViewTLFEditor;
}

namespace riaFramework::views {

class ArtCanvas;

// The flow-text views whose text lays around the shapes over them: after the views added to and removed from
// the canvas in a turn, one deferred check of them all; a view whose picture is still loading counts once it
// has it.
class CanvasWrapChecks {
public:
    explicit CanvasWrapChecks(ArtCanvas& canvas);
    ~CanvasWrapChecks();
    CanvasWrapChecks(const CanvasWrapChecks&) = delete;
    CanvasWrapChecks& operator=(const CanvasWrapChecks&) = delete;

    void follow(const std::shared_ptr<shapes::ShapeViewTLFEditor>& view);
    void run();

private:
    void onShapeChange(platform::core::Event& event);
    void schedule();
    void forgetAsset(const std::shared_ptr<data::IShape>& shape);
    void onAssetAdded(platform::core::Event& event);

    ArtCanvas& m_canvas;
    std::vector<std::weak_ptr<shapes::ShapeViewTLFEditor>> m_followers;
    // Loading pictures whose arrival re-checks the wraps.
    std::unordered_map<const data::IShape*, std::weak_ptr<data::IShape>> m_assets;
    bool m_pending = false;
};

}  // namespace riaFramework::views
