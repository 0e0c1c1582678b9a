/*
 * Checks a skinned data container with label rows, and the styleable text field, by reading their
 * sizes, their labels and the pixels they draw. The container keeps the provider, renderer factory
 * and layout itself and passes them to the data group of whatever skin it has, so they can be set
 * before a skin exists and survive a change of skin. The text tests compare a field's size with
 * separately measured text or with the height its lines take once wrapped. Sizes and labels are
 * read after advancing frames, when creation and layout have run.
 */
#include "platform/ui/ControlsTestSupport.h"

#include "platform/core/ObservableList.h"
#include "platform/display/PointerEvent.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/LabelItemRenderer.h"
#include "platform/ui/SkinnableDataContainer.h"
#include "platform/ui/SkinnableDataContainerSkin.h"
#include "platform/ui/StyleableTextField.h"
#include "platform/ui/Group.h"
#include "platform/ui/VerticalLayout.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFieldAutoSize.h"

#include <map>
#include <vector>

using namespace platform::ui;
using platform::core::ObservableList;
using platform::core::Variant;

namespace {

class DataContainerTest : public controlstest::ControlsTest {
protected:
    std::shared_ptr<SkinnableDataContainer> container = std::make_shared<SkinnableDataContainer>();
    std::shared_ptr<ClassFactory> labelRenderer = std::make_shared<ClassFactory>(
        "LabelItemRenderer", [] { return std::make_shared<LabelItemRenderer>(); });
};

Variant item(const std::string& label)
{
    Variant v = Variant::object();
    v.set("label", label);
    // The prefix makes the two fields differ, so a row's label shows which one was read: "Home" or
    // "n-Home".
    v.set("name", "n-" + label);
    return v;
}

std::vector<std::string> labels(const SkinnableDataContainer& c)
{
    std::vector<std::string> out;
    // The data group belongs to the skin, so the container must have been through a frame on the
    // stage before this is called.
    for (int i = 0; i < c.dataGroup()->numRenderers(); ++i)
        out.push_back(dynamic_cast<IItemRenderer&>(*c.dataGroup()->rendererAt(i)).label());
    return out;
}

}  // namespace

TEST_F(DataContainerTest, ShowsItemsSetBeforeItsSkinAndKeepsThemAcrossSkins)
{
    auto items = std::make_shared<ObservableList>(std::vector<Variant>{item("Home"), item("SignOut")});
    container->setDataProvider(items);
    container->setItemRenderer(labelRenderer);
    stage->addChild(container);
    clock.advanceFrames(1);
    ASSERT_TRUE(container->dataGroup());
    EXPECT_EQ(labels(*container), (std::vector<std::string>{"Home", "SignOut"}));
    auto first = container->dataGroup()->rendererAt(0);
    // The owner is the container, not the data group that holds the row.
    EXPECT_EQ(first->owner(), container.get());
    EXPECT_TRUE(std::dynamic_pointer_cast<LabelItemRenderer>(first));

    container->setLabelField("name");
    // The field change and the new item fall into the same frame, and the added row has to use the
    // new field as well.
    items->addItem(item("Exit"));
    clock.advanceFrames(1);
    EXPECT_EQ(labels(*container), (std::vector<std::string>{"n-Home", "n-SignOut", "n-Exit"}));

    // A new skin takes the same items and layout; the old data group lets them go.
    auto oldGroup = container->dataGroup();
    auto layout = std::make_shared<HorizontalLayout>();
    container->setLayout(layout);
    // The skin is of the same kind as before, but a new factory makes a new instance, and with it
    // a new data group.
    container->setStyle(SkinnableComponent::SKIN_CLASS,
        std::make_shared<ClassFactory>("OtherSkin", [] { return std::make_shared<SkinnableDataContainerSkin>(); }));
    clock.advanceFrames(1);
    // The old group is still held here, so a new one cannot reuse its address and the comparison
    // is reliable.
    ASSERT_NE(container->dataGroup(), oldGroup);
    EXPECT_EQ(container->dataGroup()->layout(), layout);
    EXPECT_EQ(labels(*container), (std::vector<std::string>{"n-Home", "n-SignOut", "n-Exit"}));
    EXPECT_EQ(oldGroup->numRenderers(), 0);
}

TEST_F(DataContainerTest, LabelRowsDrawTheirTextInsideTheirPaddingsAndTakeTaps)
{
    // Set on the declaration for the whole type, before any row exists, so both rows are created
    // with it.
    StyleManager::instance().declaration("platform.ui.LabelItemRenderer")->setStyle("paddingLeft", 30.0);
    auto items = std::make_shared<ObservableList>(std::vector<Variant>{item("Home"), item("Exit")});
    container->setDataProvider(items);
    container->setItemRenderer(labelRenderer);
    container->setWidth(200);
    stage->addChild(container);
    clock.advanceFrames(1);

    auto row = std::dynamic_pointer_cast<LabelItemRenderer>(container->dataGroup()->rendererAt(1));
    ASSERT_TRUE(row);
    const double textHeight = controlstest::fieldTextHeight("Exit");
    EXPECT_EQ(row->width(), 200);
    // The text's height plus 4 for the field's own margins is rounded up, then the default padding
    // is added above and below. The style changed just the left padding, so it plays no part here.
    EXPECT_EQ(row->height(), std::ceil(textHeight + 4) + 2 * LabelItemRenderer::PADDING);
    EXPECT_EQ(row->y(), container->dataGroup()->rendererAt(0)->height());

    auto frame = stage->render();
    const int top = static_cast<int>(row->y());
    // The container sits at the stage's origin, so the row's y is also its y in the frame.
    const auto [firstInk, lastInk] = controlstest::inkColumns(*frame, 0, top, 200, static_cast<int>(row->height()));
    // The first ink comes after the styled padding of 30 and the field's margin of 2; the upper
    // bound leaves a little room for the letter's shape.
    EXPECT_GE(firstInk, 30 + 2);
    EXPECT_LE(firstInk, 30 + 4);
    EXPECT_NEAR(lastInk - firstInk, controlstest::fieldTextWidth("Exit"), 3);

    // The whole row takes the tap, also beside its text.
    std::vector<int> tapped;
    for (int i = 0; i < 2; ++i)
        container->dataGroup()->rendererAt(i)->addEventListener(platform::display::PointerEvent::CLICK,
            [&tapped, i](platform::core::Event&) { tapped.push_back(i); });
    // x = 180 is far right of the short text in row 1, and x = 5 in row 0 lies inside the left
    // padding of 30. The labels themselves are never hit.
    input.click(180, row->y() + row->height() / 2);
    input.click(5, 3);
    EXPECT_EQ(tapped, (std::vector<int>{1, 0}));
}

