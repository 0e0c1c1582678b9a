#include "platform/ui/ControlsTestSupport.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/CheckBoxSkin.h"
#include "platform/ui/Label.h"
#include "platform/ui/SkinState.h"

#include <memory>
#include <string>

using namespace platform::ui;
using controlstest::ControlsTest;

namespace {

class CheckBoxTest : public ControlsTest {
protected:
    std::shared_ptr<CheckBox> place(const std::string& label)
    {
        auto box = std::make_shared<CheckBox>();
        box->setLabel(label);
        box->move(20, 20);
        box->addEventListener(ToggleButton::CHANGE, [this](platform::core::Event&) { ++changes; });
        box->addEventListener(UIComponent::VALUE_COMMITTED, [this](platform::core::Event&) { ++commits; });
        stage->addChild(box);
        clock.advanceFrames(1);
        return box;
    }

    // Dark pixels inside the box, where the tick is drawn.
    int tickInk(const CheckBox& box)
    {
        clock.advanceFrames(1);
        auto frame = stage->render();
        const auto origin = box.localToGlobal({0, 0});
        const int top = static_cast<int>(origin.y + std::round((box.height() - CheckBoxSkin::BOX_SIZE) / 2));
        int ink = 0;
        for (int y = top + 2; y < top + CheckBoxSkin::BOX_SIZE - 2; ++y)
            for (int x = static_cast<int>(origin.x) + 2; x < origin.x + CheckBoxSkin::BOX_SIZE - 2; ++x)
                if ((frame->getPixel32(x, y) & 0xFF) < 0xA0)
                    ++ink;
        return ink;
    }

    int changes = 0;
    int commits = 0;
};

}  // namespace

TEST_F(CheckBoxTest, ATapTogglesAndAnnounces)
{
    auto box = place("Remember me");
    auto label = box->skinPartAs<Label>("labelDisplay");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Remember me");
    EXPECT_EQ(label->x(), CheckBoxSkin::BOX_SIZE + CheckBoxSkin::LABEL_GAP);
    EXPECT_EQ(box->width(), std::ceil(CheckBoxSkin::BOX_SIZE + CheckBoxSkin::LABEL_GAP + label->preferredWidth()));
    EXPECT_EQ(tickInk(*box), 0);

    // A tap on the label toggles too: the whole area takes taps.
    const auto at = label->localToGlobal({label->width() / 2, label->height() / 2});
    input.click(at.x, at.y);
    clock.advanceFrames(1);
    EXPECT_TRUE(box->selected());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(commits, 1);
    EXPECT_GT(tickInk(*box), 4);

    const auto [cx, cy] = centre(*box);
    input.click(cx, cy);
    clock.advanceFrames(1);
    EXPECT_FALSE(box->selected());
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(tickInk(*box), 0);

    // Set from code: committed, but no user change.
    box->setSelected(true);
    clock.advanceFrames(1);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(commits, 3);
}

TEST_F(CheckBoxTest, DisabledKeepsItsTickAndIgnoresTaps)
{
    auto box = place("Share privately");
    box->setSelected(true);
    box->setEnabled(false);
    EXPECT_GT(tickInk(*box), 4);
    EXPECT_EQ(box->skin()->currentState(), SkinState::DISABLED);
    EXPECT_EQ(box->skin()->alpha(), CheckBoxSkin::DISABLED_ALPHA);

    const auto [cx, cy] = centre(*box);
    input.click(cx, cy);
    clock.advanceFrames(1);
    EXPECT_TRUE(box->selected());
    EXPECT_EQ(changes, 0);

    // A change from code while disabled still shows.
    box->setSelected(false);
    EXPECT_EQ(tickInk(*box), 0);
    box->setEnabled(true);
    clock.advanceFrames(1);
    EXPECT_EQ(box->skin()->currentState(), SkinState::UP);
    EXPECT_EQ(box->skin()->alpha(), 1);
}
