#pragma once

#include "applications/cms/ICMSApplication.h"

#include "platform/ui/Application.h"

#include <map>
#include <memory>
#include <string>

namespace app::editor {

// The editor program's root: the application object every part of the editor reaches its workspace through,
// with the application's own form factory (its sign-in form and popup manager) and the program's parameters.
class EditorRoot : public platform::ui::Application, public applications::cms::ICMSApplication {
    PLATFORM_CLASS_NAME("app.editor::EditorRoot", platform::ui::Application)
public:
    PLATFORM_FORWARD_EVENT_DISPATCHER(platform::ui::Application)

    EditorRoot();
    ~EditorRoot() override;

    applications::cms::ICMSContextPtr context() const override { return m_context; }
    void setContext(applications::cms::ICMSContextPtr value) override { m_context = std::move(value); }
    std::shared_ptr<applications::cms::forms::ICMSFormFactory> cmsFormFactory() const override { return m_formFactory; }
    const std::map<std::string, std::string>& parameters() const override { return m_parameters; }
    std::shared_ptr<platform::display::DisplayObject> rootDisplay() const override;

    // Also known to the process-wide application parameters.
    void setParameter(const std::string& name, const std::string& value);

private:
    applications::cms::ICMSContextPtr m_context;
    std::shared_ptr<applications::cms::forms::ICMSFormFactory> m_formFactory;
    std::map<std::string, std::string> m_parameters;
};

}  // namespace app::editor
