/*
 * Builds small slide documents as strings, reads them with RiaFrameworkParser30 and checks the
 * shapes, actions and animations that come out. The helpers in the unnamed namespace nest:
 * animations go into a timeline, timelines into defs, and a timeline action names its timeline by
 * uid from a shape or from the slide. The tests pass the resulting text through document() to
 * loadShapes(), and mostly through shapesOf() to get at the shapes. One reader may serve several
 * reads within a test, which is how the tests observe what its timeline table keeps between
 * documents.
 */
#include "ReaderTestSupport.h"

#include "riaFramework/common/gui/controls/animation/data/Animation.h"
#include "riaFramework/common/gui/controls/animation/data/AnimationTimeline.h"
#include "riaFramework/Branchet/ShapeBranchet.h"
#include "riaFramework/data/ShapeButton.h"
#include "riaFramework/interaction/Action.h"
#include "riaFramework/serialization/DocumentReadError.h"
#include "riaFramework/serialization/RiaFrameworkParser30.h"

namespace {

using namespace riaFramework;
using applications::common::gui::controls::animation::data::Animation;
using riaFramework::serialization::DocumentEntries;
using riaFramework::serialization::DocumentReadError;
using riaFramework::serialization::RiaFrameworkParser30;
using test::readers::common;
using test::readers::document;
using test::readers::shapesOf;

// Yields one animation element with a fixed kind and mode, so that tests vary only uid, target and
// timing. The extra text is pasted in unescaped among the attributes, so it must itself be
// well-formed attributes, such as tovrand:duration="12.9".
std::string animation(const std::string& uid, const std::string& target, const std::string& extra = "")
{
    return "<tovrand:animation tovrand:uid=\"" + uid + "\" tovrand:modelType=\"fadeIn\" tovrand:mode=\"after-previous\" "
        + extra + " tovrand:targetUID=\"" + target + "\"/>";
}

// Takes animations as already built elements, concatenated in playing order. An empty string gives
// a timeline with no animations, which the failure test relies on.
std::string timeline(const std::string& uid, const std::string& animations)
{
    return "<tovrand:animationTimeline tovrand:uid=\"" + uid + "\">" + animations + "</tovrand:animationTimeline>";
}

// The reader resolves a timeline uid while it goes through the document, so this block has to be
// placed before the shapes or slide actions that use it.
std::string defs(const std::string& timelines)
{
    return "<defs><tovrand:animations>" + timelines + "</tovrand:animations></defs>";
}

// The link to the timeline is by value: the action holds the target type animationTimeline and the
// uid as target property value, with no animation of its own. The trigger is a parameter because,
// on a slide, it decides where the resulting actions end up.
std::string timelineAction(const std::string& trigger, const std::string& uid)
{
    return "<tovrand:action tovrand:trigger=\"" + trigger + "\" tovrand:type=\"13\"><tovrand:targetProperty>uid"
           "</tovrand:targetProperty><tovrand:targetPropertyValue>" + uid + "</tovrand:targetPropertyValue>"
           "<tovrand:targetType>animationTimeline</tovrand:targetType></tovrand:action>";
}

// The actions element is written even when no actions are given, so a plain shape also covers
// reading an empty list.
std::string shape(const std::string& uid, const std::string& actions = "")
{
    return "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" " + common(uid) + " fill=\"none\" stroke=\"none\">"
        + "<tovrand:actions>" + actions + "</tovrand:actions></rect>";
}

// The slide's actions sit beside the shapes as the last child, which makes them belong to the
// slide rather than to one of its shapes. Timelines passed in children therefore come before their
// use.
std::string slide(const std::string& children, const std::string& slideActions)
{
    return document(children + "<tovrand:actions>" + slideActions + "</tovrand:actions>", "3.0");
}

// The size check only records a failure and goes on, so at() is used for the access: on an empty
// list it throws instead of reading past the end. The result refers to an action owned by the
// shape, so the shape has to outlive it.
const interaction::Action& onlyAction(const data::IShapePtr& shape)
{
    EXPECT_EQ(shape->actions().size(), 1u);
    return *shape->actions().at(0);
}

// Gives "-" when the action has no Animation as target, so a wrong action shows up as a text
// mismatch instead of a null dereference.
std::string animationUid(const std::shared_ptr<interaction::Action>& action)
{
    auto target = action->targetAs<Animation>();
    return target ? target->uid() : "-";
}

// Shape "a" has an action with only trigger, type and target, which exposes the defaults; shape
// "b" sets the optional attributes, some in capitals, to show which spellings count.
TEST(Reader30Actions, SettingsAndTheirDefaults)
{
    RiaFrameworkParser30 reader;
    auto shapes = shapesOf(reader.loadShapes(document(
        shape("a",
            "<tovrand:action tovrand:trigger=\"6\" tovrand:type=\"8\"><tovrand:target>https://example.com/x</tovrand:target></tovrand:action>")
            + shape("b",
                "<tovrand:action tovrand:trigger=\"6\" tovrand:type=\"23\" tovrand:triggerValue=\"4\" tovrand:feedback=\"ok\" "
                "tovrand:failFeedback=\"no\" tovrand:checkCondition=\"TRUE\" tovrand:needsHighlightHide=\"true\" "
                "tovrand:cloneable=\"FALSE\" tovrand:radius=\"12.5\" tovrand:spotlightAlpha=\"80\" "
                "tovrand:useRoundMagnifier=\"true\" tovrand:useCanvasAsTarget=\"TRUE\"><tovrand:targetProperty>uid"
                "</tovrand:targetProperty><tovrand:targetPropertyValue>b</tovrand:targetPropertyValue><tovrand:targetType>shape"
                "</tovrand:targetType></tovrand:action>"),
        "3.0")));
    ASSERT_EQ(shapes.size(), 2u);

    const auto& plain = onlyAction(shapes[0]);
    EXPECT_EQ(plain.triggerType(), 6);
    EXPECT_EQ(plain.actionType(), 8);
    EXPECT_EQ(plain.targetText().value_or(""), "https://example.com/x");
    EXPECT_EQ(plain.triggerValue, 0);
    EXPECT_EQ(plain.feedback(), "");
    // The fallback "-" differs from the expected text, so this passes only if the value is present
    // and empty, not if it is absent.
    EXPECT_EQ(plain.failFeedback().value_or("-"), "");
    EXPECT_FALSE(plain.checkCondition());
    EXPECT_FALSE(plain.needsHighlightHide);
    EXPECT_TRUE(plain.cloneable);
    // With the attribute left out, radius and spotlightAlpha read as -1 rather than 0, so zero
    // stays distinguishable from not given.
    EXPECT_DOUBLE_EQ(plain.radius, -1);
    EXPECT_DOUBLE_EQ(plain.spotlightAlpha, -1);
    EXPECT_FALSE(plain.useRoundMagnifier);
    EXPECT_FALSE(plain.useCanvasAsTarget);

    // An action naming its own shape keeps the name; nothing follows it while reading.
    const auto& set = onlyAction(shapes[1]);
    EXPECT_EQ(set.triggerValue, 4);
    EXPECT_EQ(set.feedback(), "ok");
    EXPECT_EQ(set.failFeedback().value_or(""), "no");
    EXPECT_TRUE(set.checkCondition());
    EXPECT_TRUE(set.needsHighlightHide);
    // Capital "FALSE" is enough to turn off the default of true, just as "TRUE" turns on
    // checkCondition above; useCanvasAsTarget is stricter.
    EXPECT_FALSE(set.cloneable);
    EXPECT_DOUBLE_EQ(set.radius, 12.5);
    EXPECT_DOUBLE_EQ(set.spotlightAlpha, 80);
    EXPECT_TRUE(set.useRoundMagnifier);
    EXPECT_FALSE(set.useCanvasAsTarget) << "only exactly \"true\"";
    EXPECT_EQ(set.targetPropertyValue().value_or(""), "b");
    EXPECT_EQ(set.targetType().value_or(""), "shape");
}

// Three actions of type 14 go in and two come out. The one with trigger 6 and no target is
// dropped, the one with trigger 6 and a target type stays, and the one with trigger 5 stays even
// without a target.
TEST(Reader30Actions, ModifyVariableClicksNeedATarget)
{
    RiaFrameworkParser30 reader;
    auto shapes = shapesOf(reader.loadShapes(document(
        shape("a",
            "<tovrand:action tovrand:trigger=\"6\" tovrand:type=\"14\"/>"
            "<tovrand:action tovrand:trigger=\"6\" tovrand:type=\"14\"><tovrand:targetType>transaction</tovrand:targetType></tovrand:action>"
            "<tovrand:action tovrand:trigger=\"5\" tovrand:type=\"14\"/>"),
        "3.0")));
    const auto& actions = shapes.at(0)->actions();
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0]->targetType().value_or(""), "transaction");
    EXPECT_EQ(actions[1]->triggerType(), 5);
}

