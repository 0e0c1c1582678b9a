/*
 * Turns a rich-text field into an input for the length of an edit and back, and hands the edit to
 * the command manager as one command. startEditing opens that command on the markup shown, and
 * finishEditing invokes it only if something changed. In between, the key and pointer handlers
 * announce the format at the caret and hold back the editing keys. The handlers depend on
 * subscribeToEvents, which startEditing does not call.
 */
#include "riaFramework/controllers/RichTextViewEditorController.h"

#include "foundation/riaFramework/commands/CommandManager.h"
#include "platform/display/FocusEvent.h"
#include "platform/display/PointerEvent.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/text/TextFieldType.h"
#include "riaFramework/commands/RenameTopicTitleCommand.h"
#include "riaFramework/richText/RichTextView.h"
#include "riaFramework/utils/TextUtils.h"
#include "riaFramework/views/shapes/IShapeViewText.h"
#include "riaFramework/views/shapes/ShapeViewText.h"
#include "riaFramework/views/shapes/ShapeViewTextConstants.h"

namespace riaFramework::controllers {

using platform::runtime::KeyboardEvent;

namespace {

const std::string& KEY_DOWN = KeyboardEvent::KEY_DOWN;
const std::string& KEY_UP = KeyboardEvent::KEY_UP;

// Keys the field handles itself while editing: they go no further.
bool isFieldKey(const KeyboardEvent& key)
{
    switch (key.keyCode()) {
    case 45:  // Insert
    case 37:  // Left
    case 38:  // Up
    case 39:  // Right
    case 40:  // Down
    case 8:   // Backspace
    case 46:  // Delete
    case 32:  // Space
        return true;
    // These letters are editing keys only with Ctrl: Ctrl+C stops here, while a plain C goes on to
    // other listeners.
    case 65:  // A
    case 90:  // Z
    case 88:  // X
    case 67:  // C
    case 86:  // V
    case 89:  // Y
        return key.ctrlKey();
    default:
        return false;
    }
}

}  // namespace

RichTextViewEditorController::RichTextViewEditorController(
    richText::RichTextView* field, const std::shared_ptr<CommandManager>& commandManager)
    : m_field(field), m_commandManager(commandManager)
{
}

RichTextViewEditorController::~RichTextViewEditorController() = default;

// Ties each handler to m_alive, which this controller owns, so the listener is bound to the
// controller's lifetime. Adding and removing both build the listener here, so that a removal names
// the same handler and guard as the addition.
platform::core::Listener RichTextViewEditorController::guarded(
    void (RichTextViewEditorController::*fn)(platform::core::Event&))
{
    return platform::core::Listener::member(this, fn).guardedBy(m_alive);
}

void RichTextViewEditorController::subscribeToEvents()
{
    if (!m_field)
        return;
    m_field->addListener(platform::display::FocusEvent::FOCUS_OUT, guarded(&RichTextViewEditorController::onFocusOut));
    m_field->addListener(
        platform::display::PointerEvent::POINTER_UP, guarded(&RichTextViewEditorController::onMouseUp));
    m_field->addListener(KEY_DOWN, guarded(&RichTextViewEditorController::onKeyDown));
    m_field->addListener(KEY_UP, guarded(&RichTextViewEditorController::onKeyUp));
}

void RichTextViewEditorController::unsubscribeFromEvents()
{
    if (!m_field)
        return;
    m_field->removeListener(
        platform::display::FocusEvent::FOCUS_OUT, guarded(&RichTextViewEditorController::onFocusOut));
    m_field->removeListener(
        platform::display::PointerEvent::POINTER_UP, guarded(&RichTextViewEditorController::onMouseUp));
    m_field->removeListener(KEY_DOWN, guarded(&RichTextViewEditorController::onKeyDown));
    m_field->removeListener(KEY_UP, guarded(&RichTextViewEditorController::onKeyUp));
}

void RichTextViewEditorController::startEditing(int32_t x, int32_t y)
{
    if (!m_field)
        return;
    auto field = std::static_pointer_cast<richText::RichTextView>(m_field->shared_from_this());
    // The command is opened on the text shown now, so that undoing the edit brings that text back, also
    // after a mobile first edit that starts from an empty paragraph.
    m_command = std::make_shared<commands::RenameTopicTitleCommand>(field, field->htmlText(), field->htmlText());
    if (views::shapes::ShapeViewTextConstants::MOBILE_MODE && m_firstEdit) {
        m_firstEdit = false;
        double size = views::shapes::ShapeViewText::DEFAULT_NEW_FONT_SIZE;
        if (auto* view = dynamic_cast<views::shapes::IShapeViewText*>(field->parent()))
            size = view->newFontSize();
        field->setHtmlText(utils::TextUtils::createHtmlTextWithSize("", size));
        m_command->setNewValues(field->htmlText());
    }
    // Cleared after the markup may have been replaced, so that the flag speaks only for changes
    // made during this edit.
    field->setIsFormattingChanged(false);

    field->setType(platform::text::TextFieldType::INPUT);
    field->setSelectable(true);
    field->setNeedsSoftKeyboard(true);
    if (views::shapes::ShapeViewText::USE_BITMAP_REPLACEMENT)
        field->requestSoftKeyboard();

    // The caret goes behind the character that was hit: index 4 gives caret 5. A -1 in either
    // coordinate means the end: with length 12 the hit is 11 and the caret 12.
    const int32_t hit = (x != -1 && y != -1) ? field->getCharIndexAtPoint(x, y) : field->length() - 1;
    field->setSelection(hit + 1, hit + 1);
    field->raiseTextStartEditing();
}

void RichTextViewEditorController::finishEditing()
{
    // A field that is not selectable is not being edited, so a second call, such as Escape after
    // the edit has ended, changes nothing and raises no second event.
    if (!m_field || !m_field->selectable())
        return;
    m_field->setType(platform::text::TextFieldType::DYNAMIC);
    m_field->setSelectable(false);
    // A change of style alone leaves text() the same, so the formatting flag is tested as well.
    if (m_command && (m_field->text() != m_command->m_text || m_field->isFormattingChanged())) {
        m_command->setNewValues(m_field->htmlText());
        if (auto manager = m_commandManager.lock())
            manager->invokeCommand(m_command, {.initialize = false});
        m_field->setIsFormattingChanged(false);
    }
    // Dropped before the finish event, so that its listeners find command() empty.
    m_command.reset();
    m_field->setSelection(1, 1);
    m_field->raiseTextFinishEditing();
}

void RichTextViewEditorController::updateCommand()
{
    if (m_command && m_field)
        m_command->setNewValues(m_field->htmlText());
}

void RichTextViewEditorController::onKeyDown(platform::core::Event& event)
{
    auto* key = dynamic_cast<KeyboardEvent*>(&event);
    if (!key)
        return;
    // Escape ends the edit and is not stopped here, so other listeners still get it.
    if (key->keyCode() == 27) {
        finishEditing();
        return;
    }
    if (isFieldKey(*key))
        event.stopImmediatePropagation();
}

void RichTextViewEditorController::onKeyUp(platform::core::Event&)
{
    if (!m_field)
        return;
    m_field->getTextStyles();
    m_field->raiseTextFormatChange();
}

void RichTextViewEditorController::onMouseUp(platform::core::Event&)
{
    if (m_field)
        m_field->raiseTextFormatChange();
}

// Losing the focus does not end the edit; the field stays an input and the command stays open.
void RichTextViewEditorController::onFocusOut(platform::core::Event&)
{
    updateCommand();
}

}  // namespace riaFramework::controllers
