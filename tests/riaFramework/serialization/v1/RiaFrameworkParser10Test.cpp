/*
 * Checks what RiaFrameworkParser10 makes of drawing documents, from value rules up to whole files.
 * A test writes SVG markup or loads a golden file, and read() turns the text into entries with a
 * parser of its own, so no numbering or gradient carries over from one read to the next.
 * shapesOf() cuts off the closing properties record, and only<T>() goes the whole way from markup
 * to a single shape of the expected kind. The nesting test keeps one parser over several reads, to
 * see that a failed read leaves nothing behind.
 */
#include "riaFramework/serialization/RiaFrameworkParser10.h"

#include "platform/vector/LinearGradient.h"
#include "platform/vector/SolidFill.h"
#include "platform/vector/SolidStroke.h"
#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/data/ShapeCharacter.h"
#include "riaFramework/data/ShapeEllipse.h"
#include "riaFramework/data/ShapeFreehand.h"
#include "riaFramework/data/ShapeGroup.h"
#include "riaFramework/data/ShapeImage.h"
#include "riaFramework/data/ShapeLine.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/data/ShapeTextBox.h"
#include "riaFramework/data/ShapeVideo.h"
#include "riaFramework/data/bubbles/ShapeScreamBubble.h"
#include "riaFramework/data/bubbles/ShapeSpeakBubble.h"
#include "riaFramework/enums/PlayerMode.h"
#include "riaFramework/interaction/Action.h"
#include "riaFramework/serialization/CanvasProperties.h"
#include "riaFramework/serialization/DocumentReadError.h"
#include "riaFramework/serialization/SVGNamespaces.h"
#include "riaFramework/serialization/front/GoldenFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace riaFramework;
using serialization::DocumentEntries;
using serialization::RiaFrameworkParser10;
using platform::vector::SolidFill;
using platform::vector::SolidStroke;

std::string document(const std::string& body, const std::string& rootAttributes = " width=\"800\" height=\"600\"")
{
    // The root attributes are joined on without a separator, so a caller's value has to begin with
    // a space. No version is written unless the caller passes one, which matters for bubble tails.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:tovrand=\"" + serialization::SVGNamespaces::NS_TOVRAND +
           "\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"" + rootAttributes + ">" + body + "</svg>";
}

DocumentEntries read(const std::string& text)
{
    RiaFrameworkParser10 parser;
    return parser.loadShapes(text);
}

// The shapes of a read, without the closing record.
std::vector<data::IShapePtr> shapesOf(const DocumentEntries& entries)
{
    std::vector<data::IShapePtr> shapes;
    // Drops the last entry by position, without looking at what it holds. The bound is written as
    // i + 1 < size() because size() - 1 would wrap to a huge number for an empty list.
    for (std::size_t i = 0; i + 1 < entries.size(); ++i)
        shapes.push_back(entries[i].shape);
    return shapes;
}

template <class T>
std::shared_ptr<T> only(const std::string& body, const std::string& rootAttributes = " width=\"800\" height=\"600\"")
{
    const auto shapes = shapesOf(read(document(body, rootAttributes)));
    // These checks record a failure but do not stop the test. No shape, or a first shape of
    // another kind, comes back as a null pointer.
    EXPECT_EQ(shapes.size(), 1u);
    auto shape = shapes.empty() ? nullptr : std::dynamic_pointer_cast<T>(shapes.front());
    EXPECT_TRUE(shape);
    return shape;
}

data::IShape::Rectangle box(const data::ShapeBasic& shape)
{
    // Takes the four values as the shape holds them instead of asking bounds(), so a negative
    // width would show up here.
    return {shape.x(), shape.y(), shape.width(), shape.height()};
}

const SolidStroke& solidStroke(const std::shared_ptr<platform::vector::IStroke>& stroke)
{
    // The cast is to a reference, so a stroke of another kind throws std::bad_cast. The result
    // refers into the pointed-to stroke and does not keep it alive; the shape has to outlive its
    // use.
    return dynamic_cast<const SolidStroke&>(*stroke);
}

// Flattens an action into four plain values, so that a whole list can be compared with one
// EXPECT_EQ. The defaulted comparison needs all four to match.
struct ActionSummary {
    int32_t trigger;
    int32_t type;
    std::string property;
    // Holds the target text when the action has one, otherwise the target property's value.
    std::string value;
    bool operator==(const ActionSummary&) const = default;
};

// GoogleTest finds this operator through the namespace of the type and prints readable rows when a
// comparison fails.
std::ostream& operator<<(std::ostream& out, const ActionSummary& a)
{
    return out << "(" << a.trigger << ", " << a.type << ", " << a.property << "=" << a.value << ")";
}

std::vector<ActionSummary> summaries(const data::IShape& shape)
{
    std::vector<ActionSummary> list;
    for (const auto& action : shape.actions()) {
        // Absent optional values become empty strings, so a summary cannot tell a missing property
        // or value from an empty one.
        list.push_back({action->triggerType(), action->actionType(), action->targetProperty().value_or(""),
            action->targetText() ? *action->targetText() : action->targetPropertyValue().value_or("")});
    }
    return list;
}

