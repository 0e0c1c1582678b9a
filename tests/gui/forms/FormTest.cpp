#include "gui/forms/ConfirmationForm.h"
#include "gui/forms/ErrorForm.h"
#include "gui/forms/Form.h"
#include "gui/interfaces/IPopupManager.h"

#include "foundation/kernel/captions/CaptionManager.h"
#include "platform/core/Variant.h"
#include "platform/display/Graphics.h"
#include "platform/display/Keyboard.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/text/FontRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/FocusManager.h"
#include "platform/ui/Group.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/Skin.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/VerticalLayout.h"
#include "platform/xml/XMLNode.h"
#include "support/display/InputInjector.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using gui::forms::ConfirmationForm;
using gui::forms::ErrorForm;
using gui::forms::Form;
using platform::core::Variant;
using platform::display::DisplayObject;
using platform::ui::PopUpManager;

namespace {

// Places forms through the toolkit's popup layer at a fixed size, centred.
class TestPopupManager : public gui::interfaces::IPopupManager {
public:
    void addPopup(const std::shared_ptr<DisplayObject>& form, const std::shared_ptr<DisplayObject>& parent,
        bool modal) override
    {
        if (auto component = std::dynamic_pointer_cast<platform::ui::UIComponent>(form)) {
            if (std::isnan(component->explicitWidth()))
                component->setWidth(300);
            if (std::isnan(component->explicitHeight()))
                component->setHeight(200);
        }
        PopUpManager::instance().addPopUp(form, parent, modal);
        PopUpManager::instance().centerPopUp(form);
        m_current = form;
    }
    std::shared_ptr<DisplayObject> currentForm() const override { return m_current; }
    void setPreventStageEvents(bool) override {}
    void registerPopupTrigger(const std::shared_ptr<platform::ui::UIComponent>&,
        const std::shared_ptr<platform::ui::ClassFactory>&) override
    {
    }
    void removePopup(const std::shared_ptr<DisplayObject>& form) override
    {
        PopUpManager::instance().removePopUp(form);
        if (m_current == form)
            m_current.reset();
    }

private:
    std::shared_ptr<DisplayObject> m_current;
};

class FormTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(platform::text::FontRegistry::instance().loadDefaultFonts());
        using foundation::kernel::captions::CaptionManager;
        CaptionManager::setResourceManager(nullptr);
        CaptionManager::setCmsCaptionsAsXML(platform::xml::XMLNode());
        root->graphics().beginFill(0xFFFFFF);
        root->graphics().drawRect(0, 0, 800, 600);
        root->graphics().endFill();
        stage->addChild(root);
        PopUpManager::instance().setApplicationRoot(root);
    }
    void TearDown() override
    {
        platform::ui::FocusManager::setPendingFocus(nullptr);
        PopUpManager::instance().reset();
    }

    void click(const platform::ui::UIComponent& component)
    {
        auto p = component.localToGlobal({component.width() / 2, component.height() / 2});
        input.click(p.x, p.y);
    }

    test::ManualClock clock;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(800, 600);
    std::shared_ptr<platform::display::Sprite> root = std::make_shared<platform::display::Sprite>();
    test::InputInjector input{stage};
    TestPopupManager popups;
};

// A skin that supplies the three panel parts.
std::shared_ptr<platform::ui::ClassFactory> panelSkin()
{
    return std::make_shared<platform::ui::ClassFactory>("PanelSkin", [] {
        auto skin = std::make_shared<platform::ui::Skin>();
        skin->setLayout(std::make_shared<platform::ui::VerticalLayout>());
        auto title = std::make_shared<platform::ui::Label>();
        auto content = std::make_shared<platform::ui::Group>();
        content->setPercentWidth(100);
        content->setPercentHeight(100);
        auto bar = std::make_shared<platform::ui::Group>();
        bar->setLayout(std::make_shared<platform::ui::HorizontalLayout>());
        skin->addElement(title);
        skin->addElement(content);
        skin->addElement(bar);
        skin->setPart(Form::TITLE_DISPLAY_PART, title);
        skin->setPart(Form::CONTENT_GROUP_PART, content);
        skin->setPart(Form::CONTROL_BAR_GROUP_PART, bar);
        return std::static_pointer_cast<DisplayObject>(skin);
    });
}

