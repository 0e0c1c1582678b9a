/*
 * Builds slides in memory, writes them with Serializer and checks the SVG text that comes out,
 * either whole against a stored golden document or by looking for fragments of it. The fixture
 * puts process-wide state (the object registry, the content host name, the captions) into a known
 * condition before each test and clears it afterwards. Tests then build a slide, change its shapes
 * or canvas, and pass it to write(), which uses the fixture's one Serializer. Fragment checks rely
 * on the writer's layout: lineWith() cuts out the line that holds an element, so attribute order,
 * number format and indentation are part of what is tested.
 */
#include "riaFramework/serialization/Serializer.h"

#include "riaFramework/serialization/writer/DrawingSlides.h"

#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/contentModels/ContentModelLoader.h"
#include "platform/vector/LinearGradient.h"
#include "platform/logging/ILogTarget.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"
#include "riaFramework/data/ShapeActiveArea.h"
#include "riaFramework/data/ShapeCanvas.h"
#include "riaFramework/data/ShapeRandomizing.h"
#include "riaFramework/data/ShapeSWF.h"
#include "riaFramework/data/bubbles/tlf/ShapeSpeakBubbleTLF.h"
#include "riaFramework/data/bubbles/tlf/ShapeThoughtBubbleTLF.h"
#include "riaFramework/enums/SlideLayerTypes.h"
#include "riaFramework/serialization/SVGNamespaces.h"
#include "support/riaFramework/ShippedCaptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace writertest;
using riaFramework::serialization::Serializer;
using riaFramework::serialization::SVGNamespaces;

