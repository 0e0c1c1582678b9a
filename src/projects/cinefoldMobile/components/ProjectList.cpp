#include "projects/cinefoldMobile/components/ProjectList.h"

#include "applications/cms/commands/Commands.h"
#include "applications/cms/events/FileEvent.h"
#include "applications/cms/models/AbstractCMSContext.h"
#include "applications/cms/models/CMSFile.h"
#include "applications/cms/models/Folder.h"
#include "platform/core/ObservableList.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Easing.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Tween.h"
#include "platform/runtime/TweenTarget.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/IDataRenderer.h"
#include "platform/ui/List.h"
#include "platform/ui/ScrollPolicy.h"

#include <algorithm>
#include <cmath>

namespace projects::cinefoldMobile::components {

using applications::cms::events::FileEvent;
using platform::core::ObservableList;
using platform::core::Variant;
using platform::runtime::Tween;
using platform::runtime::TweenTarget;

ProjectList::ProjectList(std::shared_ptr<platform::ui::ClassFactory> newProjectRenderer,
    std::shared_ptr<platform::ui::ClassFactory> projectRenderer, std::string newProjectName, int gap, double tileWidth)
    : m_newProjectFactory(std::move(newProjectRenderer))
    , m_projectFactory(std::move(projectRenderer))
    , m_gap(gap)
    , m_tileWidth(tileWidth)
    , m_newProjectData(Variant::object({{"name", std::move(newProjectName)}, {"state", "normal"}}))
{
    setPercentWidth(100);
    setPercentHeight(100);
}

ProjectList::~ProjectList()
{
    m_delay.cancel();
    if (m_tween)
        m_tween->kill();
    setContext(nullptr);
}

void ProjectList::setContext(std::shared_ptr<applications::cms::models::AbstractCMSContext> context)
{
    auto previous = m_context.lock();
    if (context == previous)
        return;
    if (previous) {
        previous->removeEventListener(FileEvent::PROJECT_CREATED, this, &ProjectList::onProjectCreated);
        previous->removeEventListener(FileEvent::FOLDER_REFRESHED, this, &ProjectList::onFolderRefreshed);
        m_listensForRefresh = false;
    }
    m_context = context;
    if (!context)
        return;
    context->addEventListener(FileEvent::PROJECT_CREATED, this, &ProjectList::onProjectCreated);
    refreshFolder();
}

void ProjectList::createChildren()
{
    Group::createChildren();
    m_newProjectTile = m_newProjectFactory->newInstanceAs<platform::ui::UIComponent>();
    addElement(m_newProjectTile);
    m_newProjectTile->setIncludeInLayout(false);
    m_projectsList = createProjectsList();
    m_projectsList->setIncludeInLayout(false);
    addElement(m_projectsList);
    m_animationList = createProjectsList();
    m_animationList->setIncludeInLayout(false);
}

std::shared_ptr<platform::ui::List> ProjectList::createProjectsList()
{
    auto list = std::make_shared<platform::ui::List>();
    auto layout = std::make_shared<platform::ui::HorizontalLayout>();
    layout->setGap(m_gap);
    layout->setVerticalAlign("justify");
    list->setLayout(layout);
    list->setItemRenderer(m_projectFactory);
    list->setVerticalScrollPolicy(platform::ui::ScrollPolicy::OFF);
    return list;
}

void ProjectList::placeLists()
{
    const double listX = m_newProjectTile->x() + m_newProjectTile->width() + m_gap;
    const double listWidth = std::max(0.0, width() - listX);
    m_projectsList->setActualSize(listWidth, height());
    m_projectsList->move(listX, 0);
    m_animationList->setActualSize(listWidth, height());
    m_animationList->setX(listX);
}

void ProjectList::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    Group::updateDisplayList(unscaledWidth, unscaledHeight);
    if (!m_newProjectTile)
        return;
    m_newProjectTile->setActualSize(m_newProjectTile->preferredWidth(), std::max(0.0, unscaledHeight - TILE_BOTTOM_SPACE));
    m_newProjectTile->move(0, 0);
    if (!m_dataGiven) {
        m_dataGiven = true;
        if (auto* renderer = dynamic_cast<platform::ui::IDataRenderer*>(m_newProjectTile.get()))
            renderer->setData(m_newProjectData);
    }
    if (!m_animating)
        placeLists();
}

