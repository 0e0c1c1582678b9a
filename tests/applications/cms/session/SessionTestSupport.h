#pragma once

#include "applications/cms/CMSApplication.h"
#include "applications/cms/ICMSApplication.h"
#include "applications/cms/support/TestCMSRoot.h"
#include "applications/cms/IExportManager.h"
#include "applications/cms/forms/ICMSFormFactory.h"
#include "applications/cms/forms/ILoginForm.h"
#include "applications/cms/forms/INotificationForm.h"
#include "applications/cms/session/LoginToken.h"

#include "foundation/applications/cms/logging/IMobileGATracker.h"
#include "foundation/kernel/captions/IResourceManager.h"
#include "gui/forms/Form.h"
#include "gui/interfaces/IPopupManager.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/DisplayObject.h"
#include "platform/logging/ILogTarget.h"
#include "platform/logging/LogEvent.h"

#include <algorithm>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

namespace sessiontest {

using applications::cms::session::LoginToken;
using applications::cms::session::LoginTokenPtr;

// A login form on the contract: fields for user name, password and remember. submit() types into the
// fields and presses OK the way the application's form builds its value.
class TestLoginForm : public gui::forms::Form, public virtual applications::cms::forms::ILoginForm {
public:
    LoginTokenPtr token() const override { return m_token; }
    void setToken(LoginTokenPtr value) override
    {
        m_token = std::move(value);
        setValue(platform::core::Variant::native(m_token));
    }
    void setAllowUsername(bool value) override { allowUsername = value; }
    void setCanRegister(bool value) override { canRegister = value; }

    // OK with the fields as typed; an unchanged password field sends the token's password again.
    void submit(const std::string& username, const std::string& passwordText, bool remember = true)
    {
        m_token->setUsername(username);
        m_token->setRemember(remember);
        if (passwordText != m_token->password())
            m_token->setPassword(m_token->isHashed() ? LoginToken::digest(passwordText) : passwordText);
        pressOk();
    }
    void pressOk()
    {
        if (ok())
            ok()(value());
    }
    void pressCancel()
    {
        if (cancel())
            cancel()(value());
    }

    bool allowUsername = false;
    bool canRegister = false;

private:
    LoginTokenPtr m_token;
};

class TestNotificationForm : public gui::forms::Form, public virtual applications::cms::forms::INotificationForm {
public:
    void setMessage(const std::string& value) override { message = value; }
    std::string message;
};

// Places nothing on a screen; keeps the forms it holds, in order.
class RecordingPopupManager : public gui::interfaces::IPopupManager {
public:
    void addPopup(const std::shared_ptr<platform::display::DisplayObject>& form,
        const std::shared_ptr<platform::display::DisplayObject>&, bool modal) override
    {
        shown.push_back(form);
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
        shown.erase(std::remove(shown.begin(), shown.end(), form), shown.end());
    }
    bool isShown(const std::shared_ptr<platform::display::DisplayObject>& form) const
    {
        return std::find(shown.begin(), shown.end(), form) != shown.end();
    }

    std::vector<std::shared_ptr<platform::display::DisplayObject>> shown;
    bool lastModal = true;
};

class TestFormFactory : public applications::cms::forms::ICMSFormFactory {
public:
    std::shared_ptr<applications::cms::forms::INotificationForm> notificationForm() override { return notice; }
    std::shared_ptr<applications::cms::forms::ILoginForm> loginForm() override { return login; }
    std::shared_ptr<gui::interfaces::IPopupManager> popupManager() override { return popups; }

    std::shared_ptr<TestLoginForm> login = std::make_shared<TestLoginForm>();
    std::shared_ptr<TestNotificationForm> notice = std::make_shared<TestNotificationForm>();
    std::shared_ptr<RecordingPopupManager> popups = std::make_shared<RecordingPopupManager>();
};

// The application root: parameters, the form factory and the workspace context; counts the
// "loggedIn" and "loggedOut" it receives.
class TestRoot : public cmstest::TestCMSRoot {
public:
    TestRoot()
    {
        TestCMSRoot::factory = factory;
        addEventListener("loggedIn", [this](platform::core::Event&) { events.push_back("loggedIn"); });
        addEventListener("loggedOut", [this](platform::core::Event&) { events.push_back("loggedOut"); });
    }

    // The factory with its test forms; the root hands it out as its form factory.
    std::shared_ptr<TestFormFactory> factory = std::make_shared<TestFormFactory>();
    std::vector<std::string> events;
};

class RecordingExportManager : public applications::cms::IExportManager {
public:
    void startPolling() override {}
    bool preventPollStatus() const override { return prevent; }
    void setPreventPollStatus(bool value) override { prevent = value; }
    bool prevent = false;
};

// Every formatted log line, and every usage event as "category/action/label".
class LogCapture : public platform::logging::ILogTarget {
public:
    void logEvent(const platform::logging::LogEvent& event) override { lines.push_back(event.formattedMessage()); }
    bool contains(const std::string& part) const
    {
        return std::any_of(
            lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    std::vector<std::string> lines;
};

class UsageCapture : public foundation::applications::cms::logging::IMobileGATracker {
public:
    void trackEvent(const std::string& category, const std::string& action, const std::string& label, int32_t) override
    {
        events.push_back(category + "/" + action + "/" + label);
    }
    std::vector<std::string> events;
};

// Captions by key in every bundle, with "{n}" filled from the parameters.
class TestCaptions : public foundation::kernel::captions::IResourceManager {
public:
    std::optional<std::string> getString(const std::string&, const std::string& key,
        const std::vector<platform::core::Variant>& parameters, const std::string&) override
    {
        auto found = texts.find(key);
        if (found == texts.end())
            return std::nullopt;
        return platform::logging::fillPlaceholders(found->second, parameters);
    }
    void setLocaleChain(std::vector<std::string>) override {}
    std::map<std::string, std::string> texts;
};

}  // namespace sessiontest
