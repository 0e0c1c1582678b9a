/*
 * Checks how a shape becomes a view: the shape accepts the shared visitor, the visitor asks its
 * factory for a view, and the result stays in the visitor for the caller to read. A factory can
 * also be visited directly, and that route passes other flags than the visitor's. The visitor and
 * the default font settings are shared by the whole process, so the fixture resets them around
 * each test. Besides the table of kinds, the tests cover groups, flow-text formats, and subclasses
 * that replace the visitor or the factory.
 */
#include "riaFramework/factories/ViewFactory.h"
#include "riaFramework/factories/Visitor.h"

#include "support/main/ManualClock.h"

#include "foundation/utils/StringTools.h"
#include "kernel/text/tlf/FloatingTLFEditor.h"
#include "platform/text/flow/TextFlow.h"
#include "platform/vector/Geometry.h"
#include "riaFramework/Branchet/ShapeBranchet.h"
#include "riaFramework/data/ShapeActiveArea.h"
#include "riaFramework/data/ShapeAudio.h"
#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/data/ShapeButton.h"
#include "riaFramework/data/ShapeCanvas.h"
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
#include "riaFramework/data/ShapeOption.h"
#include "riaFramework/data/ShapePolyLine.h"
#include "riaFramework/data/ShapeRTEBox.h"
#include "riaFramework/data/ShapeRandomizing.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/data/ShapeSWF.h"
#include "riaFramework/data/ShapeTLFBox.h"
#include "riaFramework/data/ShapeTextBox.h"
#include "riaFramework/data/ShapeVideo.h"
#include "riaFramework/data/bubbles/ShapeScreamBubble.h"
#include "riaFramework/data/bubbles/ShapeSpeakBubble.h"
#include "riaFramework/data/bubbles/ShapeThoughtBubble.h"
#include "riaFramework/data/bubbles/tlf/ShapeScreamBubbleTLF.h"
#include "riaFramework/data/bubbles/tlf/ShapeSpeakBubbleTLF.h"
#include "riaFramework/data/bubbles/tlf/ShapeThoughtBubbleTLF.h"
#include "riaFramework/utils/Defaults.h"
#include "riaFramework/views/shapes/ShapeViewBackground.h"
#include "riaFramework/views/shapes/ShapeViewBasic.h"
#include "riaFramework/views/shapes/ShapeViewCharacter.h"
#include "riaFramework/views/shapes/ShapeViewGroup.h"
#include "riaFramework/views/shapes/ShapeViewImage.h"
#include "riaFramework/views/shapes/ShapeViewTLFEditor.h"
#include "riaFramework/views/shapes/ShapeViewVideo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <typeindex>
#include <typeinfo>

