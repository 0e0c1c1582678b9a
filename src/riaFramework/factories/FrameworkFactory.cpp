#include "riaFramework/factories/FrameworkFactory.h"

#include "kernel/events/CustomMediaEvent.h"
#include "platform/display/PointerEvent.h"
#include "riaFramework/controllers/IIndexingController.h"
#include "riaFramework/data/ShapesInventory.h"
#include "riaFramework/enums/InteractionConstants.h"
#include "riaFramework/enums/Shortcuts.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/events/SlideEvent.h"
#include "riaFramework/interaction/ActionRegistry.h"
#include "riaFramework/utils/Defaults.h"
#include "riaFramework/managers/IDrawingManager.h"

namespace riaFramework::factories {

FrameworkFactory::FrameworkFactory()
{
    data::ShapesInventory::instance().init();
    for (const auto& name : enums::Shortcuts::names)
        m_shortcuts[name] = true;
}

void FrameworkFactory::enableShortcut(const std::string& name, bool enabled)
{
    m_shortcuts[name] = enabled;
}

bool FrameworkFactory::isShortcutEnabled(const std::string& name) const
{
    auto found = m_shortcuts.find(name);
    return found != m_shortcuts.end() && found->second;
}

std::shared_ptr<controllers::IIndexingController> FrameworkFactory::createIndexingController(
    const std::shared_ptr<views::ArtCanvas>&, const std::shared_ptr<FrameworkFactory>&, bool)
{
    return nullptr;
}

void FrameworkFactory::registerActionListeners()
{
    using kernel::events::CustomMediaEvent;
    using platform::display::PointerEvent;
    using Registry = interaction::ActionRegistry;
    auto& registry = Registry::instance();
    registry.registerListener(Registry::TRIGGER_ENTER, events::SlideEvent::SLIDE_ENTER);
    registry.registerListener(Registry::TRIGGER_EXIT, events::SlideEvent::SLIDE_EXIT);
    registry.registerListener(Registry::TRIGGER_SHOW, events::ShapeEvent::SHAPE_VISIBLE);
    registry.registerListener(Registry::TRIGGER_HIDE, events::ShapeEvent::SHAPE_INVISIBLE);
    registry.registerListener(Registry::TRIGGER_MOUSE_OVER, PointerEvent::POINTER_ENTER);
    registry.registerListener(Registry::TRIGGER_MOUSE_OUT, PointerEvent::POINTER_LEAVE);
    registry.registerListener(Registry::TRIGGER_MOUSE_CLICK, PointerEvent::CLICK);
    registry.registerListener(Registry::TRIGGER_MOUSE_DOUBLE_CLICK, PointerEvent::DOUBLE_CLICK);
    registry.registerListener(Registry::TRIGGER_MOUSE_DRAG, PointerEvent::POINTER_DOWN);
    registry.registerListener(Registry::TRIGGER_MEDIA_STARTED, CustomMediaEvent::MEDIA_PLAY);
    registry.registerListener(Registry::TRIGGER_MEDIA_PAUSED, CustomMediaEvent::MEDIA_PAUSE);
    registry.registerListener(Registry::TRIGGER_MEDIA_STOPPED, CustomMediaEvent::MEDIA_STOP);
    registry.registerListener(Registry::TRIGGER_MEDIA_TIME, CustomMediaEvent::MEDIA_POSITION);
    registry.registerListener(Registry::TRIGGER_EVALUATE_INTERACTION, enums::InteractionConstants::ADD_SOUND_FEEDBACK);
}

double FrameworkFactory::canvasWidth() const
{
    return utils::Defaults::CANVAS_WIDTH();
}

double FrameworkFactory::canvasHeight() const
{
    return utils::Defaults::CANVAS_HEIGHT();
}

std::shared_ptr<managers::IActionManager> FrameworkFactory::actionManager()
{
    if (!m_actionManagerMade) {
        m_actionManagerMade = true;
        m_actionManager = createActionManager();
    }
    return m_actionManager;
}

std::shared_ptr<managers::IDrawingManager> FrameworkFactory::drawingManager() const
{
    return nullptr;
}

std::shared_ptr<managers::IActionManager> FrameworkFactory::createActionManager()
{
    return nullptr;
}

}  // namespace riaFramework::factories
