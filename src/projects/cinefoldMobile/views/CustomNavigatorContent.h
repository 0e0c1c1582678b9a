#pragma once

#include "applications/cms/ICMSApplication.h"
#include "applications/cms/models/ICMSContextM.h"

#include "platform/ui/NavigatorContent.h"

#include <memory>
#include <string>
#include <utility>

namespace projects::cinefoldMobile::views {

// The base of every screen: it reaches the workspace context through the application root. Made with
// create(): when the root already holds a context the screen's onContextInitialized hook runs at once,
// before its children are created; otherwise it runs at the root's first "contextInitialized". Either
// way it runs exactly once per screen.
class CustomNavigatorContent : public platform::ui::NavigatorContent {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.views::CustomNavigatorContent", platform::ui::NavigatorContent)
public:
    CustomNavigatorContent() = default;
    ~CustomNavigatorContent() override;

    // Makes a screen and attaches it to the root's context.
    template <class T, class... Args>
    static std::shared_ptr<T> create(Args&&... args)
    {
        auto view = std::make_shared<T>(std::forward<Args>(args)...);
        view->watchContext();
        return view;
    }

    // Attaches the screen to the root's context now or at the root's "contextInitialized"; later calls
    // do nothing. create() calls it.
    void watchContext();

    // The root's workspace context as its mobile facet, or null before the root has one.
    std::shared_ptr<applications::cms::models::ICMSContextM> context() const;
    // The root's workspace context itself (views, command registry), or null.
    applications::cms::ICMSContextPtr cmsContext() const;
    // Whether the context hook has run.
    bool contextAttached() const { return m_contextAttached; }

protected:
    // Runs a named command of the context's command registry; nothing without a context.
    void execute(const std::string& command, const platform::core::Variant& argument = {}) const;
    // The hook a screen overrides to attach itself to the context; notice is null when the context was
    // there at creation. Every override calls the base's part first.
    virtual void onContextInitialized(platform::core::Event* notice);

private:
    void onRootContextInitialized(platform::core::Event& event);

    applications::cms::ICMSApplicationPtr m_watchedRoot;
    bool m_watching = false;
    bool m_contextAttached = false;
};

using CustomNavigatorContentPtr = std::shared_ptr<CustomNavigatorContent>;

}  // namespace projects::cinefoldMobile::views