// Reaches the stage hooks the way a subclass does.
class KeyForm : public Form {
public:
    void listen()
    {
        addEventListener(DisplayObject::ENTERED_STAGE, this, &KeyForm::onAddedToStage);
        addEventListener(DisplayObject::LEFT_STAGE, this, &KeyForm::onRemovedFromStage);
    }
    std::vector<uint32_t> keys;

protected:
    void onKeyDown(platform::core::Event& event) override
    {
        keys.push_back(static_cast<platform::runtime::KeyboardEvent&>(event).keyCode());
    }
};

}  // namespace

TEST_F(FormTest, OkAndCancelClicksCallTheCallbacksWithTheValueAndTheCallbackDecidesRemoval)
{
    auto form = std::make_shared<Form>();
    std::vector<std::string> calls;
    form->setValue(Variant("payload"));
    form->setOk([&](const Variant& v) { calls.push_back("ok:" + v.asString()); });
    form->setCancel([&](const Variant& v) {
        calls.push_back("cancel:" + v.asString());
        popups.removePopup(form);
    });
    popups.addPopup(form, nullptr, true);
    clock.runDeferred();

    ASSERT_TRUE(form->okButton());
    ASSERT_TRUE(form->cancelButton());
    EXPECT_EQ(form->okButton()->label(), "*OK*");
    EXPECT_EQ(form->cancelButton()->label(), "*Cancel*");
    EXPECT_FALSE(form->forceMeasuredDimensions());

    click(*form->okButton());
    EXPECT_EQ(calls, std::vector<std::string>{"ok:payload"});
    EXPECT_NE(form->stage(), nullptr) << "OK's callback kept the form up";

    form->setValue(Variant("changed"));
    click(*form->cancelButton());
    EXPECT_EQ(calls, (std::vector<std::string>{"ok:payload", "cancel:changed"}));
    EXPECT_EQ(form->stage(), nullptr);
    EXPECT_EQ(popups.currentForm(), nullptr);

    // Shown again, with OK unset: a click does nothing.
    form->setOk(nullptr);
    popups.addPopup(form, nullptr, true);
    clock.runDeferred();
    click(*form->okButton());
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(FormTest, ButtonsFollowTheAllowFlagsCaptionsAndGapBeforeAndAfterCreation)
{
    auto form = std::make_shared<Form>();
    form->setAllowConfirmation(false);
    form->setOkCaption("Send");
    form->setControlBarButtonsHPadding(14);
    popups.addPopup(form, nullptr, true);
    clock.runDeferred();

    EXPECT_FALSE(form->okButton()->enabled());
    EXPECT_TRUE(form->cancelButton()->enabled());
    EXPECT_EQ(form->okButton()->label(), "Send");
    EXPECT_EQ(form->cancelButton()->x() - (form->okButton()->x() + form->okButton()->width()), 14);
    EXPECT_GE(form->buttonsHGroup()->width(), Form::FOOTER_MIN_WIDTH);

    int oks = 0;
    form->setOk([&](const Variant&) { ++oks; });
    click(*form->okButton());
    EXPECT_EQ(oks, 0) << "a disabled OK takes no click";

    form->setAllowConfirmation(true);
    form->setAllowCancelation(false);
    form->setCancelCaption("Back");
    clock.runDeferred();
    EXPECT_TRUE(form->okButton()->enabled());
    EXPECT_FALSE(form->cancelButton()->enabled());
    EXPECT_EQ(form->cancelButton()->label(), "Back");
    click(*form->okButton());
    EXPECT_EQ(oks, 1);
}

TEST_F(FormTest, HiddenFooterTakesNoRoomButKeepsItsButtons)
{
    auto withFooter = std::make_shared<Form>();
    auto without = std::make_shared<Form>();
    without->setShowFooter(false);
    popups.addPopup(withFooter, nullptr, false);
    popups.addPopup(without, nullptr, false);
    clock.runDeferred();

    const auto& row = without->buttonsHGroup();
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->visible());
    EXPECT_FALSE(row->includeInLayout());
    EXPECT_FALSE(row->enabled());
    EXPECT_TRUE(without->okButton());
    EXPECT_TRUE(without->cancelButton());
    EXPECT_EQ(without->contentGroup()->height(), 200);
    EXPECT_LT(withFooter->contentGroup()->height(), 200);
    EXPECT_EQ(withFooter->controlBarGroup()->y(), withFooter->contentGroup()->height());

    without->setShowFooter(true);
    clock.runDeferred();
    EXPECT_TRUE(row->visible());
    EXPECT_TRUE(row->includeInLayout());
    EXPECT_TRUE(row->enabled());
    EXPECT_EQ(without->contentGroup()->height(), withFooter->contentGroup()->height());
}