TEST(RiaFrameworkParser10, TheRootGivesTheCanvasPropertiesRecordLast)
{
    struct Case {
        std::string rootAttributes;
        std::string key;
        std::string value;
        // Separates a key that is missing from one stored with an empty value, since get() gives
        // an empty string for both. A root without a player mode has the key playerMode with
        // nothing in it, while viewBox="5" leaves y out of the record.
        bool present = true;
    };
    // Sizes are kept as the text that was written, so height "abc" stays "abc". An aspect ratio of
    // "square" falls back to "normal", as a missing one does, and the x and y of the canvas come
    // from the first two viewBox numbers.
    const std::vector<Case> cases{
        {" id=\"s1\" width=\"640\"", "id", "s1"},
        {" width=\"640\"", "width", "640"},
        {" height=\"abc\"", "height", "abc"},
        {" tovrand:playerModus=\"none\"", "playerMode", enums::PlayerMode::NORMAL()},
        {" tovrand:playerModus=\"timed\"", "playerMode", "timed"},
        {"", "playerMode", ""},
        {" tovrand:aspectRatio=\"WIDE\"", "aspectRatio", "WIDE"},
        {" tovrand:aspectRatio=\"square\"", "aspectRatio", "normal"},
        {"", "aspectRatio", "normal"},
        {" tovrand:slideUID=\"slide-7\"", "slideUID", "slide-7"},
        {" viewBox=\"0 0 800 600\"", "x", "0"},
        {" viewBox=\"0 0 800 600\"", "y", "0"},
        {" viewBox=\"5\"", "y", "", false},
        {" tovrand:logicalName=\"pic\"", "logicalName", "", false},
    };
    for (const auto& c : cases) {
        const auto entries = read(document("", c.rootAttributes));
        // A logical name on the root adds a background in front of the record, so that case gives
        // two entries where the others give one.
        ASSERT_EQ(entries.size(), c.key == "logicalName" ? 2u : 1u) << c.rootAttributes;
        const auto& properties = entries.back().properties;
        ASSERT_TRUE(properties);
        EXPECT_EQ(properties->has(c.key), c.present) << c.rootAttributes << " " << c.key;
        EXPECT_EQ(properties->get(c.key), c.value) << c.rootAttributes << " " << c.key;
    }
}

TEST(RiaFrameworkParser10, ARootLogicalNameAddsADefaultBackgroundBeforeTheRecord)
{
    const auto entries = read(document("<rect/>", " width=\"640\" height=\"480\" tovrand:logicalName=\"pic\""));
    ASSERT_EQ(entries.size(), 3u);
    // Entry 0 is the rect and entry 2 the record; the added background stands between them, after
    // the shapes of the body.
    auto background = std::dynamic_pointer_cast<data::ShapeBackground>(entries[1].shape);
    ASSERT_TRUE(background);
    EXPECT_EQ(background->logicalName(), "pic");
    EXPECT_EQ(background->source(), "");
    // The background has no element of its own here, so its size is that of the root.
    EXPECT_EQ(background->width(), 640);
    EXPECT_EQ(background->height(), 480);
    const auto& stroke = solidStroke(background->stroke());
    EXPECT_EQ(stroke.color(), 0u);
    EXPECT_EQ(stroke.alpha(), 1);
    EXPECT_EQ(stroke.weight(), 2);
    auto fill = std::dynamic_pointer_cast<SolidFill>(background->fill());
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->color(), 0xFFFFFFu);
    EXPECT_EQ(fill->alpha(), 1);
}

TEST(RiaFrameworkParser10, TopLevelShapesWithoutTabIndexAreNumberedInOrder)
{
    // The counter moves only when it hands out a number. The first rect gets 1, the second keeps
    // its own 5 without disturbing the counter, the background stays at 0 and uses up nothing, the
    // rect with "0" counts as unnumbered and gets 2, and the group gets 3.
    const auto shapes = shapesOf(read(document(
        "<rect/><rect tovrand:tabIndex=\"5\"/><background/><rect tovrand:tabIndex=\"0\"/>"
        "<g><rect/></g>")));
    ASSERT_EQ(shapes.size(), 5u);
    EXPECT_EQ(shapes[0]->tabIndex(), 1);
    EXPECT_EQ(shapes[1]->tabIndex(), 5);
    EXPECT_EQ(shapes[2]->tabIndex(), 0);
    EXPECT_EQ(shapes[3]->tabIndex(), 2);
    EXPECT_EQ(shapes[4]->tabIndex(), 3);
    auto group = std::dynamic_pointer_cast<data::ShapeGroup>(shapes[4]);
    // Members of a group are not top-level shapes, so the inner rect keeps 0 and takes no number
    // from the sequence.
    EXPECT_EQ(group->groupedShapes().front()->tabIndex(), 0);
}

