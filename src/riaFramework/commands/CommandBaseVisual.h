#pragma once

#include "foundation/riaFramework/commands/CommandBase.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace riaFramework::data {
class IShape;
}
namespace riaFramework::views {
class ArtCanvas;
}
namespace riaFramework::views::shapes {
class IShapeView;
}

namespace riaFramework::commands {

// A command on a slide canvas. Setting the factory binds it to the canvas of the slide that is current then,
// copies that canvas's current layers and chooses the layer new views go into; undo and redo keep that binding.
class CommandBaseVisual : public foundation::riaFramework::commands::CommandBase {
    PLATFORM_CLASS_NAME("riaFramework.commands::CommandBaseVisual", foundation::riaFramework::commands::CommandBase)
public:
    using ViewPtr = std::shared_ptr<views::shapes::IShapeView>;
    using Views = std::vector<ViewPtr>;

    // Stores the factory and, when a slide is current, binds to its canvas.
    void setFactory(FrameworkFactory* factory) override;

    // The bound canvas; none before binding or once the canvas is gone.
    std::shared_ptr<views::ArtCanvas> canvas() const { return m_canvas.lock(); }
    void setCanvas(const std::shared_ptr<views::ArtCanvas>& value);

    // The canvas's current layers as they were at binding.
    const std::vector<std::string>& currentLayers() const { return m_currentLayers; }
    // The chosen layer: empty when none was chosen or the canvas has no named layer.
    virtual std::string slideLayer() const { return m_slideLayer.value_or(std::string()); }
    // "BackgroundLayer" for a shape in the background, else "ForegroundLayer".
    static std::string getLayerFromShape(const std::shared_ptr<data::IShape>& shape);

    int index() const { return m_index; }

protected:
    // Puts the view on the bound canvas in the chosen layer at m_index, then gives the canvas the focus.
    virtual void addShape(const ViewPtr& view);
    // Takes the view off the bound canvas from the chosen layer.
    virtual void removeShape(const ViewPtr& view);

    // Whether a layer was chosen at binding (possibly the empty name).
    bool hasSlideLayer() const { return m_slideLayer.has_value(); }

    std::weak_ptr<views::ArtCanvas> m_canvas;
    std::optional<std::string> m_slideLayer;
    std::vector<std::string> m_currentLayers;
    // Where the next add puts the view; -1 on top.
    int m_index = -1;

private:
    std::string layerFor(const ViewPtr& view) const;
    void logAccess(const std::string& what, const ViewPtr& view) const;
};

// A visual command over a list of shape views.
class CommandBaseMultiple : public CommandBaseVisual {
    PLATFORM_CLASS_NAME("riaFramework.commands::CommandBaseMultiple", CommandBaseVisual)
public:
    const Views& shapeViews() const { return m_shapeViews; }

protected:
    // The views that pass `keep`, a group that passes replaced by its members at every depth that pass.
    static Views expandGroups(const Views& views, bool (*keep)(const ViewPtr&));

    Views m_shapeViews;
};

// A visual command that makes or holds one shape view.
class CommandBaseSingle : public CommandBaseVisual {
    PLATFORM_CLASS_NAME("riaFramework.commands::CommandBaseSingle", CommandBaseVisual)
public:
    const ViewPtr& shapeView() const { return m_shapeView; }

protected:
    ViewPtr m_shapeView;
};

}  // namespace riaFramework::commands