TEST_F(FormTest, TypeKeepsOnlyTheKnownWordsAndOnlyARealChangeReachesTheSkin)
{
    auto form = std::make_shared<Form>();
    EXPECT_EQ(form->type(), "none");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"error", "error"}, {"warning", "warning"}, {"info", "info"}, {"Error", "none"}, {"", "none"},
        {"fatal", "none"}, {"none", "none"}};
    for (const auto& [given, expected] : cases) {
        form->setType(given);
        EXPECT_EQ(form->type(), expected) << given;
    }

    form->setStyle(platform::ui::SkinnableComponent::SKIN_CLASS, panelSkin());
    popups.addPopup(form, nullptr, true);
    clock.runDeferred();
    ASSERT_TRUE(form->skin());
    form->setType("error");
    EXPECT_TRUE(form->skin()->invalidPropertiesFlag());
    clock.runDeferred();
    form->setType("error");
    EXPECT_FALSE(form->skin()->invalidPropertiesFlag()) << "the same type leaves the skin alone";
    form->setDescription(Variant("Wrong password"));
    EXPECT_TRUE(form->skin()->invalidPropertiesFlag());
    clock.runDeferred();
    form->setDescription(Variant("Wrong password"));
    EXPECT_FALSE(form->skin()->invalidPropertiesFlag());
}

TEST_F(FormTest, SkinPartsHoldTheContentTitleAndFooterRow)
{
    auto form = std::make_shared<Form>();
    form->setStyle(platform::ui::SkinnableComponent::SKIN_CLASS, panelSkin());
    form->setTitle("Sign in");
    popups.addPopup(form, nullptr, true);
    clock.runDeferred();

    auto bar = form->skinPartAs<platform::ui::Group>(Form::CONTROL_BAR_GROUP_PART);
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar->numElements(), 1);
    EXPECT_EQ(bar->getElementAt(0), form->buttonsHGroup());
    EXPECT_EQ(form->contentGroup(), form->skinPartAs<platform::ui::Group>(Form::CONTENT_GROUP_PART));
    EXPECT_EQ(form->skinPartAs<platform::ui::Label>(Form::TITLE_DISPLAY_PART)->text(), "Sign in");
    form->setTitle("Welcome");
    EXPECT_EQ(form->skinPartAs<platform::ui::Label>(Form::TITLE_DISPLAY_PART)->text(), "Welcome");

    int clicks = 0;
    form->setOk([&](const Variant&) { ++clicks; });
    click(*form->okButton());
    EXPECT_EQ(clicks, 1);
}

TEST_F(FormTest, PaddingReachesOnlyAVerticalLayout)
{
    auto form = std::make_shared<Form>();
    form->setPadding(20);
    popups.addPopup(form, nullptr, true);
    clock.runDeferred();
    auto vertical = std::dynamic_pointer_cast<platform::ui::VerticalLayout>(form->layout());
    ASSERT_TRUE(vertical);
    EXPECT_EQ(vertical->paddingLeft(), 20);
    EXPECT_EQ(vertical->paddingBottom(), 20);
    form->setPadding(4);
    EXPECT_EQ(vertical->paddingTop(), 4);

    auto horizontal = std::make_shared<platform::ui::HorizontalLayout>();
    form->setLayout(horizontal);
    form->setPadding(30);
    EXPECT_EQ(form->padding(), 30);
    EXPECT_EQ(horizontal->paddingLeft(), 0) << "another layout only records the value";
}