TEST(RiaFrameworkParser10, ValueRules)
{
    // An empty value counts as true, and case does not matter. A word such as "yes" is not
    // recognised and gives false.
    EXPECT_TRUE(RiaFrameworkParser10::strToBoolean(""));
    EXPECT_TRUE(RiaFrameworkParser10::strToBoolean("TRUE"));
    EXPECT_FALSE(RiaFrameworkParser10::strToBoolean("yes"));
    EXPECT_FALSE(RiaFrameworkParser10::strToBoolean("false"));

    // Empty text is 0 while unreadable text is NaN, and callers depend on the difference: a
    // missing value and a garbled one can lead to different opacities. Blanks around the number
    // are skipped and a 0x prefix is read as hexadecimal.
    EXPECT_EQ(RiaFrameworkParser10::number(""), 0);
    EXPECT_EQ(RiaFrameworkParser10::number(" 12.5 "), 12.5);
    EXPECT_EQ(RiaFrameworkParser10::number("0x10"), 16);
    EXPECT_TRUE(std::isnan(RiaFrameworkParser10::number("abc")));
    // An overflow is no number, never an infinity.
    EXPECT_TRUE(std::isnan(RiaFrameworkParser10::number("1e400")));
    EXPECT_TRUE(std::isnan(RiaFrameworkParser10::number("-Infinity")));

    // The fraction is cut off towards zero, so -3.9 gives -3 and not -4. What is no number gives
    // 0, and larger values wrap at 32 bits: 4294967297 is 2^32 + 1 and leaves 1.
    EXPECT_EQ(RiaFrameworkParser10::wholeNumber("-3.9"), -3);
    EXPECT_EQ(RiaFrameworkParser10::wholeNumber("abc"), 0);
    EXPECT_EQ(RiaFrameworkParser10::wholeNumber("1e400"), 0);
    EXPECT_EQ(RiaFrameworkParser10::wholeNumber("4294967297"), 1);

    // The digits after # are read as one hexadecimal number. The short form is not widened, so
    // #F00 is 0xF00 and not 0xFF0000.
    EXPECT_EQ(RiaFrameworkParser10::color("#FF0000"), 0xFF0000u);
    EXPECT_EQ(RiaFrameworkParser10::color("#F00"), 0xF00u);
    EXPECT_EQ(RiaFrameworkParser10::color("none"), 0u);
    EXPECT_EQ(RiaFrameworkParser10::color(""), 0u);
    // The plain form takes a decimal or 0x number and does not know the # notation, which gives 0.
    // Decimal 16711680 is 0xFF0000.
    EXPECT_EQ(RiaFrameworkParser10::plainColor("#FF0000"), 0u);
    EXPECT_EQ(RiaFrameworkParser10::plainColor("16711680"), 0xFF0000u);
    EXPECT_EQ(RiaFrameworkParser10::plainColor("0xFF0000"), 0xFF0000u);
}

TEST(RiaFrameworkParser10, TheThreeActionFamiliesGiveActionsInTheirOrder)
{
    const auto shapes = shapesOf(read(test::front::golden("v1/actions.svg")));
    ASSERT_EQ(shapes.size(), 2u);
    // Vectors compare position by position, so the order is checked along with the content: the
    // actions of trigger 1 come first, then those of trigger 6, then that of trigger 5. The rows
    // for a and b are two separate actions of the same type.
    const std::vector<ActionSummary> expected{
        {1, 3, "", ""},
        {1, 3, "logicalName", "s2"},
        {6, 8, "", "http://example.com/page?a=1&b=2"},
        {6, 9, "logicalName", "click_sound"},
        {6, 12, "", ""},
        {6, 7, "uid", "a"},
        {6, 7, "uid", "b"},
        {6, 6, "uid", "c"},
        {5, 2, "", ""},
    };
    EXPECT_EQ(summaries(*shapes[0]), expected);
    // Without its gate attribute a family is not read at all.
    EXPECT_TRUE(shapes[1]->actions().empty());
}

TEST(RiaFrameworkParser10, ShapeListItemsAreNotTrimmedAndEmptyItemsStay)
{
    // The onclick attribute is the gate that lets the CLICK attributes be read; its value "x"
    // plays no part in the expected actions.
    auto rect = only<data::ShapeRectangle>(
        "<rect tovrand:onclick=\"x\" tovrand:CLICKinvisibleShapeList=\"a,, b,\"/>");
    // Splitting "a,, b," at its three commas gives four items: "a", an empty one, " b" with its
    // blank, and an empty one after the last comma. Each becomes an action.
    const std::vector<ActionSummary> expected{
        {6, 6, "uid", "a"}, {6, 6, "uid", ""}, {6, 6, "uid", " b"}, {6, 6, "uid", ""}};
    EXPECT_EQ(summaries(*rect), expected);
}

