/*
 * Checks, class by class, which fields of a drawing event survive clone and which fall back to
 * their defaults. The helper copyOf clones an event and compares the type and flags that all
 * events share, after which each test looks at the fields of its own class. The difference matters
 * to handlers that pass an event on: they dispatch a clone, as the forwarding test does, so
 * listeners further along never see a field that the clone drops. Other checks pin the type
 * strings under which listeners register.
 */
#include "platform/core/EventDispatcher.h"
#include "platform/display/PointerEvent.h"
#include "riaFramework/events/BranchetEvent.h"
#include "riaFramework/events/CanvasEvent.h"
#include "riaFramework/events/DrawEvent.h"
#include "riaFramework/events/InteractionEvent.h"
#include "riaFramework/events/ScrollEvent.h"
#include "riaFramework/events/SelectionEvent.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/events/SlideControllerEvent.h"
#include "riaFramework/events/SlideEvent.h"
#include "riaFramework/events/TextFormatEvent.h"
#include "riaFramework/data/SlideData.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace riaFramework::events;
using platform::core::Event;
using platform::core::Variant;

namespace {

// A pointer of a contract that has no implementation yet: compared, never used.
template <typename T>
std::shared_ptr<T> token()
{
    // The result shares ownership of a one-byte allocation but carries its address as a T pointer.
    // It is non-null, differs from other live tokens, and is released as a char, so T needs
    // neither a constructor nor a complete definition. Dereferencing it would be undefined
    // behaviour.
    auto owner = std::make_shared<char>(0);
    return std::shared_ptr<T>(owner, reinterpret_cast<T*>(owner.get()));
}

template <typename T>
std::shared_ptr<T> copyOf(const T& event)
{
    // clone returns the base event type, so the cast gives null when the copy is not a T, for
    // example when a class inherits the clone of its base. Taking a const reference lets tests
    // pass temporaries.
    auto copy = std::dynamic_pointer_cast<T>(event.clone());
    EXPECT_NE(copy, nullptr) << "the copy is of another class";
    EXPECT_EQ(copy->type(), event.type());
    EXPECT_EQ(copy->bubbles(), event.bubbles());
    EXPECT_EQ(copy->cancelable(), event.cancelable());
    return copy;
}

// Stubs the virtual methods so that a slide can be created at all; the tests compare slides by
// pointer only.
class Slide : public riaFramework::data::SlideData {
public:
    std::shared_ptr<riaFramework::views::ArtCanvas> view() const override { return nullptr; }
    std::shared_ptr<riaFramework::controllers::IEditorController> controller() const override { return nullptr; }
    void switchToPlayerMode() override {}
    void switchFromPlayerMode() override {}
};

}  // namespace

TEST(DrawingEvents, AShapeEventCopyKeepsTheShapeAndItsViewOnly)
{
    ShapeEvent event(ShapeEvent::SHAPE_UPDATED, true, true);
    event.shape = token<riaFramework::data::IShape>();
    event.shapeView = token<riaFramework::views::shapes::IShapeView>();
    // Every field is moved off its default before copying, otherwise a copy that carried the field
    // would look the same as one that dropped it.
    event.quickDraw = event.shouldUpdateTabIndex = event.updateShapeCanvasContent = event.useBitmapReplacement = true;
    event.transactionsOnAction.emplace();
    event.goToSlideIndex = 3;
    event.newFontSize = 14;

    auto copy = copyOf(event);
    EXPECT_EQ(copy->shape, event.shape);
    EXPECT_EQ(copy->shapeView, event.shapeView);
    EXPECT_FALSE(copy->quickDraw);
    EXPECT_FALSE(copy->shouldUpdateTabIndex);
    EXPECT_FALSE(copy->updateShapeCanvasContent);
    EXPECT_FALSE(copy->useBitmapReplacement);
    EXPECT_FALSE(copy->transactionsOnAction);
    // The default to fall back to is -1 for the slide index but 0 for the font size.
    EXPECT_EQ(copy->goToSlideIndex, -1);
    EXPECT_EQ(copy->newFontSize, 0);
}

