/*
 * Exercises the Deserializer from both sides: turning document text into a list of entries, and
 * turning such a list into content models with their addresses. In a read result the shapes come
 * first and the last entry carries the slide's properties, which is why the tests look at back()
 * for them. The model tests walk entries built by hand, or read from a golden file, and compare
 * the order and addresses of what comes back. Models are looked up by logical name in the static
 * ObjectFactory, and addresses start from the static CommonServlets location, so the fixture
 * resets both around each of its tests.
 */
#include "riaFramework/serialization/Deserializer.h"

#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/contentModels/ContentModelLoader.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/meta/DirectURL.h"
#include "riaFramework/data/ShapeAudio.h"
#include "riaFramework/data/ShapeCanvas.h"
#include "riaFramework/data/ShapeCharacter.h"
#include "riaFramework/data/ShapeGroup.h"
#include "riaFramework/data/ShapeImage.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/data/ShapeTextBox.h"
#include "riaFramework/data/ShapeVideo.h"
#include "riaFramework/serialization/CanvasProperties.h"
#include "riaFramework/serialization/DocumentReadError.h"
#include "riaFramework/serialization/SVGNamespaces.h"
#include "riaFramework/serialization/front/GoldenFile.h"
#include "services/rpc/utils/CommonServlets.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace riaFramework;
using kernel::dataModel::ObjectFactory;
using serialization::Deserializer;
using serialization::DocumentEntries;
using serialization::DocumentEntry;
using services::rpc::utils::CommonServlets;

// Content addresses under a servlet location that ends with a slash, as the service gives it.
class DeserializerModels : public ::testing::Test {
protected:
    // Models are found again by logical name, so one left by an earlier test would count as
    // already known and change which models are listed as new.
    void SetUp() override
    {
        ObjectFactory::clearAllObjects();
        CommonServlets::init("http://content.test/app/", "");
    }
    // Puts the static state back to empty, so tests that run later in the same process see neither
    // these models nor this servlet location.
    void TearDown() override
    {
        ObjectFactory::clearAllObjects();
        CommonServlets::init("", "");
    }

    Deserializer deserializer;
};

// The name alone is enough for most cases: contentItemId defaults to -1, and only the test that
// checks the id passes a real one.
template <class T>
std::shared_ptr<T> asset(const std::string& logicalName, double contentItemId = -1)
{
    auto shape = std::make_shared<T>();
    shape->setLogicalName(logicalName);
    shape->setContentItemId(contentItemId);
    return shape;
}

// Gives each shape an entry with null properties, in the order passed in. The order matters,
// because the tests index the returned models and shapes by position.
DocumentEntries entries(const std::vector<data::IShapePtr>& shapes)
{
    DocumentEntries list;
    for (const auto& shape : shapes)
        list.push_back({shape, nullptr});
    return list;
}

// An empty version leaves the version attribute out altogether, which is not the same as writing
// it empty. The body goes in unescaped, so a caller can also build text that is not well-formed,
// such as an unclosed rect.
std::string document(const std::string& version, const std::string& body)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:tovrand=\"" + serialization::SVGNamespaces::NS_TOVRAND +
           "\" width=\"800\" height=\"600\" viewBox=\"0 0 800 600\"" +
           (version.empty() ? std::string() : " tovrand:version=\"" + version + "\"") + ">" + body + "</svg>";
}

