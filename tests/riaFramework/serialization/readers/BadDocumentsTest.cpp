#include "ReaderTestSupport.h"

#include "applications/common/gui/controls/animation/data/Animation.h"
#include "platform/vector/LinearGradient.h"
#include "riaFramework/data/ShapeCharacter.h"
#include "riaFramework/data/ShapeCanvas.h"
#include "riaFramework/data/ShapeGroup.h"
#include "riaFramework/data/ShapeImage.h"
#include "riaFramework/data/ShapePolyLine.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/data/ShapeVideo.h"
#include "riaFramework/interaction/Action.h"
#include "riaFramework/serialization/DocumentAddress.h"
#include "riaFramework/serialization/DocumentReadError.h"
#include "riaFramework/serialization/RiaFrameworkParser30.h"

#include <chrono>
#include <cmath>

namespace {

using namespace riaFramework;
using applications::common::gui::controls::animation::data::Animation;
using riaFramework::serialization::DocumentAddress;
using riaFramework::serialization::DocumentEntries;
using riaFramework::serialization::DocumentReadError;
using riaFramework::serialization::RiaFrameworkParser20;
using riaFramework::serialization::RiaFrameworkParser30;
using test::readers::attributeText;
using test::readers::common;
using test::readers::document;
using test::readers::golden;
using test::readers::rect;
using test::readers::shapesOf;

bool isFinite(double value)
{
    return !std::isinf(value);
}

// A reader that has read one good document: a failed read must leave what it gave and keeps unchanged.
class BadDocuments : public ::testing::Test {
protected:
    void SetUp() override
    {
        before = reader.loadShapes(document(rect("kept"), "3.0"));
        ASSERT_EQ(before.size(), 2u);
    }
    void expectUnreadable(const std::string& text, const char* what, const std::string& because = "")
    {
        try {
            reader.loadShapes(text);
            ADD_FAILURE() << what << " was read";
        } catch (const DocumentReadError& error) {
            EXPECT_NE(std::string(error.what()).find(because), std::string::npos) << what << ": " << error.what();
        }
        ASSERT_EQ(before.size(), 2u);
        EXPECT_EQ(before[0].shape->uid(), "kept");
        EXPECT_EQ(before[1].properties->get("id"), "canvas1");
        // The reader goes on reading good documents after a bad one.
        EXPECT_EQ(shapesOf(reader.loadShapes(document(rect("next"), "3.0"))).at(0)->uid(), "next");
    }