void ProjectList::refreshFolder()
{
    auto context = m_context.lock();
    if (!context)
        return;
    const auto& folder = context->projectsRoot();
    if (folder && folder->dirty()) {
        if (!m_listensForRefresh) {
            m_listensForRefresh = true;
            context->addEventListener(FileEvent::FOLDER_REFRESHED, this, &ProjectList::onFolderRefreshed);
        }
        context->commandManager()->execute(applications::cms::commands::Commands::REFRESH_FOLDER,
            applications::cms::models::CMSFile::toVariant(folder));
        return;
    }
    onRefresh();
}

void ProjectList::onFolderRefreshed(platform::core::Event& event)
{
    onRefresh(&event);
}

void ProjectList::onRefresh(platform::core::Event*)
{
    if (!m_projectsList)
        return;
    std::vector<Variant> projects;
    auto context = m_context.lock();
    const auto folder = context ? context->projectsRoot() : nullptr;
    if (folder && folder->files())
        projects = folder->files()->toArray();
    m_projectsList->setDataProvider(std::make_shared<ObservableList>(std::move(projects)));
    m_projectsList->setHorizontalScrollPosition(0);
    m_projectsList->validateNow();
}

void ProjectList::onProjectCreated(platform::core::Event& event)
{
    auto* created = dynamic_cast<FileEvent*>(&event);
    if (!created || !created->file() || !m_projectsList)
        return;
    m_animating = true;
    setMouseChildren(false);
    m_animationList->setDataProvider(std::make_shared<ObservableList>(
        std::vector<Variant>{applications::cms::models::CMSFile::toVariant(created->file())}));
    m_animationList->setMouseEnabled(false);
    m_animationList->setMouseChildren(false);
    addChild(m_animationList);
    placeLists();
    m_animationList->validateNow();
    // Below the bottom of the screen.
    const double stageHeight = stage() ? stage()->stageHeight() : height();
    m_animationList->setY(globalToLocal({0, stageHeight + BELOW_STAGE}).y);
    m_delay.cancel();
    m_delay = platform::runtime::Scheduler::callAfter(SCROLL_DELAY_MS, [this] { startScroll(); });
}

void ProjectList::startScroll()
{
    auto list = m_projectsList;
    const double current = list->horizontalScrollPosition();
    const double listWidth = list->width();
    const double ratio = listWidth > 0 ? std::max(0.0, current) / listWidth : 0;
    const double seconds = std::max(MIN_SCROLL_SECONDS, std::sqrt(ratio) / 2);
    auto target = TweenTarget::of([list](std::string_view) { return list->horizontalScrollPosition(); },
        [list](std::string_view, double value) { list->setHorizontalScrollPosition(value); });
    m_tween = Tween::create(target, seconds, {{"horizontalScrollPosition", -(m_gap + m_tileWidth)}},
        Tween::Options().ease(platform::runtime::Easing::quadOut).onComplete([this](Tween&, const Tween::Params&) {
            startRise();
        }));
}

void ProjectList::startRise()
{
    auto rising = m_animationList;
    auto target = TweenTarget::of([rising](std::string_view) { return rising->y(); },
        [rising](std::string_view, double value) { rising->setY(value); });
    m_tween = Tween::create(target, RISE_SECONDS, {{"y", m_projectsList->y()}},
        Tween::Options().ease(platform::runtime::Easing::quadOut).onComplete([this](Tween&, const Tween::Params&) {
            endAnimation();
        }));
}

void ProjectList::endAnimation()
{
    m_tween.reset();
    if (m_animationList->parent())
        removeChild(m_animationList.get());
    m_animating = false;
    placeLists();
    setMouseChildren(true);
    onRefresh();
}

}  // namespace projects::cinefoldMobile::components