TEST(RiaFrameworkParser10, OnlyWebAndRelativeAddressesAreTaken)
{
    struct Case {
        std::string address;
        bool taken;
    };
    // Taken are http and https in either case, and paths without a scheme, with or without a
    // leading slash. Other schemes are refused even behind a leading blank or split by a tab,
    // which is what &#9; becomes once the XML is parsed. Two leading slashes or backslashes would
    // name another host, so they are refused as well.
    const std::vector<Case> cases{
        {"http://example.com/a", true},
        {"HTTPS://example.com/a", true},
        {"pictures/a%20b.png", true},
        {"/content/x", true},
        {"javascript:alert(1)", false},
        {" JavaScript:alert(1)", false},
        {"java&#9;script:alert(1)", false},
        {"file:///etc/passwd", false},
        {"data:text/html,x", false},
        {"//other-host/x", false},
        {"\\\\other-host/x", false},
    };
    for (const auto& c : cases) {
        // A refused address leaves the image in place with an empty source.
        auto image = only<data::ShapeImage>("<image xlink:href=\"" + c.address + "\"/>");
        EXPECT_EQ(!image->source().empty(), c.taken) << c.address;
        auto rect = only<data::ShapeRectangle>(
            "<rect tovrand:onclick=\"x\" tovrand:CLICKaddress=\"" + c.address + "\"/>");
        // For an action the address is the whole content, so a refused one drops the action
        // itself.
        EXPECT_EQ(rect->actions().size(), c.taken ? 1u : 0u) << c.address;
    }
    auto image = only<data::ShapeImage>("<image xlink:href=\"pictures/a%20b%u00e9.png\"/>");
    // Both escape forms are decoded: %20 becomes a blank, and %u00e9 the character U+00E9, which
    // takes the two bytes C3 A9 in UTF-8.
    EXPECT_EQ(image->source(), "pictures/a b\xC3\xA9.png");
}

TEST(RiaFrameworkParser10, StrokeColoursAndOpacities)
{
    auto rect = only<data::ShapeRectangle>("<rect stroke=\"#FF0000\" stroke-width=\"3\" stroke-opacity=\"0.5\"/>");
    EXPECT_EQ(solidStroke(rect->stroke()).color(), 0xFF0000u);
    EXPECT_EQ(solidStroke(rect->stroke()).weight(), 3);
    // Any opacity but 0 leaves the standard stroke opaque; 0 or none makes it invisible.
    EXPECT_EQ(solidStroke(rect->stroke()).alpha(), 1);
    // There is no stroke-opacity here, so the colour is still read but the stroke is invisible.
    rect = only<data::ShapeRectangle>("<rect stroke=\"#F00\"/>");
    EXPECT_EQ(solidStroke(rect->stroke()).color(), 0xF00u);
    EXPECT_EQ(solidStroke(rect->stroke()).alpha(), 0);

    // A path reads its stroke with the plain colour rule, so #FF0000 gives 0 where a rect gives
    // red; the decimal form below works. Without stroke-opacity a path is opaque, unlike the rect
    // above.
    auto freehand = only<data::ShapeFreehand>("<path d=\"M0,0L5,5\" stroke=\"#FF0000\"/>");
    EXPECT_EQ(solidStroke(freehand->stroke()).color(), 0u);
    EXPECT_EQ(freehand->opacity(), 1);
    freehand = only<data::ShapeFreehand>("<path d=\"M0,0L5,5\" stroke=\"16711680\"/>");
    EXPECT_EQ(solidStroke(freehand->stroke()).color(), 0xFF0000u);

    auto image = only<data::ShapeImage>("<image/>");
    EXPECT_EQ(solidStroke(image->stroke()).alpha(), 0);
    // "abc" is NaN, and NaN is not equal to 0, so the stroke counts as opaque.
    image = only<data::ShapeImage>("<image stroke-opacity=\"abc\"/>");
    EXPECT_EQ(solidStroke(image->stroke()).alpha(), 1);
}

TEST(RiaFrameworkParser10, LinesWithoutStrokeOpacityAreInvisible)
{
    const auto shapes = shapesOf(read(test::front::golden("v1/lines_without_stroke_opacity.svg")));
    ASSERT_EQ(shapes.size(), 2u);
    auto plain = std::dynamic_pointer_cast<data::ShapeLine>(shapes[0]);
    auto half = std::dynamic_pointer_cast<data::ShapeLine>(shapes[1]);
    ASSERT_TRUE(plain && half);
    // A line carries its opacity on the shape and leaves the stroke's alpha at 1. To see whether a
    // line shows, look at opacity() and not at the stroke.
    EXPECT_EQ(plain->opacity(), 0);
    EXPECT_EQ(half->opacity(), 0.5);
    EXPECT_EQ(solidStroke(plain->stroke()).alpha(), 1);
    EXPECT_EQ(plain->x(), 10);
    EXPECT_EQ(plain->y(), 20);
    EXPECT_EQ(plain->x1(), 110);
    EXPECT_EQ(plain->y1(), 20);
}

TEST(RiaFrameworkParser10, ShapesWithoutALockFlagAreLocked)
{
    const auto shapes = shapesOf(read(test::front::golden("v1/shapes_without_lock.svg")));
    ASSERT_EQ(shapes.size(), 3u);
    // The defaults differ in direction: without flags a shape is locked, yet visible. The third
    // shape is locked and hidden, so the two states do not follow each other.
    EXPECT_TRUE(shapes[0]->isLocked());
    EXPECT_TRUE(shapes[0]->isVisible());
    EXPECT_FALSE(shapes[1]->isLocked());
    EXPECT_TRUE(shapes[2]->isLocked());
    EXPECT_FALSE(shapes[2]->isVisible());
    EXPECT_EQ(shapes[0]->uid(), "no-flag");
}

