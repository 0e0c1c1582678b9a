#pragma once

#include "platform/ui/FocusableComponent.h"
#include "platform/vector/Surface.h"
#include "riaFramework/interaction/ClonesMap.h"
#include "riaFramework/views/CanvasLayers.h"
#include "riaFramework/views/IArtCanvas.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace platform::core {
class Event;
}
namespace platform::display {
class BitmapData;
class Sprite;
}
namespace foundation::riaFramework::commands {
class CommandManager;
}
namespace riaFramework::data {
class IActionable;
class IShape;
class ISlideData;
class LayerObject;
}
namespace riaFramework::data::interactions {
class IInteraction;
}
namespace riaFramework::factories {
class FrameworkFactory;
}
namespace riaFramework::views::shapes {
class ShapeViewTLFEditor;
class ShapeViewVideo;
}
namespace TransformTool {
class GridModel;
}

namespace riaFramework::views {

class CanvasChrome;
class CanvasFocus;
class CanvasShapesWithoutView;
class CanvasShapeWiring;
class CanvasWrapChecks;
class CanvasZOrder;
class MouseCursor;

// The slide canvas: a drawing surface whose graphics list is the drawing order of its shape views (the
// background, the locked views, then the unlocked views), the views filed on named layers, an aspect-ratio
// mask, a grid under the shapes, and the pointer events of its views raised as canvas events. Each of these
// jobs has a unit of its own beside it (CanvasZOrder, CanvasLayers, CanvasChrome, CanvasPlayback,
// CanvasShapeWiring, CanvasFocus, CanvasLookups, CanvasShapesWithoutView, CanvasWrapChecks); the canvas
// owns them, puts a view through them as it comes and goes, and keeps the operations its callers use.
class ArtCanvas : public platform::vector::BasicSurface<platform::ui::FocusableComponent>, public virtual IArtCanvas {
    PLATFORM_CLASS_NAME("riaFramework.views::ArtCanvas", platform::ui::FocusableComponent)
public:
    using Layers = std::map<std::string, std::shared_ptr<data::LayerObject>, std::less<>>;
    using Shapes = std::vector<std::shared_ptr<data::IShape>>;
    using ShapeViews = IArtCanvas::ShapeViews;
    using ViewPtr = std::shared_ptr<shapes::IShapeView>;
    using VideoViews = std::vector<std::shared_ptr<shapes::ShapeViewVideo>>;
    using ClonesMap = interaction::ClonesMap;
    using Rectangle = platform::display::geom::Rectangle;
    using Point = platform::display::geom::Point;

    using OwnerRecord = CanvasLayers::OwnerRecord;
    using LayerHierarchy = CanvasLayers::LayerHierarchy;

    struct TabOrder {
        Shapes shapes;
        std::vector<std::size_t> sort;  // the places in shapeDataList, in the sorted order
    };

    static constexpr double LOCK_SIZE = 20;
    static constexpr int32_t TOP_PRIORITY = 2147483647;
    static_assert(std::is_same_v<Layers, CanvasLayers::Layers>);

    ArtCanvas(double width = 800, double height = 600);
    ~ArtCanvas() override;

    // The factory sets it right after construction; it brings the command manager.
    virtual std::shared_ptr<factories::FrameworkFactory> factory() const { return m_factory; }
    virtual void setFactory(std::shared_ptr<factories::FrameworkFactory> value);
    std::shared_ptr<foundation::riaFramework::commands::CommandManager> commandManager() const { return m_commandManager; }

    // Drawing order.
    void addShape(const ViewPtr& view, int index = -1, bool fromDocument = false);
    void removeShape(const ViewPtr& view);
    void arrangeCollection();
    void setItemIndex(const ViewPtr& view, int index);
    int getItemIndex(const ViewPtr& view) const;
    int indexOf(const ViewPtr& view) const;
    void bringToFront(const ViewPtr& view);
    void sendToBack(const ViewPtr& view);
    void bringForward(const ViewPtr& view, int steps = 1);
    void sendBackward(const ViewPtr& view, int index = -1);
    // Moves the view to the top of the locked views, arranges and shows its lock badge; not for a background.
    virtual void lockShape(const ViewPtr& view);
    void unlockShape(const ViewPtr& view, int z);

    // The views in drawing order (the private list while theme shapes update).
    ShapeViews graphicsViews() const;
    void setGraphicsViews(const ShapeViews& views);
    // The same list as the drawing surface's graphics list.
    Items graphicsData() const;
    void setGraphicsData(Items items);

    // A flow-text view whose text may lay around the shapes over it: checked again after shapes come and go.
    void followWraps(const std::shared_ptr<shapes::ShapeViewTLFEditor>& view);