// Covers animations written directly inside their action, with target type animation, instead of
// being looked up in a timeline.
TEST(Reader30Animations, SingleAnimationTargetsAndCaps)
{
    RiaFrameworkParser30 reader;
    auto shapes = shapesOf(reader.loadShapes(document(
        shape("a",
            "<tovrand:action tovrand:trigger=\"6\" tovrand:type=\"13\"><tovrand:targetType>animation</tovrand:targetType>"
                + animation("an1", "a", "tovrand:duration=\"5000\" tovrand:delay=\"59000\"") + "</tovrand:action>"
            "<tovrand:action tovrand:trigger=\"6\" tovrand:type=\"13\"><tovrand:targetType>animation</tovrand:targetType>"
                + animation("an2", "a", "tovrand:duration=\"12.9\"") + "</tovrand:action>"),
        "3.0")));
    const auto& actions = shapes.at(0)->actions();
    ASSERT_EQ(actions.size(), 2u);
    auto capped = actions[0]->targetAs<Animation>();
    ASSERT_TRUE(capped);
    EXPECT_EQ(capped->uid(), "an1");
    ASSERT_TRUE(capped->model());
    EXPECT_EQ(capped->model()->type(), "fadeIn");
    EXPECT_EQ(capped->mode(), "after-previous");
    EXPECT_EQ(capped->targetUID(), "a");
    EXPECT_EQ(capped->delay(), 59000);
    // The duration of 5000 is capped at 1000, while the much larger delay of 59000 above passes
    // unchanged, so the limit applies to the duration alone.
    EXPECT_EQ(capped->duration(), 1000u);
    auto cut = actions[1]->targetAs<Animation>();
    // The fraction is cut off, not rounded: 12.9 gives 12, where rounding would give 13. The
    // delay, not given here, reads as 0.
    EXPECT_EQ(cut->duration(), 12u);
    EXPECT_EQ(cut->delay(), 0);
}