TEST(Deserializer, TheVersionPicksTheReader)
{
    // The 1.0 reader alone takes a textArea for a text box; the 3.0 reader alone reads the slide's actions.
    const std::string body =
        "<defs/><tovrand:actions><tovrand:action tovrand:trigger=\"6\" tovrand:type=\"8\">"
        "<tovrand:target>http://example.com/</tovrand:target></tovrand:action></tovrand:actions>"
        "<textArea tovrand:uid=\"t\" x=\"1\" y=\"2\" width=\"3\" height=\"4\">Hi</textArea>";
    // The reader "none" stands for a version that no reader takes: the result is then empty, and
    // nothing is thrown.
    struct Case {
        std::string version;
        std::string reader;
    };
    // Versions match as exact text, not as numbers: "2.0" is read but "2.00" is not, and neither
    // are "3" or " 3.0" with its leading space. A missing version goes to the 1.0 reader.
    // "Branchet 1.1" goes to the 3.0 reader although a bare "1.1" is refused.
    const std::vector<Case> cases{
        {"", "1.0"}, {"1.0", "1.0"}, {"2.0", "2.0"}, {"3.0", "3.0"}, {"Branchet 1.1", "3.0"},
        {"2.00", "none"}, {"3", "none"}, {" 3.0", "none"}, {"1.1", "none"}};
    Deserializer deserializer;
    for (const auto& c : cases) {
        const auto result = deserializer.deserialize(document(c.version, body));
        if (c.reader == "none") {
            EXPECT_FALSE(result) << c.version;
            continue;
        }
        ASSERT_TRUE(result) << c.version;
        ASSERT_FALSE(result->empty());
        const auto& properties = result->back().properties;
        ASSERT_TRUE(properties) << c.version;
        // Two entries mean one shape plus the slide's properties. The other readers skip the
        // textArea, so this is true for the 1.0 reader only.
        const bool textBox = result->size() == 2 && std::dynamic_pointer_cast<data::ShapeTextBox>(result->front().shape);
        EXPECT_EQ(textBox, c.reader == "1.0") << c.version;
        // Together with the text box this tells the three readers apart: 1.0 gives a text box and
        // no "type", 2.0 gives "type" without actions, and 3.0 gives "type" with actions.
        EXPECT_EQ(properties->has("type"), c.reader != "1.0") << c.version;
        EXPECT_EQ(properties->actions().has_value(), c.reader == "3.0") << c.version;
    }
}

// Keeps two outcomes apart: text that cannot be read throws DocumentReadError, while a well-formed
// document of an unknown version returns an empty result.
TEST(Deserializer, ADocumentThatCannotBeReadRaisesTheReaderError)
{
    Deserializer deserializer;
    EXPECT_THROW(deserializer.deserialize(test::front::golden("bad/not_well_formed.svg")),
        serialization::DocumentReadError);
    EXPECT_THROW(deserializer.deserialize(""), serialization::DocumentReadError);
    EXPECT_THROW(deserializer.deserialize("<svg width=\"800\""), serialization::DocumentReadError);
    // Not well-formed after a root of a version no reader reads: still an error, not "nothing".
    EXPECT_THROW(deserializer.deserialize(document("2.00", "<rect>")), serialization::DocumentReadError);
    // Both ways into the 1.0 reader are tried, the missing version and the written one, since both
    // must raise the same error type.
    for (const char* version : {"", "1.0"})
        EXPECT_THROW(deserializer.deserialize(document(version, "<g><rect></g>")), serialization::DocumentReadError);
    EXPECT_THROW(deserializer.deserialize(test::front::golden("bad/v1_nested_200.svg")),
        serialization::DocumentReadError);

    EXPECT_FALSE(deserializer.deserialize(test::front::golden("bad/version_2_00.svg")));
    // A declaration, comments and processing instructions before the root do not hide its version.
    const auto result = deserializer.deserialize(
        "<?xml version=\"1.0\"?><!-- a > b --><?pi x?>\n" + document("1.0", "<rect tovrand:uid=\"r\"/>"));
    // The comment ahead of the root holds a ">" of its own, so a search for the root that stopped
    // at the first ">" would go astray here. The two entries are the rect and the slide's
    // properties.
    ASSERT_TRUE(result);
    ASSERT_EQ(result->size(), 2u);
    EXPECT_EQ(result->front().shape->uid(), "r");
}

TEST_F(DeserializerModels, ContentAddressesEncodeTheirNamesAndJoinWithOneSlash)
{
    // The second argument asks for the picture form, which puts the id in the path. Without it the
    // same name becomes a query with contentItemId.
    EXPECT_EQ(deserializer.createMediaUrl("content_item_4711", true), "http://content.test/app/file/ci/4711/img");
    EXPECT_EQ(deserializer.createMediaUrl("content_item_4711"),
        "http://content.test/app/content?contentItemId=4711&getBinaryContent=1");
    // A name that is no content item goes out as logicalName, percent-encoded: "&" becomes %26,
    // the space %20, "#" %23 and "=" %3D. Left as they are, "&" would end the parameter and "#"
    // the whole query.
    EXPECT_EQ(deserializer.createMediaUrl("a&b #c=d"),
        "http://content.test/app/content?logicalName=a%26b%20%23c%3Dd&getBinaryContent=1");
    // The text after the last underscore must begin with a number to count as a content item id.
    EXPECT_EQ(deserializer.createMediaUrl("content_item_x#3", true),
        "http://content.test/app/content?logicalName=content_item_x%233&getBinaryContent=1");

    // With no servlet location the address still begins with one slash, so the joining slash does
    // not depend on the base having one.
    CommonServlets::init("", "");
    EXPECT_EQ(deserializer.createMediaUrl("content_item_4711", true), "/file/ci/4711/img");
    EXPECT_EQ(deserializer.createMediaUrl("x y"), "/content?logicalName=x%20y&getBinaryContent=1");
}

