/*
 * Moves a simulated pointer over a clip's edge handles, advances a manual clock, and checks the
 * resulting picture, fade, blink and cursor. Most tests take a handle from the fixture's helper,
 * which lays it out on a grey parent inside the track. Hovering starts a fade and may set a cursor
 * mode, a press holds that mode, and a release ends it. The cursor manager and the flasher keep
 * state outside the handles, so tests that change them depend on teardown or put things back
 * themselves.
 */
#include "applications/cinefold/data/CinefoldStates.h"
#include "applications/cinefold/gui/timeline/ArrowButton.h"
#include "applications/cinefold/gui/timeline/ArrowButtonAnimator.h"
#include "applications/cinefold/gui/timeline/CustomCursorManager.h"
#include "applications/cinefold/gui/timeline/SimpleArrowButton.h"
#include "applications/cinefold/utils/FlasherUtil.h"
#include "gui/utils/AdvancedCursorManager.h"
#include "platform/display/Shape.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/CursorManager.h"
#include "platform/ui/StyleDeclaration.h"
#include "platform/ui/StyleManager.h"

#include "RendererFixture.h"
#include "support/display/ImageCompare.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using applications::cinefold::data::CinefoldStates;
using applications::cinefold::gui::ArrowButton;
using applications::cinefold::gui::CustomCursorManager;
using applications::cinefold::gui::SimpleArrowButton;
using applications::cinefold::utils::FlasherUtil;
using ::gui::utils::AdvancedCursorManager;

// Handles 45 x 50 at (100, 20) and (300, 20) of a clip-like parent that fills 0..400 x 20..70.
class TrimHandleTest : public renderertest::RendererFixture {
protected:
    // The base fixture comes first because it supplies the stage and track used here. Black stage
    // and grey parent give the pixel checks a known background.
    void SetUp() override
    {
        RendererFixture::SetUp();
        stage->setColor(0x000000);
        parent->graphics().beginFill(0x404040);
        parent->graphics().drawRect(0, 0, 400, 50);
        parent->graphics().endFill();
        track->addChild(parent);
    }
    // The flasher's interval and step are static and outlive a test. Without this reset, the 25 ms
    // set by the blink test would carry over to later tests, which count on 50 ms and 0.1.
    void TearDown() override
    {
        track->removeChild(parent);
        FlasherUtil::setFlashInterval(50);
        FlasherUtil::setFlashStep(0.1);
        RendererFixture::TearDown();
    }

    // Returns a handle that is laid out and ready to read: settle() runs after the size and arrow
    // flags are set, so arrow positions are valid for the caller. The flash style is taken from
    // the fixture's field at this moment.
    std::shared_ptr<SimpleArrowButton> handle(const std::string& orientation, double x = 100, bool showArrow = true)
    {
        auto h = std::make_shared<SimpleArrowButton>(orientation);
        h->setStyle("flashOnSelection", flash);
        parent->addChild(h);
        h->setX(x);
        h->setWidth(45);
        h->setHeight(50);
        h->setShowArrow(showArrow);
        h->setVisible(true);
        settle();
        return h;
    }

    // Gives the whole mode value, so comparing it with 0 also shows that no other mode was left
    // on.
    static int modes() { return AdvancedCursorManager::instance().mode(); }

    // Read once in handle(), so a test must set it before creating its handle.
    bool flash = false;
    std::shared_ptr<platform::display::Sprite> parent = std::make_shared<platform::display::Sprite>();
};