// The same timeline of three animations is started from the slide twice, once with trigger 1 and
// once with trigger 6, and each animation becomes an action of its own.
TEST(Reader30Animations, SlideTimelinesBecomeOneActionPerAnimation)
{
    const std::string timelines = defs(timeline("T", animation("x1", "A") + animation("x2", "A") + animation("x3", "B")));
    RiaFrameworkParser30 reader;

    // Entering: every action goes to the shape of the first animation, in timeline order.
    auto entered = reader.loadShapes(slide(timelines + shape("A") + shape("B"), timelineAction("1", "T")));
    auto shapes = shapesOf(entered);
    ASSERT_EQ(shapes.size(), 2u);
    const auto& onA = shapes[0]->actions();
    ASSERT_EQ(onA.size(), 3u);
    EXPECT_EQ(animationUid(onA[0]), "x1");
    EXPECT_EQ(animationUid(onA[1]), "x2");
    EXPECT_EQ(animationUid(onA[2]), "x3");
    EXPECT_EQ(onA[2]->triggerType(), 1);
    // The expanded action no longer has the target type animationTimeline that was written in the
    // document; it now points at a single animation.
    EXPECT_EQ(onA[0]->targetType().value_or(""), "animation");
    // Shape B gets nothing although x3 targets it, because the first animation, x1 on A, decides
    // the place for the whole timeline.
    EXPECT_TRUE(shapes[1]->actions().empty());
    // The last entry carries the slide's own properties. Once its only action has moved to a
    // shape, the slide has no action list at all, rather than an empty one.
    EXPECT_FALSE(entered.back().properties->actions());

    // Clicked: they stay on the slide, after its other actions.
    auto clicked = reader.loadShapes(slide(timelines + shape("A") + shape("B"),
        "<tovrand:action tovrand:trigger=\"1\" tovrand:type=\"2\"/>" + timelineAction("6", "T")));
    ASSERT_TRUE(clicked.back().properties->actions());
    const auto& onSlide = *clicked.back().properties->actions();
    // One ordinary action plus three from the timeline make four. The ordinary one has trigger 1
    // and still stays on the slide, so the move to a shape concerns the timeline's actions.
    ASSERT_EQ(onSlide.size(), 4u);
    EXPECT_EQ(onSlide[0]->actionType(), 2);
    EXPECT_EQ(animationUid(onSlide[1]), "x1");
    EXPECT_EQ(animationUid(onSlide[3]), "x3");
}

