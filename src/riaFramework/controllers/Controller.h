#pragma once

#include "platform/core/EventDispatcher.h"
#include "riaFramework/controllers/IEditorController.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class DisplayObject;
class PointerEvent;
}
namespace platform::runtime {
class KeyboardEvent;
}
namespace riaFramework::events {
class CanvasEvent;
}
namespace riaFramework::factories {
class FrameworkFactory;
}
namespace riaFramework::views::shapes {
class IShapeView;
class ITextView;
}

namespace riaFramework::controllers {

class IInteractionEditorController;

// The base of the canvas controllers: it hands the pointer, key and shape notifications of its canvas to
// handlers that do nothing here. A variant overrides the handlers; it may also add subscriptions of its own in
// subscribeToEvents, after the base's. Made through create(), which subscribes once the controller is complete.
class Controller : public platform::core::EventDispatcher, public IEditorController {
    PLATFORM_CLASS_NAME("riaFramework.controllers::Controller", platform::core::EventDispatcher)
public:
    using PointerEvent = platform::display::PointerEvent;
    using KeyboardEvent = platform::runtime::KeyboardEvent;
    using CanvasEvent = events::CanvasEvent;
    using ShapeViewPtr = std::shared_ptr<views::shapes::IShapeView>;

    // A controller of kind T on the canvas, subscribed to it when there is one. The canvas comes first in the
    // arguments of T's constructor.
    template <class T = Controller, class... Args>
    static std::shared_ptr<T> create(const std::shared_ptr<views::ArtCanvas>& canvas, Args&&... args)
    {
        auto controller = std::make_shared<T>(canvas, std::forward<Args>(args)...);
        if (controller->canvas())
            controller->subscribeToEvents();
        return controller;
    }

    Controller(std::shared_ptr<views::ArtCanvas> canvas, std::shared_ptr<factories::FrameworkFactory> factory);
    ~Controller() override;

    std::shared_ptr<factories::FrameworkFactory> factory() const { return m_factory.lock(); }

    std::shared_ptr<managers::ISelectionManager> selectionManager() const override { return nullptr; }
    std::shared_ptr<views::ArtCanvas> canvas() const override { return m_canvas; }
    // Another canvas: unsubscribes from the old one (none also cleans the controller's shapes), then subscribes
    // to the new one. The same canvas changes nothing.
    void setCanvas(std::shared_ptr<views::ArtCanvas> value) override;

    // True subscribes to the canvas's notifications, false removes those subscriptions; the canvas stays.
    void subscribeEvents(bool on = true);

    virtual void initialize() {}

    // Hooks of interactive slides, empty here.
    virtual void updateInteractions(const std::vector<ShapeViewPtr>& shapes, bool flag,
        const std::shared_ptr<IInteractionEditorController>& interactionController = nullptr);
    virtual void executeAllInteractions() {}
    virtual void resetAllInteractions() {}
    virtual void openFeedbackComponent() {}
    virtual void showFeedback(const std::shared_ptr<views::shapes::ITextView>& textView, const std::string& text,
        bool flag = true);

    // The top-level shape view at or above the object that received a pointer event: members of groups give way
    // to the outermost group, the parts of a multiple-choice, branching-menu or result-option view to that view.
    // None when no shape view is at or above it.
    ShapeViewPtr getShapeView(platform::display::DisplayObject* object,
        const PointerEvent* event = nullptr) const;
    // The outermost group holding the view, or the view itself outside groups.
    static ShapeViewPtr getBaseGroup(const ShapeViewPtr& view);
    // Restarts the video views, group members in order; other views are left alone.
    static void playAllVideos(const ShapeViewPtr& view);

protected:
    virtual void subscribeToEvents();
    virtual void unsubscribeFromEvents();
    // Forgets the shapes it works on; nothing here.
    virtual void cleanShapes() {}

    virtual void onCanvasMouseDown(PointerEvent&) {}
    virtual void onCanvasMouseUp(PointerEvent&) {}
    virtual void onShapeAdded(CanvasEvent&) {}
    virtual void onShapeRollOver(CanvasEvent&) {}
    virtual void onShapeRollOut(CanvasEvent&) {}
    virtual void onShapeMouseDown(CanvasEvent&) {}
    virtual void onShapeMouseUp(CanvasEvent&) {}
    virtual void onShapeGestureZoom(CanvasEvent&) {}
    virtual void onShapeGestureRotate(CanvasEvent&) {}
    virtual void onCanvasKeyDown(KeyboardEvent&) {}
    virtual void onCanvasKeyUp(KeyboardEvent&) {}

    std::shared_ptr<views::ArtCanvas> m_canvas;
    // The factory owns the slides whose controllers it made.
    std::weak_ptr<factories::FrameworkFactory> m_factory;

private:
    // The canvas's own event source; the subscriptions are made on it.
    platform::core::IEventDispatcher* canvasEvents() const;

    // The handlers are reached through these, so a variant's override of a handler is the one that runs.
    void pointerDown(PointerEvent& event) { onCanvasMouseDown(event); }
    void pointerUp(PointerEvent& event) { onCanvasMouseUp(event); }
    void shapeAdd(CanvasEvent& event) { onShapeAdded(event); }
    void shapeRollOver(CanvasEvent& event) { onShapeRollOver(event); }
    void shapeRollOut(CanvasEvent& event) { onShapeRollOut(event); }
    void shapeMouseDown(CanvasEvent& event) { onShapeMouseDown(event); }
    void shapeMouseUp(CanvasEvent& event) { onShapeMouseUp(event); }
    void keyDown(KeyboardEvent& event) { onCanvasKeyDown(event); }
    void keyUp(KeyboardEvent& event) { onCanvasKeyUp(event); }
};

}  // namespace riaFramework::controllers