TEST_F(TrimHandleTest, OneRightPointingArtworkServesBothEdges)
{
    auto right = handle(ArrowButton::ORIENTATION_RIGHT, 300);
    auto left = handle(ArrowButton::ORIENTATION_LEFT, 100);
    const auto& arrow = *right->arrow();
    EXPECT_DOUBLE_EQ(arrow.rotation(), 0);
    EXPECT_DOUBLE_EQ(arrow.x(), (45 - arrow.width()) / 2);
    EXPECT_DOUBLE_EQ(arrow.y(), (50 - arrow.height()) / 2);
    // Half a turn about the arrow's own origin puts the picture to the left of and above that
    // point. The origin therefore moves to the far corner, (45 + width) / 2, and the arrow still
    // covers the same centred box.
    EXPECT_DOUBLE_EQ(left->arrow()->rotation(), -180);
    EXPECT_DOUBLE_EQ(left->arrow()->x(), (45 + arrow.width()) / 2);
    EXPECT_DOUBLE_EQ(left->arrow()->y(), (50 + arrow.height()) / 2);
    EXPECT_DOUBLE_EQ(left->limitArrow()->rotation(), -180);

    // Drawn: the chevron's broad end faces away from the point, mirrored on the left handle.
    right->setAlpha(1);
    left->setAlpha(1);
    auto frame = stage->render();
    // Samples are taken five pixels above the handle's middle line and just inside the broad end
    // of each arrow. The same row six pixels nearer the point must not be white, so a solid white
    // block would fail.
    const int mid = static_cast<int>(TRACK_Y + 25);
    const int rightBase = static_cast<int>(300 + (45 - arrow.width()) / 2) + 1;
    const int leftBase = static_cast<int>(100 + (45 + arrow.width()) / 2) - 2;
    EXPECT_TRUE(test::pixelIs(*frame, rightBase, mid - 5, 0xFFFFFFFF, 40));
    EXPECT_TRUE(test::pixelIs(*frame, leftBase, mid - 5, 0xFFFFFFFF, 40));
    EXPECT_FALSE(test::pixelIs(*frame, rightBase + 6, mid - 5, 0xFFFFFFFF, 40));
    EXPECT_FALSE(test::pixelIs(*frame, leftBase - 6, mid - 5, 0xFFFFFFFF, 40));
}

TEST_F(TrimHandleTest, ShowsTheArrowOrElseTheLimitPicture)
{
    // The arrow shows only with showArrow on and showLimit off; the other three combinations give
    // the limit picture. One of the two is visible in every case, never both.
    struct Case {
        bool showArrow, showLimit, arrow, limit;
    } cases[] = {{false, false, false, true}, {true, false, true, false}, {true, true, false, true},
        {false, true, false, true}};
    auto h = handle(ArrowButton::ORIENTATION_RIGHT);
    for (const auto& k : cases) {
        h->setShowArrow(k.showArrow);
        h->setShowLimit(k.showLimit);
        settle();
        EXPECT_EQ(h->arrow()->visible(), k.arrow) << k.showArrow << k.showLimit;
        EXPECT_EQ(h->limitArrow()->visible(), k.limit) << k.showArrow << k.showLimit;
    }
}

// Builds the handle by hand because handle() would set the flash style, and its default of false
// is checked here too.
TEST_F(TrimHandleTest, KeepsTheBackgroundOfItsStyleAndRefusesAnother)
{
    auto h = std::make_shared<SimpleArrowButton>(ArrowButton::ORIENTATION_RIGHT);
    h->setStyle("backgroundColor", platform::ui::StyleValue::color(0xFF0000));
    parent->addChild(h);
    h->setWidth(45);
    h->setHeight(50);
    h->setAlpha(1);
    settle();
    h->setBackgroundColor(0x00FF00);
    settle();
    EXPECT_EQ(h->backgroundColor(), 0xFF0000u);
    EXPECT_EQ(log->containing("Cannot override default background color"), 1u);
    EXPECT_FALSE(h->flashOnSelection());
    // The handle was given no position, so its corner is the parent's corner. Red comes to 255 *
    // 0.8 + 64 * 0.2 = 216.8, or 0xD9, and green and blue to 64 * 0.2 = 12.8, or 0x0D.
    auto frame = stage->render();
    // Red at 0.8 over the parent's grey.
    EXPECT_TRUE(test::pixelIs(*frame, 3, static_cast<int>(TRACK_Y) + 3, 0xFFD90D0D, 3));
}

TEST_F(TrimHandleTest, FadesAndShowsTheResizeCursorOnHoverInTheIdleAndEditClipStatesOnly)
{
    // A null state means that nothing is pushed and the context stays idle.
    struct Case {
        const char* state;
        bool reacts;
    } cases[] = {{nullptr, true}, {"editClip", true}, {"scrub", false}, {"drag", false}, {"trim", false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.state ? k.state : "idle");
        auto h = handle(ArrowButton::ORIENTATION_RIGHT);
        if (k.state)
            context->pushState(k.state);
        // x = 122 lies within the handle's 100..145, while 600 further down is beyond the parent's
        // right edge at 400.
        input.rollOver(122, TRACK_Y + 25);
        EXPECT_DOUBLE_EQ(h->alpha(), 0);
        clock.advance(400);
        // The wide range around the half-way point leaves the exact curve of the fade open. In a
        // state that doesn't react, alpha stays 0 and the range test is false, as expected.
        EXPECT_EQ(h->alpha() > 0.2 && h->alpha() < 0.8, k.reacts) << h->alpha();
        clock.advance(450);
        EXPECT_DOUBLE_EQ(h->alpha(), k.reacts ? 1 : 0);
        EXPECT_EQ(modes(), k.reacts ? AdvancedCursorManager::H_RESIZE : 0);
        input.rollOver(600, TRACK_Y + 25);
        clock.advance(850);
        EXPECT_DOUBLE_EQ(h->alpha(), 0);
        EXPECT_EQ(modes(), 0);
        if (k.state)
            context->popState(k.state);
        // Otherwise the next case's handle would lie on top of this one at the same place.
        parent->removeChild(h);
    }
}

