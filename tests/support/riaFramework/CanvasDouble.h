/*
 * Keeps a slide canvas in plain containers, so that tests can run canvas code and inspect the
 * result without real rendering. Adding a view files it twice: in one list that holds the drawing
 * order and on a named layer that decides what is shown or hidden together. Lookups by shape, uid
 * or background walk the list, while layer queries walk the layers. clone() reads both to rebuild
 * the content on another canvas and keeps the source-to-copy map on the source. Public fields let
 * a test set what the simple getters report and read what the setters received.
 */
#pragma once

#include "riaFramework/data/IShape.h"
#include "riaFramework/data/LayerObject.h"
#include "riaFramework/enums/PlayerMode.h"
#include "riaFramework/enums/SlideLayerTypes.h"
#include "riaFramework/views/ArtCanvas.h"
#include "support/riaFramework/ShapeViewDouble.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace test {

// A slide canvas that files shape views doubles on named layers of its own and copies itself as the canvas does:
// every shape in drawing order, the background's copy in place of the target's background, and each source shape
// with its copy in clonesMap. Its views are not display children; a view's visibility is its display visibility.
class CanvasDouble : public riaFramework::views::ArtCanvas {
public:
    using IShape = riaFramework::data::IShape;
    using IShapeView = riaFramework::views::shapes::IShapeView;
    using ViewPtr = std::shared_ptr<IShapeView>;

    explicit CanvasDouble(double width = 800, double height = 600)
        : ArtCanvas(width, height), m_width(width), m_height(height)
    {
        // Bare: the canvas's own default background is not one of the double's views.
        if (auto own = backgroundView())
            ArtCanvas::removeShape(own);
    }

    // Puts a view of the shape on the layer, made when missing; a background view goes first.
    std::shared_ptr<ShapeViewDouble> addShape(const std::shared_ptr<IShape>& shape,
        const std::string& layer = riaFramework::enums::SlideLayerTypes::CONTENT, bool background = false)
    {
        auto view = std::make_shared<ShapeViewDouble>(shape, background);
        addView(view, layer);
        return view;
    }
    void addView(const std::shared_ptr<ShapeViewDouble>& view, const std::string& layer)
    {
        // Needed before the next line, where operator[] would otherwise insert a null layer for an
        // unknown name.
        createLayer(layer);
        m_layers[layer]->addShape(view);
        // Only the drawing list is reordered: adding A, B and then background G gives G, A, B
        // there. A second background goes in front of the first and becomes the one that
        // backgroundShapeView() finds.
        if (view->background)
            m_views.insert(m_views.begin(), view);
        else
            m_views.push_back(view);
    }

    // ArtCanvas
    void showLayer(const std::string& name, bool keepOthers = false, bool add = true) override
    {
        auto layer = m_layers.find(name);
        // An unknown name returns before anything is hidden, so the layers on show stay as they
        // are.
        if (layer == m_layers.end())
            return;
        if (!keepOthers)
            for (const auto& shown : std::vector<std::string>(m_shown))
                if (shown != name)
                    hideLayer(shown);
        setLayerVisible(*layer->second, true);
        // With {a, b} shown, showing c leaves {c}, or {a, b, c} with keepOthers. With add false
        // the views become visible but the name is not noted, so a later showLayer() or
        // hideAllLayers() won't hide them.
        if (add && std::find(m_shown.begin(), m_shown.end(), name) == m_shown.end())
            m_shown.push_back(name);
    }
    std::shared_ptr<platform::display::DisplayObject> backgroundShapeView() const override
    {
        // Looking at the front view is enough, since addView() puts backgrounds there.
        auto first = m_views.empty() ? nullptr : std::dynamic_pointer_cast<ShapeViewDouble>(m_views.front());
        return first && first->background ? first : nullptr;
    }
    ShapeViews shapeViewList() const override { return m_views; }

