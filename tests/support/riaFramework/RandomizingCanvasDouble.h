/*
 * Provides a canvas whose layer operations leave a trace instead of showing anything, and a
 * factory with a drawing manager whose mode a test can choose. Code under test works through the
 * interfaces, and the test then reads the public counters, layer order and layer contents. The
 * canvas builds on the plain canvas double, which supplies its constructors, its factory and the
 * handling of registered actions.
 */
#pragma once

#include "riaFramework/common/gui/controls/randomizingContainer/IRandomizingArtCanvas.h"
#include "riaFramework/managers/IDrawingManager.h"
#include "support/riaFramework/CanvasDouble.h"
#include "support/riaFramework/FrameworkFactoryDouble.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

// A canvas double that is also a branching and randomizing canvas; it counts the layer calls it gets.
// Its bare copies are randomizing canvases too and take its factory along.
class RandomizingCanvasDouble : public CanvasDouble,
                                public applications::common::gui::controls::randomizingContainer::IRandomizingArtCanvas {
public:
    using CanvasDouble::CanvasDouble;

    // Only the size and factory reach the new canvas. Its counters start at 0 and its layers,
    // current layer and results model are empty, whatever this canvas holds.
    std::shared_ptr<ArtCanvas> createCanvasClone(double width, double height) const override
    {
        auto canvas = std::make_shared<RandomizingCanvasDouble>(width, height);
        // Both canvases then use the same factory object, so a change made to that factory is seen
        // by the copy as well.
        canvas->setFactory(factory());
        return canvas;
    }

    // IRandomizingArtCanvas
    void createLayersAfterDeserialization(const std::vector<std::string>& order) override { layerOrder = order; }
    std::vector<platform::core::Variant> randomizingDataProvider(bool) override { return {}; }
    // Only counts. Neither this nor showRandomLayer() changes currentLayer(), which follows
    // setCurrentLayer() alone.
    void showFirstLayer() override { ++firstLayerShown; }
    void showRandomLayer() override { ++randomLayerShown; }
    void showViewArea(bool) override {}
    // Replaces the whole map, so layers from an earlier call that are not in the new content
    // disappear.
    void setLayersContent(const std::map<std::string, std::string>& content) override { layersContent = content; }
    void setCurrentLayer(const std::string& layer) override { m_currentLayer = layer; }
    std::string currentLayer() const override { return m_currentLayer; }

    // IBranchetArtCanvas
    void registerAction(const std::shared_ptr<riaFramework::data::IActionable>& actionable,
        const std::shared_ptr<riaFramework::data::interactions::IInteraction>& interaction) override
    {
        // The qualified name selects the canvas double's version; without it the method would call
        // itself without end.
        CanvasDouble::registerAction(actionable, interaction);
    }
    void createFeedbackResultsShape(platform::core::EventPtr, bool) override {}
    std::shared_ptr<riaFramework::data::ShapeCanvas> scrollContainerParent() const override { return m_parent.lock(); }
    void setScrollContainerParent(const std::shared_ptr<riaFramework::data::ShapeCanvas>& shape) override
    {
        // Held weakly, so the canvas does not keep its container alive, and
        // scrollContainerParent() returns null once that is gone.
        m_parent = shape;
    }
    std::shared_ptr<riaFramework::data::ResultsPageModel> resultsPageModel() const override { return m_results; }
    void setResultsPageModel(const std::shared_ptr<riaFramework::data::ResultsPageModel>& model) override
    {
        m_results = model;
    }
    void setExtraInfoForTools(const platform::core::Variant& info) override { m_extraInfo = info; }
    platform::core::Variant extraInfoForTools() const override { return m_extraInfo; }

    int firstLayerShown = 0;
    int randomLayerShown = 0;
    std::vector<std::string> layerOrder;
    std::map<std::string, std::string> layersContent;

private:
    std::string m_currentLayer;
    std::weak_ptr<riaFramework::data::ShapeCanvas> m_parent;
    std::shared_ptr<riaFramework::data::ResultsPageModel> m_results;
    platform::core::Variant m_extraInfo;
};

// A drawing manager in a fixed drawing mode.
class DrawingManagerDouble : public riaFramework::managers::IDrawingManager {
public:
    std::string currentDrawingMode() const override { return mode; }
    // The starting mode; a test assigns another text to switch modes, and the next
    // currentDrawingMode() call returns it.
    std::string mode = "selectMode";
};

// The factory double of an editing framework: it has a drawing manager.
class EditingFactoryDouble : public FrameworkFactoryDouble {
public:
    std::shared_ptr<riaFramework::managers::IDrawingManager> drawingManager() const override { return drawing; }
    // Created with the factory and typed as the double, so drawing->mode can be changed without a
    // cast and shows through drawingManager() at once. Setting it to null gives a factory without
    // a drawing manager.
    std::shared_ptr<DrawingManagerDouble> drawing = std::make_shared<DrawingManagerDouble>();
};

}  // namespace test
