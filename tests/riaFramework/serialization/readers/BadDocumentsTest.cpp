/*
 * Feeds the 3.0 reader, and in places the 2.0 one, documents that are malformed, out of range,
 * very deep, very large or pointing nowhere, and checks which of them fail and which read with
 * defaults. A document as a whole fails with DocumentReadError, while a single bad value is
 * replaced or dropped and the rest of the slide still reads. The fixture reads a good document
 * first, and expectUnreadable checks after a failure that its entries are unchanged and that the
 * same reader still works. Log lines are captured around single reads to count the warnings.
 */
#include "ReaderTestSupport.h"

#include "riaFramework/common/gui/controls/animation/data/Animation.h"
#include "platform/vector/LinearGradient.h"
#include "platform/vector/SolidFill.h"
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
#include <functional>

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
    // Reads one rect, which gives two entries: the shape and, last, the slide's properties. The
    // fatal check keeps the test body from running without them, since later checks index both.
    void SetUp() override
    {
        before = reader.loadShapes(document(rect("kept"), "3.0"));
        ASSERT_EQ(before.size(), 2u);
    }
    // Passes only if DocumentReadError is thrown and its message contains `because`. An empty
    // `because` is found in every string, so then only the error type counts. Another exception
    // type is not caught here and fails the test.
    void expectUnreadable(const std::string& text, const char* what, const std::string& because = "")
    {
        try {
            reader.loadShapes(text);
            ADD_FAILURE() << what << " was read";
        } catch (const DocumentReadError& error) {
            EXPECT_NE(std::string(error.what()).find(because), std::string::npos) << what << ": " << error.what();
        }
        // ASSERT leaves only this helper, not the test that called it. It stands before the
        // indexing so that a changed list is reported and not read out of bounds.
        ASSERT_EQ(before.size(), 2u);
        EXPECT_EQ(before[0].shape->uid(), "kept");
        EXPECT_EQ(before[1].properties->get("id"), "canvas1");
        // The reader goes on reading good documents after a bad one.
        EXPECT_EQ(shapesOf(reader.loadShapes(document(rect("next"), "3.0"))).at(0)->uid(), "next");
    }

    // One reader serves all reads of a test, so that something left over from a failed read would
    // show in the next one. GoogleTest builds a new fixture, and with it a new reader, for each
    // test.
    RiaFrameworkParser30 reader;
    DocumentEntries before;
};

TEST_F(BadDocuments, UnreadableDocumentsRaiseTheReaderError)
{
    expectUnreadable("<svg><rect></svg>", "not well-formed", "not well-formed");
    expectUnreadable("", "empty text");
    // The message has to name the missing attribute, so that whoever sees the error can find the
    // cause in the document.
    expectUnreadable(golden("bad/v3_shape_without_uid.svg"), "shape without uid", "tovrand:uid");
}

