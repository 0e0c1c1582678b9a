/*
 * Copies a slide in initialize and puts the copy into the slide manager's list in execute, either
 * at once or when the asset manager reports its queue loaded. m_waiting tells the two cases apart:
 * while it is set, a listener that points at this command is registered and the copy is not yet in
 * the list. stopWaiting is the one place that clears both, and execute, undo, the load event and
 * the destructor all go through it.
 */
#include "riaFramework/commands/CopySlideCommand.h"

#include "kernel/assets/AssetManager.h"
#include "platform/ui/CursorManager.h"
#include "riaFramework/data/IShape.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/data/bubbles/IBubble.h"
#include "riaFramework/factories/FrameworkFactory.h"
#include "riaFramework/managers/IThemeSlideManager.h"
#include "riaFramework/managers/SlideManager.h"
#include "riaFramework/views/ArtCanvas.h"

namespace riaFramework::commands {

using kernel::assets::AssetManager;

CopySlideCommand::CopySlideCommand(int index, Slide slide) : m_index(index), m_copyedSlide(std::move(slide)) {}

CopySlideCommand::~CopySlideCommand()
{
    // The listener's lambda holds a bare this, so it has to be removed before the command goes
    // away.
    stopWaiting();
}

void CopySlideCommand::setFactory(FrameworkFactory* factory)
{
    CommandBase::setFactory(factory);
    m_slideManager = factory ? factory->slideManager() : nullptr;
}

bool CopySlideCommand::initialize()
{
    if (!m_slideManager)
        return false;
    m_slide = m_copyedSlide ? m_copyedSlide : m_slideManager->currentSlide();
    if (!m_slide)
        return false;
    // The copy is made here rather than in execute, so running execute again does not produce
    // another one.
    m_newSlide = m_slideManager->copySlide(m_slide);
    return m_newSlide != nullptr;
}

bool CopySlideCommand::execute()
{
    if (!m_newSlide)
        return false;
    auto& assets = AssetManager::getInstance();
    // Drops a listener left from an earlier execute; overwriting m_assetsLoaded first would lose
    // the handle needed to remove it.
    stopWaiting();
    m_assetsLoaded = assets.addEventListener(AssetManager::ASSETS_LOADED,
        [this](platform::core::Event&) { onAssetsLoaded(); });
    m_waiting = true;
    m_slideManager->setCurrentSlide(m_newSlide);
    // Asked after the switch to the copy, so that anything the switch queues is counted.
    if (!assets.hasQueue()) {
        stopWaiting();
        insertCopy();
    } else {
        platform::ui::CursorManager::instance().setBusyCursor();
    }
    const auto themes = std::dynamic_pointer_cast<managers::IThemeSlideManager>(m_slideManager);
    if (themes && m_newSlide->themeSlide())
        themes->refreshSlide(m_newSlide);
    initializeBubbles();
    return true;
}

void CopySlideCommand::insertCopy()
{
    // Index 0 is a real position and goes to addSlideAt; -1 alone means append.
    if (m_index != -1)
        m_slideManager->addSlideAt(m_newSlide, m_index);
    else
        m_slideManager->addSlide(m_newSlide);
}

void CopySlideCommand::onAssetsLoaded()
{
    // Clearing the wait first keeps a further load event from inserting the copy twice, and sends
    // a later undo down the removal path.
    stopWaiting();
    platform::ui::CursorManager::instance().removeBusyCursor();
    insertCopy();
    // Another slide may have become current during the wait, so the copy is selected again before
    // its bubbles are initialized.
    m_slideManager->setCurrentSlide(m_newSlide);
    initializeBubbles();
}

void CopySlideCommand::stopWaiting()
{
    if (!m_waiting)
        return;
    m_waiting = false;
    AssetManager::getInstance().removeEventListener(AssetManager::ASSETS_LOADED, m_assetsLoaded);
}

void CopySlideCommand::initializeBubbles()
{
    const auto current = m_slideManager->currentSlide();
    const auto canvas = current ? current->view() : nullptr;
    if (!canvas)
        return;
    for (const auto& shape : canvas->shapeDataList()) {
        if (const auto bubble = std::dynamic_pointer_cast<data::bubbles::IBubble>(shape))
            bubble->initialize();
    }
}

bool CopySlideCommand::unExecute()
{
    if (m_waiting) {
        // Undone before the copy entered the list: stop waiting and show the copied slide again.
        stopWaiting();
        platform::ui::CursorManager::instance().removeBusyCursor();
        m_slideManager->setCurrentSlide(m_slide);
        return true;
    }
    m_slideManager->removeSlide(m_newSlide);
    return true;
}

}  // namespace riaFramework::commands
