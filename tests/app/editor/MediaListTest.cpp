#include "platform/ui/ControlsTestSupport.h"

#include "app/editor/MediaList.h"

#include "gui/controls/media/MediaInfo.h"
#include "platform/ui/DragManager.h"
#include "platform/ui/DragSource.h"
#include "platform/ui/Label.h"
#include "platform/device/Capabilities.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using app::editor::MediaList;

// Five media in a list three rows high (rows of 28 px at the test's density).
class MediaListTest : public controlstest::ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        platform::device::DensityClass::setOverride(platform::device::DensityClass::DPI_160);
        list->setMedia({{"a", "A.mp4"}, {"b", "B.mp4"}, {"c", "C.jpg"}, {"d", "D.mp3"}, {"e", "E.mp4"}});
        list->move(10, 10);
        list->setWidth(300);
        list->setHeight(90);
        stage->addChild(list);
        clock.advanceFrames(1);
    }
    void TearDown() override
    {
        platform::ui::DragManager::instance().cancelDrag();
        stage->removeChild(list);
        platform::device::DensityClass::setOverride(std::nullopt);
        ControlsTest::TearDown();
    }

    // The titles of the rows shown, top to bottom, each at its place.
    std::vector<std::string> shown() const
    {
        std::vector<std::string> titles;
        for (int i = 0; i < list->numElements(); ++i) {
            auto row = std::dynamic_pointer_cast<platform::ui::Label>(list->getElementAt(i));
            if (!row || !row->visible())
                continue;
            EXPECT_DOUBLE_EQ(row->y(), static_cast<double>(titles.size()) * MediaList::ROW_HEIGHT) << row->text();
            titles.push_back(row->text());
        }
        return titles;
    }

    std::shared_ptr<MediaList> list = std::make_shared<MediaList>();
};

TEST_F(MediaListTest, TheWheelScrollsTheRowsThatDoNotFitIntoViewAndNoFurther)
{
    using Titles = std::vector<std::string>;
    EXPECT_EQ(shown(), (Titles{"A.mp4", "B.mp4", "C.jpg"}));
    struct Step {
        int32_t delta;
        Titles titles;
    };
    const Step steps[] = {
        {-1, {"B.mp4", "C.jpg", "D.mp3"}},
        {-10, {"C.jpg", "D.mp3", "E.mp4"}},  // the last row ends the list
        {-1, {"C.jpg", "D.mp3", "E.mp4"}},
        {1, {"B.mp4", "C.jpg", "D.mp3"}},
        {3, {"A.mp4", "B.mp4", "C.jpg"}},
    };
    for (const auto& step : steps) {
        input.wheel(100, 50, step.delta);
        clock.advanceFrames(1);
        EXPECT_EQ(shown(), step.titles) << "after " << step.delta;
    }
}

TEST_F(MediaListTest, ARowScrolledIntoViewDragsItsOwnMedium)
{
    input.wheel(100, 50, -3);
    clock.advanceFrames(1);
    ASSERT_EQ(list->firstRow(), 2u);
    // The last slot shows the fifth medium.
    input.press(60, 10 + 2 * MediaList::ROW_HEIGHT + 10).move(80, 10 + 2 * MediaList::ROW_HEIGHT + 10);
    auto& drags = platform::ui::DragManager::instance();
    ASSERT_TRUE(drags.isDragging());
    const auto items = drags.dragSource()->dataForFormat("items").asArray();
    ASSERT_EQ(items.size(), 1u);
    const auto medium = items.front().asNative<gui::controls::media::MediaInfo>();
    ASSERT_TRUE(medium);
    EXPECT_EQ(medium->logicalName, "e");
    input.release(80, 10 + 2 * MediaList::ROW_HEIGHT + 10);
}

TEST_F(MediaListTest, AllRowsFittingLeaveTheWheelNothingToDo)
{
    list->setHeight(200);
    clock.advanceFrames(1);
    input.wheel(100, 50, -3);
    clock.advanceFrames(1);
    EXPECT_EQ(list->firstRow(), 0u);
    EXPECT_EQ(shown().size(), 5u);
}

// The bar beside the rows shows which part of the list is in view: its thumb is three fifths of the three rows'
// height, at the top, then at the bottom once the last row ends the list; with every row in view there is none.
TEST_F(MediaListTest, AScrollBarShowsThePartOfTheListInView)
{
    const double track = 3 * MediaList::ROW_HEIGHT - 2;
    auto thumbColour = [&] {
        const auto thumb = list->scrollThumb();
        auto frame = stage->render();
        return frame->getPixel32(static_cast<int>(10 + thumb.x + thumb.width / 2), static_cast<int>(10 + thumb.y + thumb.height / 2))
            & 0xFFFFFF;
    };
    EXPECT_DOUBLE_EQ(list->scrollThumb().y, 0);
    EXPECT_DOUBLE_EQ(list->scrollThumb().height, track * 3 / 5);
    EXPECT_DOUBLE_EQ(list->scrollThumb().right(), 300);
    EXPECT_EQ(thumbColour(), MediaList::SCROLL_THUMB_COLOR);
    for (int i = 0; i < list->numElements(); ++i)
        EXPECT_LE(list->getElementAt(i)->width(), 300 - list->scrollThumb().width);

    input.wheel(100, 50, -10);
    clock.advanceFrames(1);
    EXPECT_DOUBLE_EQ(list->scrollThumb().bottom(), track);
    EXPECT_EQ(thumbColour(), MediaList::SCROLL_THUMB_COLOR);

    list->setHeight(200);
    clock.advanceFrames(1);
    EXPECT_TRUE(list->scrollThumb().isEmpty());
    EXPECT_DOUBLE_EQ(list->getElementAt(0)->width(), 300);
}

}  // namespace
