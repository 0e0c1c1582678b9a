/*
 * Tests the layer model of a movie: LayerData with its change events, and the LayerManager
 * singleton that keeps the ordered list of layers and an index by id. Layers reach the manager as
 * a whole list, one by one at a position, as numbered new layers, or from the elements of a SMIL
 * document, and the list and the index must agree after each of these. The type of a layer decides
 * which content it accepts and whether clips may overlap. The last test reads clips through the
 * sequence manager in SMILManagerRegistry, so the fixture resets that registry as well.
 */
#include "applications/cinefold/data/LayerData.h"
#include "applications/cinefold/enums/SMILNamespaces.h"
#include "applications/cinefold/managers/LayerManager.h"
#include "applications/cinefold/managers/SMILManagerBase.h"
#include "applications/cinefold/managers/SMILManagerConstants.h"
#include "applications/cinefold/managers/SMILManagerRegistry.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "platform/core/PropertyChangeEvent.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLNode.h"
#include "platform/xml/XMLParseResult.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using applications::cinefold::data::LayerData;
using applications::cinefold::data::LayerDataPtr;
using applications::cinefold::data::MediaClipCollection;
using applications::cinefold::enums::SMILNamespaces;
using applications::cinefold::managers::LayerManager;
using applications::cinefold::managers::SMILManagerBase;
using applications::cinefold::managers::SMILManagerRegistry;
using C = applications::cinefold::managers::SMILManagerConstants;
using foundation::kernel::captions::CaptionManager;
using kernel::content::MediaClip;
using platform::core::PropertyChangeEvent;

namespace {

const std::vector<std::string> VIDEO_TYPES = {"content_video", "content_video_flash", "content_video_h264",
    "content_image", "content_image_transition"};
const std::vector<std::string> SVG_TYPES = {"content_drawing", "content_image", "content_video",
    "content_video_flash", "content_video_h264"};
// Every type the tests ask about. Its order matters, because acceptedOf() returns its findings in
// this order.
const std::vector<std::string> ALL_TYPES = {"content_drawing", "content_image", "content_image_transition",
    "content_video", "content_video_flash", "content_video_h264", "content_sound", "content_sound_recording"};

// Asks about one type after another, since the result has to show what is refused as well as what
// is accepted. Drawing, image and video types stand in alphabetical order in ALL_TYPES, so the
// result can be compared with a sorted() list. A layer that accepted both sound and video would
// not match one, because the sound types come last there.
std::vector<std::string> acceptedOf(const LayerData& layer)
{
    std::vector<std::string> accepted;
    for (const auto& type : ALL_TYPES)
        if (layer.isTypeAllowed(type))
            accepted.push_back(type);
    return accepted;
}

// Takes its argument by value, so the shared constants keep their order.
std::vector<std::string> sorted(std::vector<std::string> values)
{
    std::sort(values.begin(), values.end());
    return values;
}

LayerDataPtr makeLayer(const std::string& type, bool hasSound = true)
{
    // The list of accepted types starts out empty, so whatever a test finds after
    // setLayerAllowedTypes() was put there by the manager.
    return std::make_shared<LayerData>(type, "label", true, hasSound, std::vector<std::string>{}, 0, false);
}

class LayerManagerTest : public testing::Test {
protected:
    void SetUp() override { manager().setLayers({}); }
    void TearDown() override
    {
        // Layers, switches and the registry entry live in singletons. Restoring them here rather
        // than at the end of a test also covers tests that stop early at a failed assertion.
        manager().setLayers({});
        manager().setAcceptVideoImageOnSVG(true);
        manager().setDefaultCollapse(true);
        SMILManagerRegistry::instance().setSmil(nullptr);
    }

    static LayerManager& manager() { return LayerManager::getInstance(); }

    // A document whose layer container holds the given layer elements.
    static platform::xml::XMLDocument document(const std::string& layers)
    {
        // Elements without a prefix fall into the SMIL namespace through the default declaration;
        // the tovrand prefix is declared so that test cases can use tovrand:layerType.
        auto parsed = platform::xml::XMLDocument::parse("<smil xmlns=\"" + SMILNamespaces::NS_SMIL +
            "\" xmlns:tovrand=\"" + SMILNamespaces::NS_TOVRAND + "\"><head/><body><par>" + layers +
            "</par></body></smil>");
        EXPECT_TRUE(parsed.ok());
        return std::move(parsed).document();
    }