TEST(RiaFrameworkParser10, FillsAndGradients)
{
    // A gradient is found only when it stands before the shape, outside defs.
    const std::string gradient =
        "<linearGradient id=\"g1\"><stop stop-color=\"16711680\"/><stop stop-color=\"255\" fill-opacity=\"abc\"/>"
        "</linearGradient>";
    // The same rect stands before and after its gradient to show that the document is read in one
    // pass, in order. The third rect points into defs, which is not searched, although it comes
    // after the definition.
    auto shapes = shapesOf(read(document(
        "<rect fill=\"url(#g1)\" tovrand:fillType=\"5\"/>" + gradient +
        "<rect fill=\"url(#g1)\" tovrand:fillType=\"5\"/>"
        "<defs><linearGradient id=\"g2\"><stop stop-color=\"255\"/></linearGradient></defs>"
        "<rect fill=\"url(#g2)\" tovrand:fillType=\"5\" fill-opacity=\"0.25\"/>")));
    ASSERT_EQ(shapes.size(), 3u);
    auto before = std::dynamic_pointer_cast<platform::vector::LinearGradient>(
        std::dynamic_pointer_cast<data::ShapeRectangle>(shapes[0])->fill());
    auto after = std::dynamic_pointer_cast<platform::vector::LinearGradient>(
        std::dynamic_pointer_cast<data::ShapeRectangle>(shapes[1])->fill());
    ASSERT_TRUE(before && after);
    // A reference that finds nothing still gives a LinearGradient, with colour 0 in its first
    // stop. The cast therefore succeeds in all three cases and only the colours tell them apart.
    EXPECT_EQ(before->stops()[0].color, 0u);
    EXPECT_EQ(after->stops()[0].color, 0xFF0000u);
    EXPECT_EQ(after->stops()[1].color, 0xFFu);
    // The rectangle without fill-opacity takes the first stop's opacity: 0 when the stop has none.
    EXPECT_EQ(shapes[1]->opacity(), 0);
    // With neither a gradient found nor a fill-opacity of its own, this rect ends at 0 too.
    EXPECT_EQ(shapes[0]->opacity(), 0);
    // The rect's own fill-opacity wins over anything a stop could give.
    EXPECT_EQ(shapes[2]->opacity(), 0.25);
    EXPECT_EQ(std::dynamic_pointer_cast<platform::vector::LinearGradient>(
                  std::dynamic_pointer_cast<data::ShapeRectangle>(shapes[2])->fill())->stops()[0].color, 0u);

    // A stop whose fill-opacity is no number counts as opaque.
    auto rect = only<data::ShapeRectangle>(
        "<linearGradient id=\"g\"><stop stop-color=\"1\" fill-opacity=\"abc\"/></linearGradient>"
        "<rect fill=\"url(#g)\" tovrand:fillType=\"1\"/>");
    // Here the garbled opacity is on the first stop, the one that counts. In g1 it was on the
    // second and changed nothing.
    EXPECT_EQ(rect->opacity(), 1);

    // A solid colour keeps its fill type as a plain number; fill type 9 clears the fill's opacity.
    rect = only<data::ShapeRectangle>("<rect fill=\"#00FF00\" tovrand:fillType=\"3\" fill-opacity=\"0.5\"/>");
    auto solid = std::dynamic_pointer_cast<SolidFill>(rect->fill());
    ASSERT_TRUE(solid);
    EXPECT_EQ(solid->color(), 0x00FF00u);
    // The 0.5 goes to the shape and not into the fill. Setting it in both places would apply it
    // twice when drawn.
    EXPECT_EQ(solid->alpha(), 1);
    EXPECT_EQ(rect->fillType(), 3);
    EXPECT_EQ(rect->opacity(), 0.5);
    rect = only<data::ShapeRectangle>("<rect fill=\"#00FF00\" tovrand:fillType=\"9\"/>");
    EXPECT_EQ(std::dynamic_pointer_cast<SolidFill>(rect->fill())->alpha(), 0);
    EXPECT_EQ(rect->opacity(), 1);
    // For a rect "none" still gives a solid fill, of colour 0, so the fill pointer can be
    // followed. A background gives no fill at all for the same value.
    rect = only<data::ShapeRectangle>("<rect fill=\"none\"/>");
    EXPECT_EQ(std::dynamic_pointer_cast<SolidFill>(rect->fill())->color(), 0u);

    // The ellipse's gradient opacity is its own fill-opacity: 0 when absent.
    auto ellipse = only<data::ShapeEllipse>(
        gradient + "<ellipse fill=\"url(#g1)\" tovrand:fillType=\"1\"/>");
    EXPECT_EQ(ellipse->opacity(), 0);
    // The text box gives the gradient its fill-opacity.
    auto text = only<data::ShapeTextBox>(gradient + "<textArea fill=\"url(#g1)\" tovrand:fillType=\"1\" fill-opacity=\"0.5\"/>");
    auto textFill = std::dynamic_pointer_cast<platform::vector::LinearGradient>(text->fill());
    ASSERT_TRUE(textFill);
    EXPECT_EQ(textFill->stops()[0].alpha, 0.5);
    EXPECT_EQ(text->opacity(), 0.5);
}

