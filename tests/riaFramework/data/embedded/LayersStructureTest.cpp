/*
 * Feeds small XML texts to setLayersStructure and checks the two results kept by the shape: the
 * ordered layer uids and the map from shape uid to layer uid. The fixture puts a recording target
 * on the shared logger, so a test can also tell a silent read from a rejected or doubtful one.
 * Malformed, oddly built, very deep and very long texts go the same way as good ones, and a bad
 * text has to leave the rest of the shape as it was.
 */
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/logging/ILogTarget.h"
#include "platform/logging/LogEvent.h"
#include "riaFramework/data/ShapeRandomizing.h"
#include "riaFramework/data/SlideData.h"
#include "support/riaFramework/RandomizingCanvasDouble.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using foundation::utils::logging::CustomLogger;
using riaFramework::data::ShapeRandomizing;
using Content = ShapeRandomizing::LayersContent;
using Order = std::vector<std::string>;

namespace {

class LogLines : public platform::logging::ILogTarget {
public:
    // Keeps the message alone, so tests match on the wording and not on the level or source.
    void logEvent(const platform::logging::LogEvent& event) override { lines.push_back(event.message); }
    std::vector<std::string> lines;
};

// A randomizing shape on a fresh logger that records its lines.
struct LayersStructureTest : testing::Test {
    std::shared_ptr<LogLines> log = std::make_shared<LogLines>();
    std::shared_ptr<ShapeRandomizing> shape = std::make_shared<ShapeRandomizing>(10, 20, 300, 200);

    void SetUp() override
    {
        // The logger is shared by the whole process. Dropping the instance here and again in
        // TearDown keeps one test's target and lines out of the next.
        CustomLogger::setInstance(nullptr);
        CustomLogger::getInstance().setLogLevel(CustomLogger::DEBUG);
        CustomLogger::getInstance().addTarget(log);
    }
    void TearDown() override { CustomLogger::setInstance(nullptr); }
};

// Element names carry no meaning, as page and item are read like layer and shape. Below L3 the
// items without a usable uid and the loose text are skipped. s2 stands under both L1 and L3.
const std::string STACK = R"(<layers>
  <layer uid="L1"><shape uid="s1"/><shape uid="s2"/></layer>
  <!-- a layer without uid adds neither itself nor its shapes -->
  <layer><shape uid="lost"/></layer>
  <layer uid=""><shape uid="lost2"/></layer>
  <page uid="L3"><item uid="s3"/><item/><item uid=""/>text<item uid="s2"/></page>
</layers>)";

TEST_F(LayersStructureTest, ReadsLayersAndTheirShapesInDocumentOrder)
{
    shape->setLayersStructure(STACK);

    EXPECT_EQ(shape->layersOrder(), (Order{"L1", "L3"}));
    // A shape listed under two layers ends in the later one.
    EXPECT_EQ(shape->layersContent(), (Content{{"s1", "L1"}, {"s2", "L3"}, {"s3", "L3"}}));
    EXPECT_TRUE(log->lines.empty());
}

TEST_F(LayersStructureTest, SettingAStructureAgainReplacesTheLayers)
{
    shape->setLayersStructure(STACK);
    shape->setLayersStructure(STACK);
    EXPECT_EQ(shape->layersOrder(), (Order{"L1", "L3"}));
    EXPECT_EQ(shape->layersContent().size(), 3u);

    // The root may have any name too: its child b is the layer and c the shape in it.
    shape->setLayersStructure(R"(<a><b uid="only"><c uid="x"/></b></a>)");
    EXPECT_EQ(shape->layersOrder(), (Order{"only"}));
    EXPECT_EQ(shape->layersContent(), (Content{{"x", "only"}}));

    // Empty text is a valid way to clear the layers, so unlike text without a root it logs
    // nothing.
    shape->setLayersStructure("");
    EXPECT_TRUE(shape->layersOrder().empty());
    EXPECT_TRUE(shape->layersContent().empty());
    EXPECT_TRUE(log->lines.empty());
}

// Builds well-formed text of the given depth; 2 gives an element with uid 0 around one with uid 1,
// both closed.
std::string nested(int depth)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "<n uid=\"" + std::to_string(i) + "\">";
    for (int i = 0; i < depth; ++i)
        text += "</n>";
    return text;
}