    static platform::xml::XMLNode container(const platform::xml::XMLDocument& doc)
    {
        // Returns the outer par that document() writes; a par given by a test case is a child of
        // it, not this element.
        return doc.root().firstElement(SMILNamespaces::NS_SMIL, "body").firstElement(SMILNamespaces::NS_SMIL, "par");
    }
};

}  // namespace

TEST(LayerData, ConstructionAndNotifications)
{
    LayerData sound(C::AUDIO_LAYER, "Sound", true, true, {"content_sound"}, 0xFF0055, false);
    // A layer with sound starts at volume 100, and one without, like the layer "quiet" below,
    // starts at 0.
    EXPECT_EQ(sound.volume(), 100u);
    EXPECT_FALSE(sound.mute());
    EXPECT_EQ(sound.preciseType(), C::AUDIO_LAYER);
    EXPECT_TRUE(sound.allowDelete());
    EXPECT_TRUE(sound.collapsed());
    EXPECT_FALSE(sound.isSimple());
    EXPECT_TRUE(sound.highlightWithAnimation());
    EXPECT_FALSE(sound.highlightTip().has_value());
    EXPECT_TRUE(sound.isTypeAllowed("content_sound"));
    // A mere beginning of an accepted type is refused, so types are compared as whole names.
    EXPECT_FALSE(sound.isTypeAllowed("content_soun"));
    LayerData quiet(C::SVG_LAYER, "Graphics", true, false, {}, 0, false);
    EXPECT_EQ(quiet.volume(), 0u);
    EXPECT_NE(quiet.id(), sound.id());

    std::vector<std::string> changes;
    std::vector<bool> olds;
    auto handle = sound.addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, [&](platform::core::Event& event) {
        auto& change = static_cast<PropertyChangeEvent&>(event);
        // Collects the property names in the order of the events, so that the comparison below
        // also notices an event too many.
        changes.push_back(change.property());
        if (change.property() == "highlight")
            olds.push_back(change.oldValue().asBoolean());
    });
    sound.setHighlight(false);  // unchanged: nothing
    sound.setHighlight(true);
    sound.setPreciseType(C::AUDIO_LAYER);  // unchanged, still announced
    sound.setAllowDelete(true);  // unchanged: nothing
    sound.setAllowDelete(false);
    sound.setType(C::AUDIO_LAYER);  // resets the precise type, announced
    sound.setPreciseType(C::THEME_AUDIO_LAYER);
    // Five entries for seven calls: setting highlight and allowDelete to the value they had is
    // silent, while setPreciseType() reports even an unchanged value. setType() shows up as
    // "preciseType", because it resets that one too.
    EXPECT_EQ(changes, (std::vector<std::string>{"highlight", "preciseType", "allowDelete", "preciseType", "preciseType"}));
    EXPECT_EQ(olds, std::vector<bool>{false});
    // The precise type was the theme music before this call; setting the type puts it back even
    // though the type itself stays the same.
    sound.setType(C::AUDIO_LAYER);
    EXPECT_EQ(sound.preciseType(), C::AUDIO_LAYER);
}

