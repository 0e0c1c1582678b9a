// The project document with drawing clips, read and written against the movie editor's real factory.
#include "../bridge/BridgeFixture.h"

#include "applications/cinefold/managers/LayerManager.h"
#include "applications/cinefold/serialization/SerializationEvent.h"
#include "applications/cinefold/serialization/Serializer.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/logging/ILogTarget.h"
#include "riaFramework/serialization/Serializer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using applications::cinefold::managers::LayerManager;
using applications::cinefold::serialization::SerializationEvent;
using applications::cinefold::serialization::Serializer;
using kernel::contentModels::SVGModel;
using kernel::dataModel::ObjectFactory;

// Both strings serve twice: as keys of the file resources and as the logical names the tests look
// for in written documents. They must therefore match the names used inside the golden project
// file.
const std::string TITLE = "content_item_2012-7-5_title";
const std::string STICKER = "content_item_2012-7-5_sticker";

std::string fixture(const std::string& name)
{
    // The path starts from this source's own path as compiled in, and binary mode keeps the bytes
    // as they are on disk. The open isn't checked: a file that can't be opened gives an empty
    // string, and the test then fails later, at its first check of the content.
    std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "../../serialization/golden" / name,
        std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Accepts both forms in which a model may hold its document, bytes or string; a value of another
// kind gives an empty string.
std::string textOf(const platform::core::Variant& data)
{
    if (data.isBytes())
        return std::string(data.asBytes().begin(), data.asBytes().end());
    return data.isString() ? data.asString() : std::string();
}

// A project document of one graphics layer holding the given drawing clips (logical name, uid), 1 s each.
std::string graphicsProject(const std::vector<std::pair<std::string, std::string>>& clips)
{
    std::string text = "<?xml version='1.0' encoding='ISO-8859-1'?><smil xmlns=\"http://www.w3.org/2005/SMIL21/Language\" "
                       "xmlns:tovrand=\"http://www.tovrand.com/smil\" tovrand:type=\"video\" tovrand:creator=\"Bo\" "
                       "tovrand:themeContentItemId=\"0\"><head/><body><par>"
                       "<par tovrand:layerLock=\"false\" tovrand:layerColor=\"0\" tovrand:layerTitle=\"G\" "
                       "tovrand:layerType=\"SVG_LAYER\" tovrand:altered=\"false\">";
    // The counter wraps at ten so that the seconds stay one digit after the fixed "0": clip 0
    // begins at 00:00.000, clip 9 at 00:09.000, and clip 10 at 00:00.000 again. Long lists
    // therefore hold clips that overlap in time.
    int n = 0;
    // Name and uid go into the markup without escaping, so callers must pass text free of quotes,
    // ampersands and angle brackets.
    for (const auto& [name, uid] : clips)
        text += "<ref tovrand:objectType=\"content_drawing\" tovrand:logicalName=\"" + name + "\" tovrand:uid=\"" + uid +
                "\" tovrand:volume=\"1.00\" tovrand:mute=\"false\" begin=\"00:0" + std::to_string(n++ % 10) +
                ".000\" dur=\"00:01.000\"/>";
    // A video layer without clips closes the project, so the clips a read yields are just the ones
    // passed in.
    return text + "</par><seq tovrand:layerVolume=\"100\" tovrand:layerMute=\"false\" tovrand:layerSolo=\"false\" "
                  "tovrand:layerLock=\"false\" tovrand:layerColor=\"0\" tovrand:layerTitle=\"V\" "
                  "tovrand:layerType=\"VIDEO_LAYER\" tovrand:altered=\"false\"/></par></body></smil>";
}

// The error lines logged while it lives.
class ErrorLines : public platform::logging::ILogTarget {
public:
    void logEvent(const platform::logging::LogEvent& event) override
    {
        // Lines below ERROR are dropped here, so a test that counts lines isn't disturbed by
        // warnings or notes.
        if (event.level >= platform::logging::LogLevel::ERROR)
            lines.push_back(event.message);
    }
    std::vector<std::string> lines;
};

// The serializer on the movie editor's factory, with the fixture's drawings as file resources, and the
// order of what a read announces.
class ProjectDocumentTest : public bridgetest::BridgeTest {
protected:
    // The listeners take their numbers inside the callbacks, because by the time read() returns
    // the layers exist and the order can no longer be told from the state.
    ProjectDocumentTest()
    {
        serializer.setFactory(factory);
        serializer.addEventListener(SerializationEvent::ITEMS_CREATED, [this](platform::core::Event&) {
            log.push_back("itemsCreated");
            layersAtItems = drawingLayers();
        });
        serializer.addEventListener(SerializationEvent::SERIALIZATION_FINISHED, [this](platform::core::Event&) {
            log.push_back("serializationFinished");
            // Stored at the moment of the event, so that a layer populated only after the
            // announcement would show as a lower number.
            populatedAtFinish = populated.size();
            finished = true;
        });
    }
    // LayerManager is a singleton that outlives the test, so its layers are emptied here or the
    // next test would start with them.
    ~ProjectDocumentTest() override
    {
        serializer.clean();
        LayerManager::getInstance().setLayers({});
    }

    // Builds a drawing's model with the document as bytes. The title gets a "__copy" ending on
    // purpose, so that a test can see the read cut it off again.
    std::shared_ptr<SVGModel> resource(const std::string& name, const std::string& document)
    {
        auto model = ObjectFactory::create<SVGModel>("", name, "", "", "content_drawing");
        model->setTitle(name + "__copy");
        model->setData(platform::core::Variant::bytes(platform::core::Variant::Bytes(document.begin(), document.end())));
        return model;
    }
    // Makes new models on each call, so a test may erase entries or let the serializer refill them
    // without touching another test's resources.
    Serializer::FileResources fixtureResources()
    {
        return {{TITLE, resource(TITLE, fixture("drawings/title.svg"))},
            {STICKER, resource(STICKER, fixture("drawings/sticker.svg"))}};
    }
    // Reads and waits for the end, moving virtual time on while the canvas waits for assets.
    void read(const std::string& text)
    {
        serializer.deSerialize(text);
        // At most 40 rounds, each moving the clock on by 1000 if the end hasn't come, so a read
        // that never finishes fails after 40,000 units of virtual time instead of hanging.
        for (int i = 0; i < 40 && !finished; ++i) {
            clock.runUntil([&] { return finished; }, 200);
            if (!finished)
                clock.advance(1000);
        }
        // A fatal assertion inside a helper leaves only the helper; the calling test still runs
        // its remaining checks.
        ASSERT_TRUE(finished);
    }
    std::size_t drawingLayers()
    {
        std::size_t n = 0;
        // Counts by the uid prefix of the golden project's clips, since a drawing layer is named
        // after its clip. A search limited to position 0 is a starts-with test, and its true adds
        // 1.
        for (const auto& [name, layer] : canvas->layersMap())
            n += name.rfind("draw-", 0) == 0;
        return n;
    }
    // Uses at(), so a missing layer throws and isn't mistaken for an empty one, which gives 0.
    std::size_t viewsOn(const std::string& layerName) { return canvas->layers().at(layerName)->shapes().size(); }
    // Keeps the data provider's order and its duplicates, which lets tests compare whole lists.
    std::vector<std::string> readClipUids()
    {
        std::vector<std::string> uids;
        for (const auto& clip : smil->dataProvider()->source())
            uids.push_back(clip->uid());
        return uids;
    }
    // The logical name the written document gives the clip of that uid.
    static std::string writtenName(const std::string& document, const std::string& uid)
    {
        // Finds the uid attribute, then searches backwards for the nearest logical name. This
        // needs the uid to be present and the writer to put the name before the uid within one
        // element.
        const auto at = document.find("tovrand:uid=\"" + uid + "\"");
        const std::string key = "tovrand:logicalName=\"";
        // Skips the key including its opening quote: a key of 21 characters found at 100 makes the
        // name start at 121 and run to the next quote.
        const auto start = document.rfind(key, at) + key.size();
        return document.substr(start, document.find('"', start) - start);
    }

    Serializer serializer;
    std::vector<std::string> log;
    // A start value no test expects, so the 0 checked later proves that the listener ran.
    std::size_t layersAtItems = 99;
    std::size_t populatedAtFinish = 0;
    bool finished = false;
};

TEST_F(ProjectDocumentTest, TheFixtureRegistersItsGraphicsLayersAndFinishesAfterTheLastLayerIsPopulated)
{
    serializer.setFileResources(fixtureResources());
    read(fixture("movie_with_drawings.smil"));

    const auto& layers = LayerManager::getInstance().layers();
    // Fatal, because the entries are indexed below. The project has three layers, but the canvas
    // hierarchy takes only the two that hold drawings.
    ASSERT_EQ(layers.size(), 3u);
    auto& hierarchy = *canvas->layerHierarchy();
    ASSERT_EQ(hierarchy.size(), 2u);
    EXPECT_EQ(hierarchy.at(layers[0]->id()).index, 0u);
    EXPECT_EQ(hierarchy.at(layers[1]->id()).index, 1u);

    // No drawing layer before the clips are built; all three populated before the read ends.
    EXPECT_EQ(log, (std::vector<std::string>{"itemsCreated", "serializationFinished"}));
    EXPECT_EQ(layersAtItems, 0u);
    EXPECT_EQ(populatedAtFinish, 3u);
    // Sorted in a copy because the order in which layers are populated is not part of what is
    // promised.
    std::vector<std::string> sorted = populated;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"draw-1", "draw-2", "draw-3"}));
    // The drawing shown by two clips fills both of their layers.
    EXPECT_EQ(viewsOn("draw-1"), 2u);
    EXPECT_EQ(viewsOn("draw-2"), 1u);
    EXPECT_EQ(viewsOn("draw-3"), 2u);
    // The owner is the id of the timeline layer that holds the clip. draw-1 and draw-3 show the
    // same drawing yet belong to different owners, so the layers can't be shared.
    EXPECT_EQ(canvas->layers().at("draw-1")->owner(), layers[0]->id());
    EXPECT_EQ(canvas->layers().at("draw-3")->owner(), layers[1]->id());
    EXPECT_EQ(readClipUids(), (std::vector<std::string>{"draw-1", "draw-2", "draw-3"}));
    EXPECT_TRUE(serializer.pendingLayers().empty());
    EXPECT_EQ(serializer.fileResources().at(TITLE)->title(), TITLE);  // cut before "__"
}