TEST(DrawingEvents, ASlideEventTakesTheNewSlideBeforeTheOldAndItsCopyDropsTheIndexes)
{
    auto newSlide = std::make_shared<Slide>();
    auto oldSlide = std::make_shared<Slide>();
    // Two distinct slides are passed, so swapping the constructor arguments would fail the checks
    // below.
    SlideEvent event(SlideEvent::SLIDE_MOVE, false, false, newSlide, oldSlide);
    event.newIndex = 4;
    event.oldIndex = 2;
    EXPECT_EQ(event.newSlideData, newSlide);
    EXPECT_EQ(event.oldSlideData, oldSlide);

    auto copy = copyOf(event);
    EXPECT_EQ(copy->newSlideData, newSlide);
    EXPECT_EQ(copy->oldSlideData, oldSlide);
    // The copy reports 0 for both indexes rather than a marker for "not set", so code that needs
    // the indexes has to read them from the original event.
    EXPECT_EQ(copy->newIndex, 0);
    EXPECT_EQ(copy->oldIndex, 0);
    EXPECT_EQ(SlideEvent::SLIDE_CHANGE, "slideChange");
    EXPECT_EQ(SlideEvent::UPDATE_BRANCHET_OPTIONS_AFTER_LOADING, "update_branchet_options_after_loading");
}

TEST(DrawingEvents, ASelectionEventCopyKeepsAnAbsentSelectionApartFromAnEmptyOne)
{
    SelectionEvent event(SelectionEvent::AFTER_SELECTION_CHANGE);
    // Only the new selection is given a value; the old one stays unset, so the copy has to
    // reproduce both states.
    event.newSelection.emplace();
    // A null entry is enough here: size 1 in the copy shows that the content came along and that
    // nulls are not filtered out.
    event.newSelection->push_back(nullptr);

    auto copy = copyOf(event);
    EXPECT_FALSE(copy->oldSelection);
    ASSERT_TRUE(copy->newSelection);
    EXPECT_EQ(copy->newSelection->size(), 1u);
    EXPECT_EQ(copy->transformTool, nullptr);
}

TEST(DrawingEvents, ACanvasEventCopyCarriesItsOwnCopyOfThePointerEvent)
{
    CanvasEvent event(CanvasEvent::SHAPE_MOUSE_DOWN);
    event.shapeView = token<riaFramework::views::shapes::IShapeView>();
    event.oldShapeView = token<riaFramework::views::shapes::IShapeView>();
    event.relatedMouseEvent = std::make_shared<platform::display::PointerEvent>("mouseDown", 12.0, 34.0);
    // Set only so that its loss shows: unlike the pointer event, the gesture event is not carried
    // into the copy.
    event.relatedGestureEvent = Event::make("gestureZoom");
    event.deserializeShape = event.isFillStrokeBackground = true;

    auto copy = copyOf(event);
    EXPECT_EQ(copy->shapeView, event.shapeView);
    EXPECT_EQ(copy->oldShapeView, event.oldShapeView);
    ASSERT_NE(copy->relatedMouseEvent, nullptr);
    // The shape views are shared by pointer, whereas the pointer event is cloned: a different
    // object with the same type and position.
    EXPECT_NE(copy->relatedMouseEvent, event.relatedMouseEvent);
    EXPECT_EQ(copy->relatedMouseEvent->type(), "mouseDown");
    EXPECT_EQ(copy->relatedMouseEvent->localX(), 12);
    EXPECT_FALSE(copy->deserializeShape);
    EXPECT_FALSE(copy->isFillStrokeBackground);
    EXPECT_EQ(copy->relatedGestureEvent, nullptr);

    // Without a pointer event there is nothing to clone, and the copy has to hold null instead of
    // failing.
    EXPECT_EQ(copyOf(CanvasEvent(CanvasEvent::SHAPE_ADD))->relatedMouseEvent, nullptr);
}

TEST(DrawingEvents, TheGridEventIsHeardOnlyUnderItsOwnSpelling)
{
    platform::core::EventDispatcher canvas;
    int heard = 0, misspelt = 0;
    // The string behind SHOW_HIDE_GRID is "showHidGrid". A listener registered with a literal must
    // use exactly that spelling, since the dispatcher matches types by string.
    auto a = canvas.addEventListener("showHidGrid", [&](Event&) { ++heard; });
    auto b = canvas.addEventListener("showHideGrid", [&](Event&) { ++misspelt; });
    canvas.dispatchEvent(std::make_shared<CanvasEvent>(CanvasEvent::SHOW_HIDE_GRID));
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(misspelt, 0);
    // Both classes use the same string for this type, so a listener registered for it can receive
    // either event class and must not infer the class from the type.
    EXPECT_EQ(CanvasEvent::SHAPE_REMOVE, ShapeEvent::SHAPE_REMOVE);
}