namespace {

using namespace riaFramework::data;
using namespace riaFramework::data::bubbles;
using namespace riaFramework::data::bubbles::tlf;
using riaFramework::factories::ViewFactory;
using riaFramework::factories::Visitor;
using namespace riaFramework::views::shapes;
using testing::HasSubstr;

using Made = std::shared_ptr<IShape>;

// The text is inserted unescaped, so callers must not pass characters such as < or &. The result
// has one paragraph with one span and carries no format attributes, which the default-format test
// relies on.
std::string flowMarkup(const std::string& text)
{
    return "<TextFlow xmlns='" + foundation::utils::StringTools::TEXT_FLOW_NS + "'><p><span>" + text
        + "</span></p></TextFlow>";
}

// Returns a maker instead of a shape, so building the table constructs no shapes; each is made
// only when its row runs.
template <class Shape, class... Args>
std::function<Made()> make(Args... args)
{
    // The arguments are captured by copy because the maker is called after this function has
    // returned. The shared pointer to the concrete shape converts to Made on the way out.
    return [=] { return std::make_shared<Shape>(args...); };
}

template <class Shape>
std::function<Made()> withText(const std::string& text)
{
    // Capturing by copy stores a string of its own even though the parameter is a reference. The
    // table passes literals, whose temporary strings are gone by the time the maker runs.
    return [=] {
        auto shape = std::make_shared<Shape>(10, 10, 200, 80);
        shape->setHtmlText(flowMarkup(text));
        return Made(shape);
    };
}

// Empty both for a shape that is not a Geometry and for a Geometry without targets, so callers
// cannot tell the two apart.
std::vector<std::shared_ptr<platform::display::DisplayObject>> targetsOf(const Made& shape)
{
    std::vector<std::shared_ptr<platform::display::DisplayObject>> targets;
    if (auto geometry = std::dynamic_pointer_cast<platform::vector::Geometry>(shape))
        for (const auto& target : geometry->graphicsTargets())
            targets.push_back(target.lock());
    return targets;
}

class ViewFactoryTest : public testing::Test {
protected:
    // The member initializers below run before this body, so the saved font and size are read
    // before the calls here overwrite them. Moving the saving after these updates would make the
    // destructor restore the test values.
    ViewFactoryTest()
    {
        // With no visitor set, the next read of the instance makes a new one with a plain factory,
        // so each test starts without a view or a factory from an earlier test.
        Visitor::setInstance(nullptr);
        // The family and the size 23 are the values the default-format test later expects to find
        // in an editor's host format.
        riaFramework::utils::Defaults::updateDefaultFontFamily("Liberation Serif");
        riaFramework::utils::Defaults::updateDefaultFontSize(23);
    }
    ~ViewFactoryTest() override
    {
        // Drops any visitor or factory a test installed, some of which are classes local to that
        // test, before the next test can meet them.
        Visitor::setInstance(nullptr);
        riaFramework::utils::Defaults::updateDefaultFontFamily(savedFont);
        riaFramework::utils::Defaults::updateDefaultFontSize(savedSize);
    }

    // What the shared visitor leaves after the shape accepted it.
    static std::shared_ptr<IShapeView> visit(const Made& shape)
    {
        shape->accept(*Visitor::instance());
        // A non-null result does not prove that this shape made it: when accept visits nothing,
        // the view of the previous visit is returned.
        return Visitor::instance()->view();
    }

    test::ManualClock clock;
    std::string savedFont = riaFramework::utils::Defaults::FONT();
    int32_t savedSize = riaFramework::utils::Defaults::FONT_SIZE();
};

// One row of the table of kinds; the name serves only to mark the failing row in the test output.
struct Kind {
    const char* name;
    std::function<Made()> shape;
    // The exact class of the view the plain factory makes; none for a kind it does not show.
    std::optional<std::type_index> view;
};

}  // namespace

