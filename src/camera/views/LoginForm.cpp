/*
 * Lays out the sign-in parts supplied by the base class and ties the back key to the time the form
 * spends on stage. Entering the stage may add a key listener to the application object, and
 * leaving it or destroying the form takes it off again. m_watchesBackKey records whether that
 * listener is in place, so adding and removing stay paired.
 */
#include "camera/views/LoginForm.h"

#include "applications/cms/CMSApplication.h"
#include "applications/mobile/IMobileApplication.h"
#include "applications/mobile/controllers/IMobileController.h"
#include "platform/device/Capabilities.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Group.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/VerticalLayout.h"
#include "projects/cinefoldMobile/utils/LumacutCameraSettings.h"

namespace camera::views {

using platform::runtime::Application;
using platform::runtime::KeyboardEvent;
using platform::ui::UIComponent;

using platform::display::DisplayObject;

LoginForm::LoginForm()
{
    addEventListener(DisplayObject::ENTERED_STAGE, this, &LoginForm::onEnteredStage);
    addEventListener(DisplayObject::LEFT_STAGE, this, &LoginForm::onLeftStage);
}

LoginForm::~LoginForm()
{
    // The application outlives the form, so a key listener still bound to this object has to go as
    // well; stopWatchingBackKey does nothing if there is none.
    removeEventListener(DisplayObject::ENTERED_STAGE, this, &LoginForm::onEnteredStage);
    removeEventListener(DisplayObject::LEFT_STAGE, this, &LoginForm::onLeftStage);
    stopWatchingBackKey();
}

void LoginForm::arrangeParts()
{
    // Makes a group that stacks its elements vertically with the given gap; both columns are built
    // with it and differ in gap and width.
    auto column = [](double gap) {
        auto group = std::make_shared<platform::ui::Group>();
        auto layout = std::make_shared<platform::ui::VerticalLayout>();
        layout->setGap(gap);
        group->setLayout(layout);
        return group;
    };
    auto left = column(LEFT_GAP);
    left->setPercentWidth(100);
    // The fields may shrink with the column but stop growing at the shared maximum for text
    // inputs.
    for (const auto& field : {usernameField(), passwordField()})
        field->setMaxWidth(projects::cinefoldMobile::utils::LumacutCameraSettings::MAX_TEXT_INPUT_WIDTH);
    // Parts appear from top to bottom in this order. The casts bring the different component types
    // to one element type for the list.
    for (const std::shared_ptr<UIComponent>& part : {titleLabel(), std::static_pointer_cast<UIComponent>(usernameField()),
             std::static_pointer_cast<UIComponent>(passwordField()), std::static_pointer_cast<UIComponent>(rememberCheckBox())})
        left->addElement(part);
    left->addElement(buttonsRow());
    auto right = column(RIGHT_GAP);
    for (const std::shared_ptr<UIComponent>& part : {orSignInLabel(), std::static_pointer_cast<UIComponent>(facebookButton()),
             std::static_pointer_cast<UIComponent>(googleButton())})
        right->addElement(part);

    auto row = std::make_shared<platform::ui::Group>();
    row->setLayout(std::make_shared<platform::ui::HorizontalLayout>());
    row->setPercentWidth(100);
    // Only the left column has a percentage width, so the right one keeps the size of its buttons.
    row->addElement(left);
    row->addElement(right);
    addElement(row);
    addRegistration();
}

void LoginForm::onEnteredStage(platform::core::Event& event)
{
    // The same event from a child can reach this listener; only the form's own arrival on the
    // stage counts.
    if (event.target() != this)
        return;
    // The flag keeps a second arrival without a departure between from adding the listener twice.
    // On other processor types the key is never watched.
    if (!m_watchesBackKey && platform::device::Capabilities::cpuArchitecture() == platform::device::Capabilities::ARM) {
        Application::getInstance().addEventListener(KeyboardEvent::KEY_DOWN, this, &LoginForm::onApplicationKeyDown);
        m_watchesBackKey = true;
    }
}

void LoginForm::onLeftStage(platform::core::Event& event)
{
    if (event.target() == this)
        stopWatchingBackKey();
}

void LoginForm::stopWatchingBackKey()
{
    if (!m_watchesBackKey)
        return;
    Application::getInstance().removeEventListener(KeyboardEvent::KEY_DOWN, this, &LoginForm::onApplicationKeyDown);
    m_watchesBackKey = false;
}

void LoginForm::onApplicationKeyDown(platform::core::Event& event)
{
    auto* key = dynamic_cast<KeyboardEvent*>(&event);
    if (!key || key->keyCode() != KeyboardEvent::BACK)
        return;
    // Leaving goes through the mobile controller when the root offers one, so that the controller
    // handles the exit; otherwise the application object is told to exit directly.
    auto root = std::dynamic_pointer_cast<applications::mobile::IMobileApplication>(applications::cms::CMSApplication::root());
    if (root && root->mobileController())
        root->mobileController()->exitApplication();
    else
        Application::getInstance().exit();
}

}  // namespace camera::views
