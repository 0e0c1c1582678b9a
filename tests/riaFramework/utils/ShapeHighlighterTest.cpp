/*
 * Checks which glow ShapeHighlighter puts on a view, and that undoing takes off the matching glows
 * while leaving other filters in place. The tests read a view's filter list back as a list of
 * colours, so one comparison covers number, order and kind. The choice of glow depends on three
 * things set up here: the read-aloud mode held by a singleton, the actions on the view's shape,
 * and whether a button sits inside a branching menu.
 */
#include "riaFramework/utils/ShapeHighlighter.h"

#include "platform/display/filters/BlurFilter.h"
#include "platform/display/filters/GlowFilter.h"
#include "riaFramework/Branchet/views/IShapeViewBranchet.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/interaction/Action.h"
#include "riaFramework/interaction/ActionRegistry.h"
#include "riaFramework/managers/TextToSpeechManager.h"
#include "riaFramework/views/shapes/IShapeViewButton.h"
#include "support/riaFramework/ShapeViewDouble.h"

#include <gtest/gtest.h>

namespace {

using platform::display::filters::GlowFilter;
using riaFramework::utils::ShapeHighlighter;

// A button view without a shape, so the highlighter has to cope with shape() returning null on
// this path.
struct ButtonView : platform::display::Sprite, riaFramework::views::shapes::IShapeViewButton {
    std::shared_ptr<riaFramework::data::IShape> shape() const override { return nullptr; }
    void setShape(std::shared_ptr<riaFramework::data::IShape>) override {}
};

// Plays the branching menu. It matters here as a display parent: the same button is highlighted
// when loose and left alone when it is a child of this view.
struct BranchetView : platform::display::Sprite, riaFramework::Branchet::views::IShapeViewBranchet {
    std::shared_ptr<riaFramework::data::IShape> shape() const override { return nullptr; }
    void setShape(std::shared_ptr<riaFramework::data::IShape>) override {}
    std::string textToSpeech() const override { return {}; }
    void setEditButtonVisibility(bool) override {}
};

// The colours of the glows on the view, in order; 0 for a filter that is not a glow.
std::vector<uint32_t> glowColours(const platform::display::DisplayObject& view)
{
    std::vector<uint32_t> colours;
    for (const auto& filter : view.filterList()) {
        // The cast yields null for other filter kinds, which keeps their position in the result as
        // a 0 instead of dropping them.
        auto* glow = dynamic_cast<GlowFilter*>(filter.get());
        colours.push_back(glow ? glow->color() : 0);
    }
    return colours;
}

// Scope guard for the read-aloud mode. The mode lives in a singleton, so the destructor switches
// it off even when a test leaves early; it sets false and does not restore an earlier value.
struct ReadAloud {
    explicit ReadAloud(bool on) { riaFramework::managers::TextToSpeechManager::instance().setIsTTSMode(on); }
    ~ReadAloud() { riaFramework::managers::TextToSpeechManager::instance().setIsTTSMode(false); }
};

}  // namespace