// A number beyond what its field holds, or no finite number, reads as the field's default; the rest of the
// slide reads, and each such value leaves one warning.
TEST_F(BadDocuments, NumbersOutOfRangeTakeTheFieldsDefaults)
{
    using Check = std::function<void(const data::ShapeRectangle&)>;
    // The values fail in different ways. 3000000000 is an ordinary double but exceeds the 32-bit
    // maximum of 2147483647, while 1e309 exceeds the largest double, about 1.8e308. The defaults
    // differ too: NaN for the percent fields and the initial rotation, 1 for tab index and
    // opacity, 0 for Z and rotation.
    const std::vector<std::pair<std::string, Check>> cases{
        {"tovrand:tabIndex=\"1e300\"", [](const auto& r) { EXPECT_EQ(r.tabIndex(), 1); }},
        {"tovrand:tabIndex=\"3000000000\"", [](const auto& r) { EXPECT_EQ(r.tabIndex(), 1); }},
        {"tovrand:Z=\"-1e20\"", [](const auto& r) { EXPECT_EQ(r.Z(), 0); }},
        {"tovrand:percentX=\"Infinity\"", [](const auto& r) { EXPECT_TRUE(std::isnan(r.percentX)); }},
        {"tovrand:percentWidthShape=\"-Infinity\"", [](const auto& r) { EXPECT_TRUE(std::isnan(r.percentWidthShape)); }},
        {"tovrand:initialRotationOnGrouping=\"1e309\"",
            [](const auto& r) { EXPECT_TRUE(std::isnan(r.initialRotationOnGrouping)); }},
        {"opacity=\"1e400\"", [](const auto& r) { EXPECT_DOUBLE_EQ(r.opacity(), 1); }},
        {"transform=\"rotate(" + std::string(400, '9') + ",0,0)\"", [](const auto& r) { EXPECT_DOUBLE_EQ(r.rotation(), 0); }},
    };
    for (const auto& [attribute, check] : cases) {
        // A new capture for each case, ended right after the read, keeps the count below to the
        // warnings of this one document.
        auto log = test::readers::LogLines::install();
        auto shapes = shapesOf(reader.loadShapes(document(rect("r", attribute) + rect("next"), "3.0")));
        test::readers::LogLines::uninstall();
        ASSERT_EQ(shapes.size(), 2u) << attribute;
        auto shape = std::dynamic_pointer_cast<data::ShapeRectangle>(shapes[0]);
        check(*shape);
        // The second rect shows that reading went on past the bad value and did not stop at the
        // shape that held it.
        EXPECT_EQ(shapes[1]->uid(), "next");
        EXPECT_EQ(log->count("out of range", foundation::utils::logging::CustomLogger::WARN), 1) << attribute;
    }

    // Box and paint values; a time beyond 32 bits.
    auto shapes = shapesOf(reader.loadShapes(golden("bad/v2_number_overflow.svg")));
    auto box = std::dynamic_pointer_cast<data::ShapeRectangle>(shapes.at(0));
    EXPECT_TRUE(isFinite(box->width()));
    EXPECT_DOUBLE_EQ(box->x(), 10);
    EXPECT_DOUBLE_EQ(box->height(), 50);
    // The in point 1e12 is above the unsigned 32-bit maximum of 4294967295 and the out point
    // -1e300 is below zero; both come out as 0. The overflowing fill opacity and the infinite
    // stroke width both fall back to 1.
    shapes = shapesOf(reader.loadShapes(document(
        "<rect x=\"1\" y=\"2\" width=\"3\" height=\"4\" " + common("p") + " fill=\"#ff8000\" fill-opacity=\"1e999\" "
        "stroke=\"#000000\" stroke-width=\"Infinity\" stroke-opacity=\"1\"/>"
        "<tovrand:video tovrand:logicalName=\"v\" tovrand:inPoint=\"1e12\" tovrand:outPoint=\"-1e300\" "
        "tovrand:volume=\"1e999\" xlink:href=\"v\" " + common("v") + " fill=\"none\" stroke=\"none\"/>",
        "3.0")));
    ASSERT_EQ(shapes.size(), 2u);
    auto painted = std::dynamic_pointer_cast<data::ShapeRectangle>(shapes[0]);
    EXPECT_DOUBLE_EQ(std::dynamic_pointer_cast<platform::vector::SolidFill>(painted->fill())->alpha(), 1);
    EXPECT_DOUBLE_EQ(painted->stroke()->weight(), 1);
    auto video = std::dynamic_pointer_cast<data::ShapeVideo>(shapes[1]);
    EXPECT_EQ(video->inPoint(), 0u);
    EXPECT_EQ(video->outPoint(), 0u);
    EXPECT_TRUE(std::isfinite(video->volume()));
}

// Defaults belong to the field and not to the parser: position, size and Z fall back to 0, tab
// index, opacity and pattern type to 1, and the video's volume to 0.5. One common default for all
// of them would break this test.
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