TEST_F(FormTest, FocusLeavesAtCreationReturnsToOkWhenShownAndCleanDropsIt)
{
    auto field = std::make_shared<platform::ui::TextInput>();
    root->addChild(field);
    clock.runDeferred();
    stage->setFocus(field);

    auto form = std::make_shared<Form>();
    form->setValue(Variant(7));
    popups.addPopup(form, nullptr, true);
    clock.runDeferred();
    EXPECT_EQ(stage->focus(), nullptr) << "creation drops the focus";

    form->okButton()->setVisible(false);
    form->okButton()->setVisible(true);
    EXPECT_EQ(stage->focus(), form->okButton());

    form->clean();
    EXPECT_EQ(stage->focus(), nullptr);
    EXPECT_TRUE(form->value().isUndefined());

    // Off any stage, clean only clears the value.
    PopUpManager::instance().reset();
    auto loose = std::make_shared<Form>();
    loose->setValue(Variant("x"));
    loose->clean();
    EXPECT_TRUE(loose->value().isUndefined());
}

TEST_F(FormTest, StageHooksListenToTheApplicationStageUntilRemoved)
{
    auto form = std::make_shared<KeyForm>();
    form->listen();
    popups.addPopup(form, nullptr, true);
    clock.runDeferred();
    input.key(platform::display::Keyboard::ENTER);
    EXPECT_EQ(form->keys, std::vector<uint32_t>{platform::display::Keyboard::ENTER});

    popups.removePopup(form);
    input.key(platform::display::Keyboard::ESCAPE);
    EXPECT_EQ(form->keys.size(), 1u);
}

TEST_F(FormTest, ErrorFormShowsItsMessageAndClosesWithAnAnnouncement)
{
    auto form = std::make_shared<ErrorForm>();
    EXPECT_EQ(form->explicitWidth(), 500);
    EXPECT_EQ(form->explicitHeight(), 350);
    form->setMessage("the first line and the second line");
    int closes = 0;
    auto handle = form->addEventListener(ErrorForm::CLOSE, [&](platform::core::Event&) { ++closes; });
    popups.addPopup(form, nullptr, true);
    clock.runDeferred();

    ASSERT_TRUE(form->output());
    EXPECT_EQ(form->output()->text(), "the first line and the second line");
    form->setMessage("replaced");
    EXPECT_EQ(form->output()->text(), "replaced");

    click(*form->okButton());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(form->stage(), nullptr);
    EXPECT_EQ(PopUpManager::instance().popUpCount(), 0);

    auto big = std::make_shared<ErrorForm>();
    big->setWidth(800);
    big->setHeight(600);
    EXPECT_EQ(big->explicitWidth(), 800);
}

TEST_F(FormTest, ConfirmationFormKeepsOkFocusedAfterEveryUpdate)
{
    auto form = std::make_shared<ConfirmationForm>();
    gui::forms::IConfirmationForm& contract = *form;
    contract.setMessage("Delete it?");
    EXPECT_EQ(form->explicitWidth(), 400);
    EXPECT_EQ(form->explicitHeight(), 160);
    popups.addPopup(form, nullptr, true);
    platform::ui::FocusManager focus(form);
    clock.runDeferred();

    EXPECT_EQ(form->messageLabel()->text(), "Delete it?");
    EXPECT_EQ(stage->focus(), form->okButton());
    EXPECT_TRUE(focus.focusIndicator()->visible());

    stage->setFocus(nullptr);
    contract.setMessage("Really delete it?");
    clock.runDeferred();
    EXPECT_EQ(form->messageLabel()->text(), "Really delete it?");
    EXPECT_EQ(stage->focus(), form->okButton());
}