// Every kind reaches its view through the shared visitor: seven kinds have views, the others none. A made view
// has the shape and is the shape's last graphics target.
TEST_F(ViewFactoryTest, EachKindGetsItsViewOrNone)
{
    // The classes listed are compared exactly, so a row fails if the factory returns a subclass of
    // the view named here. Flow-text rows use withText so that their editors have markup to show.
    const std::vector<Kind> kinds = {
        {"rectangle", make<ShapeRectangle>(5, 6, 40, 30), typeid(ShapeViewBasic)},
        {"ellipse", make<ShapeEllipse>(0, 0, 40, 30), std::nullopt},
        {"line", make<ShapeLine>(0, 0, 40, 30), std::nullopt},
        {"curve", make<ShapeCurve>(0, 0, 40, 30, 10, 10), std::nullopt},
        {"freehand", make<ShapeFreehand>(), std::nullopt},
        {"polyline", make<ShapePolyLine>(), std::nullopt},
        {"classic text box", make<ShapeTextBox>(0, 0, 100, 40), std::nullopt},
        {"flow-text box", withText<ShapeTLFBox>("box"), typeid(ShapeViewTLFEditor)},
        {"option box, as the flow-text box it is", withText<ShapeOption>("option"), typeid(ShapeViewTLFEditor)},
        {"rich-text box", withText<ShapeRTEBox>("rte"), std::nullopt},
        {"multi-line text", make<ShapeMultiLineText>(0, 0, 100, 40), std::nullopt},
        {"group", make<ShapeGroup>(), typeid(ShapeViewGroup)},
        {"picture", make<ShapeImage>(0, 0, 40, 30), typeid(ShapeViewImage)},
        {"embedded movie", make<ShapeSWF>(0, 0, 40, 30), std::nullopt},
        {"video", make<ShapeVideo>(), typeid(ShapeViewVideo)},
        {"audio", make<ShapeAudio>(), std::nullopt},
        {"character", make<ShapeCharacter>(0, 0, 40, 30), typeid(ShapeViewCharacter)},
        {"background", make<ShapeBackground>(800, 600), typeid(ShapeViewBackground)},
        {"button", make<ShapeButton>(0, 0, 40, 30), std::nullopt},
        {"branching menu", make<riaFramework::Branchet::ShapeBranchet>(0, 0, 40, 30), std::nullopt},
        {"embedded canvas", make<ShapeCanvas>(0, 0, 40, 30), std::nullopt},
        {"randomizing canvas", make<ShapeRandomizing>(0, 0, 40, 30), std::nullopt},
        {"inline question", make<ShapeMpcInline>(0, 0, 40, 30), std::nullopt},
        {"question", make<ShapeMpcMpr>(0, 0, 40, 30), std::nullopt},
        {"results", make<ShapeFeedbackResults>(0, 0, 40, 30), std::nullopt},
        {"legacy speech bubble", make<ShapeSpeakBubble>(0, 0, 100, 60), std::nullopt},
        {"legacy scream bubble", make<ShapeScreamBubble>(0, 0, 100, 60), std::nullopt},
        {"legacy thought bubble", make<ShapeThoughtBubble>(0, 0, 100, 60), std::nullopt},
        {"speech bubble", withText<ShapeSpeakBubbleTLF>("speak"), typeid(ShapeViewTLFEditor)},
        {"scream bubble", withText<ShapeScreamBubbleTLF>("scream"), typeid(ShapeViewTLFEditor)},
        {"thought bubble", withText<ShapeThoughtBubbleTLF>("thought"), typeid(ShapeViewTLFEditor)},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        visit(std::make_shared<ShapeRectangle>(0, 0, 1, 1));  // a view left by an earlier visit is not kept
        auto shape = kind.shape();
        auto view = visit(shape);
        if (!kind.view) {
            // The rectangle visited just before left a view behind, so null here shows that this
            // row's own visit cleared it.
            EXPECT_EQ(view, nullptr);
            EXPECT_TRUE(targetsOf(shape).empty());
            continue;
        }
        // Must stop on null, because applying typeid to a dereferenced null pointer throws. As an
        // ASSERT it ends the whole test, so the rows after a failing one are not run.
        ASSERT_NE(view, nullptr);
        // Dereferencing makes typeid report the dynamic class of the view and not the interface it
        // is held through.
        EXPECT_EQ(std::type_index(typeid(*view)), *kind.view);
        EXPECT_EQ(view->shape(), shape);
        auto targets = targetsOf(shape);
        // Calling back on an empty vector is undefined, so this has to stop the test first.
        ASSERT_FALSE(targets.empty());
        // The view is cast across to DisplayObject so that both sides have the same pointer type.
        // The local pointer still owns the view, so the weak target can be locked.
        EXPECT_EQ(targets.back(), std::dynamic_pointer_cast<platform::display::DisplayObject>(view));
    }
}

// The active area's accept visits nothing, so the visitor keeps what it had.
TEST_F(ViewFactoryTest, AnActiveAreaVisitsNothing)
{
    auto before = visit(std::make_shared<ShapeRectangle>(0, 0, 1, 1));
    // Pointers are compared, so this has to be the very view the rectangle left and not an equal
    // one.
    EXPECT_EQ(visit(std::make_shared<ShapeActiveArea>(0, 0, 10, 10)), before);
}