// Groups inside each other, `depth` of them around one rectangle.
std::string groupChain(int depth)
{
    // Builds the opening and closing tags side by side: depth 2 gives g0 around g1 around the
    // leaf, and depth 0 just the leaf. The uid carries the level, so no two groups share one.
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        open += "<g x=\"0\" y=\"0\" width=\"1\" height=\"1\" " + common("g" + std::to_string(i)) + " fill=\"none\" stroke=\"none\">";
        close += "</g>";
    }
    return document(open + rect("leaf") + close, "3.0");
}

// Follows the first child only, which is enough for the single chains built here. An empty group
// still counts as one level; the null that follows it fails the cast and ends the loop.
int groupDepth(data::IShapePtr shape)
{
    int depth = 0;
    while (auto group = std::dynamic_pointer_cast<data::ShapeGroup>(shape)) {
        ++depth;
        shape = group->groupedShapes().empty() ? nullptr : group->groupedShapes().front();
    }
    return depth;
}

TEST_F(BadDocuments, NestingUpToTheLimitReadsAndBeyondIsRefused)
{
    constexpr int LIMIT = RiaFrameworkParser20::DEFAULT_MAX_DEPTH;
    // The limit may be changed only within bounds: at least 900 here, and below 1500, because the
    // chain of 1,500 groups further down must be refused.
    ASSERT_GE(LIMIT, 900);
    EXPECT_EQ(groupDepth(shapesOf(reader.loadShapes(golden("bad/v2_nested_groups_200.svg"))).at(0)), 200);
    // The limit itself is still allowed and one more is refused. Only groups count: the rectangle
    // inside the innermost group adds no level.
    EXPECT_EQ(groupDepth(shapesOf(reader.loadShapes(groupChain(LIMIT))).at(0)), LIMIT);
    const std::string beyond = "deeper than " + std::to_string(LIMIT);
    expectUnreadable(groupChain(LIMIT + 1), "groups beyond the limit", beyond);
    // A hostile chain far beyond it gives the reader's error, not a crash.
    expectUnreadable(groupChain(1500), "groups 1,500 deep");

    // Documents inside shapes count with groups. Each level's text stands escaped in its parent's attribute,
    // so the text grows with the square of the depth: the limit is tested lowered.
    auto nested = [](int depth) {
        const std::string root = "<svg xmlns:tovrand=\"" + test::readers::FRAMEWORK_NAMESPACE + "\"";
        std::string text = root + ">" + rect("leaf") + "</svg>";
        for (int i = 0; i < depth; ++i)
            text = root + " tovrand:version=\"3.0\"><g tovrand:className=\"ShapeCanvas\" tovrand:uid=\"c\" tovrand:shapeName=\"c\" "
                   "tovrand:svg=\"" + attributeText(text) + "\"><rect fill=\"none\" stroke=\"none\"/></g></svg>";
        return text;
    };
    auto within = shapesOf(reader.loadShapes(nested(100)));
    auto canvas = std::dynamic_pointer_cast<data::ShapeCanvas>(within.at(0));
    // A non-null shape list shows that the embedded document was really read, not just that the
    // canvas around it was created.
    ASSERT_TRUE(canvas && canvas->shapes());
    // With the limit at 64, 65 canvases inside each other are refused and 64 are read, so the
    // outermost document does not count as a level. The lowered limit also holds for the good
    // document that expectUnreadable reads afterwards.
    reader.setMaxDepth(64);
    expectUnreadable(nested(65), "documents beyond the limit", "deeper than 64");
    EXPECT_TRUE(std::dynamic_pointer_cast<data::ShapeCanvas>(shapesOf(reader.loadShapes(nested(64))).at(0)));
    reader.setMaxDepth(LIMIT);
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
    // Rect i fills with gradient i, so the reader has to resolve 100,000 different ids. If each
    // lookup searched the list from its start, the time would grow with the square of the count.
    for (int i = 0; i < COUNT; ++i)
        children += "<rect id=\"rect" + std::to_string(i) + "\" x=\"10.00\" y=\"20.00\" width=\"100.00\" height=\"50.00\" "
            + common("u" + std::to_string(i), "tovrand:tabIndex=\"0\" tovrand:Z=\"0\" tovrand:isInBackground=\"false\" tovrand:filters=\"0\"")
            + " fill=\"url(#SVGID_" + std::to_string(i) + "_)\" tovrand:fillType=\"5\" stroke=\"#000000\" stroke-width=\"1.00\" "
              "stroke-opacity=\"1.00\"><tovrand:actions><tovrand:action tovrand:trigger=\"6\" tovrand:type=\"2\"/></tovrand:actions></rect>";
    const std::string text = document(children, "3.0");
    // Guards the test itself: if the shape text were shortened, the document could drop below
    // 20,000,000 bytes and no longer test a large read.
    EXPECT_GT(text.size(), 20u * 1000 * 1000);
    auto shapes = shapesOf(reader.loadShapes(text));
    ASSERT_EQ(shapes.size(), std::size_t(COUNT));
    // Every rect writes tabIndex 0, yet the last one reads as 100000, its place in the document
    // counted from 1.
    EXPECT_EQ(shapes.back()->tabIndex(), COUNT);
    auto gradient = std::dynamic_pointer_cast<platform::vector::LinearGradient>(
        std::dynamic_pointer_cast<data::ShapeRectangle>(shapes.back())->fill());
    ASSERT_TRUE(gradient);
    EXPECT_EQ(gradient->stops().at(1).color, 0x0000ffu);

    // A path of 1,000,000 points.
    std::string d = "M0.00,0.00";
    constexpr int POINTS = 1000000;
    // The longest segment, such as "L799.50,599.25", has 14 characters, so this is enough for the
    // whole path and the string does not have to grow while it is filled.
    d.reserve(POINTS * 14);
    // Starts at 1 because the M command already gave the first point, so the path has exactly
    // POINTS points.
    for (int i = 1; i < POINTS; ++i)
        d += "L" + std::to_string(i % 800) + ".50," + std::to_string(i % 600) + ".25";
    auto path = shapesOf(reader.loadShapes(document(
        "<path tovrand:className=\"Freehand\" d=\"" + d + "\" " + common("f") + " fill=\"none\" stroke=\"none\"/>", "3.0")));
    auto freehand = std::dynamic_pointer_cast<data::ShapeFreehand>(path.at(0));
    ASSERT_TRUE(freehand);
    ASSERT_EQ(freehand->points().size(), std::size_t(POINTS));
    // The last index is 999999, and 999999 % 800 is 799, so x is 799.5. A path cut short would
    // fail the size check before this.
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
    // All three actions are kept, including the one whose target could not be turned into an
    // object.
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(actions[0]->targetPropertyValue().value_or(""), "r1");
    EXPECT_FALSE(actions[0]->target());
    EXPECT_EQ(actions[1]->targetAs<Animation>()->uid(), "b1");
    EXPECT_EQ(actions[2]->targetAs<Animation>()->uid(), "b2");
    EXPECT_TRUE(shapes[1]->actions().empty());
    // The slide's actions are absent here, not an empty list: the optional itself has no value.
    EXPECT_FALSE(entries.back().properties->actions());
}