TEST(ShapeHighlighter, GlowsAreOuterBlurredFifteenAndUndoRemovesEveryEqualOne)
{
    const auto& glow = *ShapeHighlighter::GLOW();
    EXPECT_EQ(glow.color(), 0x4A81AEu);
    EXPECT_EQ(ShapeHighlighter::GLOW_TTS()->color(), 0xFF0000u);
    EXPECT_EQ(glow.alpha(), 1);
    EXPECT_EQ(glow.blurX(), 15);
    EXPECT_EQ(glow.blurY(), 15);
    EXPECT_FALSE(glow.inner());
    EXPECT_FALSE(glow.knockout());

    auto view = std::make_shared<test::ShapeViewDouble>(std::make_shared<riaFramework::data::ShapeRectangle>(0, 0, 9, 9));
    // The blur comes first, so the later comparisons show that glows are appended behind existing
    // filters and that undoing leaves a foreign filter alone.
    view->setFilters({std::make_shared<platform::display::filters::BlurFilter>()});
    ShapeHighlighter::doHighlight(view);
    ShapeHighlighter::doHighlight(view);
    EXPECT_EQ(glowColours(*view), (std::vector<uint32_t>{0, 0x4A81AE, 0x4A81AE}));

    // A glow of the same settings made elsewhere counts as the same; another colour stays.
    view->setFilters([&] {
        auto filters = view->filters();
        filters.push_back(ShapeHighlighter::createHighlightFilter(0x4A81AE));
        filters.push_back(ShapeHighlighter::createHighlightFilter(0x00FF00));
        return filters;
    }());
    // Three glows of the default colour are on the view now, two from highlighting and one made
    // separately; a single call removes all three.
    ShapeHighlighter::undoHighlight(view);
    EXPECT_EQ(glowColours(*view), (std::vector<uint32_t>{0, 0x00FF00}));
    ShapeHighlighter::undoHighlight(view);
    EXPECT_EQ(glowColours(*view), (std::vector<uint32_t>{0, 0x00FF00}));

    // Two separate filter objects with equal settings are used, so removal here depends on
    // comparing settings, not pointers.
    ShapeHighlighter::doHighlight(view, ShapeHighlighter::createHighlightFilter(0x123456));
    ShapeHighlighter::undoHighlight(view, ShapeHighlighter::createHighlightFilter(0x123456));
    EXPECT_EQ(glowColours(*view), (std::vector<uint32_t>{0, 0x00FF00}));
    ShapeHighlighter::doHighlight(nullptr);
    ShapeHighlighter::undoHighlight(nullptr);
}

TEST(ShapeHighlighter, ReadAloudModeGlowsRedOnlyOnViewsSuitedToReadingAloud)
{
    using riaFramework::interaction::Action;
    using Registry = riaFramework::interaction::ActionRegistry;
    auto shape = std::make_shared<riaFramework::data::ShapeRectangle>(0, 0, 9, 9);
    auto view = std::make_shared<test::ShapeViewDouble>(shape);
    ReadAloud on(true);
    ShapeHighlighter::doHighlight(view);
    // The shape has no actions yet, and in read-aloud mode that gives the red glow.
    EXPECT_EQ(glowColours(*view), (std::vector<uint32_t>{0xFF0000}));

    // A click that moves to the next slide makes the view unsuited to reading aloud, so the
    // ordinary glow is chosen although the mode is still on.
    shape->setActions({std::make_shared<Action>(Registry::TRIGGER_MOUSE_CLICK, Registry::ACTION_NEXT_SLIDE)});
    ShapeHighlighter::doHighlight(view);
    EXPECT_EQ(glowColours(*view), (std::vector<uint32_t>{0xFF0000, 0x4A81AE}));
    // Undoing without a filter picks the glow by the view's present state. The click action is
    // still there, so the ordinary glow goes and the earlier red one stays.
    ShapeHighlighter::undoHighlight(view);
    EXPECT_EQ(glowColours(*view), (std::vector<uint32_t>{0xFF0000}));
}

TEST(ShapeHighlighter, OptionButtonsOfABranchingMenuAreNeverHighlightedButLoseGlowsTheyHave)
{
    auto menu = std::make_shared<BranchetView>();
    auto option = std::make_shared<ButtonView>();
    menu->addChild(option);
    ShapeHighlighter::doHighlight(option);
    EXPECT_TRUE(option->filterList().empty());

    // The glow is set directly, because highlighting would refuse this button; undoing has no such
    // exception.
    option->setFilters({ShapeHighlighter::createHighlightFilter(0x4A81AE)});
    ShapeHighlighter::undoHighlight(option);
    EXPECT_TRUE(option->filterList().empty());

    auto loose = std::make_shared<ButtonView>();
    ShapeHighlighter::doHighlight(loose);
    EXPECT_EQ(glowColours(*loose), (std::vector<uint32_t>{0x4A81AE}));
}
