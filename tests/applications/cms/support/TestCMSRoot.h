#pragma once

#include "applications/cms/CMSApplication.h"
#include "applications/cms/ICMSApplication.h"
#include "applications/cms/forms/ICMSFormFactory.h"
#include "applications/cms/models/AbstractCMSContext.h"
#include "foundation/applications/cms/commands/CommandManager.h"

#include "gui/interfaces/IPopupManager.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Services.h"
#include "platform/ui/PopUpManager.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace cmstest {

// Places forms in the toolkit's popup layer over the given parent, as the application's popup manager
// does, and keeps the order of the calls.
class StagePopupManager : public gui::interfaces::IPopupManager {
public:
    void addPopup(const std::shared_ptr<platform::display::DisplayObject>& form,
        const std::shared_ptr<platform::display::DisplayObject>& parent, bool modal) override
    {
        platform::ui::PopUpManager::instance().addPopUp(form, parent, modal);
        calls.push_back("add");
        lastParent = parent;
        lastModal = modal;
    }
    std::shared_ptr<platform::display::DisplayObject> currentForm() const override { return nullptr; }
    void setPreventStageEvents(bool) override {}
    void registerPopupTrigger(const std::shared_ptr<platform::ui::UIComponent>&,
        const std::shared_ptr<platform::ui::ClassFactory>&) override
    {
    }
    void removePopup(const std::shared_ptr<platform::display::DisplayObject>& form) override
    {
        platform::ui::PopUpManager::instance().removePopUp(form);
        calls.push_back("remove");
    }

    std::vector<std::string> calls;
    std::shared_ptr<platform::display::DisplayObject> lastParent;
    bool lastModal = false;
};

// A factory that offers a confirmation form and the popup manager, made at first read.
class ConfirmationOnlyFactory : public applications::cms::forms::ICMSFormFactory {
public:
    explicit ConfirmationOnlyFactory(std::function<std::shared_ptr<gui::forms::IConfirmationForm>()> make)
        : m_make(std::move(make))
    {
    }
    std::shared_ptr<gui::forms::IConfirmationForm> confirmationForm() override
    {
        if (!m_confirmation)
            m_confirmation = m_make();
        return m_confirmation;
    }
    std::shared_ptr<gui::interfaces::IPopupManager> popupManager() override { return popups; }

    std::shared_ptr<StagePopupManager> popups = std::make_shared<StagePopupManager>();

private:
    std::function<std::shared_ptr<gui::forms::IConfirmationForm>()> m_make;
    std::shared_ptr<gui::forms::IConfirmationForm> m_confirmation;
};

// The application root on a stage: a display root, the form factory and the workspace context.
class TestCMSRoot : public platform::core::EventDispatcher, public applications::cms::ICMSApplication {
public:
    PLATFORM_FORWARD_EVENT_DISPATCHER(EventDispatcher)

    std::shared_ptr<applications::cms::forms::ICMSFormFactory> cmsFormFactory() const override { return factory; }
    applications::cms::ICMSContextPtr context() const override { return m_context; }
    void setContext(applications::cms::ICMSContextPtr value) override { m_context = std::move(value); }
    const std::map<std::string, std::string>& parameters() const override { return values; }
    std::shared_ptr<platform::display::DisplayObject> rootDisplay() const override { return display; }

    std::shared_ptr<applications::cms::forms::ICMSFormFactory> factory;
    std::map<std::string, std::string> values;
    std::shared_ptr<platform::display::Sprite> display = std::make_shared<platform::display::Sprite>();

private:
    applications::cms::ICMSContextPtr m_context;
};

// A workspace context with the foundation's command manager.
class Workspace : public applications::cms::models::AbstractCMSContext {
protected:
    std::shared_ptr<ICommandManager> createCommandManager() override
    {
        return std::make_shared<foundation::applications::cms::commands::CommandManager>();
    }
};

}  // namespace cmstest
