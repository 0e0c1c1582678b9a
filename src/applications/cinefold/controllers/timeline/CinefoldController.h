#pragma once

#include "applications/cinefold/timeline/ICinefoldController.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::core {
class Event;
}
namespace platform::ui {
class DragEvent;
}
namespace riaFramework::data {
class IShape;
class ShapeVideo;
}

namespace applications::cinefold::controllers {

// The input controller of the movie slide's canvas. It edits the shapes of the shown drawing clip's layer as the
// drawing editor does, with these differences: only pictures and videos are accepted as drops, and only while
// the active timeline clip is a drawing; a drop never replaces a shape; a click on the one selected video raises
// "videoClicked"; every media shape that joins the canvas is stopped at the playhead's time inside the shown
// clip; the shown layer is marked changed after every command; lock badges never show; key presses go on past
// the canvas.
class CinefoldController : public timeline::ICinefoldController {
    PLATFORM_CLASS_NAME("applications.cinefold.controllers::CinefoldController", timeline::ICinefoldController)
public:
    // Build with Controller::create<CinefoldController>(canvas, factory).
    CinefoldController(std::shared_ptr<riaFramework::views::ArtCanvas> canvas,
        std::shared_ptr<riaFramework::factories::FrameworkFactory> factory);
    ~CinefoldController() override;

    void centerShape(riaFramework::data::ShapeBasic& shape) override;
    // A layer is shown, the name's model is a video or a picture, and the active clip is a drawing.
    bool isDraggingAllowed(const std::string& logicalName) const override;

    // The canvas given at construction.
    const std::shared_ptr<riaFramework::views::ArtCanvas>& assetsCanvas() const { return m_assetsCanvas; }
    bool dragStarted() const { return m_dragStarted; }
    // The shown layers that the canvas holds, in the order shown.
    std::vector<std::string> shownLayers() const;

protected:
    friend class riaFramework::controllers::Controller;

    void subscribeToEvents() override;
    void unsubscribeFromEvents() override;
    void onShapeAdded(CanvasEvent& event) override;
    void onShapeMouseDown(CanvasEvent& event) override;
    void onCanvasMouseDown(PointerEvent& event) override;
    void onCanvasMouseMove(PointerEvent& event) override;
    void onCanvasMouseUp(PointerEvent& event) override;
    void onAfterCommandInvoke(foundation::riaFramework::events::CommandEvent& event) override;
    bool stopKeyDownPropagation() const override { return false; }
    // Over the movie only the shown clips' layers show: the canvas's own background and the views of other
    // layers stay hidden whatever the drawing editor shows.
    void setViewsVisibility(bool showAll) override;
    // The drawing editor's shape, without in-shape player; selected (a video once its asset is in) when the
    // drawing manager selects new shapes.
    ShapeViewPtr showMedia(const std::string& logicalName,
        const std::shared_ptr<platform::display::DisplayObjectContainer>& container = nullptr) override;
    ShapeViewPtr showGIFMedia(const std::string& logicalName, const std::vector<uint8_t>& bytes) override;
    // A medium dragged onto the canvas is read from its MediaInfo; the drawing editor's drop does the rest.
    void onArtCanvasDragDrop(platform::ui::DragEvent& event) override;
    // Every initiator.
    bool isDragInitiatorAllowed(const std::shared_ptr<platform::display::InteractiveObject>&) override { return true; }
    // A drop never replaces a shape: hovering marks nothing.
    void onShapeDragEnter(platform::ui::DragEvent&) override {}

private:
    void onCanvasDragEnter(platform::ui::DragEvent& event);
    void onCanvasDragDrop(platform::ui::DragEvent& event) { onArtCanvasDragDrop(event); }
    // Selects a new view as the drawing manager wants it, on the grid when the canvas snaps, and focuses the canvas.
    void selectNew(const ShapeViewPtr& view);
    void onNewVideoAssetAdded(platform::core::Event& event);
    static void redrawOnce(const std::shared_ptr<riaFramework::data::IShape>& shape);
    void onDragStageMouseUp(PointerEvent&) { endDrag(); }
    void onDragCanvasLeave(PointerEvent&) { endDrag(); }
    void endDrag();
    // Stops the media of a view that joined the canvas at the playhead's time inside the shown clip.
    void onCanvasShapeAdd(CanvasEvent& event);
    void onPlacedShapeAssetAdded(platform::core::Event& event);
    void placeAtPlayhead(const ShapeViewPtr& view);
    // Where the playhead stands inside the shown drawing clip's media, in ms; 0 without such a clip.
    double playheadPosition() const;

    std::shared_ptr<riaFramework::views::ArtCanvas> m_assetsCanvas;
    std::shared_ptr<riaFramework::data::ShapeVideo> m_pendingVideoClick;
    // Shapes whose asset is awaited before they are placed, or before a new one is selected; they may outlive
    // the controller.
    std::vector<std::weak_ptr<riaFramework::data::IShape>> m_awaitedShapes;
    std::vector<std::pair<std::weak_ptr<riaFramework::data::IShape>, std::weak_ptr<riaFramework::views::shapes::IShapeView>>>
        m_awaitedSelections;
    bool m_dragStarted = false;
    std::weak_ptr<platform::core::EventDispatcher> m_dragStage;
};

}  // namespace applications::cinefold::controllers
