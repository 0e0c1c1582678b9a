#include "FlowTestSupport.h"

#include "platform/display/BitmapData.h"
#include "platform/text/flow/DamageEvent.h"

#include <cmath>

using namespace flowtest;

TEST(FlowComposition, OverflowContinuesInTheNextContainer)
{
    auto f = plainFlow("one two three four five six seven eight nine ten eleven twelve", 20);
    auto containers = compose(f, {{120, 30}, {120, NAN}});
    const auto& composer = *f->flowComposer();
    ASSERT_GE(composer.numLines(), 3);
    EXPECT_EQ(composer.getLineAt(0)->controller, containers[0].get());
    EXPECT_EQ(composer.getLineAt(1)->controller, containers[1].get());
    const auto* last = composer.findLineAtPosition(f->textLength() - 2);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->controller, containers[1].get());
    EXPECT_EQ(containers[0]->absoluteStart(), 0);
    EXPECT_EQ(containers[0]->textLength() + containers[1]->textLength(), f->textLength());
    EXPECT_EQ(containers[1]->absoluteStart(), containers[0]->textLength());
    for (int i = 0; i < composer.numLines(); ++i)
        EXPECT_LE(composer.getLineAt(i)->width, 120.5);
}

TEST(FlowComposition, LinesThatFitNowhereAreNotRendered)
{
    auto f = plainFlow("a\nb\nc\nd", 20);
    compose(f, {{200, 50}});
    const auto& composer = *f->flowComposer();
    ASSERT_EQ(composer.numLines(), 4);
    EXPECT_TRUE(composer.getLineAt(0)->hasTextLine());
    EXPECT_FALSE(composer.getLineAt(3)->hasTextLine());
}

TEST(FlowComposition, LineHeightFollowsThePercentage)
{
    auto f = plainFlow("a\nb", 20);
    compose(f, {{200, NAN}});
    const auto* first = f->flowComposer()->getLineAt(0);
    const auto* second = f->flowComposer()->getLineAt(1);
    EXPECT_NEAR(first->height, first->textHeight * 1.2, 0.01);
    EXPECT_NEAR(second->y, first->height, 0.01);
}

TEST(FlowComposition, TypingRelaysOnlyWhatMovedAndDrawsTheContainer)
{
    auto f = plainFlow("first\nsecond\nthird", 20);
    auto containers = compose(f, {{300, 200}});
    auto* view = containers[0]->linesView().get();
    ASSERT_TRUE(view->contentBounds(false));
    int damaged = 0;
    f->addEventListener(flow::DamageEvent::DAMAGED, [&](platform::core::Event&) { ++damaged; });
    auto* span = f->findLeaf(0);
    span->setText(u"first line that is long enough to wrap onto another line of the box");
    f->damage(0, 1);
    EXPECT_EQ(damaged, 1);
    f->flowComposer()->updateAllControllers();
    EXPECT_GE(f->flowComposer()->numLines(), 4);
    // The later paragraphs moved down by the new line.
    const auto* third = f->flowComposer()->findLineAtPosition(f->textLength() - 1);
    EXPECT_GT(third->y, 2 * 24.0);
}

TEST(FlowComposition, GlyphsAreDrawnIntoTheContainerBitmap)
{
    auto f = plainFlow("WWWW", 30);
    auto containers = compose(f, {{200, 60}});
    auto image = platform::display::BitmapData::create(200, 60, true, 0);
    image->draw(*containers[0]->container());
    int inked = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x)
            if ((image->getPixel32(x, y) >> 24) > 128)
                ++inked;
    EXPECT_GT(inked, 100);
    // Nothing right of the text.
    const auto bounds = f->flowComposer()->getAtomBounds(3);
    ASSERT_TRUE(bounds);
    for (int y = 0; y < 60; ++y)
        for (int x = static_cast<int>(std::ceil(bounds->right())) + 2; x < 200; ++x)
            ASSERT_LE(image->getPixel32(x, y) >> 24, 0u) << x << "," << y;
}
