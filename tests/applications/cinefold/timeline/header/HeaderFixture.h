/*
 * Builds a working timeline for header tests: a column of layer headers that holds a tracks view,
 * with three layers and one clip on each. The HeaderTest constructor hands the layers to
 * LayerManager and the bridge, places the clips against those layers' ids, and then calls show()
 * to put the column on the stage. Both show() and rebuild() end in settle(), so queued work has
 * run before a test reads the headers. The layer list and the instance configurator are static
 * state that outlives a test, so the destructor resets both.
 */
#pragma once

#include "../bridge/BridgeFixture.h"

#include "applications/cinefold/controls/layerSoundControl/LayerSoundControl.h"
#include "applications/cinefold/data/LayerData.h"
#include "applications/cinefold/data/MediaClipCollection.h"
#include "applications/cinefold/itemRenderer/SMILItemRenderer.h"
#include "applications/cinefold/managers/LayerManager.h"
#include "applications/cinefold/serialization/Serializer.h"
#include "applications/cinefold/views/timeline/BaseResourceViewer.h"
#include "applications/cinefold/views/timeline/TimelineViewerBase.h"
#include "foundation/kernel/instance/InstanceConfiguratorRegistry.h"
#include "kernel/content/MediaClip.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Stage.h"
#include "platform/ui/ClassFactory.h"

#include "kernel/support/RegistryScope.h"
#include "support/display/InputInjector.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace headertest {

using applications::cinefold::controls::ILayerSoundControl;
using applications::cinefold::controls::LayerSoundControl;
using applications::cinefold::data::LayerData;
using applications::cinefold::managers::LayerManager;
using applications::cinefold::views::BaseResourceViewer;
using applications::cinefold::views::TimelineViewerBase;

// The tracks view with the editor's plain clip renderers.
class Tracks : public BaseResourceViewer {
protected:
    std::shared_ptr<platform::ui::ClassFactory> itemRenderer() const override
    {
        // The lambda makes a new renderer at every call, so no renderer is shared between two
        // requests.
        return std::make_shared<platform::ui::ClassFactory>("SMILItemRenderer",
            [] { return std::make_shared<applications::cinefold::itemRenderer::SMILItemRenderer>(); });
    }
};

// A host's column: its headers are the editor's header control, placed on their rows, their clicks handled by
// the column; a click on a header gives the tracks view the focus.
class HostColumn : public TimelineViewerBase {
public:
    HeaderPtr createLayerSoundControl(const std::shared_ptr<LayerData>& layer, int32_t index) override
    {
        // Logs each request for a header in the order the base class makes it, repeats included,
        // so a test can tell whether headers were built again.
        made.push_back(layer->id());
        return std::make_shared<LayerSoundControl>(layer, index, timelineHeight());
    }
    void prepareLayer(const HeaderPtr& header) override
    {
        // Rows are one track height plus one grid line apart. With a height of 68 and a line of 1,
        // the header of index 2 would sit at y 138.
        header->setY(header->index() * (timelineHeight() + gridLineThickness()));
        header->addEventListener(platform::display::PointerEvent::CLICK, this, &TimelineViewerBase::onLayerSoundControlClick);
    }
    bool shouldFocus(const HeaderPtr&, platform::display::PointerEvent&) override { return true; }
    // Only counts the calls; the event's content is ignored.
    void updatePeak(platform::core::Event&) override { ++peaks; }

    std::vector<std::string> made;
    int peaks = 0;
};

// A real column of 1000 x 300 at the top of the stage holding a real tracks view, over the movie factory and
// its canvas bridge: a video, a graphics and a sound layer, one clip on each, and the project document as the
// writer prints it.
class HeaderTest : public bridgetest::BridgeTest {
protected:
    HeaderTest()
    {
        stage->setColor(0x000000);
        video = layer("VIDEO_LAYER", "layer_video", "Video", 0x123456);
        graphics = layer("SVG_LAYER", "layer_graphics", "", -1);
        // The colour is a double, so the -1 of the graphics layer and 4294967295 here (0xFFFFFFFF,
        // the same 32 bits read as unsigned) stay two different values.
        sound = layer("AUDIO_LAYER", "layer_sound", "Sound", 4294967295.0);
        LayerManager::getInstance().setLayers({video, graphics, sound});
        // Counts 0, 1, 2 in the same order as the list given to LayerManager, so both sides agree
        // on the layers' order.
        int position = 0;
        for (const auto& owner : {video, graphics, sound})
            bridge->addLayerOwnerToHierarchy(owner->id(), position++);
        placeClip("vid_a", video, "content_video_h264", 4000);
        drawing("svg_b", {{10, 10, 50, 40, "#FF0000"}});
        placeClip("svg_b", graphics, "content_drawing", 3000);
        // The second argument matches the uid that placeClip() builds from the name, "svg_b" +
        // "-uid".
        bridge->createLayer("svg_b", "svg_b-uid", graphics->id(), false);
        placeClip("snd_c", sound, "content_sound", 6000);
        tracks->setFactory(factory);
        show();
        writer = std::make_unique<applications::cinefold::serialization::Serializer>();
    }
    ~HeaderTest() override
    {
        // Moves the clock on and settles while the column is still on the stage, so work that is
        // still waiting runs before the members are destroyed.
        clock.advance(2000);
        settle();
        stage->removeChild(column);
        foundation::kernel::instance::InstanceConfiguratorRegistry::setInstance(nullptr);
        LayerManager::getInstance().setLayers({});
    }

