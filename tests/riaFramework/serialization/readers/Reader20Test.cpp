/*
 * Feeds small hand-written documents to RiaFrameworkParser20 and checks the shapes, actions and
 * properties record that come out. Most tests build the elements as strings and pass them to
 * read(), which wraps them in a document, parses it with a new reader and returns the shapes
 * without the record. They then cast each shape with as() and compare its values. Tests that need
 * the record or the log call the reader directly. The last test goes through documents that must
 * be refused. Attribute values are often odd on purpose, such as "TRUE", "5.9" or an empty text,
 * because the exact reading of such values is what is being fixed here.
 */
#include "ReaderTestSupport.h"

#include "platform/vector/DashDecorator.h"
#include "platform/vector/LinearGradient.h"
#include "platform/vector/SolidFill.h"
#include "platform/vector/SolidStroke.h"
#include "riaFramework/Branchet/ShapeBranchet.h"
#include "riaFramework/data/ShapeAudio.h"
#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/data/ShapeButton.h"
#include "riaFramework/data/ShapeCanvas.h"
#include "riaFramework/data/ShapeCharacter.h"
#include "riaFramework/data/ShapeCurve.h"
#include "riaFramework/data/ShapeEllipse.h"
#include "riaFramework/data/ShapeFeedbackResults.h"
#include "riaFramework/data/ShapeGroup.h"
#include "riaFramework/data/ShapeImage.h"
#include "riaFramework/data/ShapeLine.h"
#include "riaFramework/data/ShapeMpcInline.h"
#include "riaFramework/data/ShapeMultiLineText.h"
#include "riaFramework/data/ShapePolyLine.h"
#include "riaFramework/data/ShapeRTEBox.h"
#include "riaFramework/data/ShapeRandomizing.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/data/ShapeSWF.h"
#include "riaFramework/data/ShapeTLFBox.h"
#include "riaFramework/data/ShapeVideo.h"
#include "riaFramework/data/bubbles/tlf/ShapeSpeakBubbleTLF.h"
#include "riaFramework/data/bubbles/tlf/ShapeThoughtBubbleTLF.h"
#include "riaFramework/enums/PlayerMode.h"
#include "riaFramework/interaction/Action.h"
#include "riaFramework/serialization/DocumentReadError.h"
#include "riaFramework/serialization/RiaFrameworkParser20.h"

#include <cmath>

namespace {

using namespace riaFramework;
using riaFramework::serialization::DocumentReadError;
using riaFramework::serialization::RiaFrameworkParser20;
using test::readers::common;
using test::readers::document;
using test::readers::rect;
using test::readers::shapesOf;

// Reports a wrong kind without stopping the test, since a fatal assertion cannot be used in a
// function that returns a value. The result is then null.
template <class T>
std::shared_ptr<T> as(const data::IShapePtr& shape)
{
    auto typed = std::dynamic_pointer_cast<T>(shape);
    EXPECT_TRUE(typed) << "not of the expected kind";
    return typed;
}

// Each call has its own reader, so nothing carries over from one document to the next. An error
// thrown while reading passes through to the test.
std::vector<data::IShapePtr> read(const std::string& children, const std::string& version = "2.0")
{
    RiaFrameworkParser20 reader;
    return shapesOf(reader.loadShapes(document(children, version)));
}

// A wrong number of shapes is reported but not fatal. With none at all the result is null.
data::IShapePtr readOne(const std::string& children)
{
    auto shapes = read(children);
    EXPECT_EQ(shapes.size(), 1u);
    return shapes.empty() ? nullptr : shapes[0];
}

// The text goes in as it stands, so the caller has to encode or escape it. The box starts at 1,2
// while the one of PLAIN_RECT starts at 0,0, which lets a test tell which of the two a shape took
// its bounds from.
std::string textArea(const std::string& text, const std::string& extra = "")
{
    return "<textArea x=\"1\" y=\"2\" width=\"30\" height=\"40\" " + extra + ">" + text + "</textArea>";
}

// The box element that the text kinds and nested canvases need beside their content.
const std::string PLAIN_RECT = "<rect x=\"0\" y=\"0\" width=\"30\" height=\"40\" fill=\"none\" stroke=\"none\"/>";

TEST(Reader20Elements, GeometryOfTheBoxAndPointKinds)
{
    auto shapes = read(rect("r")
        + "<ellipse cx=\"60\" cy=\"45\" rx=\"50\" ry=\"25\" " + common("e") + " fill=\"none\" stroke=\"none\"/>"
        + "<line id=\"line7\" x1=\"1\" y1=\"2\" x2=\"30\" y2=\"40\" tovrand:percentX1=\"0.5\" " + common("l")
        + " fill=\"none\" stroke=\"#0000ff\" stroke-width=\"2.00\" stroke-opacity=\"1.00\"/>"
        + "<path tovrand:className=\"Curve\" id=\"curve3\" d=\"M0.00,0.00Q5.00,5.00,10.00,0.00\" tovrand:percentCPX=\"0.25\" "
        + common("c") + " fill=\"none\" stroke=\"none\"/>"
        + "<path tovrand:className=\"PolyLine\" id=\"p\" d=\"M10.00,20.00L30.00, 40.00 L 50,60\" " + common("p")
        + " fill=\"none\" stroke=\"none\"/>");
    // Fatal, because the lines below index into the list.
    ASSERT_EQ(shapes.size(), 5u);

    auto rectangle = as<data::ShapeRectangle>(shapes[0]);
    EXPECT_DOUBLE_EQ(rectangle->x(), 10);
    EXPECT_DOUBLE_EQ(rectangle->y(), 20);
    EXPECT_DOUBLE_EQ(rectangle->width(), 100);
    EXPECT_DOUBLE_EQ(rectangle->height(), 50);
    auto fill = std::dynamic_pointer_cast<platform::vector::SolidFill>(rectangle->fill());
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->color(), 0xff8000u);
    EXPECT_DOUBLE_EQ(fill->alpha(), 0.5);

