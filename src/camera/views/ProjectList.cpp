/*
 * Connects the project strip with the context in both directions. From the context, a project
 * change moves the selection and a refreshed folder refills the list; from the tiles, an action
 * sets the context's current project and is then dispatched on the context. m_listened holds the
 * context whose listeners are in place, so setContext and the destructor can release them.
 */
#include "camera/views/ProjectList.h"

#include "applications/cms/events/FileEvent.h"
#include "applications/cms/models/AbstractCMSContext.h"
#include "applications/cms/models/CMSFile.h"
#include "applications/cms/models/ICMSContextM.h"
#include "applications/cms/models/Project.h"
#include "projects/cinefoldMobile/utils/LumacutCameraConstants.h"
#include "camera/events/ProjectEvent.h"
#include "platform/core/ObservableList.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/List.h"

namespace camera::views {

using projects::cinefoldMobile::utils::LumacutCameraConstants;

using applications::cms::events::FileEvent;
using applications::cms::models::CMSFile;
using events::ProjectEvent;

ProjectList::~ProjectList()
{
    // The reference is weak, so a context that has already gone is skipped rather than kept alive
    // for the strip.
    if (auto listened = m_listened.lock()) {
        listened->removeEventListener(LumacutCameraConstants::PROJECT_CHANGED, this, &ProjectList::onProjectChanged);
        listened->removeEventListener(FileEvent::FOLDER_REFRESHED, this, &ProjectList::onFolderRefreshed);
    }
    // The list is absent if the strip is destroyed before its children were created.
    if (projectsList()) {
        projectsList()->removeEventListener(ProjectEvent::ADD_MEDIA, this, &ProjectList::onProjectAction);
        projectsList()->removeEventListener(ProjectEvent::INVITE_FRIEND, this, &ProjectList::onProjectAction);
    }
}

void ProjectList::setContext(std::shared_ptr<applications::cms::models::AbstractCMSContext> context)
{
    // The parameter hides the method of the same name, hence this->. Setting the same context
    // again must not add the listeners a second time.
    if (context == this->context())
        return;
    if (auto listened = m_listened.lock()) {
        listened->removeEventListener(LumacutCameraConstants::PROJECT_CHANGED, this, &ProjectList::onProjectChanged);
        listened->removeEventListener(FileEvent::FOLDER_REFRESHED, this, &ProjectList::onFolderRefreshed);
    }
    // Recorded before the base class runs; a null context leaves it empty and no listeners are
    // added below.
    m_listened = context;
    projects::cinefoldMobile::components::ProjectList::setContext(context);
    if (context) {
        context->addEventListener(LumacutCameraConstants::PROJECT_CHANGED, this, &ProjectList::onProjectChanged);
        context->addEventListener(FileEvent::FOLDER_REFRESHED, this, &ProjectList::onFolderRefreshed);
    }
}

std::shared_ptr<platform::ui::List> ProjectList::createProjectsList()
{
    auto list = projects::cinefoldMobile::components::ProjectList::createProjectsList();
    // The padding applies only to a horizontal layout; a list with another layout is returned
    // unchanged.
    if (auto layout = std::dynamic_pointer_cast<platform::ui::HorizontalLayout>(list->layout()))
        layout->setPaddingBottom(1);
    return list;
}

void ProjectList::createChildren()
{
    projects::cinefoldMobile::components::ProjectList::createChildren();
    // The base class has to create the list first. Tiles dispatch these events on the list itself,
    // so one pair of listeners serves all tiles.
    projectsList()->addEventListener(ProjectEvent::ADD_MEDIA, this, &ProjectList::onProjectAction);
    projectsList()->addEventListener(ProjectEvent::INVITE_FRIEND, this, &ProjectList::onProjectAction);
}

void ProjectList::onFolderRefreshed(platform::core::Event& event)
{
    onRefresh(&event);
}

void ProjectList::onProjectAction(platform::core::Event& event)
{
    auto workspace = context();
    auto mobile = std::dynamic_pointer_cast<applications::cms::models::ICMSContextM>(workspace);
    if (!mobile)
        return;
    // The project comes from the selection because the event does not name one. A selected item
    // that is not a Project gives null, which is then set as the current project.
    auto project = std::dynamic_pointer_cast<applications::cms::models::Project>(
        CMSFile::fromVariant(projectsList()->selectedItem()));
    // This must precede the dispatch, so that listeners on the context already find the tile's
    // project as the current one.
    mobile->setCurrentProject(project);
    workspace->dispatchEvent(std::make_shared<ProjectEvent>(event.type()));
}

void ProjectList::onProjectChanged(platform::core::Event&)
{
    selectCurrentProject();
}

void ProjectList::selectCurrentProject()
{
    auto mobile = std::dynamic_pointer_cast<applications::cms::models::ICMSContextM>(context());
    // A context without the mobile interface has no current project to show, and the list may not
    // exist yet.
    if (!mobile || !projectsList())
        return;
    auto current = mobile->currentProject();
    // No current project is passed as an empty Variant, so no project's tile is named as selected.
    projectsList()->setSelectedItem(current ? CMSFile::toVariant(current) : platform::core::Variant());
}

}  // namespace camera::views
