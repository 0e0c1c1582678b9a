#pragma once

#include "platform/display/geom/Point.h"
#include "platform/display/geom/Rectangle.h"
#include "riaFramework/controllers/Controller.h"
#include "riaFramework/controllers/IPlayerController.h"

#include "platform/core/Listener.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <utility>
#include <vector>
#include <optional>
#include <string>

namespace foundation::riaFramework::commands {
class CommandBase;
class CommandManager;
struct InvokeOptions;
}
namespace foundation::riaFramework::events {
class CommandEvent;
}
namespace platform::core {
class Event;
}
namespace platform::display {
class DisplayObject;
class DisplayObjectContainer;
class InteractiveObject;
}
namespace platform::runtime {
class Timer;
}
namespace platform::ui {
class DragEvent;
}
namespace riaFramework::commands {
class CommandBaseSingle;
}
namespace riaFramework::views::shapes {
class IShapeViewCanvas;
}
namespace riaFramework::data {
class IShape;
class ShapeBasic;
}
namespace riaFramework::events {
class DrawEvent;
}
namespace riaFramework::managers {
class DrawingManager;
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

class EditorPathGesture;
class EditorSelectionGesture;
class EditorShapeCreationGesture;
class EditorShortcuts;
class ITextViewController;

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
    // A freehand or polyline shape released this close to its start may be closed.
    static constexpr double ENCLOSE_DISTANCE = 12;

    // The factory supplies the drawing, command and slide managers and this canvas's selection.
    EditorController(std::shared_ptr<views::ArtCanvas> canvas, std::shared_ptr<factories::FrameworkFactory> factory);
    ~EditorController() override;

    std::shared_ptr<managers::ISelectionManager> selectionManager() const override;
    const std::shared_ptr<managers::SelectionManager>& selection() const { return m_selectionManager; }

    // Moves the selected objects by whole pixels through the transform tool: one transform record.
    void moveShape(double dx = 0, double dy = 0, bool withoutSnapping = false);

    bool startedMoveShape() const;
    bool enableMultipleSelection() const { return m_enableMultipleSelection; }
    void setEnableMultipleSelection(bool value) { m_enableMultipleSelection = value; }
    bool isSnapGridEnabled() const { return m_isSnapGridEnabled; }
    void setIsSnapGridEnabled(bool value) { m_isSnapGridEnabled = value; }
    const std::shared_ptr<IPlayerController>& playerController() const { return m_playerController; }
    void setPlayerController(std::shared_ptr<IPlayerController> value) { m_playerController = std::move(value); }
    bool supportsEnclosedShapes() const { return m_supportsEnclosedShapes; }
    // Ends the open polyline (the trailing point that followed the pointer goes), or asks whether to close
    // it; false when no polyline is open.
    bool endShapePolyLineCreation();
    // Exactly one text view selected, and it is being edited.
    bool isTextSelected() const;
    int indexingCounter() const { return m_indexingCounter; }

    // The shape placed on the drop point: centred on it, or scaled into the largest box centred on it that
    // the canvas's content bounds hold when it is larger than those bounds.
    static Rectangle fitDropped(const Rectangle& bounds, const Point& dropPoint, double width, double height);
    void setDropPoint(const std::optional<Point>& point) { m_dropPoint = point; }
    virtual void correctDropPosition(data::ShapeBasic& shape);

    // Media by logical name: pictures, videos and sounds become shapes; a background picture changes the
    // slide's background. A view marked for replacement when the item comes is replaced by it.
    void addBackground(const std::string& logicalName);
    void addImage(const std::string& logicalName) { loadAddedMedia(logicalName); }
    void addVideo(const std::string& logicalName) { loadAddedMedia(logicalName); }
    void addSound(const std::string& logicalName) { loadAddedMedia(logicalName); }
    void loadBackground(const std::string& logicalName) { loadMedia(logicalName); }
    // The view a drop would replace (marked after a second's hover), or none.
    const ShapeViewPtr& shapeUnderDropPoint() const { return m_shapeUnderDropPoint; }
    static constexpr double REPLACE_DELAY = 1000;

    void setViewsVisibilityWhenModeWasChanged(bool) {}
    void setViewsVisibilityForASlide(bool, const std::shared_ptr<void>&) {}
    // Ends the editing of the one selected text view, recording its edit.
    virtual void finishEditingSelectedText();

protected:
    friend class Controller;
    // The gestures and the key map work on the controller's state, behind its operations.
    friend class EditorPathGesture;
    friend class EditorSelectionGesture;
    friend class EditorShapeCreationGesture;
    friend class EditorShortcuts;