TEST_F(ProjectDocumentTest, WrittenAgainEachDrawingClipKeepsItsNameAndHoldsItsLayersDocument)
{
    serializer.setFileResources(fixtureResources());
    read(fixture("movie_with_drawings.smil"));
    // The expected text comes from the factory's own writer applied to the same slide, so the test
    // needs no stored copy of the markup.
    auto slide = bridge->currentSlide();
    auto writer = factory->serializer();

    const std::string first = serializer.serialize();
    EXPECT_EQ(writtenName(first, "draw-1"), TITLE);
    EXPECT_EQ(writtenName(first, "draw-2"), STICKER);
    // The second clip of the shared drawing has a layer of its own: it gets a resource of its own.
    const std::string own = writtenName(first, "draw-3");
    EXPECT_NE(own, TITLE);
    EXPECT_EQ(own.rfind("content_item_", 0), 0u);
    // Compares against the canvas as it is now, so it must run right after a serialize() with no
    // change to the layers in between.
    const auto check = [&](const std::string& document) {
        for (const std::string uid : {"draw-1", "draw-2", "draw-3"}) {
            const auto& model = serializer.fileResources().at(writtenName(document, uid));
            EXPECT_EQ(textOf(model->data()), writer->serialize(slide, uid)) << uid;
            // Without this, two empty texts would count as equal and the check above would pass on
            // nothing.
            EXPECT_NE(textOf(model->data()).find("<svg"), std::string::npos);
        }
    };
    check(first);
    // Title, sticker and the one made for draw-3; clips that already had a resource to themselves
    // add none.
    EXPECT_EQ(serializer.fileResources().size(), 3u);

    // A changed layer is written under the same names, with its new drawing; the other clips keep theirs.
    canvas->removeShapeFromLayer("draw-3", canvas->layers().at("draw-3")->shapes().front());
    ASSERT_EQ(viewsOn("draw-3"), 1u);
    // Taken before the second write, so the later comparison is one of pointers and would fail if
    // the model were replaced by an equal one.
    const auto kept = serializer.fileResources().at(TITLE);
    const std::string second = serializer.serialize();
    EXPECT_EQ(writtenName(second, "draw-1"), TITLE);
    EXPECT_EQ(writtenName(second, "draw-2"), STICKER);
    // The name made by the first write has stayed with the clip; a fresh name on every write would
    // leave a further resource behind each time.
    EXPECT_EQ(writtenName(second, "draw-3"), own);
    EXPECT_EQ(serializer.fileResources().at(TITLE), kept);  // the same model, filled again
    check(second);
}