TEST_F(TrimHandleTest, AQuickReturnEndsTheRunningFadeFirst)
{
    auto h = handle(ArrowButton::ORIENTATION_RIGHT);
    input.rollOver(122, TRACK_Y + 25);
    clock.advance(200);
    // Makes sure the fade is still running; after a finished one, the jump to 1 below would prove
    // nothing.
    ASSERT_LT(h->alpha(), 1);
    input.rollOver(600, TRACK_Y + 25);
    EXPECT_DOUBLE_EQ(h->alpha(), 1);  // the fade-out starts where a whole fade-in ends
    // The same rule in the other direction: the interrupted fade-out jumps to its end at 0 before
    // the new fade-in starts.
    clock.advance(200);
    input.rollOver(122, TRACK_Y + 25);
    EXPECT_DOUBLE_EQ(h->alpha(), 0);
    clock.advance(850);
    EXPECT_DOUBLE_EQ(h->alpha(), 1);
}

// The fade depends on the hover alone, while the cursor also needs the arrow to be showing.
TEST_F(TrimHandleTest, AHandleWithoutItsArrowFadesButShowsNoResizeCursor)
{
    auto h = handle(ArrowButton::ORIENTATION_RIGHT, 100, false);
    EXPECT_TRUE(h->limitArrow()->visible());
    input.rollOver(122, TRACK_Y + 25);
    clock.advance(850);
    EXPECT_DOUBLE_EQ(h->alpha(), 1);
    EXPECT_EQ(modes(), 0);
}

TEST_F(TrimHandleTest, AReleaseOnTheClipRendererLeavesTheHandlePressed)
{
    auto h = handle(ArrowButton::ORIENTATION_RIGHT);
    auto& animator = h->animator();
    input.rollOver(122, TRACK_Y + 25).press(122, TRACK_Y + 25);
    EXPECT_TRUE(animator.isActive());
    // x = 250 is past the handle's right edge at 145 but still on the parent, so the pointer has
    // left the handle without ending the press.
    input.move(250, TRACK_Y + 25).release(250, TRACK_Y + 25);  // over the parent
    EXPECT_TRUE(animator.isActive());
    EXPECT_FALSE(animator.isOver());
    EXPECT_EQ(modes(), AdvancedCursorManager::H_RESIZE);  // a roll-out of a pressed handle keeps it
    // Released off the parent, the press ends and the cursor goes at once; the alpha still needs
    // its fade-out time.
    input.move(600, TRACK_Y + 25).release(600, TRACK_Y + 25);
    EXPECT_FALSE(animator.isActive());
    EXPECT_EQ(modes(), 0);
    clock.advance(850);
    EXPECT_DOUBLE_EQ(h->alpha(), 0);
}

TEST_F(TrimHandleTest, APressedHandleBlinksOnTheManualClockUntilTheRelease)
{
    flash = true;
    auto h = handle(ArrowButton::ORIENTATION_RIGHT);
    ASSERT_TRUE(h->flashOnSelection());
    input.rollOver(122, TRACK_Y + 25);
    clock.advance(850);
    // The hover fade has finished by now, so the blink starts from exactly 1.
    h->setPreventAnimation(true);  // as the clip renderer does while it trims
    input.press(122, TRACK_Y + 25);
    std::vector<double> alphas;
    for (int tick = 0; tick < 10; ++tick) {
        clock.advance(50);
        // Rounding to one decimal removes the error that repeated steps of 0.1 build up, so the
        // list can be compared exactly.
        alphas.push_back(std::round(h->alpha() * 10) / 10);
    }
    // Each 50 ms tick takes off 0.1 until the eighth reaches 0.2; the ninth and tenth climb again.
    EXPECT_EQ(alphas, (std::vector<double>{0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.3, 0.4}));

    // A shorter interval takes effect at once.
    FlasherUtil::setFlashInterval(25);
    // At 25 ms, these 50 ms hold two ticks, and the blink is on its way up: 0.4 + 2 * 0.1 = 0.6.
    clock.advance(50);
    EXPECT_NEAR(h->alpha(), 0.6, 1e-9);
    input.release(122, TRACK_Y + 25);
    EXPECT_DOUBLE_EQ(h->alpha(), 1);
    // Long enough for twenty more ticks, so an alpha still at 1 shows that the blinking has
    // stopped.
    clock.advance(500);
    EXPECT_DOUBLE_EQ(h->alpha(), 1);
}

