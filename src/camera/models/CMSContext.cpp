#include "camera/models/CMSContext.h"

#include "applications/cms/models/connections/FacebookConnection.h"
#include "applications/cms/models/connections/TwitterConnection.h"
#include "applications/cms/models/connections/VimeoConnection.h"
#include "applications/cms/models/connections/YoutubeConnection.h"
#include "projects/cinefoldMobile/utils/LumacutCameraConstants.h"
#include "foundation/applications/cms/commands/CommandManager.h"

namespace camera::models {

using projects::cinefoldMobile::utils::LumacutCameraConstants;

using namespace applications::cms::models::connections;

CMSContext::CMSContext()
    : m_facebook(std::make_shared<FacebookConnection>())
    , m_twitter(std::make_shared<TwitterConnection>())
    , m_youtube(std::make_shared<YoutubeConnection>())
    , m_vimeo(std::make_shared<VimeoConnection>())
{
    m_currentProject.setSideEffect([this](const std::shared_ptr<Project>&) {
        dispatchEvent(platform::core::Event::make(LumacutCameraConstants::PROJECT_CHANGED));
    });
}

CMSContext::~CMSContext() = default;

void CMSContext::setCurrentProject(std::shared_ptr<Project> project)
{
    m_currentProject.set(std::move(project));
}

void CMSContext::setIsUploading(bool value)
{
    m_isUploading = value;
    dispatchEvent(platform::core::Event::make(LumacutCameraConstants::UPLOAD_STATE_CHANGED));
}

void CMSContext::setLocalContacts(ContactListPtr value)
{
    m_localContacts.setWithoutOldValue(std::move(value));
}

void CMSContext::setSnapshot(platform::core::Variant value)
{
    m_snapshot = std::move(value);
    dispatchEvent(platform::core::Event::make(SNAPSHOT_CAPTURED));
}

std::shared_ptr<CMSContext::ICommandManager> CMSContext::createCommandManager()
{
    return std::make_shared<foundation::applications::cms::commands::CommandManager>();
}

}  // namespace camera::models
