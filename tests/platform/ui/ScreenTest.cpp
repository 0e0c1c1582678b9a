#include "ControlsTestSupport.h"

#include "platform/core/ObservableList.h"
#include "platform/display/FocusEvent.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonSkin.h"
#include "platform/ui/Group.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/IndexChangeEvent.h"
#include "platform/ui/ItemRenderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/List.h"
#include "platform/ui/SkinState.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/VerticalLayout.h"

using namespace platform::ui;
using platform::core::Event;
using platform::core::ObservableList;
using platform::core::Variant;
using platform::display::Keyboard;

namespace {

// A contacts screen: a title; a row with name and e-mail inputs and an Add button; the list of
// contacts filling the rest; a status line that names the chosen contact.
struct ContactsScreen {
    ContactsScreen()
    {
        auto layout = std::make_shared<VerticalLayout>();
        layout->setPadding(10);
        layout->setGap(6);
        root->setLayout(layout);
        root->setPercentWidth(100);
        root->setPercentHeight(100);
        title->setText("Contacts");
        title->setPercentWidth(100);
        auto rowLayout = std::make_shared<HorizontalLayout>();
        rowLayout->setGap(6);
        row->setLayout(rowLayout);
        row->setPercentWidth(100);
        name->setPercentWidth(50);
        email->setPercentWidth(50);
        add->setLabel("Add");
        row->addElement(name);
        row->addElement(email);
        row->addElement(add);
        list->setPercentWidth(100);
        list->setPercentHeight(100);
        list->setDataProvider(contacts);
        status->setText("None");
        status->setPercentWidth(100);
        root->addElement(title);
        root->addElement(row);
        root->addElement(list);
        root->addElement(status);

        add->addEventListener(Button::CLICK, [this](Event&) {
            contacts->addItem(Variant::object({{"label", name->text()}, {"email", email->text()}}));
        });
        list->addEventListener(IndexChangeEvent::CHANGE, [this](Event&) {
            status->setText(list->selectedItem().get("email").toString());
        });
    }

    std::shared_ptr<ObservableList> contacts = std::make_shared<ObservableList>(std::vector<Variant>{
        Variant::object({{"label", "Ann"}, {"email", "ann@example.com"}}),
        Variant::object({{"label", "Bo"}, {"email", "bo@example.com"}}),
        Variant::object({{"label", "Cy"}, {"email", "cy@example.com"}})});
    std::shared_ptr<Group> root = std::make_shared<Group>();
    std::shared_ptr<Label> title = std::make_shared<Label>();
    std::shared_ptr<Group> row = std::make_shared<Group>();
    std::shared_ptr<TextInput> name = std::make_shared<TextInput>();
    std::shared_ptr<TextInput> email = std::make_shared<TextInput>();
    std::shared_ptr<Button> add = std::make_shared<Button>();
    std::shared_ptr<List> list = std::make_shared<List>();
    std::shared_ptr<Label> status = std::make_shared<Label>();
};

struct Box {
    double x, y, w, h;
    bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Box& b)
{
    return out << "(" << b.x << ", " << b.y << ", " << b.w << " x " << b.h << ")";
}

Box boxOf(const UIComponent& c)
{
    return {c.x(), c.y(), c.width(), c.height()};
}

uint32_t opaque(uint32_t rgb)
{
    return 0xFF000000 | rgb;
}

class ScreenTest : public controlstest::ControlsTest {};

}  // namespace

