/*
 * Runs the context hook at once or leaves a listener on the root, and drops that listener when it
 * has served. Two flags steer this: m_watching is set by the first watchContext() and
 * m_contextAttached by the hook itself, so an override that skips the base's part leaves the
 * screen marked as unattached. Context lookups and commands ask the application afresh on each
 * call; no context is cached here.
 */
#include "projects/cinefoldMobile/views/CustomNavigatorContent.h"

#include "applications/cms/CMSApplication.h"
#include "projects/cinefoldMobile/utils/LumacutCameraConstants.h"

namespace projects::cinefoldMobile::views {

CustomNavigatorContent::~CustomNavigatorContent()
{
    // Set only while the listener is still waiting, so a screen destroyed before any context comes
    // does not leave the root calling it.
    if (m_watchedRoot)
        m_watchedRoot->removeEventListener(projects::cinefoldMobile::utils::LumacutCameraConstants::CONTEXT_INITIALIZED, this,
            &CustomNavigatorContent::onRootContextInitialized);
}

void CustomNavigatorContent::watchContext()
{
    if (m_watching || m_contextAttached)
        return;
    m_watching = true;
    auto root = applications::cms::CMSApplication::root();
    if (root && root->context()) {
        onContextInitialized(nullptr);
        return;
    }
    if (root) {
        m_watchedRoot = root;
        root->addEventListener(projects::cinefoldMobile::utils::LumacutCameraConstants::CONTEXT_INITIALIZED, this,
            &CustomNavigatorContent::onRootContextInitialized);
    }
}

void CustomNavigatorContent::onRootContextInitialized(platform::core::Event& event)
{
    if (m_contextAttached)
        return;
    onContextInitialized(&event);
}

void CustomNavigatorContent::onContextInitialized(platform::core::Event* notice)
{
    m_contextAttached = true;
    // A null notice means no listener was added; otherwise the root is let go here, which leaves
    // the destructor nothing to remove.
    if (notice && m_watchedRoot) {
        m_watchedRoot->removeEventListener(projects::cinefoldMobile::utils::LumacutCameraConstants::CONTEXT_INITIALIZED, this,
            &CustomNavigatorContent::onRootContextInitialized);
        m_watchedRoot.reset();
    }
}

std::shared_ptr<applications::cms::models::ICMSContextM> CustomNavigatorContent::context() const
{
    return std::dynamic_pointer_cast<applications::cms::models::ICMSContextM>(cmsContext());
}

applications::cms::ICMSContextPtr CustomNavigatorContent::cmsContext() const
{
    return applications::cms::CMSApplication::context();
}

void CustomNavigatorContent::execute(const std::string& command, const platform::core::Variant& argument) const
{
    if (auto workspace = cmsContext(); workspace && workspace->commandManager())
        workspace->commandManager()->execute(command, argument);
}

}  // namespace projects::cinefoldMobile::views