    // The element gives a centre and radii, the shape a box: 60 - 50 = 10 and 45 - 25 = 20 for the
    // corner, twice the radii for the size, 100 by 50.
    auto ellipse = as<data::ShapeEllipse>(shapes[1]);
    EXPECT_DOUBLE_EQ(ellipse->x(), 10);
    EXPECT_DOUBLE_EQ(ellipse->y(), 20);
    EXPECT_DOUBLE_EQ(ellipse->width(), 100);
    EXPECT_DOUBLE_EQ(ellipse->height(), 50);

    auto line = as<data::ShapeLine>(shapes[2]);
    EXPECT_EQ(line->id(), "line7");
    // The start point x1,y1 of the element becomes x and y of the shape, and its end point x2,y2
    // becomes x1 and y1, so y1() is 40.
    EXPECT_DOUBLE_EQ(line->x(), 1);
    EXPECT_DOUBLE_EQ(line->y1(), 40);
    EXPECT_DOUBLE_EQ(line->percentX1(), 0.5);
    // A percentage that the element does not give is NaN, which keeps it apart from a stored 0.
    EXPECT_TRUE(std::isnan(line->percentY1()));
    auto stroke = std::dynamic_pointer_cast<platform::vector::SolidStroke>(line->stroke());
    ASSERT_TRUE(stroke);
    EXPECT_EQ(stroke->color(), 0x0000ffu);
    EXPECT_DOUBLE_EQ(stroke->weight(), 2);

    auto curve = as<data::ShapeCurve>(shapes[3]);
    EXPECT_EQ(curve->id(), "curve3");
    // The path's Q command lists the control point 5,5 first and the end point 10,0 second.
    EXPECT_DOUBLE_EQ(curve->cx(), 5);
    EXPECT_DOUBLE_EQ(curve->cy(), 5);
    EXPECT_DOUBLE_EQ(curve->x1(), 10);
    EXPECT_DOUBLE_EQ(curve->percentControlPointX(), 0.25);

    auto polyLine = as<data::ShapePolyLine>(shapes[4]);
    // The path mixes "L30.00, 40.00" with " L 50,60", so the spaces around commands and commas
    // must not matter.
    ASSERT_EQ(polyLine->points().size(), 3u);
    EXPECT_DOUBLE_EQ(polyLine->points()[1].y, 40);
    EXPECT_DOUBLE_EQ(polyLine->points()[2].x, 50);
    // Every kind takes the name its element gives it.
    EXPECT_EQ(polyLine->id(), "p");
}