TEST_F(LayerManagerTest, LookupsByTypeSkipThemeMusicForTheLastLayer)
{
    auto graphics = makeLayer(C::SVG_LAYER);
    auto video = makeLayer(C::VIDEO_LAYER);
    auto sound = makeLayer(C::AUDIO_LAYER);
    auto music = makeLayer(C::AUDIO_LAYER);
    // The theme music shares its type with the ordinary sound layer and differs in the precise
    // type alone. It stands last in the list, so a lookup that ignored the precise type would
    // return it as the last sound layer.
    music->setPreciseType(C::THEME_AUDIO_LAYER);
    auto secondVideo = makeLayer(C::VIDEO_LAYER);
    manager().setLayers({graphics, video, sound, music});

    EXPECT_EQ(manager().getLastLayerId(C::AUDIO_LAYER), sound->id());
    EXPECT_EQ(manager().getFirstLayerId(C::AUDIO_LAYER), sound->id());
    // A type that no layer has gives no value, rather than an empty id.
    EXPECT_EQ(manager().getFirstLayerId("0"), std::nullopt);
    EXPECT_EQ(manager().getLayer(music->id()), music);
    EXPECT_EQ(manager().getLayer("missing"), nullptr);

    // Position 4 equals the number of layers, which is allowed and appends.
    manager().addItemAt(secondVideo, 4);
    // The ids come from the end of the list to its start: the layer at index 4 stands before the
    // one at index 1.
    EXPECT_EQ(manager().getIds(C::VIDEO_LAYER), (std::vector<std::string>{secondVideo->id(), video->id()}));
    EXPECT_TRUE(manager().getIds("0").empty());
    EXPECT_EQ(manager().getLayer(secondVideo->id()), secondVideo);

    // This is the one layer that gets its accepted types. The sound layers still have empty lists,
    // which is why no layer type is found for "content_sound" below.
    manager().setLayerAllowedTypes(*video);
    EXPECT_EQ(manager().getFirstAllowedLayerTypeForContentType("content_image_transition"), C::VIDEO_LAYER);
    EXPECT_EQ(manager().getFirstAllowedLayerTypeForContentType("content_sound"), std::nullopt);
}

TEST_F(LayerManagerTest, AddAndRemoveKeepTheIndexInStep)
{
    auto first = makeLayer(C::SVG_LAYER);
    auto second = makeLayer(C::VIDEO_LAYER);
    auto third = makeLayer(C::AUDIO_LAYER);
    manager().addItemAt(first, 0);
    // Inserting at 0 moves the first layer to index 1, which gives the order second, first.
    manager().addItemAt(second, 0);
    manager().addItemAt(third, 3);  // past the end: nothing
    manager().addItemAt(third, -1);
    ASSERT_EQ(manager().layers(), (LayerManager::Layers{second, first}));
    // A refused layer must stay out of the index too, or it could be found by id without being in
    // the list.
    EXPECT_EQ(manager().getLayer(third->id()), nullptr);

    manager().addItemAt(third, 1);
    EXPECT_EQ(manager().layers(), (LayerManager::Layers{second, third, first}));
    // With three layers, 3 is a valid position for adding but not for removing, so this call
    // changes nothing.
    manager().removeItemAt(3);
    manager().removeItemAt(-1);
    EXPECT_EQ(manager().layers().size(), 3u);
    manager().removeItemAt(0);
    EXPECT_EQ(manager().layers(), (LayerManager::Layers{third, first}));
    EXPECT_EQ(manager().getLayer(second->id()), nullptr);
    EXPECT_EQ(manager().getLayer(third->id()), third);
}

TEST_F(LayerManagerTest, AcceptedContentByLayerType)
{
    auto graphics = makeLayer(C::SVG_LAYER, true);
    manager().setLayerAllowedTypes(*graphics);
    EXPECT_EQ(acceptedOf(*graphics), sorted(SVG_TYPES));
    // The layer was made with sound, and the manager switches that off for the SVG type. The
    // volume set at construction is left alone and stays at 100.
    EXPECT_FALSE(graphics->hasSound());
    EXPECT_EQ(graphics->volume(), 100u);

    auto video = makeLayer(C::VIDEO_LAYER);
    manager().setLayerAllowedTypes(*video);
    EXPECT_EQ(acceptedOf(*video), sorted(VIDEO_TYPES));
    // Clips must not overlap on a video layer, while the sound layer below allows it.
    EXPECT_FALSE(video->overlapping());

    auto sound = makeLayer(C::AUDIO_LAYER);
    manager().setLayerAllowedTypes(*sound);
    EXPECT_EQ(acceptedOf(*sound), (std::vector<std::string>{"content_sound", "content_sound_recording"}));
    EXPECT_TRUE(sound->overlapping());

    // For a type without rules of its own, the manager leaves the accepted content and the sound
    // as they were given, and allows overlapping.
    for (const std::string& type : {std::string("0"), C::THEME_AUDIO_LAYER}) {
        auto other = std::make_shared<LayerData>(type, "x", true, true, std::vector<std::string>{"content_sound"}, 0, false);
        manager().setLayerAllowedTypes(*other);
        EXPECT_EQ(acceptedOf(*other), std::vector<std::string>{"content_sound"}) << type;
        EXPECT_TRUE(other->hasSound());
        EXPECT_TRUE(other->overlapping());
    }

    // With this switch off, a graphics layer that is then given its types takes drawings but no
    // images. TearDown() switches it on again.
    manager().setAcceptVideoImageOnSVG(false);
    auto strict = makeLayer(C::SVG_LAYER);
    manager().setLayerAllowedTypes(*strict);
    EXPECT_FALSE(strict->isTypeAllowed("content_image"));
    EXPECT_TRUE(strict->isTypeAllowed("content_drawing"));
}

