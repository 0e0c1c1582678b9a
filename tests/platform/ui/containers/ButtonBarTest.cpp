#include "platform/ui/ControlsTestSupport.h"

#include "platform/core/ObservableList.h"
#include "platform/ui/ButtonBar.h"
#include "platform/ui/ButtonBarHorizontalLayout.h"
#include "platform/ui/ButtonSkin.h"
#include "platform/ui/IndexChangeEvent.h"
#include "platform/ui/NavigatorContent.h"
#include "platform/ui/SkinState.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/ToggleButton.h"
#include "platform/ui/ViewStack.h"

#include <memory>
#include <string>
#include <vector>

using namespace platform::ui;
using platform::core::ObservableList;
using platform::core::Variant;
using controlstest::ControlsTest;

namespace {

// Button skins that tell which position they were made for.
template <int Position>
class PositionSkin : public ButtonSkin {
    PLATFORM_CLASS_NAME("tests.ui::PositionSkin", ButtonSkin)
public:
    static constexpr int POSITION = Position;
};
using FirstSkin = PositionSkin<0>;
using MiddleSkin = PositionSkin<1>;
using LastSkin = PositionSkin<2>;

template <class S>
std::shared_ptr<ClassFactory> skinFactory(const char* name)
{
    return std::make_shared<ClassFactory>(name, [] { return std::make_shared<S>(); });
}

class ButtonBarTest : public ControlsTest {
protected:
    template <class Bar>
    std::shared_ptr<Bar> place(double x, double y)
    {
        auto bar = std::make_shared<Bar>();
        bar->move(x, y);
        bar->addEventListener(ButtonBar::CHANGE, [this](platform::core::Event& e) {
            auto& change = dynamic_cast<IndexChangeEvent&>(e);
            changes.emplace_back(change.oldIndex(), change.newIndex());
        });
        stage->addChild(bar);
        return bar;
    }

    void tap(const ButtonBar& bar, int index)
    {
        const auto [x, y] = centre(*bar.buttonAt(index));
        input.click(x, y);
        clock.advanceFrames(1);
    }

    static std::vector<std::string> labels(const ButtonBar& bar)
    {
        std::vector<std::string> out;
        for (int i = 0; i < bar.numButtons(); ++i)
            out.push_back(bar.buttonAt(i)->label() + (bar.buttonAt(i)->selected() ? "*" : ""));
        return out;
    }

    // -1 for a button in the default skin, else the position its skin was made for.
    static std::vector<int> skinPositions(const ButtonBar& bar)
    {
        std::vector<int> out;
        for (int i = 0; i < bar.numButtons(); ++i) {
            auto skin = bar.buttonAt(i)->skin();
            int position = -1;
            if (std::dynamic_pointer_cast<FirstSkin>(skin))
                position = 0;
            else if (std::dynamic_pointer_cast<MiddleSkin>(skin))
                position = 1;
            else if (std::dynamic_pointer_cast<LastSkin>(skin))
                position = 2;
            out.push_back(position);
        }
        return out;
    }

    static std::shared_ptr<NavigatorContent> page(const std::string& label)
    {
        auto p = std::make_shared<NavigatorContent>();
        p->setLabel(label);
        return p;
    }

    std::vector<std::pair<int, int>> changes;
};

}  // namespace

TEST_F(ButtonBarTest, TabBarDrivesAViewStackAndFollowsIt)
{
    auto pages = std::make_shared<ViewStack>();
    pages->setWidth(300);
    pages->setHeight(100);
    pages->move(0, 60);
    stage->addChild(pages);
    for (const char* label : {"Contacts", "E-mail", "Users"})
        pages->addElement(page(label));
    auto tabs = place<TabBar>(0, 20);
    tabs->setWidth(300);
    int commits = 0;
    tabs->addEventListener(UIComponent::VALUE_COMMITTED, [&](platform::core::Event&) { ++commits; });

    // Taking the stack as its data, the bar selects the first page at once.
    tabs->setDataProvider(pages);
    EXPECT_EQ(pages->selectedIndex(), 0);
    EXPECT_TRUE(pages->getItemAt(0)->visible());
    EXPECT_FALSE(pages->getItemAt(1)->visible());
    clock.advanceFrames(1);
    EXPECT_EQ(labels(*tabs), (std::vector<std::string>{"Contacts*", "E-mail", "Users"}));
    EXPECT_EQ(tabs->selectedIndex(), 0);
    // The tabs share the bar's width.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tabs->buttonAt(i)->width(), 100);
        EXPECT_EQ(tabs->buttonAt(i)->x(), 100 * i);
    }

    // A tap on another tab selects its page and tells the user's choice.
    tap(*tabs, 2);
    EXPECT_EQ(pages->selectedIndex(), 2);
    EXPECT_EQ(pages->selectedChild(), pages->getItemAt(2));
    EXPECT_EQ(labels(*tabs), (std::vector<std::string>{"Contacts", "E-mail", "Users*"}));
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, 2}}));

    // A tap on the selected tab does nothing: it stays selected.
    tap(*tabs, 2);
    EXPECT_EQ(labels(*tabs), (std::vector<std::string>{"Contacts", "E-mail", "Users*"}));
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(tabs->buttonAt(2)->skin()->currentState(), SkinState::UP_AND_SELECTED);

    // A selection made on the stack moves the tab, with no user change.
    const int before = commits;
    pages->setSelectedIndex(1);
    EXPECT_EQ(tabs->selectedIndex(), 1);
    EXPECT_EQ(labels(*tabs), (std::vector<std::string>{"Contacts", "E-mail*", "Users"}));
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_GT(commits, before);

    // The selected tab is drawn in the selected fill.
    clock.advanceFrames(1);
    auto frame = stage->render();
    EXPECT_TRUE(test::pixelIs(*frame, 150, 22, ButtonSkin::fillColor(SkinState::UP_AND_SELECTED) | 0xFF000000));
    EXPECT_TRUE(test::pixelIs(*frame, 50, 22, ButtonSkin::fillColor(SkinState::UP) | 0xFF000000));

    // A gap in the skin's row is left between the tabs.
    auto row = std::dynamic_pointer_cast<ButtonBarHorizontalLayout>(tabs->dataGroup()->layout());
    ASSERT_NE(row, nullptr);
    row->setGap(3);
    clock.advanceFrames(1);
    EXPECT_EQ(tabs->buttonAt(0)->width(), 98);
    EXPECT_EQ(tabs->buttonAt(1)->x(), 101);
    EXPECT_EQ(tabs->buttonAt(2)->x(), 202);

    // A new page adds a tab.
    auto more = page("More");
    pages->addItemAt(more, 3);
    EXPECT_EQ(labels(*tabs), (std::vector<std::string>{"Contacts", "E-mail*", "Users", "More"}));
    tabs->setDataProvider(nullptr);
    EXPECT_EQ(tabs->numButtons(), 0);
}