TEST_F(DeserializerModels, EveryContentAddressOfANewModelIsEncoded)
{
    // The name holds "&", a space and "#", so an address that was joined without encoding shows up
    // in the comparisons below.
    const std::string name = "clip&1 #2";
    auto video = asset<data::ShapeVideo>(name);
    auto picture = asset<data::ShapeImage>("pic&1 #2");
    auto sound = std::make_shared<data::ShapeAudio>();
    sound->setLogicalName("snd&1 #2");
    const auto models = deserializer.getModelsToLoad(entries({video, picture, sound}));
    // Three assets give two listed models: the sound's model is created and registered, but it is
    // not in the returned list. It is fetched from the ObjectFactory further down.
    ASSERT_EQ(models.size(), 2u);

    auto videoModel = std::dynamic_pointer_cast<kernel::contentModels::VideoModel>(models[0]);
    ASSERT_TRUE(videoModel);
    EXPECT_EQ(videoModel->xmlUrl(), "http://content.test/app/content/xml?logicalName=clip%261%20%232");
    // A new video model starts as an unparsed proxy, whereas the image model below starts parsed
    // and is no proxy. That difference decides which of them a later walk lists again.
    EXPECT_TRUE(videoModel->proxy());
    EXPECT_FALSE(videoModel->contentParsed());

    auto imageModel = std::dynamic_pointer_cast<kernel::contentModels::ImageModel>(models[1]);
    ASSERT_TRUE(imageModel);
    EXPECT_EQ(imageModel->xmlUrl(), "http://content.test/app/content/xml?logicalName=pic%261%20%232");
    EXPECT_EQ(imageModel->mediaURL(), "http://content.test/app/content?logicalName=pic%261%20%232&getBinaryContent=1");
    EXPECT_FALSE(imageModel->proxy());
    EXPECT_TRUE(imageModel->contentParsed());

    // The registry is keyed by the raw logical name. Only the addresses carry the encoded form.
    auto soundModel = ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::SoundModel>("snd&1 #2");
    ASSERT_TRUE(soundModel);
    EXPECT_EQ(soundModel->xmlUrl(), "http://content.test/app/content/xml?logicalName=snd%261%20%232");
    EXPECT_EQ(soundModel->mediaURL(), "http://content.test/app/content?logicalName=snd%261%20%232&getBinaryContent=1");
    EXPECT_TRUE(soundModel->contentParsed());
}

TEST_F(DeserializerModels, PicturesByContentItemTakeTheirOverrideTheirSourceOrTheFileAddress)
{
    // Registers a direct address under the logical name. It takes the place of the file address
    // that the name would otherwise give.
    kernel::meta::DirectURL::addResourceURL("content_item_9001", "http://cdn.test/9001.png");
    auto plain = asset<data::ShapeImage>("content_item_4711", 4711);
    auto overridden = asset<data::ShapeImage>("content_item_9001");
    auto sourced = asset<data::ShapeImage>("content_item_4712");
    sourced->setSource("http://media.test/own.png");
    auto character = asset<data::ShapeCharacter>("content_item_4713");
    const auto models = deserializer.getModelsToLoad(entries({plain, overridden, sourced, character}));
    ASSERT_EQ(models.size(), 4u);
    EXPECT_EQ(models[0]->mediaURL(), "http://content.test/app/file/ci/4711/img");
    // The id given to the shape reaches its model, besides appearing in the address made from the
    // name.
    EXPECT_EQ(models[0]->contentItemId(), 4711);
    EXPECT_EQ(models[1]->mediaURL(), "http://cdn.test/9001.png");
    EXPECT_EQ(models[2]->mediaURL(), "http://media.test/own.png");
    // Only pictures take the picture form; a character's content is downloaded.
    EXPECT_EQ(models[3]->mediaURL(), "http://content.test/app/content?contentItemId=4713&getBinaryContent=1");
}

