/*
 * Checks where an icon row puts its icon, label and message, and what new data does to a row
 * already shown. Each test hands show() a configure callback, which the list's renderer factory
 * runs on every row it makes. show() then puts the list on the stage and advances one frame, so
 * the tests measure rows that have been created and laid out.
 */
#include "platform/ui/ControlsTestSupport.h"

#include "platform/core/ObservableList.h"
#include "platform/display/BitmapData.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/IconItemRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/List.h"

#include <memory>
#include <vector>

using namespace platform::ui;
using platform::core::ObservableList;
using platform::core::Variant;

namespace {

constexpr uint32_t RED = 0xFFFF0000;

// A list of rows whose renderer the test configures, 300 x 200 at (10, 10).
class IconItemRendererTest : public controlstest::ControlsTest {
protected:
    void show(std::vector<Variant> items, std::function<void(IconItemRenderer&)> configure)
    {
        // The list keeps this factory after show() returns, so configure is captured by value; a
        // reference to the parameter would dangle when a later row is made.
        list->setItemRenderer(std::make_shared<ClassFactory>("IconRow", [configure] {
            auto row = std::make_shared<IconItemRenderer>();
            configure(*row);
            return row;
        }));
        list->setLabelField("name");
        list->move(10, 10);
        list->setWidth(300);
        list->setHeight(200);
        list->setDataProvider(std::make_shared<ObservableList>(std::move(items)));
        stage->addChild(list);
        clock.advanceFrames(1);
    }
    // The cast is to a reference, so a renderer of another type throws std::bad_cast instead of
    // giving null.
    IconItemRenderer& row(int i) { return dynamic_cast<IconItemRenderer&>(*list->rendererAt(i)); }

    std::shared_ptr<List> list = std::make_shared<List>();
    std::shared_ptr<platform::display::BitmapData> dot = platform::display::BitmapData::create(20, 16, false, RED);
};

}  // namespace

TEST_F(IconItemRendererTest, ShowsTheIconLeftOfTheLabelAndTheMessageUnderIt)
{
    show({Variant::object({{"name", "Flow"}, {"email", "flow@example.com"}, {"icon", true}}),
             Variant::object({{"name", "Plain"}})},
        [this](IconItemRenderer& r) {
            r.setMessageField("email");
            r.setIconFunction([this](const Variant& item) {
                IconItemRenderer::IconSource source;
                // The second item has no "icon" field, which reads as false, so its source stays
                // empty and the row gets no icon.
                if (item.get("icon").toBoolean())
                    source.pictureClass = ClassFactory::picture("dot", dot);
                return source;
            });
        });

    auto& first = row(0);
    ASSERT_TRUE(first.iconDisplay());
    EXPECT_EQ(first.label(), "Flow");
    EXPECT_EQ(first.messageText(), "flow@example.com");
    const auto& icon = *first.iconDisplay();
    const auto& label = *first.labelDisplay();
    const auto& message = *first.messageDisplay();
    EXPECT_EQ(icon.x(), ItemRenderer::PADDING);
    EXPECT_DOUBLE_EQ(icon.width(), 20);
    EXPECT_DOUBLE_EQ(label.x(), ItemRenderer::PADDING + 20 + IconItemRenderer::DEFAULT_HORIZONTAL_GAP);
    EXPECT_DOUBLE_EQ(message.x(), label.x());
    EXPECT_DOUBLE_EQ(message.y(), label.y() + label.height() + IconItemRenderer::DEFAULT_VERTICAL_GAP);
    // Between the two paddings lies the taller of the 16 pixel icon and the text block, which runs
    // from the label's top to the message's bottom.
    EXPECT_DOUBLE_EQ(first.height(), 2 * ItemRenderer::PADDING + std::max(16.0, message.y() + message.height() - label.y()));

    // The icon is drawn where it is laid out.
    auto frame = stage->render();
    // (10, 8) is the middle of the 20 x 16 icon, and localToGlobal adds the offsets of the row and
    // the list.
    const auto at = icon.localToGlobal({10, 8});
    EXPECT_EQ(frame->getPixel32(static_cast<int>(at.x), static_cast<int>(at.y)), RED);

    // A row without icon or message shows its label from the left padding.
    auto& second = row(1);
    EXPECT_FALSE(second.iconDisplay());
    EXPECT_FALSE(second.messageDisplay());
    EXPECT_DOUBLE_EQ(second.labelDisplay()->x(), ItemRenderer::PADDING);
}

TEST_F(IconItemRendererTest, NewDataReplacesTheIconAndSizedIconsKeepTheirSize)
{
    show({Variant::object({{"name", "A"}, {"icon", true}})}, [this](IconItemRenderer& r) {
        // The bitmap is 20 x 16, so 40 x 30 can only come from these two settings.
        r.setIconWidth(40);
        r.setIconHeight(30);
        r.setIconFunction([this](const Variant& item) {
            IconItemRenderer::IconSource source;
            if (item.get("icon").toBoolean())
                source.pixels = dot;
            return source;
        });
    });
    auto& first = row(0);
    ASSERT_TRUE(first.iconDisplay());
    EXPECT_DOUBLE_EQ(first.iconDisplay()->width(), 40);
    EXPECT_DOUBLE_EQ(first.iconDisplay()->height(), 30);
    // A lower bound, because the text may need more height than the icon.
    EXPECT_GE(first.measuredHeight(), 30 + 2 * ItemRenderer::PADDING);

    // The data goes straight to the existing renderer, so the same row has to drop its icon.
    first.setData(Variant::object({{"name", "B"}, {"icon", false}}));
    clock.advanceFrames(1);
    EXPECT_FALSE(first.iconDisplay());
    EXPECT_EQ(first.numChildren(), 1) << "only the label is left";
}