    // Layers.
    virtual Layers layers() const;
    Layers& layersMap();
    virtual void createLayer(const std::string& name);
    void addShapeToLayer(const std::string& name, const ViewPtr& view, int index = -1, bool visible = false);
    void removeShapeFromLayer(const std::string& name, const ViewPtr& view);
    void removeShapesFromLayer(const std::string& name, bool includeBackgrounds = true);
    void removeAllLayers();
    void showLayer(const std::string& name, bool keepOthers = false, bool record = true) override;
    virtual void hideLayer(const std::string& name);
    virtual void hideAllLayers();
    void updateLayer(const std::string& name, const ShapeViews& views, bool cloneShapes = false);
    virtual std::vector<std::string> currentLayers() const;
    std::vector<std::string>& currentLayersList();
    const std::shared_ptr<LayerHierarchy>& layerHierarchy() const;
    void setLayerHierarchy(std::shared_ptr<LayerHierarchy> value);
    virtual void setCurrentLayer(const std::string&) {}

    // Queries.
    std::optional<ShapeViews> layerShapes(const std::string& name) const;
    std::optional<ShapeViews> getViewsForLayer(const std::string& name) const;
    virtual std::optional<Shapes> getShapesForLayer(const std::string& name) const;
    std::optional<Shapes> getShapesForLayerExceptBackground(const std::string& name) const;
    static Shapes getShapesFromViews(const ShapeViews& views);
    virtual std::string getLayerFromShape(const std::shared_ptr<data::IShape>& shape, bool throughParents = false) const;
    bool isShapeInLayer(const std::shared_ptr<data::IShape>& shape, const std::string& name,
        bool throughParents = false) const;
    int getCountFromLayers(const std::vector<std::string>& names) const;
    std::vector<std::string> getShapesLogicalNameFromLayer(const std::string& name) const;
    virtual VideoViews getVideosFromLayer(const std::string& name) const;
    VideoViews getVideosFromDisplayList() const;
    VideoViews getAllVideos() const;
    virtual std::shared_ptr<data::IShape> getShapeByUID(const std::string& uid) const;
    virtual ViewPtr getViewForShape(const std::shared_ptr<data::IShape>& shape) const;
    ViewPtr getViewByLogicalName(const std::string& name) const;
    // Compares the text form of the shape's property (numbers as the runtime prints them, "true" or "false"):
    // uid, shapeName, id, x, y, width, height, opacity, rotation, Z, tabIndex, transformOptions, the flips and the
    // locked, visible, background, edit and transform-tool flags, an asset's logicalName and source, a text's htmlText.
    Shapes getShapesByPropertyValue(const std::string& property, const std::string& value,
        bool topLevelOnly = false) const;
    std::vector<std::shared_ptr<platform::display::DisplayObject>> children() const;
    ShapeViews shapeViewList() const override;
    virtual Shapes shapeDataList();
    // A shape read into a layer that no view shows (this editor has no view for its kind): listed with the
    // canvas's shapes after the shape read before it, so that a save writes it where the drawing held it.
    void keepShapeWithoutView(const std::string& layer, std::shared_ptr<data::IShape> shape,
        const std::shared_ptr<data::IShape>& readAfter);
    const ShapeViews& lockedShapeViews() const;
    const ShapeViews& unlockedShapeViews() const;
    std::shared_ptr<platform::display::DisplayObject> backgroundShapeView() const override;
    std::shared_ptr<shapes::IShapeView> backgroundView() const;
    TabOrder correctsTabIndexes();

    bool themeShapesAreUpdating() const;
    void setThemeShapesAreUpdating(bool value);

    // Properties.
    virtual std::string id() const { return platform::ui::FocusableComponent::id(); }
    void setCanvasId(const std::string& value) { platform::ui::FocusableComponent::setId(value); }
    virtual double width() const { return platform::ui::FocusableComponent::width(); }
    virtual double height() const { return platform::ui::FocusableComponent::height(); }
    virtual double originalWidth() const { return m_originalWidth; }
    virtual double originalHeight() const { return m_originalHeight; }
    virtual void setScaleX(double value) { platform::ui::FocusableComponent::setScaleX(value); }
    virtual void setScaleY(double value) { platform::ui::FocusableComponent::setScaleY(value); }
    const std::string& slideUID() const { return m_slideUID; }
    virtual void setSlideUID(const std::string& value) { m_slideUID = value; }
    virtual std::string playerMode() const;
    void setPlayerMode(const std::string& value) { m_playerMode = value; }
    virtual std::string aspectRatio() const;
    void setAspectRatio(const std::string& value);
    virtual std::shared_ptr<const ClonesMap> clonesMap() const { return m_clonesMap; }
    virtual void setCanvasProperties(const std::map<std::string, std::string>&) {}

    // Background, mask, grid, lock badges, thumbnails and copies.
    void addMask();
    const std::shared_ptr<platform::display::Sprite>& maskChild() const;
    void updateBackground(const ViewPtr& view);
    void removeBackground();
    // The visible area of the slide in canvas units.
    Rectangle correctBounds() const;
    const std::string& gridType() const;
    virtual void setGridType(const std::string& value);
    virtual std::shared_ptr<TransformTool::GridModel> gridModel() const;
    const std::shared_ptr<platform::display::Sprite>& gridChild() const;
    virtual void showGrid();
    virtual void hideGrid();
    void setGridIndex();
    bool isShowGrid() const;
    virtual void setIsPlaying(bool value);
    void showLock(const ViewPtr& view);
    void hideLock(const ViewPtr& view);
    // A picture of the canvas at the scale; with an area (canvas units) only that part.
    std::shared_ptr<platform::display::BitmapData> getThumb(double scale, const std::optional<Rectangle>& area = {});
    virtual std::shared_ptr<ArtCanvas> createCanvasClone(double width, double height) const;
    // Copies id, position, scale, aspect ratio and every shape in drawing order into the target; each source
    // shape and its copy go into clonesMap.
    virtual void clone(ArtCanvas& target);
    virtual void resizeCanvas(double, double) {}
    void setGraphicsAlpha(double value);
    uint32_t gridLinesColor() const;
    double gridLinesAlpha() const;
    double gridDashSize() const;
    double gridLineSpacing() const;