namespace {

// Stands for a number that was not set: the attribute cases expect an opacity or rotation of NaN
// to leave no attribute at all.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Counts matches that may overlap, because the search resumes one character after the last hit:
// "aa" is found twice in "aaa". The fragments counted here cannot overlap themselves, so for them
// this is the plain number of occurrences.
std::size_t count(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// The line of the written document that holds `part`, or "" when none does.
std::string lineWith(const std::string& text, const std::string& part)
{
    // Only the first occurrence decides the line, so `part` has to be specific enough to hit the
    // wanted element first. That is why callers pass an id or the start of a tag.
    const auto at = text.find(part);
    if (at == std::string::npos)
        return {};
    // The line runs from just after the newline before the match to just before the next one. In
    // "ab\ncd\nef" with part "d", the match is at 4, begin is 2 and end is 5, so the result is
    // substr(3, 2), "cd". Without a newline before it the line starts at 0; without one after it,
    // it runs to the end of the text.
    const auto begin = text.rfind('\n', at);
    const auto end = text.find('\n', at);
    return text.substr(begin == std::string::npos ? 0 : begin + 1,
        end == std::string::npos ? std::string::npos : end - (begin == std::string::npos ? 0 : begin + 1));
}

// Equal texts, or the first line where they part.
testing::AssertionResult sameText(const std::string& actual, const std::string& expected)
{
    if (actual == expected)
        return testing::AssertionSuccess();
    // Walks the common start of both texts, counting newlines. Afterwards `at` is the first offset
    // where they differ, or the length of the shorter text when that is a prefix of the other, and
    // `line` is the 1-based line number there.
    std::size_t line = 1, at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        if (actual[at++] == '\n')
            ++line;
    const auto lineOf = [&](const std::string& text) {
        // Searches backwards from the character before `at`, so that when one text has a newline
        // exactly at the difference, it is taken as the end of the line and not as its start. For
        // "ab\ncd" against "ab\ncx", `at` is 4, the newline is found at 2, and the lines shown are
        // "cd" and "cx". An `at` of 0 is handled apart because at - 1 would wrap around.
        const auto begin = text.rfind('\n', at == 0 ? 0 : at - 1);
        const auto from = begin == std::string::npos || at == 0 ? 0 : begin + 1;
        // On a last line without a newline, find() gives npos; npos - from is still longer than
        // the rest of the text, so substr() stops at its end. `from` is never beyond `at`, and so
        // never beyond the size of either text.
        return text.substr(from, text.find('\n', at) - from);
    };
    return testing::AssertionFailure() << "line " << line << " differs:\n  written:  " << lineOf(actual)
                                       << "\n  expected: " << lineOf(expected);
}

// Shared by the plain tests and, through GoldenWriteTest, by the golden ones. Everything it sets
// in SetUp() is static state, so TearDown() has to undo it or it would reach whichever test runs
// next in the same process.
class SerializerTest : public testing::Test {
protected:
    // Loading is done once for a suite; the language is chosen anew for each test, as one of them
    // switches to Norwegian.
    static void SetUpTestSuite() { test::ShippedCaptions::load(); }
    void SetUp() override
    {
        test::ShippedCaptions::use("en_US");
        // Content models are found by logical name through this registry, so a model left by an
        // earlier test could change what is written for a shape of the same name.
        kernel::dataModel::ObjectFactory::clearAllObjects();
        kernel::contentModels::ContentModelLoader::setHostName("http://content.test");
    }
    void TearDown() override
    {
        kernel::contentModels::ContentModelLoader::setHostName("");
        kernel::dataModel::ObjectFactory::clearAllObjects();
        test::ShippedCaptions::reset();
    }

    // With the default empty layer the whole slide is written; a layer name limits the shapes to
    // those on that layer.
    std::string write(const Slide& s, const std::string& layer = "") { return serializer.serialize(s.slide, layer); }

    // GoogleTest makes a new fixture object for each test, so gradient numbering starts at 0 in
    // every test and goes on counting over several write() calls within one.
    Serializer serializer;
};

// Holds the function that builds the slide, not the slide itself. Parameters are created before
// SetUp() runs, and a slide built that early would lose its registered models when SetUp() empties
// the registry.
struct GoldenCase {
    const char* file;
    std::function<Slide()> build;
};

// Adds the parameter to the fixture, so that a golden case runs with the same set-up and clean-up
// as the other tests.
class GoldenWriteTest : public SerializerTest, public testing::WithParamInterface<GoldenCase> {};

}  // namespace

TEST_P(GoldenWriteTest, WritesTheGoldenDocumentByteForByte)
{
    const auto& param = GetParam();
    const std::string expected = golden(std::string("v3/") + param.file);
    ASSERT_FALSE(expected.empty()) << param.file;
    auto s = param.build();
    EXPECT_TRUE(sameText(write(s), expected));
}

// Each entry pairs a stored document with the builder of the same content. A new golden document
// needs an entry here to be compared.
INSTANTIATE_TEST_SUITE_P(V3, GoldenWriteTest,
    testing::Values(GoldenCase{"background_only.svg", backgroundOnly}, GoldenCase{"geometry.svg", geometry},
        GoldenCase{"every_kind.svg", everyKind}, GoldenCase{"gradient.svg", gradient},
        GoldenCase{"dashed_stroke.svg", dashedStroke}, GoldenCase{"rotation.svg", rotation},
        GoldenCase{"flipped_picture.svg", flippedPicture}, GoldenCase{"group.svg", nestedGroups},
        GoldenCase{"slide_timeline_action.svg", slideTimelineAction},
        GoldenCase{"logical_name_action.svg", logicalNameAction}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in the names of parameterized
        // tests, so the extension is cut off: "geometry.svg" becomes "geometry". The names must
        // also stay unique within the suite.
        std::string name = info.param.file;
        return name.substr(0, name.find('.'));
    });

TEST_F(SerializerTest, AnOlderStampedDocumentDiffersOnlyInItsStamp)
{
    // The menu document is kept as another client stamps it; the writer stamps the same content "3.0".
    std::string expected = golden("v3/branchet_1_1.svg");
    // Must hold before the replacement below: if the stamp were not found, replace() would get
    // npos as its position and throw. The 12 is the length of "Branchet 1.1".
    ASSERT_NE(expected.find("tovrand:version=\"Branchet 1.1\""), std::string::npos);
    expected.replace(expected.find("Branchet 1.1"), 12, "3.0");
    EXPECT_TRUE(sameText(write(branchetMenu()), expected));
}

TEST_F(SerializerTest, GradientIdsGoOnCountingAcrossTheDocumentsOfOneWriter)
{
    // The slide has two gradients, so the first document uses the numbers 0 and 1 and the second
    // uses 2 and 3. Ids therefore stay distinct among all documents of one Serializer.
    const std::string first = write(gradient());
    const std::string second = write(gradient());
    EXPECT_NE(first.find("SVGID_0_"), std::string::npos);
    // Maps the second document's ids back to those of the first, after which the two texts must be
    // equal, which shows that nothing but the numbers changed. Both ids are 8 characters long, and
    // the loop ends because the replacement never contains the text searched for.
    std::string renumbered = second;
    for (const auto& [from, to] : {std::pair{"SVGID_2_", "SVGID_0_"}, std::pair{"SVGID_3_", "SVGID_1_"}})
        while (renumbered.find(from) != std::string::npos)
            renumbered.replace(renumbered.find(from), 8, to);
    EXPECT_EQ(count(second, "SVGID_2_"), 2u) << "the definition and the reference";
    EXPECT_EQ(count(second, "SVGID_0_"), 0u);
    EXPECT_TRUE(sameText(renumbered, first));
    // The counter belongs to the Serializer object and is not static, so a separate writer is not
    // affected by the two documents before it.
    EXPECT_EQ(Serializer().serialize(gradient().slide).find("SVGID_2_"), std::string::npos) << "a new writer starts at 0";
}

TEST_F(SerializerTest, ALayerGivesItsTopLevelShapesAndTheWholeSlidesActions)
{
    // This slide brings a background and a shape "rect" that are not on "clip-1", as well as an
    // action with a timeline. The first two must be missing from the layer's document, while the
    // timeline reference must still be there.
    auto s = slideTimelineAction();
    auto onLayer = rectangle("onLayer", 0, 0, 10, 10);
    s.add(onLayer, "clip-1");
    auto group = named(std::make_shared<ShapeGroup>(), "layerGroup");
    // The member is never added to the slide itself, so it can reach the document only through its
    // group.
    group->setGroupedShapes({rectangle("inGroup", 20, 20, 10, 10)});
    s.add(group, "clip-1");

    const std::string text = write(s, "clip-1");
    EXPECT_NE(text.find("id=\"onLayer\""), std::string::npos);
    EXPECT_NE(text.find("id=\"inGroup\""), std::string::npos) << "a group takes its members along";
    EXPECT_EQ(text.find("id=\"rect\""), std::string::npos);
    EXPECT_EQ(text.find("tovrand:className=\"Background\""), std::string::npos);
    EXPECT_NE(text.find("<tovrand:targetPropertyValue>timeline-1</tovrand:targetPropertyValue>"), std::string::npos);
    // The filter definitions are written for a single layer too, so a shape's filter="url(#2)" can
    // still be resolved there.
    EXPECT_NE(text.find("<filter id=\"2\""), std::string::npos);
    EXPECT_NE(text.find("<filter id=\"5\""), std::string::npos);
    // A layer the canvas does not have has no shapes.
    EXPECT_EQ(count(write(s, "no-such-layer"), "tovrand:uid=\"u-"), 0u);
}

TEST_F(SerializerTest, WrittenDocumentsArePlainSVG)
{
    const std::string text = write(everyKind());
    EXPECT_EQ(text.find("xmlns=\"\""), std::string::npos);
    // The first pattern matches only the default namespace and the second only prefixed ones, so
    // no declaration is counted twice. The total of 3 leaves no room for one on an inner element.
    EXPECT_EQ(count(text, "xmlns=\"") + count(text, "xmlns:"), 3u)
        << "the root declares the three namespaces, no element declares one";
    // rfind() with position 0 can match only at the very start, which makes this a "starts with"
    // test.
    EXPECT_EQ(text.rfind("<?xml", 0), std::string::npos) << "no declaration";
    auto parsed = platform::xml::XMLDocument::parse(text);
    ASSERT_TRUE(parsed) << parsed.error();
    const auto root = parsed.document().root();
    ASSERT_TRUE(root.hasName(SVGNamespaces::NS_SVG, "svg"));
    for (const auto& element : root.descendants()) {
        const auto uri = element.namespaceURI();
        EXPECT_TRUE(uri == SVGNamespaces::NS_SVG || uri == SVGNamespaces::NS_TOVRAND) << element.name() << " in " << uri;
        // Comparing the two conditions for equality checks both directions: an element in the
        // tovrand namespace must carry the prefix, and an SVG element must not.
        EXPECT_EQ(uri == SVGNamespaces::NS_TOVRAND, element.prefix() == "tovrand") << element.name();
    }
}

TEST_F(SerializerTest, WritesThePlayerModeInItsEnglishCaption)
{
    // The canvas holds the mode as a caption in the current language, while the document holds the
    // English one. A document written under Norwegian captions is thus the same as one written
    // under English ones.
    test::ShippedCaptions::use("no_NO");
    auto s = backgroundOnly();
    s.canvas->canvasPlayerMode = "Interaktiv";
    EXPECT_NE(write(s).find("tovrand:playerMode=\"Interactive\""), std::string::npos);
    s.canvas->canvasPlayerMode = "Tidsstyrt";
    EXPECT_NE(write(s).find("tovrand:playerMode=\"Timed\""), std::string::npos);
}

TEST_F(SerializerTest, ShapesWithoutPointsOrStrokeAreWrittenWithoutThem)
{
    auto s = makeSlide();
    auto empty = named(std::make_shared<ShapePolyLine>(), "emptyPolyline");
    empty->setStroke(nullptr);
    s.add(empty);
    s.add(named(std::make_shared<ShapeFreehand>(), "emptyFreehand"));
    auto bubble = named(std::make_shared<bubbles::ShapeThoughtBubble>(0, 0, 50, 50), "emptyBubble");
    // Drops any points the bubble may have, so its outline path has nothing to draw and must come
    // without a d attribute.
    bubble->setPoints({});
    s.add(bubble);
    auto background = addBackground(s);
    background->setStroke(nullptr);

    const std::string text = write(s);
    const std::string polyline = lineWith(text, "id=\"emptyPolyline\"");
    EXPECT_EQ(polyline.find(" d=\""), std::string::npos) << polyline;
    EXPECT_NE(polyline.find("stroke=\"none\""), std::string::npos) << polyline;
    EXPECT_EQ(lineWith(text, "id=\"emptyFreehand\"").find(" d=\""), std::string::npos);
    EXPECT_EQ(lineWith(text, "<path fill").find(" d=\""), std::string::npos) << "the bubble's outline";
    // The box is the 800 by 600 canvas. With a stroke the frame is drawn 1 inside it on each side;
    // without one there is no inset, so it starts at 0,0 and has the full size.
    EXPECT_NE(text.find("<rect x=\"0\" y=\"0\" width=\"800\" height=\"600\" stroke-miterlimit=\"2\" "
                        "stroke-linejoin=\"miter\" fill=\"none\" stroke=\"none\"/>"),
        std::string::npos)
        << "a frame without stroke lies on the box";
}

TEST_F(SerializerTest, TheBackgroundFrameFollowsTheCanvasAspectRatio)
{
    auto s = backgroundOnly();
    s.canvas->canvasAspectRatio = "wide";
    const std::string wide = write(s);
    EXPECT_NE(wide.find("tovrand:aspectRatio=\"wide\""), std::string::npos);
    // The wide box keeps the width of 800 and is 450 high, centred in the 600 of the canvas, so it
    // starts at y = 75. An inset of 1 on every side then gives x = 1, y = 76, 800 - 2 = 798 and
    // 450 - 2 = 448.
    EXPECT_NE(wide.find("<rect x=\"1\" y=\"76\" width=\"798\" height=\"448\" "), std::string::npos);
    EXPECT_NE(lineWith(wide, "className=\"Background\"").find("tovrand:aspectRatio=\"normal\""), std::string::npos)
        << "the background keeps its own";

    // A weight of 2.5 reaches the stroke-width attribute in full, but the frame is still inset by
    // 1 and not by 1.25, half the weight: 800 - 2 = 798 and 600 - 2 = 598.
    auto thick = backgroundOnly();
    std::dynamic_pointer_cast<ShapeBackground>(thick.canvas->shapeDataList().front())
        ->setStroke(FormattingUtils::createStroke(0, 1, 2.5));
    const std::string frame = lineWith(write(thick), "stroke-miterlimit");
    EXPECT_NE(frame.find("x=\"1\" y=\"1\" width=\"798\" height=\"598\""), std::string::npos) << frame;
    EXPECT_NE(frame.find("stroke-width=\"2.50\""), std::string::npos) << frame;
}

TEST_F(SerializerTest, CommonAttributesWrittenOnlyWhenTheyHoldSomething)
{
    // One change to a plain rectangle, with a fragment its line must contain and one it must not
    // contain. A field left empty skips that half of the check.
    struct Case {
        std::function<void(ShapeRectangle&)> set;
        std::string present;
        std::string absent;
    };
    // An opacity of 0 is a real value and has to be written, while 1 and NaN are left out. The
    // space before "opacity=" matters: without it the pattern would also match fill-opacity. For
    // effects, an empty list still writes tovrand:filters="0" but no filter reference.
    const std::vector<Case> cases{
        {[](ShapeRectangle& r) { r.setOpacity(0); }, " opacity=\"0\"", ""},
        {[](ShapeRectangle& r) { r.setOpacity(0.25); }, " opacity=\"0.25\"", ""},
        {[](ShapeRectangle& r) { r.setOpacity(NaN); }, "", " opacity="},
        {[](ShapeRectangle& r) { r.setOpacity(1); }, "", " opacity="},
        {[](ShapeRectangle& r) { r.setRotation(NaN); }, "", " transform="},
        {[](ShapeRectangle& r) { r.setIsVisible(false); }, "tovrand:isVisible=\"false\"", ""},
        {[](ShapeRectangle& r) { r.setTabIndex(3), r.setZ(-2), r.setIsInBackground(false); },
            "tovrand:tabIndex=\"3\" tovrand:Z=\"-2\" tovrand:isInBackground=\"false\"", ""},
        {[](ShapeRectangle& r) { r.initialRotationOnGrouping = 12.5; }, "tovrand:initialRotationOnGrouping=\"12.5\"", ""},
        // Locked only by a withdrawn edit permission: not written as locked, and the permission stays withdrawn.
        {[](ShapeRectangle& r) { r.setEditPermission(false); }, "", "isLocked"},
        {[](ShapeRectangle& r) { r.setIsLocked(true), r.setEditPermission(false); }, "tovrand:isLocked=\"true\"", ""},
        {[](ShapeRectangle& r) { r.setEffects({}); }, "tovrand:filters=\"0\"", " filter="},
        {[](ShapeRectangle& r) { r.setEffects({2}); }, "tovrand:filters=\"2\" filter=\"url(#2)\"", ""},
        {[](ShapeRectangle& r) { r.setFill(FormattingUtils::createFill(0, {0}, 1)); },
            "fill=\"#000000\" fill-opacity=\"1.00\"", ""},
        {[](ShapeRectangle& r) { r.setFill(nullptr); }, "fill=\"none\"", "fill-opacity"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // A new slide for each case, so that one change cannot show up in the next one's element.
        // The index in the messages tells which row failed.
        auto s = makeSlide();
        auto rect = s.add(rectangle("r", 10, 20, 100, 50));
        cases[i].set(*rect);
        const std::string element = lineWith(write(s), "<rect id=\"r\"");
        if (!cases[i].present.empty()) {
            EXPECT_NE(element.find(cases[i].present), std::string::npos) << i << ": " << element;
        }
        if (!cases[i].absent.empty()) {
            EXPECT_EQ(element.find(cases[i].absent), std::string::npos) << i << ": " << element;
        }
    }
    // The permission is granted only while the lock flag is read.
    auto s = makeSlide();
    auto rect = s.add(rectangle("r", 10, 20, 100, 50));
    rect->setEditPermission(false);
    write(s);
    // Reading the lock flag needs the permission granted for a moment, so this checks that the
    // writer puts the model back as it found it.
    EXPECT_FALSE(rect->editPermission());
}

TEST_F(SerializerTest, ActionsHiddenOrOfEveryTargetForm)
{
    auto s = makeSlide();
    auto rect = s.add(rectangle("r", 0, 0, 10, 10));
    // Registers a model under "v", the logical name of the video shape below. The action aimed at
    // that shape therefore has two candidates for its target: the model's name and the shape's
    // uid.
    auto videoModel = kernel::dataModel::ObjectFactory::create<kernel::contentModels::VideoModel>("content_video", "v");
    auto video = named(std::make_shared<ShapeVideo>(), "v");
    video->setLogicalName("v");
    s.add(video);
    auto hidden = std::make_shared<Action>(6, 2);
    hidden->hidden = true;
    auto stopVideo = std::make_shared<Action>(6, 11, video);
    auto url = std::make_shared<Action>(6, 8);
    url->setTargetText("http://example.test/a?b=1&c=2");
    auto single = std::make_shared<Action>(6, 13, animation("single", "fadeIn", nullptr));
    // Has no target object, just the property, value and type as a document would give them, which
    // is the state of a reference whose target has not been found.
    auto unresolved = std::make_shared<Action>(6, 6);
    unresolved->setTargetProperty("uid");
    unresolved->setTargetPropertyValue("u-somewhere");
    unresolved->setTargetType("shape");
    rect->setActions({hidden, stopVideo, url, single, unresolved});

    const std::string text = write(s);
    // Five actions less the hidden one. The space after the tag name keeps a container such as
    // <tovrand:actions> out of the count.
    EXPECT_EQ(count(text, "<tovrand:action "), 4u) << "the hidden one is left out";
    // A media action on a video shape names the shape by its uid, even with a model under its name.
    EXPECT_NE(text.find("<tovrand:targetProperty>uid</tovrand:targetProperty>\n        "
                        "<tovrand:targetPropertyValue>u-v</tovrand:targetPropertyValue>\n        "
                        "<tovrand:targetType>shape</tovrand:targetType>"),
        std::string::npos);
    EXPECT_NE(text.find("<tovrand:target>http://example.test/a?b=1&amp;c=2</tovrand:target>\n      </tovrand:action>"),
        std::string::npos)
        << "a text target has no target type";
    EXPECT_NE(text.find("<tovrand:targetPropertyValue>single</tovrand:targetPropertyValue>\n        "
                        "<tovrand:targetType>animation</tovrand:targetType>\n        "
                        "<tovrand:animation tovrand:uid=\"single\" tovrand:modelType=\"fadeIn\""),
        std::string::npos);
    EXPECT_NE(text.find("<tovrand:targetPropertyValue>u-somewhere</tovrand:targetPropertyValue>"), std::string::npos)
        << "a target named by a document and not resolved is written as named";
    EXPECT_EQ(text.find("<tovrand:animations>"), std::string::npos) << "a single animation stays inside its action";

    // All hidden: an empty container.
    rect->setActions({hidden});
    // The rectangle itself must still be written when none of its actions are.
    EXPECT_NE(lineWith(write(s), "<rect id=\"r\"").size(), 0u);
    EXPECT_EQ(count(write(s), "<tovrand:action "), 0u);
}

TEST_F(SerializerTest, AShapesTimelineStandsBeforeTheFiltersAndIsWrittenOnce)
{
    auto s = makeSlide();
    auto rect = s.add(rectangle("r", 0, 0, 10, 10));
    auto timeline = std::make_shared<AnimationTimeline>();
    timeline->setUid("t");
    // Named by uid only: a target held by the animation would hold the shape that holds the action.
    timeline->addAnimation(animation("a", "fadeOut", nullptr));
    // Both actions share one timeline object. The document must hold a single definition of it and
    // two references by uid, which the two counts at the end check.
    rect->setActions({std::make_shared<Action>(6, 13, timeline), std::make_shared<Action>(5, 13, timeline)});
    const std::string text = write(s);
    ASSERT_NE(text.find("<tovrand:animations>"), std::string::npos);
    // The timelines have to come before the filter definitions. The assertion above makes sure
    // that the first position is a real one.
    EXPECT_LT(text.find("<tovrand:animations>"), text.find("<filter id=\"2\""));
    EXPECT_EQ(count(text, "<tovrand:animationTimeline "), 1u);
    EXPECT_EQ(count(text, "<tovrand:targetPropertyValue>t</tovrand:targetPropertyValue>"), 2u);
}

TEST_F(SerializerTest, KeptAsTheFormatHasThem)
{
    // Other clients read this format: what it leaves out stays left out.
    auto s = makeSlide();
    auto rect = s.add(rectangle("r", 0, 0, 100, 100));
    rect->setFillType(7);
    // Both stops have an alpha other than 1, so a writer that did put out stop opacity would have
    // something to write here.
    rect->setFill(std::make_shared<platform::vector::LinearGradient>(
        std::vector<platform::vector::GradientStop>{{0xFF0000, 0, 0.25}, {0x0000FF, 1, 0.5}}, 0));
    // The order counts: the first effect, 4, is the one referenced, and it is also one for which
    // no filter definition is written. The 2 after it is dropped from the element.
    rect->setEffects({4, 2});
    auto editor = named(std::make_shared<ShapeRTEBox>(0, 0, 100, 100), "rte");
    editor->setHtmlText("<TextFlow xmlns='urn:text-flow:markup'><p><span>kept?</span></p></TextFlow>");
    s.add(editor);
    s.add(named(std::make_shared<ShapeCanvas>(), "embedded"));
    s.add(named(std::make_shared<ShapeRandomizing>(), "stack"));

    const std::string text = write(s);
    EXPECT_EQ(text.find("stop-opacity"), std::string::npos) << "stop opacity is not written";
    EXPECT_NE(text.find("<stop offset=\"0%\" stop-color=\"#ff0000\"/>"), std::string::npos);
    EXPECT_NE(text.find("tovrand:filters=\"4\" filter=\"url(#4)\""), std::string::npos) << "only the first effect";
    EXPECT_EQ(text.find("<filter id=\"4\""), std::string::npos) << "no definition for effect 4";
    EXPECT_EQ(text.find("kept?"), std::string::npos) << "the rich-text editor box writes an empty flow";
    EXPECT_EQ(text.find("u-embedded"), std::string::npos) << "canvas shapes are not written";
    EXPECT_EQ(text.find("u-stack"), std::string::npos) << "randomizing stacks are not written";
}

TEST_F(SerializerTest, WhatLeavesNoElement)
{
    auto s = makeSlide();
    auto hiddenBox = named(std::make_shared<ShapeTLFBox>(0, 0, 50, 50), "inlineBox");
    // Fill type 5 is a gradient, which needs a definition in defs. That definition is collected
    // even though the box itself is left out, so the hidden shape still uses up the id SVGID_0_.
    hiddenBox->setFillType(5);
    hiddenBox->setFill(FormattingUtils::createFill(5, {0, 0xFFFFFF}, 1));
    hiddenBox->setIsHiddenByInline(true);
    s.add(hiddenBox);
    auto emptyGroup = named(std::make_shared<ShapeGroup>(), "emptyGroup");
    auto timeline = std::make_shared<AnimationTimeline>();
    timeline->setUid("lost");
    // A group without members writes nothing, and its timeline must go with it; otherwise the
    // document would define a timeline that no action refers to.
    emptyGroup->setActions({std::make_shared<Action>(6, 13, timeline)});
    s.add(emptyGroup);
    s.add(named(std::make_shared<ShapeActiveArea>(), "area"));

    const std::string text = write(s);
    EXPECT_EQ(text.find("u-inlineBox"), std::string::npos);
    EXPECT_NE(text.find("<linearGradient id=\"SVGID_0_\""), std::string::npos) << "its gradient stays in defs";
    EXPECT_EQ(text.find("u-emptyGroup"), std::string::npos);
    EXPECT_EQ(text.find("lost"), std::string::npos) << "nor the timelines of its actions";
    EXPECT_EQ(text.find("u-area"), std::string::npos);
}

TEST_F(SerializerTest, LogsTheSlideItWrites)
{
    // Collects the logged messages in memory, so the test can search them after writing.
    struct Recorder : platform::logging::ILogTarget {
        void logEvent(const platform::logging::LogEvent& event) override { lines.push_back(event.message); }
        std::vector<std::string> lines;
    };
    using foundation::utils::logging::CustomLogger;
    // Dropping the logger's instance first gives the test a fresh one, which its own level and
    // target then apply to.
    CustomLogger::setInstance(nullptr);
    auto recorder = std::make_shared<Recorder>();
    CustomLogger::getInstance().setLogLevel(CustomLogger::DEBUG);
    CustomLogger::getInstance().addTarget(recorder);
    auto s = backgroundOnly();
    s.slide->setIndex(3);
    s.slide->setTitle("Intro");
    write(s);
    // The instance is dropped again before the first assertion, so the recorder does not stay
    // attached to the logger even when the test fails.
    CustomLogger::setInstance(nullptr);
    ASSERT_FALSE(recorder->lines.empty());
    // Other messages may be logged as well, so one line that contains the text is enough.
    bool found = false;
    for (const auto& line : recorder->lines)
        found = found || line.find("serialize index:3, title: Intro") != std::string::npos;
    EXPECT_TRUE(found);
}

TEST_F(SerializerTest, APicturesContentItemIdComesFromItsModelWhenOneIsRegistered)
{
    // The builder registers a model with content item 34. With it the id written is 34 although
    // the shape says 12; without it the shape's own 12 is used; and with neither a model nor a set
    // id (-1), there is no attribute.
    struct Case {
        double shapeId;
        bool model;
        const char* expected;  // the picture's content item id attributes, in order
    };
    for (const Case& c : {Case{12, true, "tovrand:contentItemId=\"34\""}, Case{12, false, "tovrand:contentItemId=\"12\""},
             Case{-1, false, ""}}) {
        kernel::dataModel::ObjectFactory::clearAllObjects();
        auto s = flippedPicture();
        // Must come after the slide is built, since building it is what registers the model.
        if (!c.model)
            kernel::dataModel::ObjectFactory::clearAllObjects();
        auto picture = std::dynamic_pointer_cast<ShapeImage>(s.canvas->shapeDataList().back());
        picture->setContentItemId(c.shapeId);
        const std::string element = lineWith(write(s), "<image tovrand:className=\"Image\"");
        EXPECT_EQ(count(element, "tovrand:contentItemId="), std::string(c.expected).empty() ? 0u : 1u) << element;
        if (*c.expected) {
            // The address names item 34 in both cases that write an id, so it does not follow the
            // shape's id of 12. The id attribute has to stand directly after it.
            EXPECT_NE(element.find(std::string("xlink:href=\"/file/ci/34/img\" ") + c.expected), std::string::npos)
                << element;
        }
    }
}

TEST_F(SerializerTest, OnlyPicturesVideosSoundsAndGroupsRecordFlips)
{
    auto s = makeSlide();
    // All three shapes have a flip set, but only the picture may record it, and then only in the
    // direction that is true: a vertical flip writes no isHorizontalFlip="false".
    auto rect = s.add(rectangle("r", 0, 0, 100, 50));
    rect->setIsHorizontalFlip(true);
    auto text = s.add(named(std::make_shared<ShapeTextBox>(0, 0, 100, 50), "t"));
    text->setIsVerticalFlip(true);
    auto picture = s.add(named(std::make_shared<ShapeImage>(0, 0, 100, 50), "p"));
    picture->setIsVerticalFlip(true);
    const std::string written = write(s);
    EXPECT_EQ(lineWith(written, "<rect id=\"r\"").find("Flip"), std::string::npos);
    EXPECT_EQ(lineWith(written, "tovrand:uid=\"u-t\"").find("Flip"), std::string::npos);
    EXPECT_NE(lineWith(written, "id=\"p\"").find("tovrand:isVerticalFlip=\"true\""), std::string::npos);
    EXPECT_EQ(lineWith(written, "id=\"p\"").find("isHorizontalFlip"), std::string::npos);
}

TEST_F(SerializerTest, ABackgroundsHotSpotPictureAndContentItem)
{
    auto s = backgroundOnly();
    auto background = std::dynamic_pointer_cast<ShapeBackground>(s.canvas->shapeDataList().front());
    background->setHotSpot(platform::display::geom::Rectangle(10, 20, 300.5, 200));
    background->setLogicalName("content_item_9");
    background->setSource("/file/ci/9/img");
    background->setFrameLabel("0");
    background->setContentItemId(9);
    const std::string text = write(s);
    // The hot spot is the background's first child, ahead of the frame rectangle, and its numbers
    // have two decimals, so 300.5 becomes 300.50.
    EXPECT_NE(text.find("tovrand:aspectRatio=\"normal\" tovrand:contentItemId=\"9\">\n    <tovrand:hotSpot "
                        "tovrand:x=\"10.00\" tovrand:y=\"20.00\" tovrand:width=\"300.50\" tovrand:height=\"200.00\"/>\n"
                        "    <rect x=\"0.00\""),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("<image tovrand:logicalName=\"content_item_9\" tovrand:frameLabel=\"\" x=\"0.00\" y=\"0.00\" "
                        "width=\"800.00\" height=\"600.00\" xlink:href=\"/file/ci/9/img\"/>"),
        std::string::npos)
        << "frame label \"0\" is written empty";
    // The source is still set at this point. The missing logical name alone empties the address,
    // while the image element itself stays.
    background->setLogicalName("");
    EXPECT_NE(write(s).find("xlink:href=\"\"/>"), std::string::npos) << "no picture without a logical name";
}

TEST_F(SerializerTest, MarkupIsStoredAsItIsWhileEscapingIsOff)
{
    // A static switch shared by every Serializer, so it is turned back on right after the write
    // and before anything is checked.
    Serializer::ESCAPE_TEXT_CONTENT = false;
    auto s = makeSlide();
    auto text = s.add(named(std::make_shared<ShapeTextBox>(0, 0, 10, 10), "t"));
    text->setHtmlText("<P>a & b</P>");
    const std::string written = write(s);
    Serializer::ESCAPE_TEXT_CONTENT = true;
    // The switch does not affect the XML escaping: the markup is escaped exactly once, and a
    // parser reading the document gets "<P>a & b</P>" back.
    EXPECT_NE(written.find(">&lt;P&gt;a &amp; b&lt;/P&gt;</textArea>"), std::string::npos) << written;
}

TEST_F(SerializerTest, BothGenerationsOfABubbleAndAMoviePictureShareTheirElements)
{
    auto s = makeSlide();
    auto speech = named(std::make_shared<bubbles::tlf::ShapeSpeakBubbleTLF>(0, 0, 10, 10), "speech");
    // The missing point in the middle must be skipped without breaking the path: the line goes
    // from 0,0 straight on to 5,5 and then to 10,0.
    speech->points() = {Point{0, 0}, std::nullopt, Point{5, 5}, Point{10, 0}};
    s.add(speech);
    auto thought = named(std::make_shared<bubbles::tlf::ShapeThoughtBubbleTLF>(0, 0, 10, 10), "thought");
    // After the start point, a thought bubble takes its points in pairs, a control point and an
    // end point. Three points therefore give one curve: M at 0,0, then Q with control 5,5 and end
    // 10,0.
    thought->points() = {Point{0, 0}, Point{5, 5}, Point{10, 0}};
    s.add(thought);
    auto movie = named(std::make_shared<ShapeSWF>(0, 0, 10, 10), "movie");
    s.add(movie);
    const std::string text = write(s);
    EXPECT_NE(text.find("<g tovrand:className=\"SpeakBubble\" tovrand:controlPointX="), std::string::npos);
    EXPECT_NE(text.find("d=\"M0.00,0.00L5.00,5.00L10.00,0.00\""), std::string::npos) << "a point not found is left out";
    EXPECT_NE(text.find("<g tovrand:className=\"ThoughtBubble\""), std::string::npos);
    EXPECT_NE(text.find("d=\"M0.00,0.00Q5.00,5.00,10.00,0.00\""), std::string::npos);
    // A movie is written as an ordinary Image element, and only imageType="swf" tells it from a
    // picture.
    EXPECT_NE(lineWith(text, "id=\"movie\"").find("tovrand:className=\"Image\" tovrand:logicalName=\"\" "
                                                  "tovrand:imageType=\"swf\""),
        std::string::npos);
}

TEST_F(SerializerTest, AShapeNeverDrawnTurnsAboutTheCentreOfItsBox)
{
    auto s = makeSlide();
    auto rect = named(std::make_shared<ShapeRectangle>(10, 20, 100, 50), "fresh");
    rect->setRotation(90);
    s.add(rect);
    // The centre comes from the position and size given to the constructor: 10 + 100 / 2 = 60 and
    // 20 + 50 / 2 = 45.
    EXPECT_NE(lineWith(write(s), "id=\"fresh\"").find("transform=\"rotate(90.00,60.00,45.00)\""), std::string::npos);
}