TEST_F(DeserializerModels, OnlyNewOrUnparsedModelsUnlessAskedForAll)
{
    auto fresh = asset<data::ShapeImage>("fresh");
    auto known = asset<data::ShapeImage>("known");
    auto unparsed = asset<data::ShapeVideo>("unparsed");
    // Registers the model before the walk and marks it parsed, so "known" counts as finished. The
    // video registered next stays unparsed and is still to be loaded.
    auto parsed = kernel::contentModels::ContentModelLoader::createMediaModel("content_image", "known", "");
    parsed->setContentParsed(true);
    kernel::contentModels::ContentModelLoader::createMediaModel("content_video", "unparsed", "");
    const auto list = entries({fresh, known, unparsed, asset<data::ShapeImage>("")});

    // "fresh" is listed because it had no model, "unparsed" because its model is not parsed yet.
    // "known" fails both conditions, and the shape with an empty name gets no model at all.
    const auto newOnes = deserializer.getModelsToLoad(list);
    ASSERT_EQ(newOnes.size(), 2u);
    EXPECT_EQ(newOnes[0]->logicalName(), "fresh");
    EXPECT_EQ(newOnes[1]->logicalName(), "unparsed");
    const auto all = deserializer.getModelsToLoad(list, false);
    ASSERT_EQ(all.size(), 3u);
    // The model already registered is reused, not replaced by a second one of the same name.
    EXPECT_EQ(all[1], parsed);
    const auto shapes = deserializer.getShapesToLoad(list);
    // The shape list is not filtered by the state of the models: "known" is in it although its
    // model is parsed. Only the nameless shape is left out.
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[0].shape, fresh);
    EXPECT_EQ(shapes[1].shape, known);
    // A second walk makes nothing new.
    EXPECT_EQ(deserializer.getModelsToLoad(list).size(), 1u);
    EXPECT_FALSE(ObjectFactory::getObjectByLogicalName(""));
}

TEST_F(DeserializerModels, AssetsInsideGroupsAndEmbeddedSlidesAreListedAtTheirGroupsPlace)
{
    auto first = asset<data::ShapeImage>("first");
    auto inGroup = asset<data::ShapeImage>("in-group");
    auto inCanvas = asset<data::ShapeVideo>("in-canvas");
    auto last = asset<data::ShapeCharacter>("last");
    auto canvas = std::make_shared<data::ShapeCanvas>();
    canvas->setShapes(data::ShapeCanvas::Shapes{inCanvas});
    auto inner = std::make_shared<data::ShapeGroup>();
    inner->setGroupedShapes({inGroup, canvas});
    auto outer = std::make_shared<data::ShapeGroup>();
    // The outer group holds a rectangle, which has no content to load, and the inner group. The
    // walk must pass the first by and go two groups down, then into the canvas.
    outer->setGroupedShapes({std::make_shared<data::ShapeRectangle>(), inner});
    auto record = std::make_shared<serialization::CanvasProperties>();
    record->set("logicalName", "slide-picture");

    DocumentEntries list = entries({first, outer, last});
    // An entry with neither shape nor properties must be passed over. The next one has properties
    // only, and its logicalName is enough to make an image model.
    list.push_back(DocumentEntry{});
    list.push_back({nullptr, record});
    const auto shapes = deserializer.getShapesToLoad(list);
    // Five entries come from first, in-group, in-canvas, last and the properties record. The
    // nested assets stand between first and last, where their outer group stood.
    ASSERT_EQ(shapes.size(), 5u);
    EXPECT_EQ(shapes[0].shape, first);
    EXPECT_EQ(shapes[1].shape, inGroup);
    EXPECT_EQ(shapes[2].shape, inCanvas);
    EXPECT_EQ(shapes[3].shape, last);
    EXPECT_EQ(shapes[4].properties, record);
    auto recordModel = ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::ImageModel>("slide-picture");
    ASSERT_TRUE(recordModel);
    EXPECT_EQ(recordModel->mediaURL(), "http://content.test/app/content?logicalName=slide-picture&getBinaryContent=1");
    EXPECT_TRUE(ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::VideoModel>("in-canvas"));
}

TEST_F(DeserializerModels, AReadDocumentsPicturesGetTheirModels)
{
    const auto result = deserializer.deserialize(test::front::golden("v1/mirrored_image.svg"));
    ASSERT_TRUE(result);
    // The result of a read goes into the walk as it is, with its closing properties entry, and
    // that entry adds no model here.
    const auto models = deserializer.getModelsToLoad(*result);
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(models[0]->logicalName(), "content_item_4711");
    // The picture's own address wins over the one made from its name.
    EXPECT_EQ(models[0]->mediaURL(), "pictures/cat one.png");
}

}  // namespace