TEST_F(DataContainerTest, StyleableTextFieldTakesItsStylesAndWrapsAtItsWidth)
{
    auto field = std::make_shared<StyleableTextField>();
    field->setStyle("fontSize", 20.0);
    field->setStyle("color", 0xCC0000);
    field->setText("one two three four five six");
    stage->addChild(field);
    clock.advanceFrames(1);
    // The height of one unwrapped line in the same font and size, kept as the yardstick for the
    // wrapped text below.
    const double oneLine = controlstest::fieldTextHeight("one", "Arial", 20);
    EXPECT_EQ(field->measuredWidth(), std::ceil(controlstest::fieldTextWidth(field->text(), "Arial", 20) + 4));
    EXPECT_EQ(field->height(), std::ceil(oneLine + 4));
    auto frame = stage->render();
    EXPECT_GT(test::countPixels(*frame, 0xFFCC0000, 40), 20);

    field->setWordWrap(true);
    field->setMultiline(true);
    // The text is wider than 120 on one line, so the fixed width forces a wrap and the height has
    // to grow with the number of lines.
    field->setWidth(120);
    clock.advanceFrames(2);
    EXPECT_GT(field->textDisplay()->numLines(), 1);
    EXPECT_EQ(field->height(), std::ceil(field->textHeight() + 4));
    EXPECT_GT(field->height(), 2 * oneLine);

    // HTML text keeps its own colour over the style's.
    field->setHtmlText("<FONT COLOR=\"#0000FF\">blue</FONT>");
    // Applies the styles again after the HTML text is in place, which gives the style's red the
    // chance to replace the blue.
    field->commitStyles();
    clock.advanceFrames(1);
    // The tags are not part of the text that is read back.
    EXPECT_EQ(field->text(), "blue");
    frame = stage->render();
    EXPECT_GT(test::countPixels(*frame, 0xFF0000FF, 40), 10);
    EXPECT_EQ(test::countPixels(*frame, 0xFFCC0000, 40), 0);
}

// A wrapping field that sizes itself to its text, as forms make their messages, laid out by its group at a
// width under its text's: it is as high as the lines it draws there.
TEST_F(DataContainerTest, AutoSizedWrappingFieldIsAsHighAsItsLinesAtTheLaidOutWidth)
{
    auto group = std::make_shared<Group>();
    group->setLayout(std::make_shared<VerticalLayout>());
    group->setWidth(200);
    auto field = std::make_shared<StyleableTextField>();
    field->setStyle("fontSize", 20.0);
    field->setMultiline(true);
    field->setWordWrap(true);
    // Auto-sizing is set on the inner text display, while the group's layout sets the width of the
    // field around it. The two must agree on where the lines break.
    field->textDisplay()->setAutoSize(platform::text::TextFieldAutoSize::LEFT);
    field->setPercentWidth(100);
    field->setText("Your invitation to ann@sandbox.invalid has been sent.");
    group->addElement(field);
    stage->addChild(group);
    clock.advanceFrames(3);
    // 100 percent of the group's 200, and not the width of the unwrapped text.
    EXPECT_EQ(field->width(), 200);
    EXPECT_GT(field->textDisplay()->numLines(), 2);
    // Measured from the lines as they are broken at 200; a height taken from a wider layout would
    // be too small and cut off the last lines.
    EXPECT_EQ(field->height(), std::ceil(field->textHeight() + 4));
    EXPECT_GE(group->height(), field->height());
}

TEST_F(DataContainerTest, EditableStyleableTextFieldTakesTypedText)
{
    auto field = std::make_shared<StyleableTextField>();
    field->setEditable(true);
    field->setWidth(150);
    stage->addChild(field);
    clock.advanceFrames(1);
    int changes = 0;
    field->addEventListener("change", [&changes](platform::core::Event&) { ++changes; });
    // The inner display takes the keys, so it gets the focus, while the change events are heard on
    // the outer field.
    stage->setFocus(field->textDisplay());
    type("abc");
    EXPECT_EQ(field->text(), "abc");
    // One event for each typed character, not one for the whole string.
    EXPECT_EQ(changes, 3);
    field->setEditable(false);
    // The display was given the focus earlier and has not been told to lose it; turning editing
    // off is what has to keep the "d" out.
    type("d");
    EXPECT_EQ(field->text(), "abc");
}