TEST_F(ViewFactoryTest, ARectangleViewStartsAtTheOriginAndEachVisitMakesAnotherView)
{
    // The position is away from zero on purpose: a view that copied it would report 30 and 40
    // instead of 0 and 0.
    auto shape = std::make_shared<ShapeRectangle>(30, 40, 50, 60);
    auto first = visit(shape);
    auto display = std::dynamic_pointer_cast<platform::display::DisplayObject>(first);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->x(), 0);
    EXPECT_EQ(display->y(), 0);

    auto second = visit(shape);
    // The first view is still held here, so the second cannot reuse its address and the inequality
    // means two objects.
    EXPECT_NE(second, first);
    // A second visit adds a target and does not replace the first, so the list grows in visiting
    // order. Both views are held by locals, which keeps the weak targets from locking to null.
    EXPECT_EQ(targetsOf(shape),
        (std::vector<std::shared_ptr<platform::display::DisplayObject>>{
            display, std::dynamic_pointer_cast<platform::display::DisplayObject>(second)}));
}

// The group view visits its members through the same visitor while it is made; the group view is what is left.
TEST_F(ViewFactoryTest, AGroupVisitLeavesTheGroupViewWithItsMembersViews)
{
    auto rectangle = std::make_shared<ShapeRectangle>(0, 0, 20, 20);
    auto box = std::make_shared<ShapeTLFBox>(30, 0, 100, 40);
    box->setHtmlText(flowMarkup("inside"));
    auto line = std::make_shared<ShapeLine>(0, 0, 5, 5);
    auto group = std::make_shared<ShapeGroup>();
    // The order given here is the order expected of the member views; the line comes last as a
    // kind without a view.
    group->setGroupedShapes({rectangle, box, line});

    auto view = std::dynamic_pointer_cast<ShapeViewGroup>(visit(group));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->shape(), group);
    const auto members = view->groupedShapeViews();
    // Also guards the indexing below, which would be undefined with fewer than two entries.
    ASSERT_EQ(members.size(), 2u);  // the line has no view
    EXPECT_EQ(members[0]->shape(), rectangle);
    EXPECT_EQ(members[1]->shape(), box);
    EXPECT_NE(std::dynamic_pointer_cast<ShapeViewTLFEditor>(members[1]), nullptr);
}

// Given member views, the group view shows those and makes none.
TEST_F(ViewFactoryTest, AGroupViewGivenMembersShowsThem)
{
    auto rectangle = std::make_shared<ShapeRectangle>(0, 0, 20, 20);
    auto member = Visitor::instance()->factory()->createRectangleView(rectangle);
    auto group = std::make_shared<ShapeGroup>();
    // The group has two shapes but only one view is passed in, so a view made for the second would
    // show up as an extra entry.
    group->setGroupedShapes({rectangle, std::make_shared<ShapeRectangle>(40, 0, 20, 20)});

    auto view = std::dynamic_pointer_cast<ShapeViewGroup>(
        Visitor::instance()->factory()->createGroupView(group, ViewFactory::Views{member}));
    ASSERT_NE(view, nullptr);
    // Compares the stored pointers, so the list must hold the passed view itself and not a new one
    // for the same rectangle.
    EXPECT_EQ(view->groupedShapeViews(), ViewFactory::Views{member});
}

// Flow-text boxes show their markup; only an asked-for default format brings the drawing defaults, otherwise the
// editor keeps its own.
TEST_F(ViewFactoryTest, AFlowTextViewShowsItsMarkupAndTakesTheDefaultFormatOnlyWhenAsked)
{
    auto factory = Visitor::instance()->factory();
    auto bubble = std::make_shared<ShapeThoughtBubbleTLF>(0, 0, 200, 100);
    bubble->setHtmlText(flowMarkup("Hello there"));
    auto shown = std::dynamic_pointer_cast<ShapeViewTLFEditor>(visit(bubble));
    ASSERT_NE(shown, nullptr);
    EXPECT_THAT(shown->htmlText(), HasSubstr("Hello there"));
    ASSERT_NE(shown->ftr()->flow(), nullptr);
    // The fixture has set a default family, so its absence shows that the ordinary visit did not
    // apply the drawing defaults.
    EXPECT_FALSE(shown->ftr()->flow()->hostFormat().has("fontFamily"));

    auto empty = std::make_shared<ShapeTLFBox>(0, 0, 200, 100);
    // The true flag asks for the default format. The visitor passes false for the same box, so
    // this test calls the factory directly.
    auto formatted = std::dynamic_pointer_cast<ShapeViewTLFEditor>(factory->createTLFBox(empty, true));
    ASSERT_NE(formatted, nullptr);
    EXPECT_EQ(formatted->shape(), empty);
    // Applying a default format to the editor must not write any markup back into the shape.
    EXPECT_TRUE(empty->htmlText().empty());  // no text was set
    // Text is put in after the format was applied, so the checks below also show that the defaults
    // hold once new markup is set. The markup has no attributes, so the values cannot come from
    // it.
    formatted->ftr()->setHtmlText(flowMarkup("typed"));
    const auto& host = formatted->ftr()->flow()->hostFormat();
    EXPECT_EQ(host.text("fontFamily"), "Liberation Serif");
    EXPECT_EQ(host.number("fontSize", 0), 23);
    // The number passed along differs from the expected 0, so a missing colour cannot pass for
    // black.
    EXPECT_EQ(host.number("color", -1), 0);
    EXPECT_EQ(host.text("textAlign"), "left");
}