TEST(RiaFrameworkParser10, TransformsPlaceEachKindItsOwnWay)
{
    // The mirrored box is turned into an upright one: it starts at 300 and runs 100 to the left,
    // so x is 300 - 100 = 200. The matrix replaces the written x and y, since 5 and 6 do not enter
    // the result, and the mirroring is not kept as a flip.
    auto image = only<data::ShapeImage>(
        "<image x=\"5\" y=\"6\" width=\"100\" height=\"50\" transform=\"matrix(-1 0 0 1 300 40)\"/>");
    EXPECT_EQ(image->bounds(), data::IShape::Rectangle(200, 40, 100, 50));
    EXPECT_FALSE(image->isHorizontalFlip());
    // A rect under the same matrix is not turned upright: it keeps 300 as its x and carries the
    // mirroring as a negative width.
    auto rect = only<data::ShapeRectangle>("<rect width=\"100\" height=\"50\" transform=\"matrix(-1 0 0 1 300 40)\"/>");
    EXPECT_EQ(rect->x(), 300);
    EXPECT_EQ(rect->width(), -100);
    // A text box is turned upright like the image, and the vertical scale makes its height 50 * 2
    // = 100.
    auto text = only<data::ShapeTextBox>("<textArea width=\"100\" height=\"50\" transform=\"matrix(-1 0 0 2 300 40)\"/>");
    EXPECT_EQ(text->bounds(), data::IShape::Rectangle(200, 40, 100, 100));
    // The centre is stored as x and y without subtracting the radii, so 50 stays 50 and not 40.
    // The width and height are twice the radii.
    auto ellipse = only<data::ShapeEllipse>("<ellipse cx=\"50\" cy=\"60\" rx=\"10\" ry=\"20\"/>");
    EXPECT_EQ(ellipse->x(), 50);
    EXPECT_EQ(ellipse->y(), 60);
    EXPECT_EQ(ellipse->width(), 20);
    EXPECT_EQ(ellipse->height(), 40);
    // The height is read from the attribute spelled heigth, so the markup has to keep that
    // spelling. Mirrored upwards, the box starts at 200 - 80 = 120.
    auto character = only<data::ShapeCharacter>(
        "<character width=\"40\" heigth=\"80\" transform=\"matrix(1 0 0 -1 10 200)\"/>");
    EXPECT_EQ(character->bounds(), data::IShape::Rectangle(10, 120, 40, 80));
    // Comma-separated matrices are no numbers: the box reads 0.
    rect = only<data::ShapeRectangle>("<rect x=\"7\" width=\"100\" transform=\"matrix(2,0,0,3,10,20)\"/>");
    EXPECT_EQ(rect->x(), 0);
    EXPECT_EQ(rect->width(), 0);
    // Products that overflow are no numbers either: no infinity reaches a shape.
    auto huge = only<data::ShapeEllipse>("<ellipse rx=\"1e308\" ry=\"1\" transform=\"matrix(1 0 0 1e308 0 0)\"/>");
    EXPECT_EQ(huge->width(), 0);
    EXPECT_EQ(huge->height(), 0);
    auto far = only<data::ShapeFreehand>(
        "<path d=\"M1,1L2,2\" tovrand:x=\"1e308\" transform=\"matrix(1e308 0 0 1 0 0)\"/>");
    // Looks for infinities only and does not fix which value takes their place.
    for (const auto& point : far->points())
        EXPECT_FALSE(std::isinf(point.x) || std::isinf(point.y));
    // The plain case for comparison: 10 * 2 = 20 wide, 10 * 3 = 30 high, placed at the matrix
    // offset 10, 20.
    rect = only<data::ShapeRectangle>("<rect width=\"10\" height=\"10\" transform=\"matrix(2 0 0 3 10 20)\"/>");
    EXPECT_EQ(box(*rect), data::IShape::Rectangle(10, 20, 20, 30));
}

TEST(RiaFrameworkParser10, PathsTakeTheirOffsetAndScale)
{
    const auto shapes = shapesOf(read(test::front::golden("v1/path_offset.svg")));
    ASSERT_EQ(shapes.size(), 2u);
    auto offset = std::dynamic_pointer_cast<data::ShapeFreehand>(shapes[0]);
    auto scaled = std::dynamic_pointer_cast<data::ShapeFreehand>(shapes[1]);
    ASSERT_TRUE(offset && scaled);
    using P = data::IShape::Point;
    EXPECT_EQ(offset->points(), (data::ShapeFreehand::Points{P{110, 220}, P{130, 240}, P{150, 260}}));
    // The steps between these points are 40, twice the 20 of the first path, so the scale acts on
    // the coordinates themselves and not only on the box.
    EXPECT_EQ(scaled->points(), (data::ShapeFreehand::Points{P{120, 240}, P{160, 280}, P{200, 320}}));
    // The box spans the points after the offset: 150 - 110 = 40 wide and 260 - 220 = 40 high.
    EXPECT_EQ(offset->bounds(), data::IShape::Rectangle(110, 220, 40, 40));
    EXPECT_EQ(offset->opacity(), 1);
    EXPECT_EQ(scaled->opacity(), 0.5);
    EXPECT_EQ(solidStroke(offset->stroke()).color(), 0xFF0000u);
    EXPECT_EQ(solidStroke(scaled->stroke()).color(), 0u);

    // A path of a single point does not keep its coordinates: the point is 0, 0 and not 10, 20.
    auto single = only<data::ShapeFreehand>("<path d=\"M10,20\"/>");
    EXPECT_EQ(single->points(), (data::ShapeFreehand::Points{P{0, 0}}));
}

