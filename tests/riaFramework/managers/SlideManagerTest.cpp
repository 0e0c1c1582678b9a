/*
 * Tests two separate managers. The slide manager gives untitled slides a numbered, localized title
 * as they are added and replaces a uid that is already in use; its test runs once per locale. The
 * text-to-speech manager judges from the actions on a view's shape whether the view can be used
 * while reading aloud.
 */
#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/kernel/captions/PlatformResourceManager.h"
#include "platform/resources/ResourceManager.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/interaction/Action.h"
#include "riaFramework/managers/SlideManager.h"
#include "riaFramework/managers/TextToSpeechManager.h"
#include "support/riaFramework/ShapeViewDouble.h"

#include "support/riaFramework/ShippedCaptions.h"

#include <gtest/gtest.h>

#include <filesystem>

using foundation::kernel::captions::CaptionManager;
using riaFramework::data::SlideData;

namespace {

class Slides : public riaFramework::managers::SlideManager {
public:
    std::vector<std::string> titles() const
    {
        std::vector<std::string> out;
        // The list holds variants, so each item is turned back into a slide before its title is
        // read.
        for (const auto& item : slides().source())
            out.push_back(item.asNative<SlideData>()->title());
        return out;
    }
};

// The shipped caption bundles in one locale.
struct Locale {
    std::string name, slide, theme;
};

// Loads the bundles once for the suite and picks the locale anew for each test, before any slide
// is added, because titles are worded at that moment.
class SlideManager : public testing::TestWithParam<Locale> {
protected:
    static void SetUpTestSuite()
    {
        test::ShippedCaptions::load();
    }
    void SetUp() override
    {
        test::ShippedCaptions::use(GetParam().name);
    }
    void TearDown() override
    {
        test::ShippedCaptions::reset();
    }
};

std::shared_ptr<SlideData> slide(const std::string& title = {}, bool theme = false)
{
    auto made = std::make_shared<SlideData>();
    made->setTitle(title);
    made->setIsTheme(theme);
    return made;
}

}  // namespace

// The number starts at the slide count, the new slide included, and goes up while the title is
// taken. The first slide gets 1; the third would get 3, finds it used and gets 4, although 2 is
// free. The theme is the fourth slide and also gets 4, since its title uses another word.
TEST_P(SlideManager, NamesUntitledSlidesWithTheFirstFreeNumberAndGivesDuplicateUidsNewOnes)
{
    const auto& word = GetParam().slide;
    Slides slides;
    slides.addSlide(slide());
    slides.addSlide(slide(word + " 3"));
    slides.addSlide(slide());  // 3 is taken
    slides.addSlideAt(slide({}, true), 0);
    EXPECT_EQ(slides.titles(),
        (std::vector<std::string>{GetParam().theme + " 4", word + " 1", word + " 3", word + " 4"}));

    auto first = slides.slides().getItemAt(1).asNative<SlideData>();
    auto twin = slide("Twin");
    twin->setUid(first->uid());
    // The duplicate is not refused: the twin is added as the fifth slide and has a new uid
    // afterwards.
    slides.addSlide(twin);
    EXPECT_NE(twin->uid(), first->uid());
    EXPECT_EQ(slides.slides().length(), 5);
}

// The words have to match the captions in the shipped bundles, as the expected titles are built
// from them.
INSTANTIATE_TEST_SUITE_P(Locales, SlideManager,
    testing::Values(Locale{"en_US", "Slide", "Theme"}, Locale{"no_NO", "Lysbilde", "Tema"}));

TEST(TextToSpeechManager, ViewsWhoseShapesLeaveTheSlideOrStartReadingAloudAreNotCompatible)
{
    using riaFramework::interaction::Action;
    auto& manager = riaFramework::managers::TextToSpeechManager::instance();
    EXPECT_FALSE(manager.isTTSMode());
    auto shape = std::make_shared<riaFramework::data::ShapeRectangle>(0, 0, 10, 10);
    auto view = std::make_shared<test::ShapeViewDouble>(shape);
    EXPECT_TRUE(manager.isCompatibleWithTTS(view));
    // No view at all counts as compatible.
    EXPECT_TRUE(manager.isCompatibleWithTTS(nullptr));
    for (int32_t code = 0; code <= 30; ++code) {
        // The first action is harmless by itself, as the round with code 6 shows, so a refusal
        // must come from the second. This proves that the check goes past the first action.
        shape->setActions({std::make_shared<Action>(6, 6), std::make_shared<Action>(6, code)});
        // Codes 1 to 5 and 21 rule a view out; the rest from 0 to 30 do not.
        const bool leaves = (code >= 1 && code <= 5) || code == 21;
        EXPECT_EQ(manager.isCompatibleWithTTS(view), !leaves) << code;
    }
}