    // Animated content.
    static void updateSpritePosition(platform::display::DisplayObject& container, double time = 0);
    static void startSpritePlayback(platform::display::DisplayObject& container);
    virtual void updateClipPosition(const std::string& layer, double time = 0);
    virtual void startClipPlayback(const std::string& layer);
    virtual void stopClipPlayback(const std::string& layer);
    virtual void loadVideos(const std::string& layer);
    virtual void changeLayerAlpha(const std::string& layer, double factor = -1);

    // Actions.
    void setRegisterActions(bool value) { m_registerActions = value; }
    bool registerActions() const { return m_registerActions; }
    void registerActionsForView(const ViewPtr& view);
    void registerActionsInsideGroup(const ViewPtr& group);
    virtual void registerAction(const std::shared_ptr<data::IActionable>& actionable,
        const std::shared_ptr<data::interactions::IInteraction>& interaction);
    virtual void checkForBranch() {}

    // Which view a pointer event on `object` names.
    static ViewPtr getShapeView(platform::display::DisplayObject* object);

    // Focus and the keyboard cursor.
    void drawFocus(bool show) override;
    void showMouseCursor();
    void hideMouseCursor();
    const std::shared_ptr<MouseCursor>& mouseCursor() const;
    std::shared_ptr<platform::display::DisplayObject> accessibilityComponent() const;
    void beginMove(const Point& point);
    void updateMove(const Point& point);
    void endMove(const Point& point);

    // The whole drawing area takes the pointer, also where no view (not even a shown background) lies, so
    // that a press there reaches the canvas's controller; the mask still bounds it.
    bool hitTestContent(double x, double y) const override;

protected:
    void createChildren() override;
    void childrenCreated() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

    virtual void createLayers() {}
    virtual void triggerActionForRandomizingShape(const ShapeViews&) {}
    virtual void clearShapeGraphicsTarget(const std::shared_ptr<data::IShape>&) {}
    int arrangeAllowedIndex(const std::string& layer, const ViewPtr& view, int index, const std::string& action) const;
    int getHighestContentIndex() const;
    void raiseArrangeEvent();
    void onShapeArrangeChange(platform::core::Event* event = nullptr);
    void onArrangeEvent(platform::core::Event& event);
    void createBackground();
    void addBackground(const ViewPtr& view);
    virtual void drawGrid(TransformTool::GridModel& model, const std::string& type = "default");
    virtual std::shared_ptr<platform::display::BitmapData> createLockImage();
    virtual void resizeLockImage(platform::display::DisplayObject& bitmap);
    void updateTextContainers(const ViewPtr& view);

    void addShapeListeners(const ViewPtr& view);
    void addShapeViewVideoListeners(const ViewPtr& view);
    void registerGroupedShapesEvents(const ViewPtr& group, bool add = true);
    void removeShapeListeners(const ViewPtr& view);
    void removeShapeVisibilityChangeListeners(const ViewPtr& view);
    void removeShapeViewVideoListeners(const ViewPtr& view);
    void onShapeMouseDown(platform::core::Event& event);
    void onShapeMouseUp(platform::core::Event& event);
    void onShapeEvent(platform::core::Event& event);

    double m_originalWidth;
    double m_originalHeight;
    std::shared_ptr<factories::FrameworkFactory> m_factory;
    std::shared_ptr<ClonesMap> m_clonesMap;

private:
    friend class CanvasChrome;
    friend class CanvasFocus;
    friend class CanvasLayers;
    friend class CanvasShapeWiring;
    friend class CanvasWrapChecks;
    friend class CanvasZOrder;

    std::shared_ptr<data::ISlideData> slideOfCanvas() const;
    ShapeViews allViews() const;

    std::unique_ptr<CanvasZOrder> m_zOrder;
    std::unique_ptr<CanvasLayers> m_layers;
    std::unique_ptr<CanvasChrome> m_chrome;
    std::unique_ptr<CanvasShapeWiring> m_wiring;
    std::unique_ptr<CanvasFocus> m_focus;
    std::unique_ptr<CanvasShapesWithoutView> m_shapesWithoutView;
    std::unique_ptr<CanvasWrapChecks> m_wrapChecks;
    std::shared_ptr<foundation::riaFramework::commands::CommandManager> m_commandManager;
    std::string m_slideUID;
    std::optional<std::string> m_playerMode;
    bool m_registerActions = true;
};

}  // namespace riaFramework::views