// One reader is used for all four reads on purpose, since the order matters: each step depends on
// what the previous ones may have left in its timeline table.
TEST(Reader30Animations, TimelinesAreReferencedNotConsumed)
{
    // Two actions of one document naming one timeline, and a second document naming the same uid: each
    // action gets every animation, from the document's own definitions.
    RiaFrameworkParser30 reader;
    auto first = shapesOf(reader.loadShapes(document(defs(timeline("T", animation("x1", "A") + animation("x2", "A")))
            + shape("A", timelineAction("6", "T")) + shape("B", timelineAction("6", "T")),
        "3.0")));
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(first[0]->actions().size(), 2u);
    ASSERT_EQ(first[1]->actions().size(), 2u);
    EXPECT_EQ(animationUid(first[1]->actions()[0]), "x1");

    auto second = shapesOf(reader.loadShapes(
        document(defs(timeline("T", animation("y1", "A"))) + shape("A", timelineAction("6", "T")), "3.0")));
    ASSERT_EQ(second.at(0)->actions().size(), 1u);
    EXPECT_EQ(animationUid(second[0]->actions()[0]), "y1");
    ASSERT_EQ(reader.timelines().size(), 1u);

    // A document that does not define the timeline cannot use the one of an earlier document.
    EXPECT_THROW(reader.loadShapes(document(shape("A", timelineAction("6", "T")), "3.0")), DocumentReadError);
    // The failed read leaves the table of the last read document.
    EXPECT_EQ(reader.timelines().count("T"), 1u);

    // The later of two timelines of one uid is the one read.
    auto twice = shapesOf(reader.loadShapes(document(
        defs(timeline("T", animation("old", "A")) + timeline("T", animation("new1", "A") + animation("new2", "A")))
            + shape("A", timelineAction("6", "T")),
        "3.0")));
    // Two actions, starting with new1, show that the later definition replaces the earlier one;
    // merging the two would give three.
    ASSERT_EQ(twice.at(0)->actions().size(), 2u);
    EXPECT_EQ(animationUid(twice[0]->actions()[0]), "new1");
}

// The menu group has a rect and two button groups as children, and just the groups become options.
// The text and actions nested in a group end up on its option, not on the menu.
TEST(Reader30Document, BranchingMenuOptionsAsGroups)
{
    RiaFrameworkParser30 reader;
    auto shapes = shapesOf(reader.loadShapes(document(
        "<g tovrand:className=\"Branchet\" tovrand:guid=\"G\" " + common("menu") + ">"
            + "<rect x=\"0\" y=\"0\" width=\"100\" height=\"100\" fill=\"none\" stroke=\"none\"/>"
            + "<g tovrand:className=\"ShapeButton\" " + common("o1", "tovrand:tabIndex=\"2\"")
            + "><textArea id=\"t1\">One</textArea><tovrand:actions><tovrand:action tovrand:trigger=\"6\" tovrand:type=\"1\">"
              "<tovrand:target>S2</tovrand:target></tovrand:action></tovrand:actions></g>"
            + "<g tovrand:className=\"ShapeButton\" " + common("o2")
            + "><textArea>Two</textArea><tovrand:actions/></g><tovrand:actions/></g>",
        "Branchet 1.1")));
    // The shapes come back as base pointers, so the cast also proves that the reader chose the
    // menu class for the group; it gives null for another kind of shape.
    auto menu = std::dynamic_pointer_cast<Branchet::ShapeBranchet>(shapes.at(0));
    ASSERT_TRUE(menu);
    const auto& options = menu->branchetOptions();
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(options[0]->uid(), "o1");
    EXPECT_EQ(options[0]->tabIndex(), 2);
    EXPECT_EQ(options[0]->htmlText(), "One");
    ASSERT_EQ(options[0]->actions().size(), 1u);
    EXPECT_EQ(options[0]->actions()[0]->targetText().value_or(""), "S2");
    EXPECT_EQ(options[1]->uid(), "o2");
}

// Each case is a document that must be rejected as a whole with DocumentReadError, rather than
// read with the faulty part left out.
TEST(Reader30Document, WhatMakesTheReadFail)
{
    const std::string optionWithoutUid = "<g tovrand:className=\"Branchet\" " + common("menu")
        + "><rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" fill=\"none\" stroke=\"none\"/><g tovrand:shapeName=\"o\">"
          "<textArea>One</textArea></g></g>";
    // The first text names the case in the failure message. In "timeline after its use" the
    // timeline itself is valid and only its position, behind the shape that names it, makes the
    // read fail.
    const std::pair<const char*, std::string> cases[] = {
        {"unknown animation kind",
            shape("a", "<tovrand:action tovrand:trigger=\"6\" tovrand:type=\"13\"><tovrand:targetType>animation</tovrand:targetType>"
                       "<tovrand:animation tovrand:modelType=\"spin\"/></tovrand:action>")},
        {"animation action without animation",
            shape("a", "<tovrand:action tovrand:trigger=\"6\" tovrand:type=\"13\"><tovrand:targetType>animation</tovrand:targetType></tovrand:action>")},
        {"timeline without animations", defs(timeline("E", "")) + shape("a", timelineAction("6", "E"))},
        {"timeline after its use", shape("a", timelineAction("6", "L")) + defs(timeline("L", animation("x", "a")))},
        {"option without uid", optionWithoutUid},
        {"shape without uid", "<rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" tovrand:shapeName=\"r\" fill=\"none\" stroke=\"none\"/>"},
    };
    for (const auto& [name, children] : cases) {
        // A new reader for each case keeps timelines of one document from influencing the next.
        RiaFrameworkParser30 reader;
        EXPECT_THROW(reader.loadShapes(document(children, "3.0")), DocumentReadError) << name;
    }
}

}  // namespace
