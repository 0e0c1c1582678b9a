/*
 * Builds the sample slides of the writer tests and reads the stored documents they are compared
 * with. Each builder starts from makeSlide, lays down the background first and then adds its
 * shapes in stacking order, back to front. Helpers construct a shape, give it its identity and
 * paint it; the builder then overrides what its own case is about. Ids, uids, names and
 * coordinates are fixed in code, so a change to one of them has to be matched in the stored
 * document of the same slide.
 */
#pragma once

#include "riaFramework/common/gui/controls/animation/data/Animation.h"
#include "riaFramework/common/gui/controls/animation/data/AnimationModel.h"
#include "riaFramework/common/gui/controls/animation/data/AnimationRegistry.h"
#include "riaFramework/common/gui/controls/animation/data/AnimationTimeline.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/display/geom/Point.h"
#include "platform/vector/DashDecorator.h"
#include "riaFramework/Branchet/ShapeBranchet.h"
#include "riaFramework/data/ShapeAudio.h"
#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/data/ShapeButton.h"
#include "riaFramework/data/ShapeCharacter.h"
#include "riaFramework/data/ShapeCurve.h"
#include "riaFramework/data/ShapeEllipse.h"
#include "riaFramework/data/ShapeFeedbackResults.h"
#include "riaFramework/data/ShapeFreehand.h"
#include "riaFramework/data/ShapeGroup.h"
#include "riaFramework/data/ShapeImage.h"
#include "riaFramework/data/ShapeLine.h"
#include "riaFramework/data/ShapeMpcInline.h"
#include "riaFramework/data/ShapeMpcMpr.h"
#include "riaFramework/data/ShapeMultiLineText.h"
#include "riaFramework/data/ShapePolyLine.h"
#include "riaFramework/data/ShapeRTEBox.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/data/ShapeResultOption.h"
#include "riaFramework/data/ShapeTLFBox.h"
#include "riaFramework/data/ShapeTextBox.h"
#include "riaFramework/data/ShapeVideo.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/data/bubbles/ShapeScreamBubble.h"
#include "riaFramework/data/bubbles/ShapeSpeakBubble.h"
#include "riaFramework/data/bubbles/ShapeThoughtBubble.h"
#include "riaFramework/enums/SlideLayerTypes.h"
#include "riaFramework/interaction/Action.h"
#include "riaFramework/utils/FormattingUtils.h"
#include "support/riaFramework/CanvasDouble.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// Slides built in code, one for each golden document of version 3.0 under golden/v3: every value set on purpose,
// so that the documents can be written by hand.
namespace writertest {

using namespace riaFramework::data;
using riaFramework::interaction::Action;
using riaFramework::utils::FormattingUtils;
using Point = platform::display::geom::Point;
using applications::common::gui::controls::animation::data::Animation;
using applications::common::gui::controls::animation::data::AnimationTimeline;

// Colours are 0xRRGGBB with no alpha byte, unlike the 0xFFFFFFFF pixel values that the rendering
// test compares.
constexpr uint32_t ORANGE = 0xFF8000;
constexpr uint32_t NAVY = 0x000080;
constexpr uint32_t TEAL = 0x008080;

#ifdef SERIALIZATION_GOLDEN_DIR
// Returns the whole file as one string. A file that cannot be opened gives an empty string instead
// of an error, so a caller has to check for that, as the rendering test does before it builds the
// slide. The function exists just in builds that define the directory; the slide builders do
// without it.
inline std::string golden(const std::string& name)
{
    // Binary mode keeps the bytes as stored. Text mode would turn CR LF into LF on Windows, and an
    // exact comparison could then miss or invent a difference.
    std::ifstream in(std::string(SERIALIZATION_GOLDEN_DIR) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
#endif

// The canvas and the slide made over it, kept together because shapes are added through the canvas
// while the uid and the slide's own actions are set on the slide.
struct Slide {
    std::shared_ptr<test::CanvasDouble> canvas;
    std::shared_ptr<SlideData> slide;

    // Hands the shape back with its own type, so a builder can add it and go on using the same
    // object, as slideTimelineAction does for the target of its animations. The order of the calls
    // is the stacking order.
    template <class T>
    std::shared_ptr<T> add(std::shared_ptr<T> shape, const std::string& layer = riaFramework::enums::SlideLayerTypes::CONTENT)
    {
        canvas->addShape(shape, layer);
        return shape;
    }
};

// The size of 800 by 600 is repeated in addBackground and in the rendering test's WIDTH and
// HEIGHT; the three have to change together.
inline Slide makeSlide(const std::string& canvasId = "canvas-1", const std::string& slideUid = "slide-1")
{
    Slide s;
    s.canvas = std::make_shared<test::CanvasDouble>(800, 600);
    s.canvas->canvasId = canvasId;
    // The slide takes the canvas in its constructor, so the canvas has to exist first.
    s.slide = std::make_shared<SlideData>(s.canvas);
    s.slide->setUid(slideUid);
    return s;
}

// Identity of a shape: its geometry id, uid and name.
template <class T>
std::shared_ptr<T> named(std::shared_ptr<T> shape, const std::string& key)
{
    shape->setId(key);
    // The key "rect" gives the uid "u-rect" and the id and name "rect". Keys must differ within a
    // slide, groups and menu options included, or two shapes would share a uid.
    shape->setUid("u-" + key);
    shape->setShapeName(key);
    return shape;
}

// Sets one plain fill colour and a stroke. The default weight of 2 matters beyond looks:
// dashedStroke counts on it for the dash lengths of its rectangle.
template <class T>
void paint(T& shape, uint32_t fill, uint32_t stroke, double weight = 2)
{
    shape.setFill(FormattingUtils::createFill(0, {fill}, 1));
    shape.setStroke(FormattingUtils::createStroke(stroke, 1, weight));
}

// The white background of the canvas with its black frame of weight 2.
inline std::shared_ptr<ShapeBackground> addBackground(Slide& s)
{
    auto background = std::make_shared<ShapeBackground>(800, 600);
    // Just the id is set here; named() would also give the background a uid and a name.
    background->setId("background");
    background->setFill(FormattingUtils::createFill(0, {0xFFFFFF}, 1));
    // With weight 2 the rendering test draws the frame as a box at (1, 1) of 798 by 598, so that
    // the stroke stays within the page.
    background->setStroke(FormattingUtils::createStroke(0, 1, 2));
    // Goes to the canvas directly because of the third argument, which Slide::add does not pass.
    s.canvas->addShape(background, riaFramework::enums::SlideLayerTypes::CONTENT, true);
    return background;
}

// Position and size first, then paint, then preDraw. Builders that change the fill, the dashes or
// the rotation afterwards do so without a second preDraw.
inline std::shared_ptr<ShapeRectangle> rectangle(const std::string& key, double x, double y, double w, double h)
{
    auto shape = named(std::make_shared<ShapeRectangle>(x, y, w, h), key);
    paint(*shape, ORANGE, NAVY);
    shape->preDraw();
    return shape;
}

// x and y are the corner of the bounding box, not the centre: 300, 200, 300, 100 has its centre at
// (450, 250).
inline std::shared_ptr<ShapeEllipse> ellipse(const std::string& key, double x, double y, double w, double h)
{
    auto shape = named(std::make_shared<ShapeEllipse>(x, y, w, h), key);
    paint(*shape, TEAL, NAVY);
    shape->preDraw();
    return shape;
}

// The last two values are the end point, not a size as in rectangle(): 40, 220, 240, 300 runs from
// (40, 220) to (240, 300). A line gets no fill, and its weight is 4 where paint() defaults to 2.
inline std::shared_ptr<ShapeLine> line(const std::string& key, double x, double y, double x1, double y1)
{
    auto shape = named(std::make_shared<ShapeLine>(x, y, x1, y1), key);
    shape->setStroke(FormattingUtils::createStroke(NAVY, 1, 4));
    return shape;
}

// The points are canvas coordinates and the path stays open unless the first point is repeated at
// the end. It gets a stroke and no fill.
inline std::shared_ptr<ShapePolyLine> polyLine(const std::string& key, std::vector<Point> points)
{
    auto shape = named(std::make_shared<ShapePolyLine>(), key);
    shape->setPoints(std::move(points));
    shape->setStroke(FormattingUtils::createStroke(NAVY, 1, 2));
    return shape;
}

// Background only.
inline Slide backgroundOnly()
{
    // The frame alone must satisfy the rendering test, which wants more than 1000 pixels that are
    // not white: 800 * 600 - 796 * 596 = 5584.
    auto s = makeSlide();
    addBackground(s);
    return s;
}

// The kinds drawn as plain geometry, for drawing beside the document.
inline Slide geometry()
{
    auto s = makeSlide();
    addBackground(s);
    // The shapes keep clear of one another, so the position of the first differing pixel, which
    // the rendering test reports, points to one of them.
    s.add(rectangle("rect", 40, 40, 200, 120));
    s.add(ellipse("ellipse", 300, 40, 200, 120));
    s.add(line("line", 40, 220, 240, 300));
    s.add(polyLine("polyline", {{300, 220}, {400, 320}, {500, 220}}));
    auto freehand = named(std::make_shared<ShapeFreehand>(), "freehand");
    // The last point repeats the first, which closes the triangle that the fill covers.
    freehand->setPoints({{560, 220}, {740, 220}, {740, 320}, {560, 220}});
    paint(*freehand, ORANGE, NAVY);
    s.add(freehand);
    auto curve = named(std::make_shared<ShapeCurve>(40, 500, 240, 500, 140, 380), "curve");
    curve->setStroke(FormattingUtils::createStroke(TEAL, 1, 4));
    s.add(curve);
    return s;
}

// Two gradients: the ids go on counting from the writer's first.
inline Slide gradient()
{
    auto s = makeSlide();
    addBackground(s);
    auto rect = rectangle("rect", 40, 40, 300, 200);
    // The type stands on the shape and again in the fill, and both must carry the same number. The
    // new fill replaces the plain orange from rectangle(); the navy stroke stays.
    rect->setFillType(5);
    rect->setFill(FormattingUtils::createFill(5, {TEAL, ORANGE}, 1));
    s.add(rect);
    // Equal width and height make this a circle, from (400, 260) to (700, 560).
    auto round = ellipse("ellipse", 400, 260, 300, 300);
    round->setFillType(1);
    round->setFill(FormattingUtils::createFill(1, {NAVY, 0xFFFFFF}, 1));
    s.add(round);
    return s;
}

// A dashed frame (pattern 3 at weight 2 gives "8,4") and a dotted line (pattern 2 at weight 4 gives "8,8").
inline Slide dashedStroke()
{
    auto s = makeSlide();
    addBackground(s);
    auto rect = rectangle("rect", 100, 100, 400, 250);
    rect->setPatternType(3);
    // The pattern is made from the stroke the shape already has, so the stroke must be set before
    // this call. The number is the same as in setPatternType.
    rect->setDecorators({FormattingUtils::createStrokePattern(rect->stroke(), 3)});
    s.add(rect);
    // line() strokes with weight 4, the weight behind the "8,8" above; a new default there would
    // change the dashes here.
    auto dotted = line("line", 100, 450, 700, 450);
    dotted->setPatternType(2);
    dotted->setDecorators({FormattingUtils::createStrokePattern(dotted->stroke(), 2)});
    s.add(dotted);
    return s;
}

// A rectangle turned by 90 degrees about its centre, an ellipse by -30.
inline Slide rotation()
{
    auto s = makeSlide();
    addBackground(s);
    auto rect = rectangle("rect", 10, 20, 100, 50);
    // The centre is (60, 45), so the turned box spans x 35 to 85 and y -5 to 95: its upper edge
    // lies 5 above the canvas and is cut off in a picture.
    rect->setRotation(90);
    s.add(rect);
    auto round = ellipse("ellipse", 300, 200, 300, 100);
    round->setRotation(-30);
    s.add(round);
    return s;
}

// A picture mirrored left to right whose registered model replaces the shape's content item id.
inline Slide flippedPicture()
{
    auto s = makeSlide();
    addBackground(s);
    // The model is not handed to the picture. The two meet through the string "content_item_34",
    // the model's id here and the picture's logical name below.
    auto model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::ImageModel>(
        "content_image", "content_item_34");
    model->setMediaURL("http://content.test/file/ci/34/img");
    model->setContentItemId(34);
    // The ampersand has to be escaped wherever XML carries this text.
    model->setCopyRight("Photo & Co");
    auto picture = named(std::make_shared<ShapeImage>(100, 80, 320, 240), "picture");
    picture->setLogicalName("content_item_34");
    picture->setSource("/file/ci/34/img");
    // Differs from the model's 34 on purpose: with equal numbers the document could not show which
    // of the two was written.
    picture->setContentItemId(12);
    picture->setIsHorizontalFlip(true);
    s.add(picture);
    return s;
}

// A group holding a rectangle and a group with an ellipse, then a line at the top level again.
inline Slide nestedGroups()
{
    auto s = makeSlide();
    addBackground(s);
    // Built from the inside out, since a group takes its finished members. Coordinates are those
    // of the canvas at each level, and the percent values are fractions of the enclosing group,
    // set by hand to agree with them.
    auto inner = named(std::make_shared<ShapeGroup>(), "inner");
    inner->setIsClonedGroup(true);
    inner->setX(200);
    inner->setY(100);
    inner->setWidth(200);
    inner->setHeight(100);
    auto round = ellipse("ellipse", 200, 100, 200, 100);
    // The ellipse has the same box as the inner group, hence 0, 0, 1, 1.
    round->percentX = 0;
    round->percentY = 0;
    round->percentWidthShape = 1;
    round->percentHeightShape = 1;
    inner->setGroupedShapes({round});
    auto outer = named(std::make_shared<ShapeGroup>(), "outer");
    outer->setIsClonedGroup(true);
    outer->setX(0);
    outer->setY(0);
    outer->setWidth(400);
    outer->setHeight(200);
    auto rect = rectangle("rect", 0, 0, 200, 100);
    rect->percentX = 0;
    rect->percentY = 0;
    rect->percentWidthShape = 0.5;
    rect->percentHeightShape = 0.5;
    // Inside the outer group of 400 by 200 at the origin: 200 / 400 and 100 / 200 give 0.5 for the
    // position, and the size of 200 by 100 gives 0.5 again.
    inner->percentX = 0.5;
    inner->percentY = 0.5;
    inner->percentWidthShape = 0.5;
    inner->percentHeightShape = 0.5;
    outer->setGroupedShapes({rect, inner});
    // Just the outer group goes on the canvas. Its members are reached through it, and adding them
    // as well would draw them twice.
    s.add(outer);
    s.add(line("line", 0, 300, 400, 300));
    return s;
}

// Of the target, or, without one, of the shape whose uid is `targetUID`.
inline std::shared_ptr<Animation> animation(const std::string& uid, const std::string& model,
    const std::shared_ptr<IShape>& target, double delay = 0, const std::string& targetUID = "u-r")
{
    auto made = std::make_shared<Animation>();
    made->setUid(uid);
    auto kind = applications::common::gui::controls::animation::data::AnimationRegistry::instance()->getModelByType(model);
    // A name the registry does not know gets a model made on the spot, with the name as both its
    // first arguments, so the animation is not left with a null one.
    made->setModel(kind ? kind : applications::common::gui::controls::animation::data::AnimationModel::create(model, model, nullptr, nullptr));
    made->setMode("after-previous");
    made->setDuration(1000);
    // The cast drops a fraction: 500 stays 500, 0.9 becomes 0.
    made->setDelay(static_cast<int32_t>(delay));
    made->setTarget(target);
    // With a target its own uid wins and the last parameter is ignored. The default "u-r" is the
    // uid that named() gives for the key "r".
    made->setTargetUID(target ? target->uid() : targetUID);
    return made;
}

// The slide's enter action starts a timeline of two animations of the rectangle.
inline Slide slideTimelineAction()
{
    auto s = makeSlide();
    addBackground(s);
    // Both animations point to the very object on the canvas, so their target uid is "u-rect".
    auto rect = s.add(rectangle("rect", 100, 100, 200, 100));
    auto timeline = std::make_shared<AnimationTimeline>();
    timeline->setUid("timeline-1");
    timeline->addAnimation(animation("animation-1", "flyInFromLeft", rect));
    // Follows the first animation in the timeline and has a delay of 500, where the first has 0.
    timeline->addAnimation(animation("animation-2", "ZoomOutIn", rect, 500));
    auto action = std::make_shared<Action>(1, 13, timeline);
    s.slide->setActions({action});
    return s;
}

// A click on a button plays the sound of a sound shape, named by the sound's logical name.
inline Slide logicalNameAction()
{
    auto s = makeSlide();
    addBackground(s);
    // The id is the same string as the sound's logical name below, which is how the shape and its
    // model belong together.
    auto model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::SoundModel>(
        "content_sound", "content_item_77");
    model->setMediaURL("http://content.test/content?contentItemId=77&getBinaryContent=1");
    model->setContentItemId(77);
    model->setDuration(12500);
    auto sound = named(std::make_shared<ShapeAudio>(600, 40, 120, 40), "sound");
    sound->setLogicalName("content_item_77");
    paint(*sound, 0xFFFFFF, NAVY, 1);
    s.add(sound);
    auto button = named(std::make_shared<ShapeButton>(100, 400, 160, 50), "button");
    button->setHtmlText("<P>Play</P>");
    paint(*button, TEAL, NAVY);
    // The action holds the sound shape itself, not its name, so the shape has to be made before
    // the button's action.
    button->setActions({std::make_shared<Action>(6, 9, sound)});
    s.add(button);
    return s;
}

// A branching menu of two options (also stored stamped "Branchet 1.1").
inline Slide branchetMenu()
{
    auto s = makeSlide();
    addBackground(s);
    auto menu = named(std::make_shared<riaFramework::Branchet::ShapeBranchet>(200, 150, 400, 300), "menu");
    menu->setGUID("guid-menu");
    paint(*menu, 0xFFFFFF, NAVY);
    // Gives the uids "u-easy" and "u-hard" and the target texts "slide-easy" and "slide-hard". The
    // options go into the menu and are not added to the canvas.
    for (const char* key : {"easy", "hard"}) {
        auto option = named(std::make_shared<ShapeButton>(), key);
        option->setHtmlText(std::string("<P>") + key + "</P>");
        // No target object is passed; the destination is given as text.
        auto next = std::make_shared<Action>(6, 1);
        next->setTargetText(std::string("slide-") + key);
        option->setActions({next});
        menu->branchetOptions().push_back(option);
    }
    s.add(menu);
    return s;
}

// Every kind of shape the document has an element for, once, in plain paints.
inline Slide everyKind()
{
    auto s = makeSlide();
    addBackground(s);
    s.add(rectangle("rect", 10, 10, 100, 50));
    s.add(ellipse("ellipse", 120, 10, 100, 50));
    s.add(line("line", 10, 80, 110, 120));
    auto curve = named(std::make_shared<ShapeCurve>(120, 80, 220, 80, 170, 130), "curve");
    curve->setStroke(FormattingUtils::createStroke(TEAL, 1, 4));
    s.add(curve);
    s.add(polyLine("polyline", {{10, 140}, {60, 190}, {110, 140}}));
    auto freehand = named(std::make_shared<ShapeFreehand>(), "freehand");
    freehand->setPoints({{120, 140}, {220, 140}, {220, 190}, {120, 140}});
    paint(*freehand, ORANGE, NAVY);
    s.add(freehand);

    auto text = named(std::make_shared<ShapeTextBox>(230, 10, 150, 60), "text");
    // Carries both tags and a bare ampersand, so the text has to be escaped to keep the XML well
    // formed.
    text->setHtmlText("<P>Hi & bye</P>");
    paint(*text, ORANGE, NAVY);
    s.add(text);
    auto flow = named(std::make_shared<ShapeTLFBox>(230, 80, 150, 60), "tlf");
    paint(*flow, ORANGE, NAVY);
    s.add(flow);
    auto multiLine = named(std::make_shared<ShapeMultiLineText>(230, 150, 150, 60), "multiline");
    paint(*multiLine, ORANGE, NAVY);
    s.add(multiLine);
    auto editor = named(std::make_shared<ShapeRTEBox>(390, 10, 150, 60), "rte");
    paint(*editor, ORANGE, NAVY);
    s.add(editor);
    auto menu = named(std::make_shared<riaFramework::Branchet::ShapeBranchet>(390, 80, 150, 100), "menu");
    menu->setGUID("guid-menu");
    paint(*menu, 0xFFFFFF, NAVY);
    auto option = named(std::make_shared<ShapeButton>(), "option");
    option->setHtmlText("<P>Go</P>");
    menu->branchetOptions().push_back(option);
    s.add(menu);
    auto button = named(std::make_shared<ShapeButton>(390, 190, 150, 40), "button");
    button->setHtmlText("<P>OK</P>");
    paint(*button, TEAL, NAVY);
    s.add(button);

    auto speech = named(std::make_shared<bubbles::ShapeSpeakBubble>(550, 10, 100, 60), "speech");
    speech->setPoints({{550, 10}, {650, 40}, {550, 70}});
    // Lies outside the bubble's box, which ends at x 650 and y 70; the other two bubbles have
    // theirs outside as well.
    speech->setControlPoint({700, 90});
    speech->setHtmlText("<P>A</P>");
    paint(*speech, ORANGE, NAVY);
    s.add(speech);
    auto scream = named(std::make_shared<bubbles::ShapeScreamBubble>(550, 80, 100, 60), "scream");
    scream->setPoints({{550, 80}, {600, 110}, {650, 80}});
    scream->setControlPoint({700, 150});
    scream->setHtmlText("<P>B</P>");
    paint(*scream, ORANGE, NAVY);
    s.add(scream);
    auto thought = named(std::make_shared<bubbles::ShapeThoughtBubble>(550, 150, 100, 60), "thought");
    thought->setPoints({{550, 150}, {600, 180}, {650, 150}});
    thought->setControlPoint({700, 220});
    thought->setHtmlText("<P>C</P>");
    paint(*thought, ORANGE, NAVY);
    s.add(thought);

    auto picture = named(std::make_shared<ShapeImage>(10, 220, 100, 80), "picture");
    picture->setLogicalName("pic");
    picture->setSource("pic.png");
    s.add(picture);
    auto character = named(std::make_shared<ShapeCharacter>(120, 220, 100, 80), "character");
    character->setLogicalName("char");
    character->setFrameLabel("happy");
    character->setSource("char.swf");
    s.add(character);
    // Belongs to the video shape through the id "vid", its logical name below.
    auto videoModel =
        kernel::dataModel::ObjectFactory::create<kernel::contentModels::VideoModel>("content_video", "vid");
    videoModel->setDuration(8000);
    auto video = named(std::make_shared<ShapeVideo>(), "video");
    video->setX(230);
    video->setY(220);
    video->setWidth(160);
    video->setHeight(90);
    video->setLogicalName("vid");
    video->setSource("vid.mp4");
    // The in and out points cut 4000 out of the model's 8000, so both lie inside the duration.
    video->setInPoint(1000);
    video->setOutPoint(5000);
    s.add(video);
    auto sound = named(std::make_shared<ShapeAudio>(400, 240, 100, 30), "audio");
    sound->setLogicalName("snd");
    paint(*sound, 0xFFFFFF, NAVY, 1);
    s.add(sound);

    auto inlinePlaceholder = named(std::make_shared<ShapeMpcInline>(10, 320, 100, 40), "inline");
    paint(*inlinePlaceholder, ORANGE, NAVY);
    s.add(inlinePlaceholder);
    auto placeholder = named(std::make_shared<ShapeMpcMpr>(120, 320, 100, 40), "mpr");
    paint(*placeholder, ORANGE, NAVY);
    s.add(placeholder);
    auto results = named(std::make_shared<ShapeFeedbackResults>(230, 320, 160, 80), "results");
    paint(*results, 0xFFFFFF, NAVY);
    // One default option, so that the list of results is not empty.
    results->setDataProvider({std::make_shared<ShapeResultOption>()});
    s.add(results);

    auto group = named(std::make_shared<ShapeGroup>(), "group");
    group->setIsClonedGroup(true);
    group->setX(400);
    group->setY(320);
    group->setWidth(100);
    group->setHeight(50);
    // The member fills its group: the same box of 100 by 50 at (400, 320), hence the percent
    // values 0, 0, 1, 1. Moving one means moving the other.
    auto member = rectangle("member", 400, 320, 100, 50);
    member->percentX = 0;
    member->percentY = 0;
    member->percentWidthShape = 1;
    member->percentHeightShape = 1;
    group->setGroupedShapes({member});
    s.add(group);
    return s;
}

}  // namespace writertest