TEST_F(ProjectDocumentTest, AClipWithoutItsFileResourceIsKeptWithoutALayerAndWrittenAsRead)
{
    auto resources = fixtureResources();
    resources.erase(STICKER);
    serializer.setFileResources(resources);
    read(fixture("movie_with_drawings.smil"));
    EXPECT_EQ(readClipUids(), (std::vector<std::string>{"draw-1", "draw-2", "draw-3"}));
    // The count is two and the read still ends, so a clip lacking its drawing is not waited for.
    EXPECT_EQ(populatedAtFinish, 2u);
    EXPECT_EQ(canvas->layersMap().count("draw-2"), 0u);
    const std::string written = serializer.serialize();
    EXPECT_EQ(writtenName(written, "draw-2"), STICKER);
    // Writing has no layer to take a drawing from, so it must not invent a resource under that
    // name either.
    EXPECT_EQ(serializer.fileResources().count(STICKER), 0u);
}

TEST_F(ProjectDocumentTest, ARefusedDrawingStillEndsWithItsLayerEmptyAndOneErrorLine)
{
    struct Case {
        const char* what;
        std::string document;
    };
    // The first document breaks off inside a tag and can't be parsed; the second is well formed
    // and is refused for its version alone.
    for (const auto& c : {Case{"refused", "<svg><rect"}, Case{"unknown version", "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:tovrand=\"http://www.tovrand.com/smil\" tovrand:version=\"9.0\"/>"}}) {
        SCOPED_TRACE(c.what);
        using foundation::utils::logging::CustomLogger;
        // Reset before and after each case, so that the target of one case doesn't go on
        // collecting in the next.
        CustomLogger::setInstance(nullptr);
        auto errors = std::make_shared<ErrorLines>();
        CustomLogger::getInstance().addTarget(errors);
        // Both cases share one serializer, canvas and set of uids. The flag, the list of populated
        // layers and the layers themselves must go back to empty, or the second case would pass on
        // results of the first.
        finished = false;
        populated.clear();
        bridge->removeAllLayers();
        // A sound drawing travels along to show that a refusal doesn't stop the clips after it.
        serializer.setFileResources({{"bad", resource("bad", c.document)}, {TITLE, resource(TITLE, fixture("drawings/title.svg"))}});
        read(graphicsProject({{"bad", "draw-bad"}, {TITLE, "draw-good"}}));
        EXPECT_EQ(readClipUids(), (std::vector<std::string>{"draw-bad", "draw-good"}));
        std::sort(populated.begin(), populated.end());
        // The refused layer is reported as populated too, although it has no views.
        EXPECT_EQ(populated, (std::vector<std::string>{"draw-bad", "draw-good"}));
        EXPECT_EQ(viewsOn("draw-good"), 2u);
        EXPECT_EQ(viewsOn("draw-bad"), 0u);
        std::string lines;
        for (const auto& line : errors->lines)
            lines += line + "\n";
        // One line tells what is wrong with the drawing.
        const std::string telling = "bad";
        // The text "bad" occurs in the resource name and also in the uid "draw-bad", so a second
        // line naming either would raise the count to 2.
        EXPECT_EQ(std::count_if(errors->lines.begin(), errors->lines.end(),
                      [&](const std::string& line) { return line.find(telling) != std::string::npos; }),
            1)
            << lines;
        EXPECT_EQ(lines.find("serialization"), std::string::npos) << lines;
        CustomLogger::setInstance(nullptr);
    }
}