TEST(Reader20Elements, AssetKindsTakeTheirIdentity)
{
    auto shapes = read(
        "<image tovrand:className=\"Image\" tovrand:logicalName=\"content_item_4711\" tovrand:imageType=\"swf\" x=\"1\" "
        "y=\"2\" width=\"3\" height=\"4\" xlink:href=\"pictures/a.swf\" tovrand:isHorizontalFlip=\"TRUE\" "
        + common("i") + " fill=\"none\" stroke=\"none\"/>"
        + "<image tovrand:className=\"Character\" tovrand:logicalName=\"hero\" tovrand:frameLabel=\"happy\" "
          "xlink:href=\"https://cdn.example/hero\" tovrand:contentItemId=\"12\" "
        + common("ch") + " fill=\"none\" stroke=\"none\"/>"
        + "<tovrand:video tovrand:logicalName=\"clip\" tovrand:inPoint=\"1500.7\" tovrand:outPoint=\"-3\" "
          "tovrand:volume=\"0.25\" tovrand:mute=\"TRUE\" xlink:href=\"v.mp4\" "
        + common("v") + " fill=\"none\" stroke=\"none\"/>"
        + "<tovrand:audio tovrand:logicalName=\"content_item_9\" tovrand:contentItemId=\"0\" "
        + common("a") + " fill=\"none\" stroke=\"none\"/>"
        + "<tovrand:mpcInline x=\"5\" y=\"6\" width=\"7\" height=\"8\" " + common("m") + " fill=\"none\" stroke=\"none\"/>"
        + "<tovrand:feedbackResults " + common("f") + " fill=\"none\" stroke=\"none\"><tovrand:feedbackResultItems>"
          "<tovrand:feedbackResultItem>s1</tovrand:feedbackResultItem><tovrand:feedbackResultItem/>"
          "</tovrand:feedbackResultItems></tovrand:feedbackResults>");
    ASSERT_EQ(shapes.size(), 6u);

    // The class name says Image, but the image type "swf" makes it a ShapeSWF.
    auto swf = as<data::ShapeSWF>(shapes[0]);
    EXPECT_EQ(swf->logicalName(), "content_item_4711");
    EXPECT_EQ(swf->source(), "pictures/a.swf");
    EXPECT_DOUBLE_EQ(swf->contentItemId(), 4711);  // from the logical name
    // This flag ignores case, unlike the mute flag of the video below.
    EXPECT_TRUE(swf->isHorizontalFlip());

    auto character = as<data::ShapeCharacter>(shapes[1]);
    EXPECT_EQ(character->frameLabel(), "happy");
    EXPECT_EQ(character->source(), "https://cdn.example/hero");
    EXPECT_DOUBLE_EQ(character->contentItemId(), 12);

    auto video = as<data::ShapeVideo>(shapes[2]);
    EXPECT_EQ(video->logicalName(), "clip");
    // Times are whole and unsigned: 1500.7 loses its fraction and -3 becomes 0.
    EXPECT_EQ(video->inPoint(), 1500u);
    EXPECT_EQ(video->outPoint(), 0u);
    EXPECT_DOUBLE_EQ(video->volume(), 0.25);
    EXPECT_FALSE(video->mute());  // only exactly "true"
    EXPECT_EQ(video->source(), "v.mp4");

    // An id below 1 gives way to the one of the logical name.
    EXPECT_DOUBLE_EQ(as<data::ShapeAudio>(shapes[3])->contentItemId(), 9);
    EXPECT_TRUE(as<data::ShapeMpcInline>(shapes[4]));
    // An empty item element still counts and gives an empty uid, so the positions in the list are
    // kept.
    EXPECT_EQ(as<data::ShapeFeedbackResults>(shapes[5])->uidDataProvider(), (std::vector<std::string>{"s1", ""}));
}

TEST(Reader20Elements, TextKindsDecodeTheirMarkup)
{
    // Percent-encoded markup with spaces in the font name, and an encoded space and newline after
    // the closing tag.
    const std::string times = "%3CFONT%20FACE%3D%22Times%20New%20Roman%22%3Ea%3C/FONT%3E%20%0A";
    auto shapes = read("<g tovrand:className=\"TextBox\" " + common("t") + ">" + PLAIN_RECT + textArea(times) + "</g>"
        + "<g tovrand:className=\"TLFBox\" tovrand:textWrap=\"TRUE\" tovrand:useOverflow=\"\" tovrand:isOneLineShape=\"true\" "
        + common("tlf") + ">" + PLAIN_RECT + textArea(times) + "</g>"
        + "<g tovrand:className=\"MultiLineBox\" " + common("ml") + ">" + PLAIN_RECT + textArea("") + "</g>"
        + "<g tovrand:className=\"RTEBox\" " + common("rte") + ">" + PLAIN_RECT + textArea("x") + "</g>"
        + "<g tovrand:className=\"ShapeButton\" " + common("b") + ">" + PLAIN_RECT + textArea("Go") + "</g>"
        + "<g tovrand:className=\"Branchet\" tovrand:guid=\"G1\" " + common("br") + ">" + PLAIN_RECT
        + textArea("One", "tovrand:guid=\"o1\"") + textArea("Two") + "</g>");
    ASSERT_EQ(shapes.size(), 6u);

    auto text = as<data::ShapeTextBox>(shapes[0]);
    // Decoding also takes the spaces out of the font name and trims the white space at the end.
    EXPECT_EQ(text->htmlText(), "<FONT FACE=\"TimesNewRoman\">a</FONT>");
    // The box comes from the text area.
    EXPECT_EQ(text->bounds(), platform::display::geom::Rectangle(1, 2, 30, 40));

    auto flow = as<data::ShapeTLFBox>(shapes[1]);
    // "TRUE" and "true" both switch these flags on, while the empty useOverflow attribute reads as
    // false.
    EXPECT_TRUE(flow->textWrapsAroundShapes());
    EXPECT_TRUE(flow->isOneLineShape);
    EXPECT_FALSE(flow->useOverflow());
    EXPECT_TRUE(as<data::ShapeMultiLineText>(shapes[2]));

    auto rte = as<data::ShapeRTEBox>(shapes[3]);
    EXPECT_EQ(rte->bounds(), platform::display::geom::Rectangle(0, 0, 30, 40));  // from the rect

    auto branchet = as<Branchet::ShapeBranchet>(shapes[5]);
    EXPECT_EQ(branchet->GUID(), "G1");
    ASSERT_EQ(branchet->branchetOptions().size(), 2u);
    // The guid of a text area becomes the uid of its option. The second text area has none and is
    // still read as an option.
    EXPECT_EQ(branchet->branchetOptions()[0]->uid(), "o1");
    EXPECT_EQ(branchet->branchetOptions()[1]->htmlText(), "Two");
}

