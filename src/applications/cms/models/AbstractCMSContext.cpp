#include "applications/cms/models/AbstractCMSContext.h"

#include "applications/cms/factories/FileFactory.h"

#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/contentModels/ContentModelFactory.h"
#include "platform/core/PropertyChangeEvent.h"

#include <algorithm>

namespace applications::cms::models {

using foundation::kernel::captions::CaptionManager;
using foundation::utils::logging::CustomLogger;
using platform::core::Event;
using platform::core::PropertyChangeEvent;

AbstractCMSContext::AbstractCMSContext() = default;
AbstractCMSContext::~AbstractCMSContext() = default;

void AbstractCMSContext::initialize()
{
    if (m_initialized)
        return;
    m_initialized = true;
    m_views.setSilently(createViews());
    m_commandManager = createCommandManager();
    m_contentFactory = createContentModelFactory();
}

std::shared_ptr<AbstractCMSContext::IContentModelFactory> AbstractCMSContext::createContentModelFactory()
{
    return std::make_shared<kernel::contentModels::ContentModelFactory>();
}

void AbstractCMSContext::setApplicationContext(std::shared_ptr<FlexApplicationContext> value)
{
    if (!value || value == m_applicationContext.get())
        return;
    auto old = m_applicationContext.get();
    m_applicationContext.setSilently(value);
    m_root = factories::FileFactory::createFolderFromId(value->userRootFolderId());
    if (m_users.get() && m_users.get()->currentUser()) {
        const auto& user = m_users.get()->currentUser();
        user->setFirstName(value->userFirstName());
        user->setLastName(value->userLastName());
        user->setEmail(value->userEmail());
        user->setUserName(value->userName());
        user->setUserRole(value->userPermission());
        user->setId(value->userId());
        user->setThumbnailURL(value->userThumbnailURL());
        user->setEmailVerified(value->userEmailVerified());
        user->setAcceptsSpam(value->userAcceptsSpam());
    }
    m_resumeSessionKey = value->resumeSessionKey();
    dispatchEvent(PropertyChangeEvent::createUpdateEvent(
        this, "applicationContext", platform::core::toVariant(old), platform::core::toVariant(value)));
}

std::string AbstractCMSContext::calculateCurrentPath() const
{
    if (!m_currentFile.get())
        return {};
    std::string path;
    for (auto folder = m_currentFile.get()->parent(); folder; folder = folder->parent())
        path = "/" + folder->name() + path;
    return path;
}

void AbstractCMSContext::setCurrentFile(std::shared_ptr<CMSFile> value)
{
    if (value == m_currentFile.get())
        return;
    auto old = m_currentFile.get();
    m_currentFile.setSilently(value);
    dispatchEvent(Event::make(FILE_CHANGED));
    dispatchEvent(PropertyChangeEvent::createUpdateEvent(
        this, "currentFile", platform::core::toVariant(old), platform::core::toVariant(value)));
}

void AbstractCMSContext::setCurrentFolder(FolderPtr value)
{
    if (value == m_currentFolder.get())
        return;
    auto old = m_currentFolder.get();
    m_currentFolder.setSilently(value);
    dispatchEvent(Event::make(FOLDER_CHANGED));
    dispatchEvent(PropertyChangeEvent::createUpdateEvent(
        this, "currentFolder", platform::core::toVariant(old), platform::core::toVariant(value)));
}

std::shared_ptr<IItemMenu> AbstractCMSContext::itemMenu()
{
    if (!m_itemMenu)
        m_itemMenu = createItemMenu();
    return m_itemMenu;
}

void AbstractCMSContext::setNamedRoot(
    platform::core::Bindable<FolderPtr>& slot, FolderPtr value, const std::string& captionKey)
{
    if (value == slot.get())
        return;
    if (value)
        value->setName(CaptionManager::getCaption(captionKey));
    slot.set(std::move(value));
}

void AbstractCMSContext::setMediaRoot(FolderPtr value) { setNamedRoot(m_mediaRoot, std::move(value), "MyMedia"); }

void AbstractCMSContext::setProductionsRoot(FolderPtr value)
{
    setNamedRoot(m_productionsRoot, std::move(value), "MyProductions");
}

void AbstractCMSContext::setProjectsRoot(FolderPtr value)
{
    setNamedRoot(m_projectsRoot, std::move(value), "MyProjects");
}

void AbstractCMSContext::setSharedMediaRoot(FolderPtr value)
{
    setNamedRoot(m_sharedMediaRoot, std::move(value), "SharedMediaFiles");
}

void AbstractCMSContext::setSharedProductionsRoot(FolderPtr value)
{
    if (value == m_sharedProductionsRoot.get())
        return;
    setNamedRoot(m_sharedProductionsRoot, value, "SharedProductions");
    if (value)
        value->setIsShared(true);
}

const std::string& AbstractCMSContext::state() const
{
    return m_states.empty() ? IDLE : m_states.back();
}

std::string AbstractCMSContext::joinedStates() const
{
    std::string out;
    for (const auto& entry : m_states)
        out += (out.empty() ? "" : ",") + entry;
    return out;
}

void AbstractCMSContext::notifyState(const std::string& oldState)
{
    dispatchEvent(std::make_shared<PropertyChangeEvent>(
        PropertyChangeEvent::PROPERTY_CHANGE, false, false, "", "state", oldState, state(), this));
}

void AbstractCMSContext::pushState(const std::string& newState)
{
    if (newState == state())
        return;
    std::string old = state();
    std::erase(m_states, newState);
    m_states.push_back(newState);
    notifyState(old);
    CustomLogger::getInstance(this).debug("====== pushState(" + newState + ") Context state is: " + state()
        + ", state stack: " + joinedStates());
}

void AbstractCMSContext::popState(const std::string& oldEntry)
{
    std::string old = state();
    std::erase(m_states, oldEntry);
    notifyState(old);
    CustomLogger::getInstance(this).debug("====== popState(" + oldEntry + ") Context state is: " + state()
        + ", state stack: " + joinedStates());
}

int AbstractCMSContext::getStateOrder(const std::string& entry) const
{
    auto it = std::find(m_states.begin(), m_states.end(), entry);
    return it == m_states.end() ? -1 : static_cast<int>(it - m_states.begin());
}

}  // namespace applications::cms::models
