#pragma once

#include "platform/display/geom/Point.h"
#include "platform/display/geom/Rectangle.h"
#include "riaFramework/controllers/Controller.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>

namespace foundation::riaFramework::commands {
class CommandBase;
class CommandManager;
}
namespace foundation::riaFramework::events {
class CommandEvent;
}
namespace platform::core {
class Event;
}
namespace riaFramework::data {
class IShape;
class ShapeBasic;
}
namespace riaFramework::managers {
class IDrawingManager;
class SelectionManager;
class SlideManager;
}
namespace TransformTool {
class TransformTool;
namespace Events {
class TransformCommandEvent;
}
}

namespace riaFramework::controllers {

// The input controller of one editable slide canvas: presses, drags and releases select views, move them
// through the selection's transform tool, or run a rubber band; keys nudge, undo, redo and step slides; new
// and removed views keep the tab order without gaps; dropped media are fitted into the canvas.
class EditorController : public Controller {
    PLATFORM_CLASS_NAME("riaFramework.controllers::EditorController", Controller)
public:
    using Point = platform::display::geom::Point;
    using Rectangle = platform::display::geom::Rectangle;
    using CommandManager = foundation::riaFramework::commands::CommandManager;

    static inline const std::string AFTER_SELECTION_CHANGE = "afterSelectionChange";
    static inline const std::string INCREASE_FONT_SIZE = "increaseFontSize";
    static inline const std::string DECREASE_FONT_SIZE = "decreaseFontSize";
    static constexpr double START_EDITING_THRESHOLD = 2.5;

    // The factory supplies the drawing, command and slide managers and this canvas's selection.
    EditorController(std::shared_ptr<views::ArtCanvas> canvas, std::shared_ptr<factories::FrameworkFactory> factory);
    ~EditorController() override;

    std::shared_ptr<managers::ISelectionManager> selectionManager() const override;
    const std::shared_ptr<managers::SelectionManager>& selection() const { return m_selectionManager; }

    // Moves the selected objects by whole pixels through the transform tool: one transform record.
    void moveShape(double dx = 0, double dy = 0, bool withoutSnapping = false);

    bool startedMoveShape() const { return m_startedMoveShape; }
    bool enableMultipleSelection() const { return m_enableMultipleSelection; }
    void setEnableMultipleSelection(bool value) { m_enableMultipleSelection = value; }
    bool isSnapGridEnabled() const { return m_isSnapGridEnabled; }
    void setIsSnapGridEnabled(bool value) { m_isSnapGridEnabled = value; }
    bool supportsEnclosedShapes() const { return m_supportsEnclosedShapes; }
    // Exactly one text view selected, and it is being edited.
    bool isTextSelected() const;
    int indexingCounter() const { return m_indexingCounter; }

    // The shape placed on the drop point: centred on it, or scaled into the largest box centred on it that
    // the canvas's content bounds hold when it is larger than those bounds.
    static Rectangle fitDropped(const Rectangle& bounds, const Point& dropPoint, double width, double height);
    void setDropPoint(const std::optional<Point>& point) { m_dropPoint = point; }
    virtual void correctDropPosition(data::ShapeBasic& shape);

    void setViewsVisibilityWhenModeWasChanged(bool) {}
    void setViewsVisibilityForASlide(bool, const std::shared_ptr<void>&) {}

protected:
    friend class Controller;

    void subscribeToEvents() override;
    void unsubscribeFromEvents() override;
    void cleanShapes() override;

    void onCanvasMouseDown(PointerEvent& event) override;
    virtual void onCanvasMouseMove(PointerEvent& event);
    void onCanvasMouseUp(PointerEvent& event) override;
    void onShapeAdded(CanvasEvent& event) override;
    virtual void onShapeRemoved(CanvasEvent& event);
    void onShapeMouseDown(CanvasEvent& event) override;
    void onShapeMouseUp(CanvasEvent& event) override;
    void onShapeRollOver(CanvasEvent& event) override;
    void onShapeRollOut(CanvasEvent& event) override;
    bool isSelected(const ShapeViewPtr& view) const;
    void onCanvasKeyDown(KeyboardEvent& event) override;
    virtual bool stopKeyDownPropagation() const { return true; }

    virtual void onTransformStart(platform::core::Event&) {}
    virtual void onTransform(platform::core::Event&) {}
    // One transform record of the tool becomes one undoable command; nothing while no command can be made.
    virtual void onTransformCommand(TransformTool::Events::TransformCommandEvent& event);
    virtual void finishEditingSelectedText();
    virtual void onAfterCommandInvoke(foundation::riaFramework::events::CommandEvent& event);

    // The pointer position of the event in canvas coordinates.
    Point pointerPosition(const PointerEvent& event, bool atPress) const;
    // The view that stands for the pressed one: an inner frame gives way to its owner.
    static ShapeViewPtr ownerView(const ShapeViewPtr& view);
    bool isBackgroundOrLocked(const ShapeViewPtr& view) const;
    std::string drawingMode() const;

    ShapeViewPtr m_clickedShape;
    std::shared_ptr<CommandManager> m_commandManager;
    Point m_dragStartPosition;
    std::shared_ptr<managers::IDrawingManager> m_drawingManager;
    std::optional<Point> m_dropPoint;
    int m_indexingCounter = 0;
    bool m_isMouseDown = false;
    std::shared_ptr<managers::SelectionManager> m_selectionManager;
    bool m_shouldStartEditing = false;
    std::shared_ptr<managers::SlideManager> m_slideManager;
    bool m_supportsEnclosedShapes = false;
    double m_startEditingThreshold = START_EDITING_THRESHOLD;
    bool m_shapeIsResizing = false;
    bool m_useTransformTool = false;

private:
    void onStageMouseMove(PointerEvent& event) { onCanvasMouseMove(event); }
    void onStageMouseUp(PointerEvent& event) { onCanvasMouseUp(event); }
    void onBeforeSelectionChanged(platform::core::Event& event);
    void onAfterSelectionChanged(platform::core::Event& event);
    void onSlideItemClick(platform::core::Event& event);
    void onCommandInvoked(foundation::riaFramework::events::CommandEvent& event) { onAfterCommandInvoke(event); }
    void onTransformRecord(TransformTool::Events::TransformCommandEvent& event) { onTransformCommand(event); }
    void onToolInteractionStart(platform::core::Event& event) { onTransformStart(event); }
    void onToolInteraction(platform::core::Event& event) { onTransform(event); }
    void listenToStage(const std::string& type, bool on);
    void stopMoving();
    void deleteSlideAsked();
    // Whether the key press passes the factory's enable map.
    bool enabled(const std::string& shortcut) const;
    void onControlKey(uint32_t key, bool editingText, bool slideMode);
    void toggleTextStyle(const std::string& style);
    void invoke(const std::shared_ptr<foundation::riaFramework::commands::CommandBase>& command,
        bool addToHistory = true);

    bool m_enableMultipleSelection = true;
    std::optional<Point> m_endPoint;
    bool m_isSnapGridEnabled = false;
    bool m_startedMoveShape = false;
    std::shared_ptr<TransformTool::TransformTool> m_transformTool;
    // The stage listened to between a press and its release.
    std::weak_ptr<platform::core::EventDispatcher> m_stage;
    bool m_listensMoves = false;
    bool m_listensUps = false;
    // Callbacks that may outlive the controller (a pending alert) hold it weakly.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace riaFramework::controllers