TEST(Reader20Elements, BubblesAndBackground)
{
    // The background's children have fixed roles: a hot spot, a rect for the fill, an image and a
    // second rect for the stroke.
    auto shapes = read("<g tovrand:className=\"ThoughtBubble\" id=\"bubble2\" tovrand:controlPointX=\"50.00\" "
                       "tovrand:controlPointY=\"90.00\" "
        + common("tb") + "><path fill=\"#ffffff\" fill-opacity=\"1.00\" stroke=\"#000000\" stroke-width=\"1.00\" "
                         "stroke-opacity=\"1.00\" d=\"M0,0Q5,5,10,0\"/>"
        + textArea("%20hi%20") + "</g>"
        + "<g tovrand:className=\"Background\" x=\"0\" y=\"0\" width=\"800\" height=\"600\" tovrand:aspectRatio=\"\" "
          "tovrand:contentItemId=\"77\"><tovrand:hotSpot tovrand:x=\"1\" tovrand:y=\"2\" tovrand:width=\"3\" "
          "tovrand:height=\"4\"/><rect fill=\"#00ff00\" fill-opacity=\"1.00\"/><image tovrand:logicalName=\"bg\" "
          "tovrand:frameLabel=\"\" xlink:href=\"bg.png\"/><rect fill=\"none\" stroke=\"#000000\" stroke-width=\"2.00\" "
          "stroke-opacity=\"1.00\"/></g>");
    ASSERT_EQ(shapes.size(), 2u);
    // This is the kind for a reader whose USE_TLF_BUBBLE is true; GeneratedSlidesTest switches it
    // off and has to restore it.
    auto bubble = as<data::bubbles::tlf::ShapeThoughtBubbleTLF>(shapes[0]);
    EXPECT_EQ(bubble->id(), "bubble2");
    EXPECT_DOUBLE_EQ(bubble->controlPoint().x, 50);
    // The encoded spaces on both sides survive, where the text box in the test above loses its
    // trailing ones.
    EXPECT_EQ(bubble->htmlText().find(" hi "), 0u) << "bubble texts are not trimmed";

    auto background = as<data::ShapeBackground>(shapes[1]);
    EXPECT_EQ(background->logicalName(), "bg");
    EXPECT_EQ(background->source(), "bg.png");
    // The empty attribute counts as the normal ratio.
    EXPECT_EQ(background->aspectRatio(), "normal");
    EXPECT_DOUBLE_EQ(background->contentItemId(), 77);
    ASSERT_TRUE(background->hotSpot());
    EXPECT_DOUBLE_EQ(background->hotSpot()->height, 4);
    EXPECT_DOUBLE_EQ(background->originalWidth(), 800);
    // The background takes no number, so the shapes after it start at 1.
    EXPECT_EQ(background->tabIndex(), 0);
    EXPECT_TRUE(background->stroke());
    EXPECT_EQ(background->uid().size(), 36u) << "given none by the document, the background makes its uid when asked";
    // A second call gives the same text, so the uid is made once and then kept.
    EXPECT_EQ(background->uid(), background->uid());
}