TEST(DrawingEvents, ATextFormatEventCopyKeepsTheFormatButIsNeverCached)
{
    // The last argument sets the cached flag. It is true here so that its reset in the copy can be
    // seen.
    TextFormatEvent event(TextFormatEvent::FONT_LOADED, false, false, true);
    EXPECT_TRUE(event.cached());
    event.textFormat.emplace();
    event.textFormat->bold = true;
    event.enableBulletsList = true;

    auto copy = copyOf(event);
    EXPECT_FALSE(copy->cached());
    ASSERT_TRUE(copy->textFormat);
    EXPECT_EQ(copy->textFormat->bold, true);
    EXPECT_TRUE(copy->enableBulletsList);
}

TEST(DrawingEvents, AForwardedInteractionEventKeepsItsKindAndACopyOfItsObjectButNoFeedback)
{
    platform::core::EventDispatcher interaction, shape;
    std::shared_ptr<InteractionEvent> received;
    // The handler dispatches a clone on the second dispatcher, and the listener there clones once
    // more, so the checks below look at a copy of a copy.
    auto forward = interaction.addEventListener(
        InteractionEvent::INTERACTION_UPDATED, [&](Event& event) { shape.dispatchEvent(event.clone()); });
    auto hear = shape.addEventListener(InteractionEvent::INTERACTION_UPDATED, [&](Event& event) {
        received = std::dynamic_pointer_cast<InteractionEvent>(event.clone());
    });

    auto event = std::make_shared<InteractionEvent>(InteractionEvent::INTERACTION_UPDATED);
    // The kind deliberately differs from the event type, so a copy that derived one from the other
    // would fail.
    event->kind = InteractionEvent::INTERACTION_RESET;
    event->relatedObject = Variant::object({{"answer", 2}});
    event->interactionFeedback = token<riaFramework::data::interactions::InteractionFeedback>();
    interaction.dispatchEvent(event);

    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->kind, "interactionReset");
    EXPECT_EQ(received->interactionFeedback, nullptr);
    EXPECT_EQ(received->relatedObject.get("answer").toInt(), 2);
    // Changing the original after the dispatch tells a real copy from a shared handle: the
    // received object still answers 2.
    event->relatedObject.set("answer", 3);
    EXPECT_EQ(received->relatedObject.get("answer").toInt(), 2) << "the object is copied, not shared";

    // An event without an object gives a copy whose object is null, not an empty one.
    EXPECT_TRUE(copyOf(InteractionEvent(InteractionEvent::PROPERTIES_RESET))->relatedObject.isNull());
}

TEST(DrawingEvents, ABranchetEventKeepsOnlyDataThatIsSomething)
{
    struct Case {
        Variant data;
        bool kept;
    };
    // The constructor turns zero, the empty string, false, null, undefined and NaN into null data,
    // so a listener cannot tell a passed 0 from no data. An empty object counts as something and
    // is kept.
    const Case cases[] = {{Variant(0), false}, {Variant(""), false}, {Variant(false), false}, {Variant(nullptr), false},
        {Variant(), false}, {Variant(std::nan("")), false}, {Variant(7), true}, {Variant("x"), true},
        {Variant::object(), true}};
    for (const auto& c : cases) {
        BranchetEvent event(BranchetEvent::BRANCHET_OPTIONS_UPDATED, false, false, c.data);
        EXPECT_EQ(!event.data.isNull(), c.kept) << c.data.toDebugString();
        EXPECT_TRUE(Variant::strictEquals(copyOf(event)->data, event.data));
    }
}

TEST(DrawingEvents, AScrollEventCopyForgetsItsRange)
{
    // Both limits differ from 0, the value the copy falls back to.
    ScrollEvent event("updateScroll", false, false, 5, 9);
    EXPECT_EQ(event.minValue, 5);
    EXPECT_EQ(event.maxValue, 9);
    auto copy = copyOf(event);
    EXPECT_EQ(copy->minValue, 0);
    EXPECT_EQ(copy->maxValue, 0);
}

TEST(DrawingEvents, ADrawEventCopyKeepsTheModeAndASlideControllerEventCopyIsAPlainEvent)
{
    DrawEvent event(DrawEvent::DRAWING_MODE_CHANGE);
    event.drawingMode = "line";
    EXPECT_EQ(copyOf(event)->drawingMode, "line");

    SlideControllerEvent arrange(SlideControllerEvent::ARRANGE_SLIDE_INDEXES, true);
    // Calls clone directly because copyOf would demand a SlideControllerEvent back, while only the
    // common part of the event, such as type and bubbling, is promised here.
    auto copy = arrange.clone();
    EXPECT_EQ(copy->type(), "arrangeSlideIndexes");
    EXPECT_TRUE(copy->bubbles());
}
