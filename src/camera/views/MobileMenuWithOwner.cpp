/*
 * Shows a menu as a pop-up under its owner and closes it on a stage click or the back key. show
 * puts it in the pop-up layer, and the next VALIDATED event lets onValidated attach the stage
 * listeners; hide undoes both. m_listenedStage remembers where the listeners are, so they can be
 * removed from that same stage.
 */
#include "camera/views/MobileMenuWithOwner.h"

#include "platform/display/PointerEvent.h"
#include "platform/display/Stage.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/ui/PopUpManager.h"

namespace camera::views {

using platform::core::Event;
using platform::display::PointerEvent;
using platform::runtime::KeyboardEvent;
using platform::ui::PopUpManager;

MobileMenuWithOwner::MobileMenuWithOwner()
{
    setVisible(false);
    setIncludeInLayout(false);
    addEventListener(UIComponent::VALIDATED, this, &MobileMenuWithOwner::onValidated);
}

MobileMenuWithOwner::~MobileMenuWithOwner()
{
    // The stage can outlive the menu, so listeners bound to this object must not stay on it.
    stopListening();
}

void MobileMenuWithOwner::show()
{
    setVisible(true);
    setIncludeInLayout(true);
    auto owner = menuOwner();
    if (!owner)
        return;
    auto self = std::static_pointer_cast<platform::display::DisplayObject>(shared_from_this());
    PopUpManager::instance().addPopUp(self, owner, false);
    // The top layer spans the stage.
    auto* stage = owner->stage();
    const double layerWidth = stage ? stage->stageWidth() : 0;
    const auto ownerTop = owner->localToGlobal({0, 0});
    // On a stage 480 wide, a menu 200 wide goes to x 280; an owner at y 40 with height 50 puts it
    // at y 90.
    move(layerWidth - width(), ownerTop.y + owner->height());
}

void MobileMenuWithOwner::hide()
{
    if (stage())
        stopListening();
    setVisible(false);
    setIncludeInLayout(false);
    if (menuOwner())
        PopUpManager::instance().removePopUp(std::static_pointer_cast<platform::display::DisplayObject>(shared_from_this()));
}

// The stage listeners start after a layout pass, so the tap that opened the menu does not close it.
void MobileMenuWithOwner::onValidated(Event&)
{
    auto* current = stage();
    if (!current || !visible())
        return;
    // Every layout pass comes through here, so a stage already listened to is left alone; a
    // different one first releases the old.
    auto listened = m_listenedStage.lock();
    if (listened.get() == current)
        return;
    stopListening();
    current->addEventListener(PointerEvent::CLICK, this, &MobileMenuWithOwner::onStageTap);
    current->addEventListener(KeyboardEvent::KEY_DOWN, this, &MobileMenuWithOwner::onStageKeyDown);
    m_listenedStage = current->shared_from_this();
}

void MobileMenuWithOwner::onStageTap(Event&)
{
    hide();
}

void MobileMenuWithOwner::onStageKeyDown(Event& event)
{
    auto* key = dynamic_cast<KeyboardEvent*>(&event);
    if (!key || key->keyCode() != KeyboardEvent::BACK)
        return;
    event.preventDefault();
    event.stopImmediatePropagation();
    hide();
}

void MobileMenuWithOwner::stopListening()
{
    // A stage that is already gone needs no removal, and a second call finds the reference empty.
    auto listened = m_listenedStage.lock();
    m_listenedStage.reset();
    if (!listened)
        return;
    listened->removeEventListener(PointerEvent::CLICK, this, &MobileMenuWithOwner::onStageTap);
    listened->removeEventListener(KeyboardEvent::KEY_DOWN, this, &MobileMenuWithOwner::onStageKeyDown);
}

}  // namespace camera::views