TEST(Reader20Elements, GroupsKeepTheirMembersAndNesting)
{
    auto shapes = read("<g x=\"0\" y=\"0\" width=\"200\" height=\"100\" " + common("outer") + " fill=\"none\" stroke=\"none\">"
        + rect("a", "tovrand:percentX=\"0.1\" tovrand:percentY=\"0.2\" tovrand:percentWidthShape=\"0.5\" "
                    "tovrand:percentHeightShape=\"0.5\"")
        + "<g x=\"0\" y=\"0\" width=\"10\" height=\"10\" " + common("inner") + " fill=\"none\" stroke=\"none\">" + rect("b")
        + "</g>" + rect("c") + "</g>" + rect("d") + "<g tovrand:className=\"Unknown\"/>"
        + "<image tovrand:className=\"Unknown\"/>");
    // The three are the outer group, "d" and the empty entry of the unknown g. The inner group and
    // the other rects are found only through the groups that hold them.
    ASSERT_EQ(shapes.size(), 3u);
    auto outer = as<data::ShapeGroup>(shapes[0]);
    const auto& members = outer->groupedShapes();
    // Members keep the order of the document, with the inner group between "a" and "c".
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0]->uid(), "a");
    // The stored layout is kept, not worked out again from the members.
    EXPECT_DOUBLE_EQ(std::dynamic_pointer_cast<data::ShapeBasic>(members[0])->percentX, 0.1);
    auto inner = as<data::ShapeGroup>(members[1]);
    ASSERT_EQ(inner->groupedShapes().size(), 1u);
    EXPECT_EQ(inner->groupedShapes()[0]->uid(), "b");
    EXPECT_EQ(members[2]->uid(), "c");
    EXPECT_EQ(shapes[1]->uid(), "d");
    EXPECT_FALSE(shapes[2]) << "an unknown g class adds an empty entry, an unknown image nothing";
    // Top-level entries are numbered; members are not.
    EXPECT_EQ(outer->tabIndex(), 1);
    EXPECT_EQ(members[0]->tabIndex(), 0);
}

TEST(Reader20CommonAttributes, EachAttributeAndItsAbsence)
{
    // "full" gives each attribute a value other than its default; "bare" omits most of them and
    // spoils the rest.
    auto shapes = read(rect("full",
                           "tovrand:tabIndex=\"5.9\" tovrand:Z=\"3\" tovrand:isInBackground=\"False\" tovrand:isLocked=\"TRUE\" "
                           "tovrand:isVisible=\"no\" opacity=\"0\" transform=\"rotate(-12.50,100.00,80.00)\" "
                           "tovrand:filters=\"2,4\" tovrand:initialRotationOnGrouping=\"45\"")
        + rect("bare", "opacity=\"-1\" transform=\"rotate(0,10,10)\" tovrand:tabIndex=\"abc\""));
    ASSERT_EQ(shapes.size(), 2u);
    auto full = as<data::ShapeBasic>(shapes[0]);
    // The fraction is dropped, not rounded: 5.9 gives 5.
    EXPECT_EQ(full->tabIndex(), 5);
    EXPECT_EQ(full->Z(), 3);
    EXPECT_FALSE(full->isInBackground());
    EXPECT_TRUE(full->isLocked());
    // A text other than true, here "no", reads as false. An absent attribute leaves the shape
    // visible, as "bare" shows.
    EXPECT_FALSE(full->isVisible());
    // An opacity of 0 is a real value and is kept, while the -1 of "bare" falls back to 1.
    EXPECT_DOUBLE_EQ(full->opacity(), 0);
    // Only the first number in rotate() is the angle; the other two are the centre.
    EXPECT_DOUBLE_EQ(full->rotation(), -12.5);
    EXPECT_EQ(full->effects(), (std::vector<int32_t>{2, 4}));
    EXPECT_DOUBLE_EQ(full->initialRotationOnGrouping, 45);

    auto bare = as<data::ShapeBasic>(shapes[1]);
    // The defaults differ by attribute: an absent isInBackground is true, an absent isLocked is
    // false.
    EXPECT_TRUE(bare->isInBackground());
    EXPECT_FALSE(bare->isLocked());
    EXPECT_TRUE(bare->isVisible());
    EXPECT_DOUBLE_EQ(bare->opacity(), 1);
    EXPECT_DOUBLE_EQ(bare->rotation(), 0);
    // Without a filters attribute the list is not empty but holds the single effect 0.
    EXPECT_EQ(bare->effects(), (std::vector<int32_t>{0}));
    EXPECT_TRUE(std::isnan(bare->percentX));
    EXPECT_EQ(bare->tabIndex(), 1) << "not a number reads 0, which renumbering fills";
}

