/*
 * Turns pointer and editing activity on a text view into events dispatched on that view. Two
 * flags, one for the view and one for its text, are set by the roll-over and roll-out handlers,
 * and a text crossing makes the view announce a roll-over again while the view flag holds. Both
 * editing calls end in a dispatch of their event, and a view that is no dispatcher turns all of
 * this into no-ops.
 */
#include "riaFramework/controllers/TextViewController.h"

#include "platform/core/IEventDispatcher.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/PointerEvent.h"
#include "riaFramework/Branchet/views/IShapeViewBranchet.h"
#include "riaFramework/events/TextFormatEvent.h"
#include "riaFramework/views/shapes/IShapeViewButton.h"
#include "riaFramework/views/shapes/ITextView.h"

namespace riaFramework::controllers {

using platform::display::PointerEvent;

TextViewController::TextViewController(views::shapes::ITextView* view)
    : m_view(view)
{
    // Runs ahead of default listeners, so the view flag is already current when those are called.
    if (auto* dispatcher = viewDispatcher()) {
        dispatcher->addListener(PointerEvent::POINTER_ENTER, guarded(&TextViewController::onViewRollOver), false, 2);
        dispatcher->addListener(PointerEvent::POINTER_LEAVE, guarded(&TextViewController::onViewRollOut), false, 2);
    }
}

// A cross-cast, since the view interface is not assumed to be a dispatcher. It gives null for a
// null view too, so callers test the result.
platform::core::IEventDispatcher* TextViewController::viewDispatcher() const
{
    return dynamic_cast<platform::core::IEventDispatcher*>(m_view);
}

// The coordinates and the event are ignored here. The call goes through the virtual raise method,
// so an override of that also changes this.
void TextViewController::startEditing(int32_t, int32_t, std::shared_ptr<PointerEvent>)
{
    raiseTextStartEditing();
}

void TextViewController::finishEditing()
{
    raiseTextFinishEditing();
}

void TextViewController::raiseTextStartEditing()
{
    if (auto* dispatcher = viewDispatcher())
        dispatcher->dispatchEvent(std::make_shared<events::TextFormatEvent>(events::TextFormatEvent::START_EDITING));
}

void TextViewController::raiseTextFinishEditing()
{
    if (auto* dispatcher = viewDispatcher())
        dispatcher->dispatchEvent(std::make_shared<events::TextFormatEvent>(events::TextFormatEvent::FINISH_EDITING));
}

bool TextViewController::pointerOverView() const
{
    if (!m_overView)
        return false;
    // A view that is no button needs no parent check.
    if (!dynamic_cast<const views::shapes::IShapeViewButton*>(m_view))
        return true;
    const auto* display = dynamic_cast<const platform::display::DisplayObject*>(m_view);
    // A button without a parent counts as over, because casting a null parent gives null.
    return !(display && dynamic_cast<const Branchet::views::IShapeViewBranchet*>(display->parent()));
}

void TextViewController::announceRollOver()
{
    if (!pointerOverView())
        return;
    // The controller's own roll-over listener hears this event as well. It only sets a flag that
    // is already true, so no loop starts.
    if (auto* dispatcher = viewDispatcher())
        dispatcher->dispatchEvent(PointerEvent::make(PointerEvent::POINTER_ENTER));
}

void TextViewController::onTextMouseDown(platform::core::Event& event)
{
    // Stops the remaining listeners on the text as well as the bubbling. With the base's
    // selectable(), which is false, the press passes through.
    if (selectable())
        event.stopImmediatePropagation();
}

void TextViewController::onTextRollOver(platform::core::Event&)
{
    // Set before the announcement, so a listener that asks isOverText() gets the new state.
    m_overText = true;
    announceRollOver();
}

void TextViewController::onTextRollOut(platform::core::Event&)
{
    // The pointer left the text but is still over the view: its roll-over listeners run again.
    m_overText = false;
    announceRollOver();
}

void TextViewController::onViewRollOver(platform::core::Event&)
{
    m_overView = true;
}

void TextViewController::onViewRollOut(platform::core::Event&)
{
    m_overView = false;
}

}  // namespace riaFramework::controllers
