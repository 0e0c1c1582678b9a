/*
 * Requests media items with the ALL property constant and empties a project's media list before
 * the base applies an answer, so that the base starts from an empty list each time.
 */
#include "applications/cms/managers/CinefoldProjectManager.h"

#include "services/rpc/enums/BlazePropertiesConstants.h"

namespace applications::cms::managers {

ProjectManager::Texts CinefoldProjectManager::collaborationSpaceMediaItemsBlazeProperties() const
{
    return {services::rpc::enums::BlazePropertiesConstants::ALL};
}

void CinefoldProjectManager::updateProjectMediaItems(
    const ProjectPtr& project, const Records& records, const std::string& kind, const FolderPtr& folder)
{
    project->setMediaItems({});
    ProjectManager::updateProjectMediaItems(project, records, kind, folder);
}

}  // namespace applications::cms::managers
