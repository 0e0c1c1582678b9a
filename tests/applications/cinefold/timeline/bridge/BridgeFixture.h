/*
 * Sets up a movie slide manager with its factory, canvas and sequence manager, so that tests can
 * put clips and drawing models on a timeline and watch what reaches the slide. Clips go into the
 * sequence manager's collection, filters passed to that manager are noted in order, and the layer
 * of each finished populate event is collected in a list. Construction order matters: the sequence
 * manager is registered and has its collection before the factory is created. The shared instances
 * touched on the way are reset in the destructor, so one test does not leak into the next.
 */
#pragma once

#include "applications/cinefold/factory/CinefoldFactory.h"
#include "applications/cinefold/managers/SMILManagerBase.h"
#include "applications/cinefold/managers/SMILManagerRegistry.h"
#include "applications/cinefold/managers/timeline/MovieSlideManager.h"
#include "applications/cinefold/serialization/SerializationEvent.h"
#include "applications/cinefold/timeline/UsedClipsManager.h"
#include "kernel/content/MediaClip.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/SVGModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/core/Listener.h"
#include "platform/display/DisplayObject.h"
#include "riaFramework/controllers/EditorController.h"
#include "riaFramework/data/LayerObject.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/factories/Visitor.h"
#include "riaFramework/loaders/ContentDrawingLoader.h"
#include "riaFramework/managers/FontManager.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/IShapeView.h"
#include "services/rpc/enums/ContentTypeConstants.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bridgetest {

using applications::cinefold::factory::CinefoldFactory;
using applications::cinefold::managers::MovieSlideManager;
using kernel::content::MediaClip;
using kernel::content::MediaClipPtr;
using riaFramework::views::ArtCanvas;

// A sequence manager that notes every filter it is given.
class RecordingSMIL : public applications::cinefold::managers::SMILManagerBase {
public:
    void setDataProviderLayerTypeFilter(const std::string& type) override
    {
        // Both kinds of filter go into one list, told apart by their prefix, so a test can check
        // the order between them. The note is taken before the base acts, so it precedes anything
        // the base call sets off.
        filters.push_back("type " + type);
        SMILManagerBase::setDataProviderLayerTypeFilter(type);
    }
    void setDataProviderLayerIdFilter(const std::string& id) override
    {
        filters.push_back("id " + id);
        SMILManagerBase::setDataProviderLayerIdFilter(id);
    }
    // The clips the present filter shows, by logical name.
    std::vector<std::string> shown() const
    {
        // Reads the collection afresh on each call, so the result follows the filter in force. A
        // data provider must have been set, as BridgeTest does.
        std::vector<std::string> names;
        for (const auto& clip : dataProvider()->toArray())
            names.push_back(clip->logicalName());
        return names;
    }

    std::vector<std::string> filters;
};

// A drawing document of filled rectangles, without background: x, y, width, height and colour each.
struct Box {
    // The colour is put into the fill attribute as it stands, so it must be valid attribute text
    // such as #ff0000.
    double x, y, width, height;
    std::string colour;
};

// The boxes are named r1, r2 and so on in the order given, and the same name serves as id, uid and
// shape name. Counting restarts for each document, so two drawings both have an r1. An empty list
// gives a valid document without shapes. The stroke has no width and no opacity, so a box covers
// just its own rectangle.
inline std::string drawingDocument(const std::vector<Box>& boxes)
{
    std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:tovrand=\"http://www.tovrand.com/smil\" "
                       "xmlns:xlink=\"http://www.w3.org/1999/xlink\" id=\"canvas-1\" tovrand:playerMode=\"Normal\" "
                       "tovrand:aspectRatio=\"normal\" tovrand:type=\"\" tovrand:slideUID=\"slide-1\" "
                       "tovrand:version=\"3.0\" width=\"800\" height=\"600\" viewBox=\"0 0 800 600\">\n"
                       "  <tovrand:actions/>\n";
    int n = 0;
    for (const auto& box : boxes) {
        const std::string id = "r" + std::to_string(++n);
        text += "  <rect id=\"" + id + "\" x=\"" + std::to_string(box.x) + "\" y=\"" + std::to_string(box.y) +
                "\" width=\"" + std::to_string(box.width) + "\" height=\"" + std::to_string(box.height) +
                "\" tovrand:uid=\"" + id + "\" tovrand:shapeName=\"" + id +
                "\" tovrand:tabIndex=\"0\" tovrand:Z=\"0\" tovrand:isInBackground=\"false\" tovrand:filters=\"0\" "
                "fill=\"" + box.colour + "\" fill-opacity=\"1.00\" stroke=\"#000000\" stroke-width=\"0.00\" "
                "stroke-opacity=\"0.00\">\n    <tovrand:actions/>\n  </rect>\n";
    }
    return text + "</svg>\n";
}