// The flags each way in passes: the visitor's, the factory's own visits, as the commands rely on.
TEST_F(ViewFactoryTest, VisitorAndFactoryVisitsPassTheirFlags)
{
    // Records which create method is reached and with which flags. Returning null is enough, since
    // only the calls are checked and no view is needed.
    struct Recorder : ViewFactory {
        std::vector<std::string> calls;
        ShapeView createButtonView(const std::shared_ptr<ShapeButton>&, bool a, bool b) override
        {
            // Each bool prints as 0 or 1, so false followed by true is recorded as "button 01".
            calls.push_back("button " + std::to_string(a) + std::to_string(b));
            return nullptr;
        }
        ShapeView createTextBox(const std::shared_ptr<ShapeTextBox>&, bool flag) override
        {
            calls.push_back("text " + std::to_string(flag));
            return nullptr;
        }
        ShapeView createTLFBox(const std::shared_ptr<ShapeTLFBox>&, bool flag) override
        {
            calls.push_back("tlf " + std::to_string(flag));
            return nullptr;
        }
        ShapeView createMultiLineText(const std::shared_ptr<ShapeMultiLineText>&, bool flag) override
        {
            calls.push_back("multi " + std::to_string(flag));
            return nullptr;
        }
        ShapeView createImageView(const std::shared_ptr<ShapeImage>&, bool flag) override
        {
            calls.push_back("image " + std::to_string(flag));
            return nullptr;
        }
    };
    // The order matters, as the expected lists below match it entry by entry. The last two shapes
    // have no create method of their own in the recorder: the scream bubble arrives as a text box
    // and the flow-text speech bubble as a flow-text box.
    const std::vector<Made> shapes = {std::make_shared<ShapeButton>(0, 0, 10, 10),
        std::make_shared<ShapeTextBox>(0, 0, 10, 10), std::make_shared<ShapeTLFBox>(0, 0, 10, 10),
        std::make_shared<ShapeMultiLineText>(0, 0, 10, 10), std::make_shared<ShapeImage>(0, 0, 10, 10),
        std::make_shared<ShapeScreamBubble>(0, 0, 10, 10), std::make_shared<ShapeSpeakBubbleTLF>(0, 0, 10, 10)};

    auto recorder = std::make_shared<Recorder>();
    // Only the factory inside the shared visitor is replaced; the fixture's destructor drops that
    // visitor and the recorder with it.
    Visitor::instance()->setFactory(recorder);
    for (const auto& shape : shapes)
        shape->accept(*Visitor::instance());
    // Through the visitor each flag is false except the button's second.
    EXPECT_EQ(recorder->calls,
        (std::vector<std::string>{"button 01", "text 0", "tlf 0", "multi 0", "image 0", "text 0", "tlf 0"}));

    // Without this the second list would begin with the seven calls of the first route.
    recorder->calls.clear();
    for (const auto& shape : shapes)
        shape->accept(*recorder);
    // Visited directly, the factory swaps the button's flags and turns on the flag of the three
    // plain text kinds. The bubbles stay at 0 although they reach the same create methods as the
    // boxes.
    EXPECT_EQ(recorder->calls,
        (std::vector<std::string>{"button 10", "text 1", "tlf 1", "multi 1", "image 0", "text 0", "tlf 0"}));
}