TEST(RiaFrameworkParser10, BubbleTailsFollowTheVersion)
{
    // %T marks the place of an optional transform attribute; with() has to replace it before the
    // text is valid markup.
    const std::string bubble =
        "<g tovrand:className=\"SpeakBubble\" x=\"100\" y=\"50\" width=\"120\" height=\"60\" "
        "tovrand:controlPointX=\"20\" tovrand:controlPointY=\"30\"%T><path fill=\"#FFFFFF\" stroke=\"#000000\"/>"
        "<text font-family=\"Verdana\" font-weight=\"bold\"> Hi </text></g>";
    auto with = [&](const std::string& transform) {
        std::string text = bubble;
        text.replace(text.find("%T"), 2, transform);
        return text;
    };
    using P = data::IShape::Point;
    auto unversioned = only<data::bubbles::ShapeSpeakBubble>(with(""));
    // Without a version the control point is taken as relative to the bubble's corner: 100 + 20
    // and 50 + 30.
    EXPECT_EQ(unversioned->controlPoint(), (P{120, 80}));
    // The blanks around the text are trimmed, unlike the items of a shape list.
    EXPECT_EQ(unversioned->htmlText(), "Hi");
    EXPECT_EQ(unversioned->fontFamily, "Verdana");
    EXPECT_EQ(unversioned->fontWeight, "bold");
    EXPECT_EQ(unversioned->fontSize, 0);
    EXPECT_FALSE(unversioned->isCreating());
    auto versioned = only<data::bubbles::ShapeSpeakBubble>(with(""), " tovrand:version=\"1.0\"");
    // With a version the same numbers are already absolute and are kept as written.
    EXPECT_EQ(versioned->controlPoint(), (P{20, 30}));
    for (const std::string root : {"", " tovrand:version=\"1.0\""}) {
        auto moved = only<data::bubbles::ShapeSpeakBubble>(with(" transform=\"matrix(1 0 0 1 5 5)\""), root);
        // A transform overrides the version rule: both roots give 20 + 5 and 30 + 5, and the
        // corner at 100, 50 is not added.
        EXPECT_EQ(moved->controlPoint(), (P{25, 35})) << root;
    }
    std::string scream = with("");
    // 11 is the length of "SpeakBubble", the text being replaced; the new name is one character
    // longer.
    scream.replace(scream.find("SpeakBubble"), 11, "ScreamBubble");
    auto screamBubble = only<data::bubbles::ShapeScreamBubble>(scream);
    EXPECT_EQ(screamBubble->htmlText(), "Hi");
    // The text element still names Verdana, but for this kind the font is left unset, not empty.
    EXPECT_FALSE(screamBubble->fontFamily);
}

TEST(RiaFrameworkParser10, BackgroundsTakeTheDocumentSizeHotSpotAndFill)
{
    auto background = only<data::ShapeBackground>(
        "<background x=\"50\" width=\"10\" tovrand:logicalName=\"bg\"><tovrand:hotSpot x=\"1\" y=\"2\" width=\"3\" "
        "height=\"4\"/><tovrand:hotSpot x=\"5\" y=\"6\" width=\"7\" height=\"8\"/></background>",
        " width=\"640\" height=\"480\"");
    // The element's own x of 50 and width of 10 are ignored, and the box is always that of the
    // root.
    EXPECT_EQ(box(*background), data::IShape::Rectangle(0, 0, 640, 480));
    // Of several hot spots the last one wins.
    EXPECT_EQ(background->hotSpot(), data::IShape::Rectangle(5, 6, 7, 8));
    EXPECT_EQ(background->logicalName(), "bg");
    EXPECT_TRUE(background->isLocked());
    auto fill = std::dynamic_pointer_cast<SolidFill>(background->fill());
    ASSERT_TRUE(fill);
    // No fill attribute means opaque white, which differs from the explicit "none" checked next.
    EXPECT_EQ(fill->color(), 0xFFFFFFu);
    EXPECT_EQ(fill->alpha(), 1);

    background = only<data::ShapeBackground>(
        "<background fill=\"none\"><tovrand:hotSpot x=\"1\"/><tovrand:hotSpots><tovrand:hotSpot x=\"9\"/>"
        "</tovrand:hotSpots></background>");
    // "none" leaves the pointer null, so code that uses a background's fill has to allow for that.
    EXPECT_FALSE(background->fill());
    // The hot spot inside the hotSpots element is the one kept, not the direct child with x="1".
    EXPECT_EQ(background->hotSpot()->x, 9);

    // This fill type makes a gradient even from a single colour: the colour goes into the first
    // stop and 0 into the second. The opacity lands on the shape.
    background = only<data::ShapeBackground>("<background fill=\"#FF0000\" tovrand:fillType=\"5\" fill-opacity=\"0.5\"/>");
    auto gradient = std::dynamic_pointer_cast<platform::vector::LinearGradient>(background->fill());
    ASSERT_TRUE(gradient);
    EXPECT_EQ(gradient->stops()[0].color, 0xFF0000u);
    EXPECT_EQ(gradient->stops()[1].color, 0u);
    EXPECT_EQ(background->opacity(), 0.5);
}

