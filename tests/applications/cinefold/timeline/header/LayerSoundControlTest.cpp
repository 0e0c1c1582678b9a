/*
 * Checks a single layer header by itself: its tie to the layer, the pixels it draws, the
 * shortening of its title and the events it raises. Each test gets a new header on a small stage
 * and drives it through its setters. Tests that look at the drawing or the fitted title call
 * settle() first, so that deferred calls and a frame have run. The event test does not settle, so
 * it also requires the events to be raised within the setters.
 */
#include "applications/cinefold/controls/layerSoundControl/LayerSoundControl.h"
#include "applications/cinefold/controls/layerSoundControl/LayerSoundEvent.h"
#include "applications/cinefold/data/LayerData.h"
#include "applications/cinefold/managers/SMILManagerConstants.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/ui/StyleableTextField.h"

#include "support/display/ImageCompare.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using applications::cinefold::controls::LayerSoundControl;
using applications::cinefold::controls::LayerSoundEvent;
using applications::cinefold::data::LayerData;

// One header on a black stage, 225 by 68 at the origin.
class LayerSoundControlTest : public testing::Test {
protected:
    LayerSoundControlTest()
    {
        stage->setColor(0x000000);
        layer->setId("layer-7");
        header = std::make_shared<LayerSoundControl>(layer, 2);
        stage->addChild(header);
        settle();
    }
    ~LayerSoundControlTest() override { stage->removeChild(header); }

    void settle()
    {
        clock.runDeferred();
        clock.advanceFrames(1);
        clock.runDeferred();
    }
    // Pixels of the title area that are not the background.
    int titlePixels(uint32_t background)
    {
        // Scans x 16 to 189 and y 10 to 57, which keeps clear of the colour strip at the left and
        // the record mark near x 211. The tolerance of 8 per channel stops slight colour
        // differences from counting as text.
        const auto frame = stage->render();
        int count = 0;
        for (int y = 10; y < 58; ++y)
            for (int x = 16; x < 190; ++x)
                if (!test::channelsNear(frame->getPixel32(x, y), background, 8))
                    ++count;
        return count;
    }

    test::ManualClock clock;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(300, 100);
    std::shared_ptr<LayerData> layer
        = std::make_shared<LayerData>("AUDIO_LAYER", "Narration", true, true, std::vector<std::string>{}, -1, false);
    std::shared_ptr<LayerSoundControl> header;
};

// Rendered pixels carry alpha while the colour constants do not, so 0x399FD0 is compared as
// 0xFF399FD0. Used alone, it is the black of the bare stage.
constexpr uint32_t OPAQUE = 0xFF000000;

}  // namespace

TEST_F(LayerSoundControlTest, IsBoundToItsLayerWithADefaultTitle)
{
    EXPECT_EQ(header->id(), "layer-7");
    EXPECT_EQ(header->index(), 2);
    EXPECT_EQ(header->layerData(), layer);
    // Only asks for some text, as no title has been set on the header and the wording of the
    // default is left open.
    EXPECT_FALSE(header->title().empty());
    EXPECT_EQ(header->width(), 225);
    EXPECT_EQ(header->height(), LayerSoundControl::DEFAULT_HEIGHT);
}

TEST_F(LayerSoundControlTest, DrawsColourSelectionTitleAndRecordMark)
{
    header->setTitle("Narration");
    header->setLayerColor(0x399FD0);
    settle();
    auto frame = stage->render();
    EXPECT_TRUE(test::regionIs(*frame, 0, 0, 8, 68, OPAQUE | 0x399FD0));
    EXPECT_TRUE(test::pixelIs(*frame, 200, 4, OPAQUE | LayerSoundControl::DEFAULT_BACKGROUND_COLOR));
    EXPECT_GT(titlePixels(LayerSoundControl::DEFAULT_BACKGROUND_COLOR), 50);
    // No mark until the layer is the record layer.
    EXPECT_TRUE(test::pixelIs(*frame, 211, 34, OPAQUE | LayerSoundControl::DEFAULT_BACKGROUND_COLOR));

    header->setSelected(true);
    // The record state is changed on the shared layer data, not on the header, which has to pick
    // it up from there.
    layer->setPreciseType(applications::cinefold::managers::SMILManagerConstants::RECORD_AUDIO_LAYER);
    settle();
    frame = stage->render();
    EXPECT_TRUE(test::pixelIs(*frame, 200, 4, OPAQUE | LayerSoundControl::DEFAULT_SELECTION_COLOR));
    EXPECT_TRUE(test::pixelIs(*frame, 211, 34, OPAQUE | LayerSoundControl::RECORD_MARK_COLOR));
    EXPECT_TRUE(test::pixelIs(*frame, 250, 34, OPAQUE));  // nothing beyond the header

    // Collapsed to 38 px: the strip and the mark stay, the title goes.
    header->setWidth(38);
    header->setIsCollapsedOnHorizontal(true);
    settle();
    frame = stage->render();
    EXPECT_TRUE(test::pixelIs(*frame, 3, 34, OPAQUE | 0x399FD0));
    // The mark keeps its distance of 14 px from the right edge: 225 - 14 = 211 before, 38 - 14 =
    // 24 now.
    EXPECT_TRUE(test::pixelIs(*frame, 24, 34, OPAQUE | LayerSoundControl::RECORD_MARK_COLOR));
    EXPECT_FALSE(header->titleField()->visible());
    // This point was inside the header at width 225; at 38 it has to show the stage again.
    EXPECT_TRUE(test::pixelIs(*frame, 60, 34, OPAQUE));
}

TEST_F(LayerSoundControlTest, ALongTitleIsShortenedToFit)
{
    header->setTitle("A very long layer title that cannot fit into the header area at all");
    settle();
    const auto& field = header->titleField();
    ASSERT_TRUE(field->visible());
    const std::string shown = field->text();
    // The ellipsis takes three bytes in UTF-8, so the last three bytes of the text are compared. A
    // text shorter than that would make substr() throw.
    EXPECT_EQ(shown.substr(shown.size() - 3), "\u2026");
    EXPECT_LE(field->x() + field->width(), header->width() - LayerSoundControl::PADDING);
}

TEST_F(LayerSoundControlTest, RaisesTitleAndColourChangesOnce)
{
    std::vector<std::string> heard;
    // The suffix records the selection flag carried by the event, so one string checks both the
    // type and the flag.
    auto note = [&](LayerSoundEvent& event) {
        heard.push_back(event.type() + (event.isSelected ? " selected" : ""));
    };
    header->addEventListener(LayerSoundEvent::TITLE_CHANGE, note);
    header->addEventListener(LayerSoundEvent::COLOR_CHANGE, note);
    header->setTitle("Voice");
    // Setting the same value again must stay silent, so four title and colour calls leave two
    // entries.
    header->setTitle("Voice");
    // Selecting raises neither of the two events. It comes between them, so only the colour event
    // carries the flag.
    header->setSelected(true);
    header->setLayerColor(0x123456);
    header->setLayerColor(0x123456);
    EXPECT_EQ(heard, (std::vector<std::string>{"titleChange", "colorChange selected"}));
}