TEST(Reader20Paints, GradientsComeFromTheTableAndTheFillType)
{
    // The table also holds a filter element, which must not disturb the lookup of the gradient.
    auto shapes = read("<defs><linearGradient id=\"SVGID_3_\" x1=\"100%\" y1=\"0%\" x2=\"0%\" y2=\"0%\">"
                       "<stop offset=\"0%\" stop-color=\"#ff0000\"/><stop offset=\"100%\" stop-color=\"#0000ff\"/>"
                       "</linearGradient><filter id=\"2\"/></defs>"
        + std::string("<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" ") + common("g")
        + " fill=\"url(#SVGID_3_)\" tovrand:fillType=\"5\" stroke=\"#00ff00\" stroke-width=\"2.00\" stroke-opacity=\"0.50\" "
          "tovrand:patternType=\"3\" stroke-dasharray=\"8,4\" stroke-linecap=\"round\"/>"
        + "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" " + common("missing") + " fill=\"url(#SVGID_9_)\" stroke=\"none\"/>");
    ASSERT_EQ(shapes.size(), 2u);
    auto shape = as<data::ShapeRectangle>(shapes[0]);
    EXPECT_EQ(shape->fillType(), 5);
    auto gradient = std::dynamic_pointer_cast<platform::vector::LinearGradient>(shape->fill());
    ASSERT_TRUE(gradient);
    ASSERT_EQ(gradient->stops().size(), 2u);
    // The stops keep the order of the table, and a stop without an opacity is fully opaque.
    EXPECT_EQ(gradient->stops()[0].color, 0xff0000u);
    EXPECT_EQ(gradient->stops()[1].color, 0x0000ffu);
    EXPECT_DOUBLE_EQ(gradient->stops()[1].alpha, 1);
    EXPECT_DOUBLE_EQ(gradient->angle(), 90) << "the fill type fixes the direction, not the gradient's vector";
    EXPECT_EQ(shape->patternType(), 3);
    ASSERT_EQ(shape->decorators().size(), 1u);
    auto dash = std::dynamic_pointer_cast<platform::vector::DashDecorator>(shape->decorators()[0]);
    ASSERT_TRUE(dash);
    // The dash data is the text of stroke-dasharray as written.
    EXPECT_EQ(dash->dashData(), "8,4");

    // A reference to a gradient the document does not hold gives the fill type's gradient in black.
    auto missing = std::dynamic_pointer_cast<platform::vector::SolidFill>(as<data::ShapeRectangle>(shapes[1])->fill());
    // This rect has no fill type either, so what it gets is a solid fill and not a gradient.
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->color(), 0u);
}

TEST(Reader20Actions, WordTriggersAndTargetChildren)
{
    auto shape = readOne("<rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" " + common("r") + " fill=\"none\" stroke=\"none\">"
        + "<tovrand:actions>"
          "<tovrand:action tovrand:trigger=\"click\" tovrand:type=\"2\"><tovrand:soundLogicalName>snd</tovrand:soundLogicalName></tovrand:action>"
          "<tovrand:action tovrand:trigger=\"over\" tovrand:type=\"7\"><tovrand:visibleShapeList>a,b</tovrand:visibleShapeList></tovrand:action>"
          "<tovrand:action tovrand:trigger=\"build\" tovrand:type=\"7\"><tovrand:visibleShapeList/></tovrand:action>"
          "<tovrand:action tovrand:trigger=\"hover\" tovrand:type=\"1\"><tovrand:subadressUID>s9</tovrand:subadressUID>"
          "<tovrand:address>https://example.com/?a=1&amp;b=2</tovrand:address><tovrand:stopPreviousSound>TRUE</tovrand:stopPreviousSound></tovrand:action>"
          "</tovrand:actions></rect>");
    const auto& actions = shape->actions();
    // Four elements give eight actions: two for the click (its type and the sound), two for the
    // list "a,b", one for the empty list, and three for the last (address, subaddress, stop).
    ASSERT_EQ(actions.size(), 8u);
    // A "-" stands for a property that is not set, which keeps it apart from one set to an empty
    // text. The trace names the index, as a failure inside the lambda would not show which call it
    // came from.
    auto check = [&](std::size_t i, int32_t trigger, int32_t type, const char* property, const char* value) {
        SCOPED_TRACE(i);
        EXPECT_EQ(actions[i]->triggerType(), trigger);
        EXPECT_EQ(actions[i]->actionType(), type);
        EXPECT_EQ(actions[i]->targetProperty().value_or("-"), property);
        EXPECT_EQ(actions[i]->targetPropertyValue().value_or("-"), value);
    };
    check(0, 6, 2, "-", "-");
    check(1, 6, 9, "logicalName", "snd");
    check(2, 5, 7, "uid", "a");
    check(3, 5, 7, "uid", "b");
    // An empty list is not dropped: it gives one action whose target uid is empty.
    check(4, 1, 7, "uid", "");
    // An unknown trigger word is 0; the address first, then the subaddress, then the stop.
    check(5, 0, 8, "-", "-");
    // The XML entity in the address is decoded to a plain ampersand.
    EXPECT_EQ(actions[5]->targetText().value_or(""), "https://example.com/?a=1&b=2");
    check(6, 0, 1, "uid", "s9");
    check(7, 0, 12, "-", "-");
}