TEST_F(BadDocuments, AddressesOutsideHttpAndRelativeAreRefused)
{
    auto log = test::readers::LogLines::install();
    auto entries = reader.loadShapes(golden("bad/v3_addresses.svg"));
    test::readers::LogLines::uninstall();
    auto shapes = shapesOf(entries);
    ASSERT_EQ(shapes.size(), 5u);
    // A refused address costs the shape only its source, which becomes empty. The shape stays in
    // the list, so all five are there and only the last one keeps its relative path.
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
    // A slide action with a refused address is dropped whole, and the rest keep their order. The
    // scheme may be in capitals, and "javascript-slide" stays because without a colon it is a
    // relative name and not a scheme.
    EXPECT_EQ(targets,
        (std::vector<std::string>{"https://example.com/page?a=1", "HTTP://example.com/", "help/page.html", "javascript-slide"}));
    // Counts the refusals of the whole document, those of the shapes and those of the slide
    // actions, so adding an address to the golden file can change the number.
    EXPECT_EQ(log->count("Refusing the address", foundation::utils::logging::CustomLogger::WARN), 10);

    // The 2.0 address form goes the same way.
    RiaFrameworkParser20 older;
    auto old = shapesOf(older.loadShapes(document(
        "<rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" " + common("r") + " fill=\"none\" stroke=\"none\"><tovrand:actions>"
        "<tovrand:action tovrand:trigger=\"click\" tovrand:type=\"8\"><tovrand:address>javascript:alert(1)</tovrand:address>"
        "</tovrand:action></tovrand:actions></rect>")));
    // The rect is still read; only its action is gone.
    EXPECT_TRUE(old.at(0)->actions().empty());
}