    // A new column, set up by `configure` before it is shown, takes the tracks view and the stage.
    void show(const std::function<void(HostColumn&)>& configure = {})
    {
        // On the first call, from the constructor, the column made by the member initialiser has
        // no parent yet, so there is nothing to remove.
        if (column->parent())
            stage->removeChild(column);
        // The new column starts with an empty `made` and `peaks` at 0, while the tracks view and
        // the clips placed in it are kept.
        column = std::make_shared<HostColumn>();
        // The default argument is an empty function; calling it would throw
        // std::bad_function_call, hence the test.
        if (configure)
            configure(*column);
        column->setResourceViewer(tracks);
        column->setWidth(1000);
        column->setHeight(300);
        stage->addChild(column);
        rebuild();
    }
    // The headers and the tracks built anew, as the editor container's invalidate does.
    void rebuild()
    {
        column->invalidate();
        tracks->invalidateData();
        settle();
    }

public:
    static std::shared_ptr<LayerData> layer(const std::string& type, const std::string& id, const std::string& label, double color)
    {
        // Both flags follow from the type: the first is false only for VIDEO_LAYER, the second
        // only for SVG_LAYER, so AUDIO_LAYER gets true for both.
        auto made = std::make_shared<LayerData>(type, label, type != "VIDEO_LAYER", type != "SVG_LAYER",
            std::vector<std::string>{}, color, false);
        made->setId(id);
        return made;
    }

protected:
    void placeClip(const std::string& name, const std::shared_ptr<LayerData>& owner, const std::string& contentType,
        uint32_t length)
    {
        auto made = std::make_shared<kernel::content::MediaClip>(name, name + "-uid");
        made->setContentType(contentType);
        made->setLayerId(owner->id());
        made->setLayerType(owner->type());
        made->setOutPoint(length);
        // The clip goes both into the project's data provider and straight to the tracks view. Its
        // layer id and type come from the same owner, so the two cannot disagree.
        smil->dataProvider()->addItem(made);
        tracks->createInstances(made);
    }
    void settle()
    {
        // The first pass runs what is already queued, the frame lets frame-driven work happen, and
        // the second pass runs what that frame queued.
        clock.runDeferred();
        clock.advanceFrames(1);
        clock.runDeferred();
    }
    std::vector<std::string> headerIds() const
    {
        std::vector<std::string> ids;
        for (const auto& header : column->layerControllers())
            ids.push_back(header->id());
        return ids;
    }
    std::vector<std::string> layerIds() const
    {
        std::vector<std::string> ids;
        for (const auto& each : LayerManager::getInstance().layers())
            ids.push_back(each->id());
        return ids;
    }
    std::vector<double> headerYs() const
    {
        std::vector<double> ys;
        for (const auto& header : column->layerControllers())
            ys.push_back(header->y());
        return ys;
    }
    // Gives "none" when no layer is selected, so tests can compare strings without a null check.
    std::string selectedId() const { return column->selectedLayer() ? column->selectedLayer()->id() : "none"; }
    std::shared_ptr<LayerSoundControl> header(std::size_t n) const
    {
        // An index past the last header throws std::out_of_range. The cast succeeds for the
        // headers made by HostColumn, which are LayerSoundControl objects.
        return std::dynamic_pointer_cast<LayerSoundControl>(column->layerControllers().at(n));
    }

    // Members are destroyed in reverse order, so the registry scope outlives the stage, the views
    // and the injector. The injector is declared last because it is built from the stage.
    test::RegistryScope registry;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(1000, 300);
    std::shared_ptr<Tracks> tracks = std::make_shared<Tracks>();
    std::shared_ptr<HostColumn> column = std::make_shared<HostColumn>();
    std::shared_ptr<LayerData> video, graphics, sound;
    std::unique_ptr<applications::cinefold::serialization::Serializer> writer;
    test::InputInjector input{stage};
};

}  // namespace headertest