    RiaFrameworkParser30 reader;
    DocumentEntries before;
};

TEST_F(BadDocuments, UnreadableDocumentsRaiseTheReaderError)
{
    expectUnreadable("<svg><rect></svg>", "not well-formed", "not well-formed");
    expectUnreadable("", "empty text");
    expectUnreadable(golden("bad/v3_shape_without_uid.svg"), "shape without uid", "tovrand:uid");
    expectUnreadable(golden("bad/v2_number_overflow.svg"), "number beyond a double", "out of range");
    for (const char* attribute : {"tovrand:tabIndex=\"3000000000\"", "opacity=\"1e400\"",
             "fill-opacity=\"1e999\""})
        expectUnreadable(document(rect("r", attribute), "3.0"), attribute);
    expectUnreadable(document(rect("r", "transform=\"rotate(" + std::string(400, '9') + ",0,0)\""), "3.0"), "long rotation");
    expectUnreadable(document("<tovrand:video tovrand:logicalName=\"v\" tovrand:inPoint=\"1e12\" xlink:href=\"v\" "
                              + common("v") + " fill=\"none\" stroke=\"none\"/>",
                         "3.0"),
        "time beyond 32 bits");
}

TEST_F(BadDocuments, NumbersThatDoNotParseTakeTheDefaults)
{
    auto shapes = shapesOf(reader.loadShapes(golden("bad/v2_numbers_abc.svg")));
    ASSERT_EQ(shapes.size(), 3u);
    auto shape = std::dynamic_pointer_cast<data::ShapeRectangle>(shapes[0]);
    ASSERT_TRUE(shape);
    EXPECT_DOUBLE_EQ(shape->x(), 0);
    EXPECT_DOUBLE_EQ(shape->height(), 0);
    EXPECT_EQ(shape->tabIndex(), 1);
    EXPECT_EQ(shape->Z(), 0);
    EXPECT_DOUBLE_EQ(shape->opacity(), 1);
    EXPECT_EQ(shape->effects(), (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(shape->patternType(), 1);
    for (const auto& point : std::dynamic_pointer_cast<data::ShapePolyLine>(shapes[1])->points()) {
        EXPECT_TRUE(isFinite(point.x));
        EXPECT_TRUE(isFinite(point.y));
    }
    auto video = std::dynamic_pointer_cast<data::ShapeVideo>(shapes[2]);
    EXPECT_EQ(video->inPoint(), 0u);
    EXPECT_DOUBLE_EQ(video->volume(), 0.5);
}

TEST_F(BadDocuments, NestingBeyondTheLimit)
{
    // 200 groups inside each other: the limit of 64 stops the read; within it the same document reads.
    expectUnreadable(golden("bad/v2_nested_groups_200.svg"), "groups 200 deep", "deeper than 64");
    reader.setMaxDepth(250);
    auto deep = shapesOf(reader.loadShapes(golden("bad/v2_nested_groups_200.svg")));
    ASSERT_EQ(deep.size(), 1u);
    reader.setMaxDepth(RiaFrameworkParser20::DEFAULT_MAX_DEPTH);

    // Documents inside shapes, 200 deep, made here: each level's text stands escaped in its parent's
    // attribute, so the text grows with the square of the depth.
    auto nested = [](int depth) {
        const std::string root = "<svg xmlns:tovrand=\"" + test::readers::FRAMEWORK_NAMESPACE + "\"";
        std::string text = root + ">" + rect("leaf") + "</svg>";
        for (int i = 0; i < depth; ++i)
            text = root + " tovrand:version=\"3.0\"><g tovrand:className=\"ShapeCanvas\" tovrand:uid=\"c\" tovrand:shapeName=\"c\" "
                   "tovrand:svg=\"" + attributeText(text) + "\"><rect fill=\"none\" stroke=\"none\"/></g></svg>";
        return text;
    };
    expectUnreadable(nested(200), "documents 200 deep", "deeper than 64");
    auto within = shapesOf(reader.loadShapes(nested(RiaFrameworkParser20::DEFAULT_MAX_DEPTH)));
    auto canvas = std::dynamic_pointer_cast<data::ShapeCanvas>(within.at(0));
    ASSERT_TRUE(canvas && canvas->shapes());
}

TEST_F(BadDocuments, LargeDocumentsReadWhole)
{
    // 100,000 shapes, each with actions and a gradient of its own: some 20 MB.
    std::string children = "<defs>";
    constexpr int COUNT = 100000;
    for (int i = 0; i < COUNT; ++i)
        children += "<linearGradient id=\"SVGID_" + std::to_string(i)
            + "_\"><stop offset=\"0%\" stop-color=\"#ff0000\"/><stop offset=\"100%\" stop-color=\"#0000ff\"/></linearGradient>";
    children += "</defs>";
    for (int i = 0; i < COUNT; ++i)
        children += "<rect id=\"rect" + std::to_string(i) + "\" x=\"10.00\" y=\"20.00\" width=\"100.00\" height=\"50.00\" "
            + common("u" + std::to_string(i), "tovrand:tabIndex=\"0\" tovrand:Z=\"0\" tovrand:isInBackground=\"false\" tovrand:filters=\"0\"")
            + " fill=\"url(#SVGID_" + std::to_string(i) + "_)\" tovrand:fillType=\"5\" stroke=\"#000000\" stroke-width=\"1.00\" "
              "stroke-opacity=\"1.00\"><tovrand:actions><tovrand:action tovrand:trigger=\"6\" tovrand:type=\"2\"/></tovrand:actions></rect>";
    const std::string text = document(children, "3.0");
    EXPECT_GT(text.size(), 20u * 1000 * 1000);
    auto shapes = shapesOf(reader.loadShapes(text));
    ASSERT_EQ(shapes.size(), std::size_t(COUNT));
    EXPECT_EQ(shapes.back()->tabIndex(), COUNT);
    auto gradient = std::dynamic_pointer_cast<platform::vector::LinearGradient>(
        std::dynamic_pointer_cast<data::ShapeRectangle>(shapes.back())->fill());
    ASSERT_TRUE(gradient);
    EXPECT_EQ(gradient->stops().at(1).color, 0x0000ffu);

    // A path of 1,000,000 points.
    std::string d = "M0.00,0.00";
    constexpr int POINTS = 1000000;
    d.reserve(POINTS * 14);
    for (int i = 1; i < POINTS; ++i)
        d += "L" + std::to_string(i % 800) + ".50," + std::to_string(i % 600) + ".25";
    auto path = shapesOf(reader.loadShapes(document(
        "<path tovrand:className=\"Freehand\" d=\"" + d + "\" " + common("f") + " fill=\"none\" stroke=\"none\"/>", "3.0")));
    auto freehand = std::dynamic_pointer_cast<data::ShapeFreehand>(path.at(0));
    ASSERT_TRUE(freehand);
    ASSERT_EQ(freehand->points().size(), std::size_t(POINTS));
    EXPECT_DOUBLE_EQ(freehand->points().back().x, (POINTS - 1) % 800 + 0.5);
}

TEST_F(BadDocuments, ReferencesToNothingOrToThemselves)
{
    auto entries = reader.loadShapes(golden("bad/v3_references.svg"));
    auto shapes = shapesOf(entries);
    ASSERT_EQ(shapes.size(), 2u);
    auto missing = std::dynamic_pointer_cast<data::ShapeRectangle>(shapes[0]);
    // A gradient the document lacks: the fill type's gradient without colours, drawn black.
    auto gradient = std::dynamic_pointer_cast<platform::vector::LinearGradient>(missing->fill());
    ASSERT_TRUE(gradient);
    EXPECT_EQ(gradient->stops().at(0).color, 0u);
    // A fill and stroke naming the shape itself paint nothing.
    auto self = std::dynamic_pointer_cast<data::ShapeRectangle>(shapes[1]);
    EXPECT_FALSE(self->fill());
    EXPECT_FALSE(self->stroke());

    // The action on its own shape stays a name; the timeline named twice is the later one, both of its
    // animations going to the shape of the first.
    const auto& actions = missing->actions();
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(actions[0]->targetPropertyValue().value_or(""), "r1");
    EXPECT_FALSE(actions[0]->target());
    EXPECT_EQ(actions[1]->targetAs<Animation>()->uid(), "b1");
    EXPECT_EQ(actions[2]->targetAs<Animation>()->uid(), "b2");
    EXPECT_TRUE(shapes[1]->actions().empty());
    EXPECT_FALSE(entries.back().properties->actions());
}

TEST_F(BadDocuments, AddressesOutsideHttpAndRelativeAreRefused)
{
    auto log = test::readers::LogLines::install();
    auto entries = reader.loadShapes(golden("bad/v3_addresses.svg"));
    test::readers::LogLines::uninstall();
    auto shapes = shapesOf(entries);
    ASSERT_EQ(shapes.size(), 5u);
    EXPECT_EQ(std::dynamic_pointer_cast<data::ShapeImage>(shapes[0])->source(), "");
    EXPECT_EQ(std::dynamic_pointer_cast<data::ShapeImage>(shapes[1])->source(), "");
    EXPECT_EQ(std::dynamic_pointer_cast<data::ShapeCharacter>(shapes[2])->source(), "");
    EXPECT_EQ(std::dynamic_pointer_cast<data::ShapeVideo>(shapes[3])->source(), "");
    EXPECT_EQ(std::dynamic_pointer_cast<data::ShapeImage>(shapes[4])->source(), "pictures/p3.png");
    // The logical names still lead to the content server.
    EXPECT_EQ(std::dynamic_pointer_cast<data::ShapeImage>(shapes[0])->logicalName(), "p1");

    ASSERT_TRUE(entries.back().properties->actions());
    std::vector<std::string> targets;
    for (const auto& action : *entries.back().properties->actions())
        targets.push_back(action->targetText().value_or(""));
    EXPECT_EQ(targets,
        (std::vector<std::string>{"https://example.com/page?a=1", "HTTP://example.com/", "help/page.html", "javascript-slide"}));
    EXPECT_EQ(log->count("Refusing the address", foundation::utils::logging::CustomLogger::WARN), 10);

    // The 2.0 address form goes the same way.
    RiaFrameworkParser20 older;
    auto old = shapesOf(older.loadShapes(document(
        "<rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" " + common("r") + " fill=\"none\" stroke=\"none\"><tovrand:actions>"
        "<tovrand:action tovrand:trigger=\"click\" tovrand:type=\"8\"><tovrand:address>javascript:alert(1)</tovrand:address>"
        "</tovrand:action></tovrand:actions></rect>")));
    EXPECT_TRUE(old.at(0)->actions().empty());
}

TEST_F(BadDocuments, BubblesOfAnySizeReadOrFail)
{
    // A bubble builds its outline in steps along its box and tail: those beyond any drawing raise the reader
    // error, the others read, whatever their numbers.
    struct Case {
        const char* box;
        const char* tail;
        bool readable;
    };
    const Case cases[] = {
        {"x=\"0\" y=\"0\" width=\"1e300\" height=\"1e300\"", "", false},
        {"x=\"0\" y=\"0\" width=\"100\" height=\"50\"", "tovrand:controlPointX=\"-1e300\" tovrand:controlPointY=\"0\"", false},
        {"x=\"abc\" y=\"0\" width=\"abc\" height=\"abc\"", "", true},
        {"x=\"0\" y=\"0\" width=\"0\" height=\"0\"", "tovrand:controlPointX=\"0\" tovrand:controlPointY=\"0\"", true},
        {"x=\"-99999\" y=\"99999\" width=\"1e-300\" height=\"5e-324\"", "", true},
        {"x=\"0\" y=\"0\" width=\"100000\" height=\"100000\"", "tovrand:controlPointX=\"100000\" tovrand:controlPointY=\"-100000\"", true},
    };
    for (bool flowText : {true, false}) {
        RiaFrameworkParser20::USE_TLF_BUBBLE = flowText;
        for (const char* className : {"SpeakBubble", "ScreamBubble", "ThoughtBubble"})
            for (const auto& [box, tail, readable] : cases) {
                SCOPED_TRACE(std::string(className) + " " + box + " " + tail + (flowText ? " flow text" : " legacy"));
                const std::string bubble = std::string("<g tovrand:className=\"") + className + "\" id=\"b\" " + common("b")
                    + " " + tail + "><path fill=\"none\" stroke=\"none\" d=\"M0,0\"/><textArea " + box + ">hi</textArea></g>";
                if (readable)
                    EXPECT_EQ(shapesOf(reader.loadShapes(document(bubble, "3.0"))).size(), 1u);
                else
                    EXPECT_THROW(reader.loadShapes(document(bubble, "3.0")), DocumentReadError);
            }
    }
    RiaFrameworkParser20::USE_TLF_BUBBLE = true;
}

TEST(DocumentAddressRule, SchemesAndHosts)
{
    const std::pair<const char*, bool> cases[] = {
        {"", true}, {"pictures/a.png", true}, {"/content?logicalName=a", true}, {"a.png?x=http://y", true},
        {"http://host/a", true}, {"HTTPS://host/a", true}, {"javascript:alert(1)", false}, {"\tjava\nscript:x", false},
        {"JAVASCRIPT:x", false}, {"file:///etc/passwd", false}, {"data:text/html,x", false}, {"//other-host/x", false},
        {"\\\\other-host\\x", false}, {"/\\other-host", false}, {"http:/host", false}, {"vbscript:x", false},
        {"mailto:a@b", false}, {"c:/windows", false},
    };
    for (const auto& [address, allowed] : cases)
        EXPECT_EQ(DocumentAddress::isAllowed(address), allowed) << address;
}

}  // namespace