TEST_F(LayersStructureTest, BadStructuresLeaveNoOrFewerLayersWithOneLogLine)
{
    struct Case {
        const char* name;
        std::string text;
        Order order;
        Content content;
        std::string logged;
    };
    // For the layer named twice, the uid keeps its first place in the order and the later element
    // still adds its shape, so 3 lands in a. The deep case is well-formed but is refused like
    // malformed text.
    const std::vector<Case> cases{
        {"not well-formed", R"(<layers><layer uid="a"><shape uid="s"/></layers>)", {}, {}, "not read"},
        {"no root", "just text", {}, {}, "not read"},
        {"named twice",
            R"(<r><l uid="a"><s uid="1"/></l><l uid="b"><s uid="2"/></l><l uid="a"><s uid="3"/></l></r>)",
            {"a", "b"}, {{"1", "a"}, {"2", "b"}, {"3", "a"}}, "more than once"},
        {"no layer at all", "<layers/>", {}, {}, "names no layer"},
        {"no layer with a uid", R"(<layers><layer><s uid="1"/></layer></layers>)", {}, {}, "names no layer"},
        {"nested 10,000 deep", nested(10000), {}, {}, "not read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from a filled shape makes the empty expectations show that the old layers are
        // gone, and not just that nothing was added.
        shape->setLayersStructure(STACK);
        log->lines.clear();

        shape->setLayersStructure(c.text);

        EXPECT_EQ(shape->layersOrder(), c.order);
        EXPECT_EQ(shape->layersContent(), c.content);
        // Has to stop the test on a mismatch, because the next line indexes the first entry.
        ASSERT_EQ(log->lines.size(), 1u);
        EXPECT_NE(log->lines[0].find(c.logged), std::string::npos) << log->lines[0];
    }
}

TEST_F(LayersStructureTest, ABadStructureLosesNothingElseOfTheShape)
{
    auto factory = std::make_shared<test::FrameworkFactoryDouble>();
    auto canvas = std::make_shared<test::RandomizingCanvasDouble>();
    canvas->setFactory(factory);
    auto record = std::make_shared<riaFramework::data::SlideData>(canvas, factory->createController(canvas, factory));
    shape->setSlideData(record);
    shape->setShowControlBar(true);
    shape->setUid("stack-1");

    // The text breaks off inside an attribute, so reading it fails while the shape already holds a
    // record, a flag and a uid.
    shape->setLayersStructure("<layers><layer uid=");

    EXPECT_EQ(shape->slideData(), record);
    EXPECT_TRUE(shape->showControlBar());
    EXPECT_EQ(shape->uid(), "stack-1");
    EXPECT_EQ(shape->bounds(), riaFramework::data::ShapeRandomizing::Rectangle(10, 20, 300, 200));
}

TEST_F(LayersStructureTest, ReadsAMegabyteStructureOfTenThousandLayersWhole)
{
    std::string text = "<layers>\n";
    for (int layer = 0; layer < 10000; ++layer) {
        text += "  <layer uid=\"layer-" + std::to_string(layer) + "\">";
        for (int s = 0; s < 4; ++s)
            text += "<shape uid=\"shape-" + std::to_string(layer) + "-" + std::to_string(s) + "\"/>";
        text += "</layer>\n";
    }
    text += "</layers>";
    // Guards the premise: shorter names in the loop above could otherwise shrink the text below
    // the size to be tested.
    ASSERT_GE(text.size(), 1000000u);

    shape->setLayersStructure(text);

    ASSERT_EQ(shape->layersOrder().size(), 10000u);
    EXPECT_EQ(shape->layersOrder().front(), "layer-0");
    // Index and name agree in the middle as well as at the ends, so no layer before it was dropped
    // or moved.
    EXPECT_EQ(shape->layersOrder()[4711], "layer-4711");
    EXPECT_EQ(shape->layersOrder().back(), "layer-9999");
    ASSERT_EQ(shape->layersContent().size(), 40000u);
    EXPECT_EQ(shape->layersContent().at("shape-9999-3"), "layer-9999");
    EXPECT_EQ(shape->layersContent().at("shape-0-0"), "layer-0");
    EXPECT_TRUE(log->lines.empty());
}

}  // namespace