// A factory's own visit of a group makes nothing and leaves its view as it was.
TEST_F(ViewFactoryTest, AFactorysOwnGroupVisitMakesNoView)
{
    // A factory of its own, apart from the shared visitor; it can be passed to accept because it
    // takes visits itself and keeps the resulting view.
    ViewFactory factory;
    std::make_shared<ShapeRectangle>(0, 0, 5, 5)->accept(factory);
    auto before = factory.view();
    ASSERT_NE(before, nullptr);
    auto group = std::make_shared<ShapeGroup>();
    // The group has a member, so a visit that went on to the members would replace the rectangle
    // view held in the factory.
    group->setGroupedShapes({std::make_shared<ShapeRectangle>(0, 0, 5, 5)});
    group->accept(factory);
    EXPECT_EQ(factory.view(), before);
    EXPECT_TRUE(targetsOf(group).empty());
}

// A host replaces the views of one family by overriding the speech bubble's visit, or the factory as a whole.
TEST_F(ViewFactoryTest, AHostReplacesTheVisitorOrItsFactory)
{
    // Only the speech bubble's visit is overridden, yet scream and thought bubbles must arrive
    // here too, which the counter confirms.
    struct OwnBubbles : Visitor {
        int speakVisits = 0;
        void visitSpeakBubbleTLF(const std::shared_ptr<ShapeSpeakBubbleTLF>& shape) override
        {
            ++speakVisits;
            // Inside the class this name finds the visitor's own member and not the template at
            // the top. It ties the view to the shape and leaves it as the visitor's current view,
            // as the checks below read back.
            make(std::make_shared<ShapeViewBasic>(), shape);
        }
    };
    auto own = std::make_shared<OwnBubbles>();
    Visitor::setInstance(own);
    // The elements are converted to Made because a braced list in a range loop needs one common
    // type.
    for (Made bubble : {Made(std::make_shared<ShapeSpeakBubbleTLF>(0, 0, 50, 50)),
             Made(std::make_shared<ShapeScreamBubbleTLF>(0, 0, 50, 50)),
             Made(std::make_shared<ShapeThoughtBubbleTLF>(0, 0, 50, 50))}) {
        auto view = visit(bubble);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(std::type_index(typeid(*view)), std::type_index(typeid(ShapeViewBasic)));
        EXPECT_EQ(view->shape(), bubble);
    }
    EXPECT_EQ(own->speakVisits, 3);

    // Gives lines a view, a kind for which the plain factory makes none, so any view found below
    // must come from this override.
    struct Lines : ViewFactory {
        ShapeView createLineView(const std::shared_ptr<ShapeLine>& shape) override
        {
            auto view = std::make_shared<ShapeViewBasic>();
            // Sets the view's shape, which the test reads back; the view must also be returned for
            // the visitor to hold it.
            addShape(view, shape);
            return view;
        }
    };
    struct LinesVisitor : Visitor {
    protected:
        // A call from the base constructor would not reach this override, so the factory has to be
        // made once the visitor is fully constructed.
        std::shared_ptr<ViewFactory> createFactory() override { return std::make_shared<Lines>(); }
    };
    Visitor::setInstance(std::make_shared<LinesVisitor>());
    EXPECT_NE(std::dynamic_pointer_cast<Lines>(Visitor::instance()->factory()), nullptr);
    auto line = std::make_shared<ShapeLine>(0, 0, 10, 10);
    auto view = visit(line);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->shape(), line);

    // None set: the next read makes a fresh visitor with a fresh plain factory.
    auto replaced = Visitor::instance()->factory();
    Visitor::setInstance(nullptr);
    auto fresh = Visitor::instance()->factory();
    // The old factory is still held by a local, so the new one cannot have been given the same
    // address.
    EXPECT_NE(fresh, replaced);
    EXPECT_EQ(std::type_index(typeid(*fresh)), std::type_index(typeid(ViewFactory)));
    // The same line had a view under the replaced factory; getting none now shows that nothing of
    // the replacement remains.
    EXPECT_EQ(visit(line), nullptr);
}