TEST_F(ProjectDocumentTest, OneDrawingOfThreeClipsAndAUidUsedTwiceAreReadWithoutLoss)
{
    serializer.setFileResources(fixtureResources());
    // Two risks in one project: one drawing for several layers, and one uid on two clips that even
    // name different drawings.
    read(graphicsProject({{TITLE, "a"}, {TITLE, "b"}, {TITLE, "c"}, {STICKER, "twice"}, {TITLE, "twice"}}));
    // Clips aren't merged by uid; both entries stay in the list, in reading order.
    EXPECT_EQ(readClipUids(), (std::vector<std::string>{"a", "b", "c", "twice", "twice"}));
    for (const std::string uid : {"a", "b", "c"})
        EXPECT_EQ(viewsOn(uid), 2u) << uid;
    // The two clips of one uid share its layer, made once.
    EXPECT_EQ(std::count(populated.begin(), populated.end(), "twice"), 1);
    EXPECT_TRUE(serializer.pendingLayers().empty());
}

TEST_F(ProjectDocumentTest, AThousandDrawingClipsAreEachGivenTheirLayer)
{
    // Empty drawings: the reader's work is measured, not the canvas placing views.
    const std::string empty = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:tovrand=\"http://www.tovrand.com/smil\" "
                              "xmlns:xlink=\"http://www.w3.org/1999/xlink\" id=\"e\" tovrand:playerMode=\"Normal\" "
                              "tovrand:aspectRatio=\"normal\" tovrand:type=\"\" tovrand:slideUID=\"e\" "
                              "tovrand:version=\"3.0\" width=\"800\" height=\"600\" viewBox=\"0 0 800 600\">"
                              "<tovrand:actions/></svg>";
    Serializer::FileResources resources;
    std::vector<std::pair<std::string, std::string>> clips;
    for (int i = 0; i < 1000; ++i) {
        // A thousand clips share ten drawings: clip 0, 10, 20 and so on use the name ending in 0,
        // which gives 100 clips per model.
        const std::string name = "content_item_2012-7-5_" + std::to_string(i % 10);
        if (!resources.count(name))
            resources[name] = resource(name, empty);
        clips.emplace_back(name, "d" + std::to_string(i));
    }
    serializer.setFileResources(resources);
    read(graphicsProject(clips));
    EXPECT_EQ(readClipUids().size(), 1000u);
    EXPECT_EQ(populatedAtFinish, 1000u);
    EXPECT_EQ(drawingLayers(), 0u);  // uids "d..." are not "draw-..."
    // The last clip of the list, to show that the work wasn't cut off on the way.
    EXPECT_EQ(canvas->layersMap().count("d999"), 1u);
    EXPECT_TRUE(serializer.pendingLayers().empty());
}

TEST_F(ProjectDocumentTest, CleanForgetsTheLayersAReadStillWaitsFor)
{
    // Once the clips are built the drawing layers wait to be made; clean() then forgets them.
    serializer.setFileResources(fixtureResources());
    std::size_t pendingAtItems = 0;
    // Runs in the middle of the read. The count has to be taken before clean(), which empties the
    // list.
    serializer.addEventListener(SerializationEvent::ITEMS_CREATED, [&](platform::core::Event&) {
        pendingAtItems = serializer.pendingLayers().size();
        serializer.clean();
    });
    // read() asserts the end, so this also shows that a read cleaned halfway still announces that
    // it has finished.
    read(fixture("movie_with_drawings.smil"));
    EXPECT_EQ(pendingAtItems, 3u);
    EXPECT_TRUE(serializer.pendingLayers().empty());
    EXPECT_TRUE(populated.empty());
    EXPECT_EQ(drawingLayers(), 0u);
    EXPECT_TRUE(serializer.fileResources().empty());
}

}  // namespace