TEST_F(ButtonBarTest, ButtonsFollowAListOfLabelsWithPositionSkins)
{
    auto items = std::make_shared<ObservableList>(std::vector<Variant>{"One", "Two"});
    auto bar = place<ButtonBar>(10, 10);
    bar->setStyle(ButtonBar::FIRST_BUTTON_SKIN, skinFactory<FirstSkin>("tests.ui.FirstSkin"));
    bar->setStyle(ButtonBar::MIDDLE_BUTTON_SKIN, skinFactory<MiddleSkin>("tests.ui.MiddleSkin"));
    bar->setStyle(ButtonBar::LAST_BUTTON_SKIN, skinFactory<LastSkin>("tests.ui.LastSkin"));
    bar->setDataProvider(items);
    clock.advanceFrames(1);
    EXPECT_EQ(bar->selectedIndex(), -1);
    EXPECT_EQ(labels(*bar), (std::vector<std::string>{"One", "Two"}));
    EXPECT_EQ(skinPositions(*bar), (std::vector<int>{0, 2}));

    // Sized to its content, each button takes its own width.
    EXPECT_EQ(bar->width(), bar->buttonAt(0)->width() + bar->buttonAt(1)->width());
    EXPECT_EQ(bar->buttonAt(0)->width(), bar->buttonAt(0)->preferredWidth());

    tap(*bar, 1);
    EXPECT_EQ(bar->selectedIndex(), 1);
    // Items inserted before the selection keep the same item selected.
    items->addItemAt(Variant::object({{"label", "Zero"}}), 0);
    items->addItemAt("One and a half", 2);
    clock.advanceFrames(1);
    EXPECT_EQ(labels(*bar), (std::vector<std::string>{"Zero", "One", "One and a half", "Two*"}));
    EXPECT_EQ(skinPositions(*bar), (std::vector<int>{0, 1, 1, 2}));
    EXPECT_EQ(bar->selectedIndex(), 3);

    // Without requireSelection a tap on the selected button clears the selection.
    tap(*bar, 3);
    EXPECT_EQ(bar->selectedIndex(), -1);
    EXPECT_EQ(labels(*bar)[3], "Two");
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{-1, 1}, {3, -1}}));

    // The selected item leaving takes the selection with it; code selects without "change".
    bar->setSelectedIndex(1);
    items->removeItemAt(1);
    EXPECT_EQ(bar->selectedIndex(), -1);
    bar->setSelectedIndex(7);
    EXPECT_EQ(bar->selectedIndex(), -1);
    EXPECT_EQ(changes.size(), 2u);

    // A single button is the first; dropping the style gives the default skin back.
    items->setSource({"Only"});
    bar->clearStyle(ButtonBar::FIRST_BUTTON_SKIN);
    clock.advanceFrames(1);
    ASSERT_EQ(bar->numButtons(), 1);
    EXPECT_EQ(skinPositions(*bar), std::vector<int>{-1});
    EXPECT_NE(bar->buttonAt(0)->skin(), nullptr);
}

TEST_F(ButtonBarTest, DisabledBarIgnoresTaps)
{
    auto bar = place<ButtonBar>(10, 10);
    bar->setDataProvider(std::make_shared<ObservableList>(std::vector<Variant>{"A", "B"}));
    clock.advanceFrames(1);
    bar->setEnabled(false);
    clock.advanceFrames(1);
    tap(*bar, 0);
    EXPECT_EQ(bar->selectedIndex(), -1);
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(bar->buttonAt(0)->selected());
}