TEST(Reader20Document, RenumberingDuplicatesAndTheRecord)
{
    // Installed before the read so that the warnings about removed shapes are caught, and taken
    // out before the first assertion, since a fatal one would leave the test early.
    auto log = test::readers::LogLines::install();
    RiaFrameworkParser20 reader;
    auto entries = reader.loadShapes(document(rect("a") + rect("b", "tovrand:tabIndex=\"5\"") + rect("a") + rect("c")
            + "<g x=\"0\" y=\"0\" width=\"1\" height=\"1\" " + common("g") + " fill=\"none\" stroke=\"none\">" + rect("a")
            + rect("z") + rect("z") + "</g>",
        "2.0",
        "id=\"c1\" width=\"800\" height=\"600\" viewBox=\"12 34 800 600\" tovrand:aspectRatio=\"Wide\" "
        "tovrand:type=\"BranchSlide\" tovrand:interactionScore=\"3\" tovrand:slideUID=\"S1\" tovrand:logicalName=\"\""));
    test::readers::LogLines::uninstall();

    auto shapes = shapesOf(entries);
    // Five rects and groups stand at the top level, and the second "a" is removed, which leaves a,
    // b, c and the group.
    ASSERT_EQ(shapes.size(), 4u);
    EXPECT_EQ(shapes[0]->tabIndex(), 1);
    // A given index is kept. The shapes without one are counted by themselves, so "a" gets 1 and
    // "c" gets 2, past the 5 between them.
    EXPECT_EQ(shapes[1]->tabIndex(), 5);
    EXPECT_EQ(shapes[2]->uid(), "c");
    EXPECT_EQ(shapes[2]->tabIndex(), 2);
    // The same uid in another parent stays; a second one among siblings goes.
    auto members = std::dynamic_pointer_cast<data::ShapeGroup>(shapes[3])->groupedShapes();
    // Uids are compared among siblings only: the member "a" stays although the slide has an "a",
    // and of the two "z" one stays.
    ASSERT_EQ(members.size(), 2u);
    // One warning for the second top-level "a" and one for the second "z".
    EXPECT_EQ(log->count("Removing rect", foundation::utils::logging::CustomLogger::WARN), 2);

    ASSERT_TRUE(entries.back().properties);
    const auto& record = *entries.back().properties;
    EXPECT_EQ(record.get("id"), "c1");
    EXPECT_EQ(record.get("aspectRatio"), "Wide");
    // The document gives no player mode, so the record holds the default one.
    EXPECT_EQ(record.get("playerMode"), enums::PlayerMode::NORMAL());
    EXPECT_EQ(record.get("interactionScore"), "3");
    // The key is present for this BranchSlide although the document does not give it, whereas
    // numberOfLevels is absent.
    EXPECT_TRUE(record.has("easyBranchUid"));
    EXPECT_FALSE(record.has("numberOfLevels"));
    // x and y are the first two numbers of the viewBox, "12 34 800 600". Without a viewBox the
    // record has no x, as the panorama document shows.
    EXPECT_EQ(record.get("x"), "12");
    EXPECT_EQ(record.get("y"), "34");
    EXPECT_EQ(record.get("slideUID"), "S1");
    // An empty logical name is left out of the record instead of being stored as an empty text.
    EXPECT_FALSE(record.has("logicalName"));
    EXPECT_FALSE(record.actions());

    // The same reader is used again, so this also shows that no shapes or record values of the
    // first document remain. An aspect ratio that the reader does not know becomes "normal".
    auto panorama = reader.loadShapes(document("", "2.0", "tovrand:aspectRatio=\"panorama\""));
    // A document without shapes still gives its record, which is the last entry.
    ASSERT_EQ(panorama.size(), 1u);
    EXPECT_EQ(panorama.back().properties->get("aspectRatio"), "normal");
    EXPECT_FALSE(panorama.back().properties->has("x"));
}