inline bool isVisible(const std::shared_ptr<riaFramework::views::shapes::IShapeView>& view)
{
    // A null view, or one that is not a display object, counts as not visible, so false does not
    // prove that a view exists and is hidden.
    auto display = std::dynamic_pointer_cast<platform::display::DisplayObject>(view);
    return display && display->visible();
}

// The movie slide of the movie editor's factory, with a sequence manager registered first, as a host builds it.
class BridgeTest : public testing::Test {
protected:
    BridgeTest()
    {
        riaFramework::managers::FontManager::resetInstance();
        // Must come before CinefoldFactory::create(). The member smil already exists here, because
        // member initialisers run before the constructor's body.
        applications::cinefold::managers::SMILManagerRegistry::instance().setSmil(smil);
        smil->setDataProvider(std::make_shared<applications::cinefold::data::MediaClipCollection>());
        factory = CinefoldFactory::create();
        smil->setFactory(factory);
        // The cast result is used unchecked, so the factory has to supply a MovieSlideManager. The
        // slide is created next, because the canvas is the view of the current slide.
        bridge = std::dynamic_pointer_cast<MovieSlideManager>(factory->slideManager());
        bridge->createNewSlide();
        canvas = bridge->currentSlide()->view();
        heard = bridge->addEventListener(applications::cinefold::serialization::SerializationEvent::POPULATE_FINISHED,
            [this](platform::core::Event& event) {
                // The cast relies on this event type being sent as a SerializationEvent. The
                // lambda holds this, so the listener must go before the fixture does.
                populated.push_back(static_cast<applications::cinefold::serialization::SerializationEvent&>(event).layer);
            });
    }
    ~BridgeTest() override
    {
        // The listener goes first, so that clearing the layers cannot add to the list any more.
        // The factory is disposed after the slide is emptied and smil has let go of it, while the
        // registry still holds the sequence manager.
        bridge->removeEventListener(applications::cinefold::serialization::SerializationEvent::POPULATE_FINISHED, heard);
        applications::cinefold::timeline::UsedClipsManager::getInstance().setFactory(nullptr);
        bridge->removeAllLayers();
        bridge->clear();
        smil->setFactory(nullptr);
        factory->dispose();
        applications::cinefold::managers::SMILManagerRegistry::instance().setSmil(nullptr);
        riaFramework::factories::Visitor::setInstance(nullptr);
        riaFramework::managers::FontManager::resetInstance();
    }

    // A drawing model holding the document, as the project reader leaves it.
    std::shared_ptr<kernel::contentModels::SVGModel> drawing(const std::string& name, const std::vector<Box>& boxes)
    {
        // The text is handed over as raw bytes. The model is also kept in the fixture's list, so
        // it lives on even if the test drops the returned pointer.
        auto model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::SVGModel>("", name);
        const std::string text = drawingDocument(boxes);
        model->setData(platform::core::Variant::bytes(platform::core::Variant::Bytes(text.begin(), text.end())));
        models.push_back(model);
        return model;
    }
    // A drawing made over a picture of the given size.
    std::shared_ptr<kernel::contentModels::SVGModel> pictureDrawing(
        const std::string& name, const std::string& pictureName, double width, double height)
    {
        auto picture = kernel::dataModel::ObjectFactory::create<kernel::contentModels::ImageModel>("", pictureName);
        picture->setOrgWidth(width);
        picture->setOrgHeight(height);
        models.push_back(picture);
        auto model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::SVGModel>("", name);
        // The drawing refers to its picture by name only. Keeping the picture in models is what
        // holds it alive, and the drawing itself gets no document data.
        model->setImageLogicalName(pictureName);
        models.push_back(model);
        return model;
    }
    // A drawing clip on a timeline layer, added to the sequence manager's clips.
    MediaClipPtr clip(const std::string& name, const std::string& layerId, uint32_t start = 0, uint32_t length = 2000)
    {
        // The clip is complete before it joins the collection, so a filter sees its layer at once.
        // Clips made here share one layer type and differ by layer id.
        auto made = std::make_shared<MediaClip>(name);
        made->setContentType(services::rpc::enums::ContentTypeConstants::SVG);
        made->setLayerId(layerId);
        made->setLayerType("SVG_LAYER");
        made->setStartTime(start);
        // The out point is counted in the clip and not on the timeline: a start of 500 with a
        // length of 2000 still gives 2000, not 2500.
        made->setOutPoint(length);
        smil->dataProvider()->addItem(made);
        return made;
    }

    // Members are destroyed in reverse order, so the clock, being first, is there before the
    // managers are built and outlasts them.
    test::ManualClock clock;
    std::shared_ptr<RecordingSMIL> smil = std::make_shared<RecordingSMIL>();
    std::shared_ptr<CinefoldFactory> factory;
    std::shared_ptr<MovieSlideManager> bridge;
    std::shared_ptr<ArtCanvas> canvas;
    std::vector<std::string> populated;
    // The handle from addEventListener, needed to remove the listener again.
    platform::core::Listener heard;
    std::vector<std::shared_ptr<kernel::dataModel::BaseObject>> models;
};

}  // namespace bridgetest