    // Views without a shape are skipped, so this list can be shorter than shapeViewList() and
    // their indexes need not match.
    Shapes shapeDataList() override
    {
        Shapes shapes;
        for (const auto& view : m_views)
            if (auto shape = view->shape())
                shapes.push_back(shape);
        return shapes;
    }
    std::shared_ptr<IShape> getShapeByUID(const std::string& uid) const override
    {
        for (const auto& view : m_views)
            if (auto shape = view->shape(); shape && shape->uid() == uid)
                return shape;
        return nullptr;
    }
    // Compares pointers, not uids: a clone of a shape does not find the original's view.
    ViewPtr getViewForShape(const std::shared_ptr<IShape>& shape) const override
    {
        for (const auto& view : m_views)
            if (view->shape() == shape)
                return view;
        return nullptr;
    }
    std::string getLayerFromShape(const std::shared_ptr<IShape>& shape, bool = false) const override
    {
        for (const auto& [name, layer] : m_layers)
            for (const auto& view : layer->shapes())
                if (view->shape() == shape)
                    return name;
        // An empty name means that no layer holds the shape; clone() passes it on as a layer name.
        return {};
    }
    // Tells a missing layer (no value) from an empty one (an empty list). Unlike shapeDataList()
    // it keeps null entries for views without a shape.
    std::optional<Shapes> getShapesForLayer(const std::string& name) const override
    {
        auto layer = m_layers.find(name);
        if (layer == m_layers.end())
            return std::nullopt;
        Shapes shapes;
        for (const auto& view : layer->second->shapes())
            shapes.push_back(view->shape());
        return shapes;
    }
    // The returned container is a copy, but the layer objects in it are shared with the canvas.
    Layers layers() const override { return m_layers; }
    void createLayer(const std::string& name) override
    {
        // An existing layer is kept with its content, which lets addView() call this each time.
        if (m_layers.count(name))
            return;
        auto layer = std::make_shared<riaFramework::data::LayerObject>();
        layer->setName(name);
        layer->setOwner(name);
        m_layers[name] = layer;
    }
    std::vector<std::string> currentLayers() const override { return m_shown; }
    void hideLayer(const std::string& name) override
    {
        auto layer = m_layers.find(name);
        if (layer == m_layers.end())
            return;
        // Runs even when the name is not in m_shown, so it also hides a layer that was shown with
        // add false.
        setLayerVisible(*layer->second, false);
        m_shown.erase(std::remove(m_shown.begin(), m_shown.end(), name), m_shown.end());
    }
    void hideAllLayers() override
    {
        for (const auto& shown : std::vector<std::string>(m_shown))
            hideLayer(shown);
    }
    void changeLayerAlpha(const std::string&, double = -1) override {}
    void loadVideos(const std::string&) override {}
    VideoViews getVideosFromLayer(const std::string&) const override { return {}; }
    void updateClipPosition(const std::string&, double = 0) override {}
    void startClipPlayback(const std::string&) override {}
    void stopClipPlayback(const std::string&) override {}
    // Moves a view from its layer's shapes to that layer's locked shapes. Null views, backgrounds
    // and views that are not doubles are ignored. The view stays in m_views and so keeps its place
    // in the drawing order.
    void lockShape(const ViewPtr& view) override
    {
        auto own = std::dynamic_pointer_cast<ShapeViewDouble>(view);
        if (!own || own->background)
            return;
        for (const auto& [name, layer] : m_layers)
            if (layer->removeShape(view)) {
                // The locked list is changed as a copy and must be set back to take effect.
                auto locked = layer->lockedShapes();
                locked.push_back(view);
                layer->setLockedShapes(std::move(locked));
            }
        // Noted even when no layer gave the view up, so locking the same view twice leaves two
        // entries.
        lockedInOrder.push_back(view);
    }
    void setSlideUID(const std::string& value) override { slideUID = value; }
    std::string id() const override { return canvasId; }
    double width() const override { return canvasWidth < 0 ? m_width : canvasWidth; }
    double height() const override { return canvasHeight < 0 ? m_height : canvasHeight; }
    std::string playerMode() const override
    {
        return canvasPlayerMode ? *canvasPlayerMode : riaFramework::enums::PlayerMode::NORMAL();
    }
    std::string aspectRatio() const override { return canvasAspectRatio; }
    // The size given at construction, whatever canvasWidth says: a canvas made 800 wide with
    // canvasWidth 400 reports width() 400 and originalWidth() 800.
    double originalWidth() const override { return m_width; }
    double originalHeight() const override { return m_height; }
    void setIsPlaying(bool value) override { isPlaying = value; }
    // Gives an empty canvas of the given size; the content follows only with a call to clone().
    std::shared_ptr<ArtCanvas> createCanvasClone(double width, double height) const override
    {
        return std::make_shared<CanvasDouble>(width, height);
    }
    void clone(ArtCanvas& target) override
    {
        auto clones = std::make_shared<ClonesMap>();
        // Null when the target is another kind of canvas. The shapes are then still copied and
        // mapped, but placed nowhere.
        auto* canvas = dynamic_cast<CanvasDouble*>(&target);
        for (const auto& view : m_views) {
            auto shape = view->shape();
            if (!shape)
                continue;
            auto copy = shape->clone();
            clones->set(shape, copy);
            if (!canvas)
                continue;
            auto own = std::dynamic_pointer_cast<ShapeViewDouble>(view);
            bool background = own && own->background;
            // A background already in the target keeps its view and layer and only gets the new
            // shape, so the target does not end up with two. Cloning G and A onto a canvas with
            // background H leaves one background view, now showing G's copy, with A's copy added
            // at the end. Other views of the target stay.
            if (background && !canvas->m_views.empty() && canvas->backgroundShapeView())
                canvas->m_views.front()->setShape(copy);
            else
                canvas->addShape(copy, getLayerFromShape(shape), background);
        }
        if (canvas) {
            // Scale and position carry over, but the size does not; that was fixed when the target
            // was made.
            canvas->setScaleX(scaleX());
            canvas->setScaleY(scaleY());
            canvas->setX(x());
            canvas->setY(y());
        }
        // Replaced by a new map on each call, so a map handed out earlier does not change. Until
        // the first clone() it is null.
        m_clonesMap = clones;
    }
    std::shared_ptr<const ClonesMap> clonesMap() const override { return m_clonesMap; }
    void registerAction(const std::shared_ptr<riaFramework::data::IActionable>&,
        const std::shared_ptr<riaFramework::data::interactions::IInteraction>&) override
    {
    }
    std::shared_ptr<TransformTool::GridModel> gridModel() const override { return nullptr; }
    void setGridType(const std::string&) override {}
    void showGrid() override {}
    void hideGrid() override {}

    // Last value given to setSlideUID(); id() does not read it but returns canvasId.
    std::string slideUID;
    // What id(), width(), height() (the size it was made with while negative), playerMode() (the normal
    // mode while none) and aspectRatio() give.
    std::string canvasId;
    double canvasWidth = -1;
    double canvasHeight = -1;
    std::optional<std::string> canvasPlayerMode;
    std::string canvasAspectRatio = "normal";
    bool isPlaying = false;
    std::vector<ViewPtr> lockedInOrder;

private:
    static void setLayerVisible(riaFramework::data::LayerObject& layer, bool visible)
    {
        // Views that are not display objects are passed over.
        for (const auto& view : layer.shapes())
            if (auto display = std::dynamic_pointer_cast<platform::display::DisplayObject>(view))
                display->setVisible(visible);
    }

    double m_width;
    double m_height;
    // Drawing order, backgrounds first. The views are shared with m_layers, so code that adds one
    // must update both.
    std::vector<ViewPtr> m_views;
    Layers m_layers;
    // Names of the layers on show, in the order they were shown and without duplicates.
    std::vector<std::string> m_shown;
    std::shared_ptr<ClonesMap> m_clonesMap;
};

}  // namespace test