TEST_F(BadDocuments, BubblesOfAnySizeReadOrFail)
{
    // A bubble builds its outline in steps along its box and tail: those beyond any drawing raise the reader
    // error, the others read, whatever their numbers.
    struct Case {
        // `box` holds attributes for the textArea inside the bubble and `tail` attributes for the
        // group around it. An empty tail leaves the control point out of the document.
        const char* box;
        const char* tail;
        bool readable;
    };
    // Size is what decides: 1e300 in the box or the tail would need an endless number of outline
    // steps, while 100000 still reads. Unparsable, zero and extremely small sizes read as well;
    // 5e-324 is the smallest positive double.
    const Case cases[] = {
        {"x=\"0\" y=\"0\" width=\"1e300\" height=\"1e300\"", "", false},
        {"x=\"0\" y=\"0\" width=\"100\" height=\"50\"", "tovrand:controlPointX=\"-1e300\" tovrand:controlPointY=\"0\"", false},
        {"x=\"abc\" y=\"0\" width=\"abc\" height=\"abc\"", "", true},
        {"x=\"0\" y=\"0\" width=\"0\" height=\"0\"", "tovrand:controlPointX=\"0\" tovrand:controlPointY=\"0\"", true},
        {"x=\"-99999\" y=\"99999\" width=\"1e-300\" height=\"5e-324\"", "", true},
        {"x=\"0\" y=\"0\" width=\"100000\" height=\"100000\"", "tovrand:controlPointX=\"100000\" tovrand:controlPointY=\"-100000\"", true},
    };
    // The flag is static and selects how bubbles are handled in all readers of the process. Both
    // settings run with three bubble classes and six cases each, 36 reads in all.
    for (bool flowText : {true, false}) {
        RiaFrameworkParser20::USE_TLF_BUBBLE = flowText;
        for (const char* className : {"SpeakBubble", "ScreamBubble", "ThoughtBubble"})
            for (const auto& [box, tail, readable] : cases) {
                // All cases share the same two checks below, so without this trace a failure would
                // not tell which class, box, tail and setting it came from.
                SCOPED_TRACE(std::string(className) + " " + box + " " + tail + (flowText ? " flow text" : " legacy"));
                const std::string bubble = std::string("<g tovrand:className=\"") + className + "\" id=\"b\" " + common("b")
                    + " " + tail + "><path fill=\"none\" stroke=\"none\" d=\"M0,0\"/><textArea " + box + ">hi</textArea></g>";
                if (readable)
                    EXPECT_EQ(shapesOf(reader.loadShapes(document(bubble, "3.0"))).size(), 1u);
                else
                    EXPECT_THROW(reader.loadShapes(document(bubble, "3.0")), DocumentReadError);
            }
    }
    // Sets the flag back to true, since the static value would otherwise stay false for the tests
    // that run after this one.
    RiaFrameworkParser20::USE_TLF_BUBBLE = true;
}

TEST(DocumentAddressRule, SchemesAndHosts)
{
    // Relative addresses and http or https in either case are allowed; a colon after the "?" is no
    // scheme. Tabs and line breaks do not hide a scheme, and backslashes count as slashes, so
    // "/\\other-host" is refused like "//other-host/x", which would lead to another host.
    // "http:/host" fails for lack of its second slash, and "c:/windows" because "c" reads as a
    // scheme.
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