    void subscribeToEvents() override;
    void unsubscribeFromEvents() override;
    void cleanShapes() override;

    void onCanvasMouseDown(PointerEvent& event) override;
    virtual void onCanvasMouseMove(PointerEvent& event);
    void onCanvasMouseUp(PointerEvent& event) override;
    void onShapeAdded(CanvasEvent& event) override;
    virtual void onShapeRemoved(CanvasEvent& event);
    virtual void onDrawingModeChanged(events::DrawEvent& event);
    // With the flag every view shows; without it each shows as its shape's visibility says.
    virtual void setViewsVisibility(bool showAll);
    // True keeps the cursors as they are when a shape goes.
    virtual bool isCursorLocked() const { return false; }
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
    virtual void onAfterCommandInvoke(foundation::riaFramework::events::CommandEvent& event);

    virtual void loadMedia(const std::string& logicalName);
    // The new view, or none.
    virtual ShapeViewPtr showMedia(const std::string& logicalName,
        const std::shared_ptr<platform::display::DisplayObjectContainer>& container = nullptr);
    virtual ShapeViewPtr showGIFMedia(const std::string& logicalName, const std::vector<uint8_t>& bytes);
    virtual void onArtCanvasDragDrop(platform::ui::DragEvent& event);
    virtual bool isDragInitiatorAllowed(const std::shared_ptr<platform::display::InteractiveObject>& initiator);
    virtual void onShapeDragEnter(platform::ui::DragEvent& event);
    virtual void onModelUpdate(platform::core::Event& event);
    // In mobile mode a small new shape grows to the minimum size along its shorter side.
    void setMinimumSizeForContent(data::ShapeBasic& shape);
    // The new view takes the old one's place, box (keeping its own proportions) and properties.
    void transferPropertiesIterate(const ShapeViewPtr& oldView, const ShapeViewPtr& newView);

    // The text controller of a text view, or none.
    static std::shared_ptr<ITextViewController> textControllerOf(const ShapeViewPtr& view);
    // The pointer position of the event in canvas coordinates.
    Point pointerPosition(const PointerEvent& event, bool atPress) const;
    // The view that stands for the pressed one: an inner frame gives way to its owner.
    static ShapeViewPtr ownerView(const ShapeViewPtr& view);
    bool isBackgroundOrLocked(const ShapeViewPtr& view) const;
    std::string drawingMode() const;
    // The modes whose press drags out a new shape through the drawing manager.
    static bool isCreationMode(const std::string& mode);
    // The embedded-canvas view at or above the object, or none.
    static views::shapes::IShapeViewCanvas* hasCanvasShapeAsParent(platform::display::DisplayObject* object);
    // Without removing the trailing point a polyline keeps the point that followed the pointer.
    void forceEndShapeCreation(bool removeTrailingPoint = true);
    // Whether the freehand or polyline shape under creation ends near its start after leaving it; with the
    // question allowed, asks whether to close it and gives true.
    bool verifyIfShapeCouldBeEnclosed(bool askQuestion = true);
    // The OK answer: the shape ends on its start point.
    void createEnclosedShape();

    ShapeViewPtr m_clickedShape;
    std::shared_ptr<CommandManager> m_commandManager;
    Point m_dragStartPosition;
    std::shared_ptr<managers::IDrawingManager> m_drawingManager;
    std::optional<Point> m_dropPoint;
    int m_indexingCounter = 0;
    bool m_isMouseDown = false;
    std::shared_ptr<IPlayerController> m_playerController;
    std::shared_ptr<managers::SelectionManager> m_selectionManager;
    bool m_shouldStartEditing = false;
    std::shared_ptr<managers::SlideManager> m_slideManager;
    bool m_supportsEnclosedShapes = false;
    double m_startEditingThreshold = START_EDITING_THRESHOLD;
    bool m_shapeIsResizing = false;
    bool m_useTransformTool = false;
    bool m_isBackgroundAdded = false;
    ShapeViewPtr m_shapeUnderDropPoint;

private:
    void loadAddedMedia(const std::string& logicalName);
    void onAssetLoaded(platform::core::Event& event);
    void stopWaitingFor(const std::string& logicalName);
    // One log line saying why nothing is added.
    void refuseMedia(const std::string& logicalName, const std::string& why);
    // The view the item replaces, as marked when it was asked for; false when that view has gone.
    bool takeReplacementTarget(const std::string& logicalName);
    ShapeViewPtr makeShape(const std::string& logicalName,
        const std::shared_ptr<platform::display::DisplayObjectContainer>& container);
    std::shared_ptr<commands::CommandBaseSingle> commandForContent(const std::string& logicalName,
        const std::shared_ptr<platform::display::DisplayObjectContainer>& container,
        std::shared_ptr<platform::display::DisplayObject>& child);
    bool invokeCreation(const std::shared_ptr<commands::CommandBaseSingle>& command, const std::string& logicalName,
        bool mayReplace);
    void onDragEnterEvent(platform::core::Event& event);
    void enableReplacingOfShapes(platform::core::Event& event);
    void stopReplaceTimer();
    // The glow goes and the mark with it.
    void unmarkShapeUnderDropPoint();