TEST_F(LayerManagerTest, NumberedLayers)
{
    auto layers = manager().createNewLayers(3);
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(manager().layers(), layers);
    for (int i = 0; i < 3; ++i) {
        const auto& layer = *layers[static_cast<std::size_t>(i)];
        // Without a given type, the index itself becomes the type, counted from 0, while the label
        // counts from 1: the first layer has type "0" and label "1". Such a type accepts no
        // content.
        EXPECT_EQ(layer.type(), std::to_string(i));
        EXPECT_EQ(layer.label(), std::to_string(i + 1));
        EXPECT_EQ(layer.color(), -1);
        EXPECT_TRUE(layer.hasSound());
        EXPECT_EQ(layer.volume(), 100u);
        EXPECT_TRUE(layer.overlapping());
        EXPECT_TRUE(acceptedOf(layer).empty());
        EXPECT_EQ(manager().getLayer(layer.id()), layers[static_cast<std::size_t>(i)]);
    }

    // The switch is set before the layers are made, since they take their collapsed state from it
    // when they are created.
    manager().setDefaultCollapse(false);
    auto video = manager().createNewLayers(2, C::VIDEO_LAYER);
    EXPECT_EQ(video[1]->type(), C::VIDEO_LAYER);
    EXPECT_EQ(video[1]->preciseType(), C::VIDEO_LAYER);
    EXPECT_EQ(video[1]->label(), "2");
    EXPECT_FALSE(video[1]->overlapping());
    EXPECT_FALSE(video[1]->collapsed());
    EXPECT_EQ(acceptedOf(*video[0]), sorted(VIDEO_TYPES));
    // New layers replace the earlier ones, so the old ids must no longer be found.
    EXPECT_EQ(manager().getLayer(layers[0]->id()), nullptr);

    // Zero is not ignored: it leaves the manager with an empty list.
    EXPECT_TRUE(manager().createNewLayers(0).empty());
    EXPECT_TRUE(manager().layers().empty());
}

TEST_F(LayerManagerTest, LayersFromDocumentNodes)
{
    struct Case {
        std::string element;
        std::string type;
        std::string label;
        double color;
        bool hasSound;
        bool overlapping;
    };
    // Without a usable layerType the content decides: ref gives graphics, img or video gives
    // video, and audio gives sound when nothing visual stands beside it. "undefined" is treated
    // like no attribute, whereas an empty or unlisted value is taken as the type and gets no
    // label, colour or sound. Overlapping follows from a par with clipBegin on a graphics or sound
    // layer; in a seq, or on a video layer, it stays off.
    const std::vector<Case> cases = {
        {"<seq><ref/></seq>", C::SVG_LAYER, CaptionManager::getCaption("GraphicsLayer"), 0x00FF2A, false, false},
        {"<par><ref clipBegin='npt=0s'/></par>", C::SVG_LAYER, CaptionManager::getCaption("GraphicsLayer"), 0x00FF2A,
            false, true},
        {"<par><img/><audio clipBegin='npt=0s'/></par>", C::VIDEO_LAYER, CaptionManager::getCaption("VideoLayer"),
            0x70B05C, true, false},
        {"<par><audio clipBegin='npt=1s'/></par>", C::AUDIO_LAYER, CaptionManager::getCaption("AudioLayer"), 0xFF0055,
            true, true},
        {"<seq><audio/></seq>", C::AUDIO_LAYER, CaptionManager::getCaption("AudioLayer"), 0xFF0055, true, false},
        {"<par tovrand:layerType='undefined'><video/></par>", C::VIDEO_LAYER, CaptionManager::getCaption("VideoLayer"),
            0x70B05C, true, false},
        {"<par tovrand:layerType=''><video/></par>", "", "", 0, false, false},
        {"<seq tovrand:layerType='RECORD_AUDIO_LAYER'/>", C::RECORD_AUDIO_LAYER, "", 0, false, false},
        // An attribute of that name outside the maker's namespace does not count.
        {"<seq layerType='AUDIO_LAYER'><ref/></seq>", C::SVG_LAYER, CaptionManager::getCaption("GraphicsLayer"),
            0x00FF2A, false, false},
    };
    for (const auto& c : cases) {
        auto doc = document(c.element);
        // Kept as a variable of its own because createLayersFromXML() may shorten the list it is
        // given.
        auto nodes = container(doc).elements();
        auto layers = manager().createLayersFromXML(nodes);
        ASSERT_EQ(layers.size(), 1u) << c.element;
        const auto& layer = *layers[0];
        EXPECT_EQ(layer.type(), c.type) << c.element;
        EXPECT_EQ(layer.label(), c.label) << c.element;
        EXPECT_EQ(layer.color(), c.color) << c.element;
        EXPECT_EQ(layer.hasSound(), c.hasSound) << c.element;
        EXPECT_EQ(layer.overlapping(), c.overlapping) << c.element;
        EXPECT_FALSE(layer.lock());
        if (c.type.empty()) {
            EXPECT_TRUE(acceptedOf(layer).empty());
        }
        EXPECT_EQ(manager().layers(), layers);
    }
}