TEST_F(ScreenTest, LaysOutAtTwoSizesRendersAndTakesInput)
{
    ContactsScreen screen;
    stage->setSize(320, 240);
    stage->addChild(screen.root);
    FocusManager focus(screen.root);
    clock.advanceFrames(1);

    auto& list = *screen.list;
    auto rowOf = [&](int i) -> ItemRenderer& { return dynamic_cast<ItemRenderer&>(*list.rendererAt(i)); };
    const double titleH = screen.title->preferredHeight();
    const double statusH = screen.status->preferredHeight();
    const double rowH = std::max(screen.name->preferredHeight(), screen.add->preferredHeight());
    const double buttonW = screen.add->preferredWidth();
    const double itemH = rowOf(0).preferredHeight();
    ASSERT_GT(titleH, 0);
    ASSERT_GT(buttonW, 0);
    ASSERT_GT(itemH, 0);

    for (const auto& [w, h] : {std::pair{320.0, 240.0}, std::pair{480.0, 320.0}}) {
        SCOPED_TRACE(w);
        stage->setSize(w, h);
        clock.advanceFrames(1);
        const double inner = w - 20;
        const double rowY = 10 + titleH + 6;
        const double listY = rowY + rowH + 6;
        const double listH = h - 20 - titleH - rowH - statusH - 3 * 6;
        const double inputW = (inner - buttonW - 2 * 6) / 2;
        EXPECT_EQ(boxOf(*screen.root), (Box{0, 0, w, h}));
        EXPECT_EQ(boxOf(*screen.title), (Box{10, 10, inner, titleH}));
        EXPECT_EQ(boxOf(*screen.row), (Box{10, rowY, inner, rowH}));
        EXPECT_EQ(boxOf(*screen.name), (Box{0, 0, inputW, screen.name->preferredHeight()}));
        EXPECT_EQ(boxOf(*screen.email), (Box{inputW + 6, 0, inputW, screen.email->preferredHeight()}));
        EXPECT_EQ(boxOf(*screen.add).x, 2 * inputW + 12);
        EXPECT_EQ(boxOf(list), (Box{10, listY, inner, listH}));
        EXPECT_EQ(boxOf(*screen.status), (Box{10, listY + listH + 6, inner, statusH}));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(boxOf(rowOf(i)), (Box{0, i * itemH, inner, itemH})) << i;

        // Drawn: the input's white face, the button's fill and the rows' text.
        auto frame = stage->render();
        auto namePoint = screen.name->localToGlobal({inputW - 4, 4});
        EXPECT_TRUE(test::pixelIs(*frame, int(namePoint.x), int(namePoint.y), 0xFFFFFFFF));
        auto buttonPoint = screen.add->localToGlobal({3, 3});
        EXPECT_TRUE(test::pixelIs(
            *frame, int(buttonPoint.x), int(buttonPoint.y), opaque(ButtonSkin::fillColor(SkinState::UP))));
        auto ink = controlstest::inkColumns(*frame, 10, int(listY + itemH), int(inner), int(itemH));
        EXPECT_GE(ink.first, 10 + int(ItemRenderer::PADDING));
        EXPECT_LT(ink.second, 10 + inner / 2);
    }

    // Typing reaches the tapped input; Tab and Shift+Tab move between the inputs.
    auto [nx, ny] = centre(*screen.name);
    input.click(nx, ny);
    type("Dan");
    EXPECT_EQ(screen.name->text(), "Dan");
    EXPECT_EQ(focus.getFocus(), screen.name);
    input.key(Keyboard::TAB, 9);
    EXPECT_EQ(focus.getFocus(), screen.email);
    type("dan@x");
    input.key(Keyboard::TAB, 9, platform::runtime::KeyboardEvent::SHIFT);
    EXPECT_EQ(focus.getFocus(), screen.name);
    EXPECT_EQ(screen.email->text(), "dan@x");
    EXPECT_EQ(screen.name->text(), "Dan");

    // The button adds a contact, and the list follows its data provider at once.
    auto [bx, by] = centre(*screen.add);
    input.click(bx, by);
    ASSERT_EQ(list.dataGroup()->numRenderers(), 4);
    EXPECT_EQ(rowOf(3).label(), "Dan");
    clock.advanceFrames(1);
    EXPECT_EQ(boxOf(rowOf(3)), (Box{0, 3 * itemH, 460, itemH}));

    // A tap on a row chooses it: the status line names it and the row is highlighted.
    auto rowPoint = rowOf(3).localToGlobal({40, itemH / 2});
    input.click(rowPoint.x, rowPoint.y);
    EXPECT_EQ(list.selectedIndex(), 3);
    EXPECT_EQ(screen.status->text(), "dan@x");
    clock.advanceFrames(1);
    auto frame = stage->render();
    auto inRow = rowOf(3).localToGlobal({2, 2});
    EXPECT_TRUE(test::pixelIs(*frame, int(inRow.x), int(inRow.y), opaque(ItemRenderer::DEFAULT_SELECTION_COLOR)));
    auto inOther = rowOf(2).localToGlobal({2, 2});
    EXPECT_TRUE(test::pixelIs(*frame, int(inOther.x), int(inOther.y), 0xFFFFFFFF));

    // Removing the contact drops its row and the choice; the status keeps the last user choice.
    screen.contacts->removeItemAt(3);
    EXPECT_EQ(list.dataGroup()->numRenderers(), 3);
    EXPECT_EQ(list.selectedIndex(), List::NO_SELECTION);
    EXPECT_EQ(screen.status->text(), "dan@x");
}