TEST_F(TrimHandleTest, TheBlinkDirectionCarriesOverToTheNextTarget)
{
    auto first = std::make_shared<platform::display::Shape>();
    auto second = std::make_shared<platform::display::Shape>();
    stage->addChild(first);
    stage->addChild(second);
    first->setAlpha(0.3);
    FlasherUtil::flash(first);
    clock.advance(50);
    EXPECT_NEAR(first->alpha(), 0.4, 1e-9);  // turned upwards
    // A blink going down would take 0.5 to 0.4. Reaching 0.6 shows that the upward direction was
    // kept from the first target.
    second->setAlpha(0.5);
    FlasherUtil::flash(second);
    clock.advance(50);
    EXPECT_NEAR(first->alpha(), 0.4, 1e-9);  // left where it was
    EXPECT_NEAR(second->alpha(), 0.6, 1e-9);
    // The release is on the bare stage: it need not hit the blinking object to end the blink and
    // restore its alpha.
    input.release(10, 10);
    EXPECT_DOUBLE_EQ(second->alpha(), 1);
    stage->removeChild(first);
    stage->removeChild(second);
}

TEST_F(TrimHandleTest, TheLevelAdjustCursorComesBeforeEveryOtherMode)
{
    auto pictures = std::make_shared<platform::ui::StyleDeclaration>(AdvancedCursorManager::STYLE_SELECTOR);
    // Makes a factory for a plain rectangle of the given size. Offsets are minus half the size, so
    // 10 x 6 gives (-5, -3) and 20 x 10 gives an x of -10, which tells the two pictures apart
    // below.
    auto cursor = [](double width, double height) {
        return std::make_shared<platform::ui::ClassFactory>("cursor", [width, height] {
            auto picture = std::make_shared<platform::display::Shape>();
            picture->graphics().beginFill(0xFF0000);
            picture->graphics().drawRect(0, 0, width, height);
            return std::static_pointer_cast<platform::display::DisplayObject>(picture);
        });
    };
    auto level = cursor(10, 6);
    auto resize = cursor(20, 10);
    pictures->setStyle("levelAdjust", level);
    pictures->setStyle("hResize", resize);
    auto& styles = platform::ui::StyleManager::instance();
    styles.setStyleDeclaration(AdvancedCursorManager::STYLE_SELECTOR, pictures);
    auto manager = std::make_shared<CustomCursorManager>();
    AdvancedCursorManager::setInstance(manager);
    // The list has nine entries although only two pictures were declared. Level adjust comes first
    // and horizontal resize second.
    ASSERT_EQ(manager->cursors().size(), 9u);
    EXPECT_DOUBLE_EQ(manager->cursors()[0]->x, -5);  // centred
    EXPECT_DOUBLE_EQ(manager->cursors()[0]->y, -3);
    EXPECT_EQ(manager->cursors()[1]->cursorClass, resize);
    auto& shown = platform::ui::CursorManager::instance();
    manager->addMode(AdvancedCursorManager::H_RESIZE);
    EXPECT_DOUBLE_EQ(shown.currentCursorXOffset(), -10);
    // Both modes are now on and the first entry wins. Removing it brings back the resize cursor
    // without adding that mode again.
    manager->addMode(CustomCursorManager::LEVEL_ADJUST);
    EXPECT_TRUE(manager->isLevelAdjust(manager->mode()));
    EXPECT_DOUBLE_EQ(shown.currentCursorXOffset(), -5);
    manager->removeMode(CustomCursorManager::LEVEL_ADJUST);
    EXPECT_FALSE(manager->isLevelAdjust(manager->mode()));
    EXPECT_DOUBLE_EQ(shown.currentCursorXOffset(), -10);
    manager->removeMode(AdvancedCursorManager::H_RESIZE);
    EXPECT_EQ(platform::ui::CursorManager::instance().currentCursor(), nullptr);
    // The declaration is registered with a global style manager, so it is withdrawn for the tests
    // that follow.
    styles.setStyleDeclaration(AdvancedCursorManager::STYLE_SELECTOR, nullptr);
}

}  // namespace