TEST_F(LayerManagerTest, UntypedLayerNodesLeaveTheListAndTheDocument)
{
    // The middle element holds nothing from which a type could be derived, so it is the one to
    // disappear.
    auto doc = document("<seq><video/></seq><par><foo/></par><par><ref/></par>");
    auto nodes = container(doc).elements();
    auto layers = manager().createLayersFromXML(nodes);
    ASSERT_EQ(layers.size(), 2u);
    // The list of nodes shrinks along with the layers, so that the same index still names a layer
    // and its element.
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(layers[0]->type(), C::VIDEO_LAYER);
    EXPECT_EQ(layers[1]->type(), C::SVG_LAYER);
    EXPECT_EQ(nodes[1].localName(), "par");
    // The ref shows that this is the former third element and not the dropped one, which was a par
    // as well.
    EXPECT_TRUE(nodes[1].firstElement(SMILNamespaces::NS_SMIL, "ref"));
    // The element is taken out of the document itself, not just out of the list passed in.
    EXPECT_EQ(container(doc).elements().size(), 2u);
    EXPECT_EQ(manager().getLayer(layers[1]->id()), layers[1]);
}

TEST_F(LayerManagerTest, DrawingClipsOfALayerFromTheSequence)
{
    EXPECT_TRUE(manager().getSVGLayersFromLayer("any").empty());  // no sequence manager

    auto sequence = std::make_shared<SMILManagerBase>();
    SMILManagerRegistry::instance().setSmil(sequence);
    EXPECT_TRUE(manager().getSVGLayersFromLayer("any").empty());  // no clip list

    // The clips differ in layer and content type but share the SVG layer type, so a picture on a
    // graphics layer has to be told apart by its content type.
    auto clip = [](const std::string& layerId, const std::string& contentType) {
        auto made = std::make_shared<MediaClip>("name");
        made->setLayerId(layerId);
        made->setLayerType(C::SVG_LAYER);
        made->setContentType(contentType);
        return made;
    };
    auto first = clip("graphics", "content_drawing");
    auto picture = clip("graphics", "content_image");
    auto other = clip("other", "content_drawing");
    auto last = clip("graphics", "content_drawing");
    sequence->setDataProvider(std::make_shared<MediaClipCollection>(MediaClipCollection::Clips{first, picture, other, last}));

    // The last clip comes first, the reverse of the order in the collection. The picture is left
    // out for its content type and the third clip for its layer.
    EXPECT_EQ(manager().getSVGLayersFromLayer("graphics"), (std::vector<std::string>{last->uid(), first->uid()}));
    // The three are both drawings and the picture on "graphics"; the clip of the other layer is
    // hidden from anyone who reads the collection after this call.
    EXPECT_EQ(sequence->dataProvider()->length(), 3);  // the layer-id filter stays set
    EXPECT_TRUE(manager().getSVGLayersFromLayer("none").empty());
}