TEST(Reader20Document, NestedCanvasReadsItsOwnDocument)
{
    // The inner document carries the version 9.9 and is read all the same.
    const std::string inner = document("<g tovrand:className=\"Background\" x=\"0\" y=\"0\" width=\"800\" height=\"600\">"
                                       "<rect fill=\"#ffffff\" fill-opacity=\"1.00\"/><image tovrand:logicalName=\"\" "
                                       "tovrand:frameLabel=\"\" xlink:href=\"\"/><rect fill=\"none\" stroke=\"none\"/></g>"
            + rect("n1") + rect("n2"),
        "9.9");
    // The inner document travels as the value of an attribute, so its markup has to be escaped
    // with attributeText() before it is placed there.
    auto shapes = read("<g tovrand:className=\"ShapeRandomizing\" " + common("canvas")
        + " tovrand:isTableOfContents=\"is true\" tovrand:showControlBar=\"True\" tovrand:layers=\""
        + test::readers::attributeText("<layers><layer uid=\"L1\"><s uid=\"n1\"/></layer><layer/></layers>")
        + "\" tovrand:svg=\"" + test::readers::attributeText(inner) + "\">" + PLAIN_RECT + "</g>"
        + "<g tovrand:className=\"ShapeCanvas\" " + common("empty") + " tovrand:svg=\"\">" + PLAIN_RECT + "</g>");
    ASSERT_EQ(shapes.size(), 2u);
    auto canvas = as<data::ShapeRandomizing>(shapes[0]);
    EXPECT_TRUE(canvas->isTableOfContents());
    EXPECT_FALSE(canvas->showControlBar()) << "the text must contain \"true\" as written";
    // The second layer has no uid and is left out of the order.
    EXPECT_EQ(canvas->layersOrder(), (std::vector<std::string>{"L1"}));
    ASSERT_TRUE(canvas->shapes());
    const auto& nested = *canvas->shapes();
    ASSERT_EQ(nested.size(), 3u) << "the nested shapes, and no properties record";
    EXPECT_TRUE(as<data::ShapeBackground>(nested[0]));
    // Nested shapes are numbered from 1 within their own document, and the background takes no
    // number.
    EXPECT_EQ(nested[1]->tabIndex(), 1);
    EXPECT_EQ(nested[2]->tabIndex(), 2);
    // An empty svg attribute leaves the canvas without a list, so callers must expect null and not
    // an empty list.
    EXPECT_FALSE(as<data::ShapeCanvas>(shapes[1])->shapes());
}

// Each document in the table must be refused with a DocumentReadError. The name says what is
// absent or malformed and is printed when the read does not throw.
TEST(Reader20Document, WhatMakesTheReadFail)
{
    const std::string none = " fill=\"none\" stroke=\"none\"";
    const std::string box = " x=\"0\" y=\"0\" width=\"1\" height=\"1\"";
    // Left open after the fill rect, so that the rows below can add the remaining children in
    // different states and close the group themselves.
    const std::string background = "<g tovrand:className=\"Background\"" + box + "><rect" + none + "/>";
    const std::string imageChild = "<image tovrand:logicalName=\"\" tovrand:frameLabel=\"\" xlink:href=\"\"/>";
    const std::pair<const char*, std::string> cases[] = {
        {"no shape name", "<rect" + box + " tovrand:uid=\"r\"" + none + "/>"},
        {"no fill", "<rect" + box + " " + common("r") + " stroke=\"none\"/>"},
        {"no stroke", "<ellipse " + common("e") + " fill=\"none\"/>"},
        {"text box without rect", "<g tovrand:className=\"TextBox\" " + common("t") + "><textArea/></g>"},
        {"text box without text area", "<g tovrand:className=\"TLFBox\" " + common("t") + "><rect" + none + "/></g>"},
        {"line without id", "<line " + common("l") + none + "/>"},
        {"path without d", "<path tovrand:className=\"PolyLine\" " + common("p") + none + "/>"},
        {"path without class", "<path d=\"M0,0\" " + common("p") + none + "/>"},
        {"bubble without path", "<g tovrand:className=\"SpeakBubble\" id=\"b\" " + common("b") + "><textArea/></g>"},
        {"character without source", "<image tovrand:className=\"Character\" tovrand:logicalName=\"c\" " + common("c") + none + "/>"},
        {"picture naming no content", "<image tovrand:className=\"Image\" xlink:href=\"a.png\" " + common("i") + none + "/>"},
        {"video without logical name", "<tovrand:video xlink:href=\"v\" " + common("v") + none + "/>"},
        {"audio without logical name", "<tovrand:audio " + common("a") + none + "/>"},
        {"background without image", background + "<rect" + none + "/></g>"},
        {"background without frame label", background + "<image tovrand:logicalName=\"\" xlink:href=\"\"/><rect" + none + "/></g>"},
        {"background without stroke rect", background + imageChild + "</g>"},
        {"action without trigger", "<rect" + box + " " + common("r") + none + "><tovrand:actions><tovrand:action tovrand:type=\"2\"/></tovrand:actions></rect>"},
        {"transform without number", "<rect" + box + " " + common("r", "transform=\"rotate(a,b,c)\"") + none + "/>"},
        {"gradient reference without number", "<rect" + box + " " + common("r") + " fill=\"url(#SVGID_x_)\" stroke=\"none\"/>"},
    };
    for (const auto& [name, children] : cases) {
        // A new reader for each row, so a read that was broken off cannot affect the next one. The
        // check is not fatal, and the remaining rows still run after a failure.
        RiaFrameworkParser20 reader;
        EXPECT_THROW(reader.loadShapes(document(children)), DocumentReadError) << name;
    }
    // A picture named by either is read.
    EXPECT_EQ(read("<image tovrand:className=\"Image\" tovrand:contentItemId=\"5\" " + common("i") + none + "/>").size(), 1u);
}

}  // namespace