TEST(RiaFrameworkParser10, GroupsCollectTheirChildrenButNotBoxesOfText)
{
    const auto shapes = shapesOf(read(test::front::golden("v1/nested_groups.svg")));
    ASSERT_EQ(shapes.size(), 2u);
    auto text = std::dynamic_pointer_cast<data::ShapeTextBox>(shapes[0]);
    auto outer = std::dynamic_pointer_cast<data::ShapeGroup>(shapes[1]);
    ASSERT_TRUE(text && outer);
    EXPECT_EQ(text->htmlText(), "Hello");
    // Members keep document order, and an inner group stays a member of its own instead of being
    // merged into the outer one.
    const auto& members = outer->groupedShapes();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0]->uid(), "outer-rect");
    auto inner = std::dynamic_pointer_cast<data::ShapeGroup>(members[1]);
    ASSERT_TRUE(inner);
    ASSERT_EQ(inner->groupedShapes().size(), 2u);
    EXPECT_EQ(inner->groupedShapes()[0]->uid(), "inner-ellipse");
    EXPECT_EQ(inner->groupedShapes()[1]->uid(), "inner-line");
    // The boxes are computed from the members: the ellipse's box starts at its centre as written.
    EXPECT_EQ(inner->bounds(), data::IShape::Rectangle(300, 200, 100, 100));
    // The outer box runs from 100, 100 to 400, 300, the corner where the inner box ends too: 300 +
    // 100 and 200 + 100.
    EXPECT_EQ(outer->bounds(), data::IShape::Rectangle(100, 100, 300, 200));

    // The class name alone marks this group as a box of text. Its rect is neither collected as a
    // member nor given out as a top-level shape, or only() would count two.
    auto named = only<data::ShapeGroup>("<g tovrand:className=\"TextBox\"><rect/></g>");
    EXPECT_EQ(named->id(), "TextBox");
    EXPECT_TRUE(named->groupedShapes().empty());
}

TEST(RiaFrameworkParser10, GroupsDeeperThanTheLimitRaiseTheReaderError)
{
    // Wraps one rect in the given number of groups, so the depth of nesting is exactly the
    // argument.
    auto nested = [](int depth) {
        std::string body;
        for (int i = 0; i < depth; ++i)
            body += "<g>";
        body += "<rect tovrand:uid=\"deepest\" width=\"1\" height=\"1\"/>";
        for (int i = 0; i < depth; ++i)
            body += "</g>";
        return document(body);
    };
    RiaFrameworkParser10 parser;
    const auto entries = parser.loadShapes(nested(64));
    // The 64 groups count as one top-level shape, and the record makes two.
    ASSERT_EQ(entries.size(), 2u);
    // One level more than the depth just accepted, so the pair fixes the limit at exactly 64.
    EXPECT_THROW(parser.loadShapes(nested(65)), serialization::DocumentReadError);
    EXPECT_THROW(parser.loadShapes(test::front::golden("bad/v1_nested_200.svg")), serialization::DocumentReadError);
    // The reader reads the next document as if nothing had happened.
    EXPECT_EQ(parser.loadShapes(nested(3)).size(), 2u);
}

}  // namespace

namespace {

TEST(RiaFrameworkParser10, AHundredThousandShapesAreReadWhole)
{
    std::string shapes;
    // Only a starting capacity, to save repeated copying while the text grows; the string may
    // become longer.
    shapes.reserve(100000 * 40);
    for (int i = 0; i < 100000; ++i)
        shapes += "<rect x=\"" + std::to_string(i % 800) + "\" width=\"5\" height=\"5\" fill=\"url(#g)\"/>";
    // The gradient goes in front of the shapes, because a reference finds only what was read
    // before it.
    const std::string gradient = "<linearGradient id=\"g\"><stop stop-color=\"255\"/></linearGradient>";
    const auto many = shapesOf(read(document(gradient + shapes)));
    ASSERT_EQ(many.size(), 100000u);
    // None of the rects has a tab index, so the last one gets the number of shapes. A skipped or
    // repeated number would change it.
    EXPECT_EQ(many.back()->tabIndex(), 100000);
}

TEST(RiaFrameworkParser10, APathOfAMillionPointsIsReadWhole)
{
    // The M gives the first point and the loop starts at 1, which makes a million points in all.
    std::string d = "M0,0";
    // A point takes at most 8 characters, as in L999,999, so 12 for each leaves room and the text
    // is not moved while it grows.
    d.reserve(1000000 * 12);
    for (int i = 1; i < 1000000; ++i)
        d += "L" + std::to_string(i % 1000) + "," + std::to_string(i / 1000);
    auto path = only<data::ShapeFreehand>("<path d=\"" + d + "\"/>");
    ASSERT_EQ(path->points().size(), 1000000u);
    // The last i is 999999: the remainder by 1000 is 999 and the quotient is 999. A path cut short
    // would end on another point.
    EXPECT_EQ(path->points().back(), (data::IShape::Point{999, 999}));
}

}  // namespace