    using VisibilityValues = std::map<std::string, bool, std::less<>>;
    static inline const std::string STAGE_RELEASE = "stageRelease";

    // A listener of this controller that is dropped once the controller is gone.
    template <class E>
    platform::core::Listener guarded(void (EditorController::*fn)(E&))
    {
        return platform::core::Listener::member(this, fn).guardedBy(std::weak_ptr<const void>(m_alive));
    }
    void subscribeCanvas(bool on);
    void onShapeRemovedEvent(platform::core::Event& event);
    void onShapeArranged(platform::core::Event& event);
    void onRelayedCanvasEvent(platform::core::Event& event);
    void onShapeSizeChanged(platform::core::Event& event);
    void onShapeAssetAdded(platform::core::Event& event);
    void onDrawingModeEvent(platform::core::Event& event);
    void onStageRelease(PointerEvent& event);
    bool creating() const;
    void numberAddedShape(const ShapeViewPtr& view);
    static void showButtonFrame(const ShapeViewPtr& view, int frame);
    managers::DrawingManager* drawing() const;
    ShapeViewPtr pressedView(platform::display::DisplayObject* target, const PointerEvent& event) const;
    // The Shift and Ctrl states of the event go to the selection manager.
    void passModifiers(const PointerEvent& event);
    void onCanvasDoubleClick(PointerEvent& event);
    void listenToTextFormat(const ShapeViewPtr& view);
    void onTextFormatChange(platform::core::Event& event);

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
    // The captured tool's gesture events, and with `records` its change records.
    void listenToTransformTool(bool on, bool records = true);
    // With accessibility, the selected views' tab places go to their shapes' transform tools (true) or
    // come back from them (false).
    void handOverTabIndexes(bool toTools);
    // Through the command manager, with every step unless the options leave some out.
    void invoke(const std::shared_ptr<foundation::riaFramework::commands::CommandBase>& command);
    void invoke(const std::shared_ptr<foundation::riaFramework::commands::CommandBase>& command,
        const foundation::riaFramework::commands::InvokeOptions& options);

    bool m_enableMultipleSelection = true;
    std::optional<Point> m_endPoint;
    bool m_isSnapGridEnabled = false;
    double m_currentIndex = 0;
    ShapeViewPtr m_currentShape;
    double m_highestIndex = std::numeric_limits<double>::quiet_NaN();
    int m_oldItemIndex = 0;
    std::unique_ptr<platform::runtime::Timer> m_replaceTimer;
    // Items asked for and not yet arrived, with the view marked for replacement when they were asked for.
    std::map<std::string, ShapeViewPtr> m_pendingLoads;
    std::map<std::string, std::pair<platform::core::IEventDispatcher*, platform::core::Listener>> m_pendingStreams;
    ShapeViewPtr m_replacementTarget;
    bool m_replacing = false;
    // The numbers removed views had, for their return.
    std::vector<std::pair<std::weak_ptr<views::shapes::IShapeView>, int32_t>> m_removedTabIndexes;
    std::optional<VisibilityValues> m_oldVisibilityValues;
    bool m_slideInitilizedBeforPlayerMode = false;
    std::vector<std::pair<std::string, platform::core::Listener>> m_canvasListeners;
    std::unique_ptr<EditorSelectionGesture> m_selectionGesture;
    std::unique_ptr<EditorShapeCreationGesture> m_creationGesture;
    std::unique_ptr<EditorPathGesture> m_pathGesture;
    std::unique_ptr<EditorShortcuts> m_shortcuts;
    // The text view drawn last, until its editing starts: the first key typed on it replaces its text.
    std::weak_ptr<views::shapes::IShapeView> m_newTextView;
    std::shared_ptr<TransformTool::TransformTool> m_transformTool;
    // The stage listened to between a press and its release.
    std::weak_ptr<platform::core::EventDispatcher> m_stage;
    bool m_listensMoves = false;
    bool m_listensUps = false;
    bool m_listensRelease = false;
    // Callbacks that may outlive the controller (a pending alert) hold it weakly.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace riaFramework::controllers
