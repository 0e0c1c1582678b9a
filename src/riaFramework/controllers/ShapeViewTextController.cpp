/*
 * Connects a text box view to its rich text field: the field's format and editing events are
 * cloned and sent out through the view, while style, selection and format calls go straight to the
 * field. Editing depends on the field's own controller, which comes into being when a command
 * manager is set, so startEditing and finishEditing do nothing before that. A view without a field
 * leaves the object inert, since its methods test the field first.
 */
#include "riaFramework/controllers/ShapeViewTextController.h"

#include "platform/core/IEventDispatcher.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Scheduler.h"
#include "riaFramework/controllers/RichTextViewEditorController.h"
#include "riaFramework/events/TextFormatEvent.h"
#include "riaFramework/richText/RichTextView.h"
#include "riaFramework/views/shapes/IBitmapReplaceable.h"
#include "riaFramework/views/shapes/IRichTextViewer.h"

namespace riaFramework::controllers {

using events::TextFormatEvent;
using platform::display::PointerEvent;

ShapeViewTextController::ShapeViewTextController(views::shapes::IRichTextViewer* view)
    : TextViewController(view), m_viewer(view), m_field(view ? view->richTextView() : nullptr)
{
    if (!m_field)
        return;
    for (const auto* type : {&TextFormatEvent::TEXT_FORMAT_CHANGE, &TextFormatEvent::START_EDITING,
             &TextFormatEvent::FINISH_EDITING})
        m_field->addListener(*type, guarded(&ShapeViewTextController::onFieldEvent));
    m_field->addListener(PointerEvent::POINTER_DOWN, guarded(&ShapeViewTextController::onTextMouseDown));
    m_field->addListener(PointerEvent::POINTER_ENTER, guarded(&ShapeViewTextController::onTextRollOver));
    m_field->addListener(PointerEvent::POINTER_LEAVE, guarded(&ShapeViewTextController::onTextRollOut));
}

ShapeViewTextController::~ShapeViewTextController() = default;

void ShapeViewTextController::onFieldEvent(platform::core::Event& event)
{
    // The clone is dispatched rather than the received event, which is still being delivered by
    // the field.
    if (auto* dispatcher = viewDispatcher())
        dispatcher->dispatchEvent(event.clone());
}

void ShapeViewTextController::setCommandManager(std::shared_ptr<CommandManager> value)
{
    TextViewController::setCommandManager(value);
    // A field that already has a controller keeps it, so repeated calls neither replace it nor
    // subscribe it twice.
    if (!m_field || m_field->controller())
        return;
    auto editor = std::make_shared<RichTextViewEditorController>(m_field.get(), commandManager());
    m_field->setController(editor);
    editor->subscribeToEvents();
}

void ShapeViewTextController::startEditing(int32_t x, int32_t y, std::shared_ptr<PointerEvent>)
{
    if (!m_field || !m_field->controller())
        return;
    // The live field is brought back before it takes the focus and editing begins. The cast yields
    // null for a null view or one that has no bitmap form, and the step is then skipped.
    if (auto* replaceable = dynamic_cast<views::shapes::IBitmapReplaceable*>(m_viewer))
        replaceable->switchFromBitmap();
    if (auto* stage = m_field->stage())
        stage->setFocus(m_field);
    m_field->controller()->startEditing(x, y);
}

void ShapeViewTextController::selectAllText()
{
    if (m_field && m_field->selectable())
        m_field->setSelection(0, m_field->length());
}

void ShapeViewTextController::finishEditing()
{
    if (!m_field || !m_field->controller())
        return;
    m_field->controller()->finishEditing();
    auto* replaceable = dynamic_cast<views::shapes::IBitmapReplaceable*>(m_viewer);
    auto* display = dynamic_cast<platform::display::DisplayObject*>(m_viewer);
    if (!replaceable || !display)
        return;
    // The delayed call holds the view weakly: a view destroyed during the wait is simply not
    // switched, and the timer does not prolong its life.
    std::weak_ptr<platform::display::DisplayObject> weak = display->weak_from_this();
    platform::runtime::Scheduler::callAfter(BITMAP_RETURN_DELAY, [weak] {
        if (auto view = std::dynamic_pointer_cast<views::shapes::IBitmapReplaceable>(weak.lock()))
            view->switchToBitmap();
    });
}

void ShapeViewTextController::applyStyle(const std::string& key, const platform::core::Variant& value)
{
    if (!m_field)
        return;
    m_field->setTextStyles(key, value);
    // Raised after the styles are set, so that listeners asking for the format read the new one.
    m_field->raiseTextFormatChange();
}

void ShapeViewTextController::resetStyle()
{
    if (!m_field)
        return;
    platform::text::TextFormat plain;
    plain.bold = false;
    plain.italic = false;
    plain.underline = false;
    m_field->setTextFormat(plain);
    // The default format is what textFormat() falls back on when the field reports no current
    // format, so it is reset along with the text.
    m_field->setDefaultTextFormat(plain);
}

void ShapeViewTextController::raiseTextFormatChange()
{
    if (m_field)
        m_field->raiseTextFormatChange();
}

std::optional<platform::text::TextFormat> ShapeViewTextController::textFormat() const
{
    if (!m_field)
        return std::nullopt;
    if (auto format = m_field->currentTextFormat())
        return format;
    return m_field->defaultTextFormat();
}

bool ShapeViewTextController::selectable() const
{
    return m_field && m_field->selectable();
}

}  // namespace riaFramework::controllers
