#include "platform/ui/TextArea.h"

#include "platform/display/Keyboard.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/runtime/Scheduler.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFieldType.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/TextAreaSkin.h"

#include <limits>

namespace platform::ui {

TextArea::TextArea()
{
    // Last of the area's own listeners: by then they have seen the key.
    addEventListener(runtime::KeyboardEvent::KEY_DOWN, this, &TextArea::onKeyDownAfterListeners, false,
        std::numeric_limits<int32_t>::min());
}

TextArea::~TextArea() = default;

const std::shared_ptr<ClassFactory>& TextArea::defaultSkinClass()
{
    static const auto factory = std::make_shared<ClassFactory>(
        "platform.ui.TextAreaSkin", [] { return std::make_shared<TextAreaSkin>(); });
    return factory;
}

void TextArea::setWordWrap(bool value)
{
    m_wordWrap = value;
    if (textDisplay())
        textDisplay()->setWordWrap(value);
}

void TextArea::configureField(text::TextField& field)
{
    field.setMultiline(true);
    field.setWordWrap(m_wordWrap);
}

void TextArea::fieldKeyDown(core::Event& event)
{
    auto* key = dynamic_cast<runtime::KeyboardEvent*>(&event);
    const auto& field = textDisplay();
    if (!key || key->keyCode() != display::Keyboard::ENTER || !field
        || field->type() != text::TextFieldType::INPUT || key->ctrlKey() || key->commandKey())
        return;
    // The field lets Enter pass; the break goes in after the area's listeners unless they refuse it.
    m_enterPending = true;
    field->setMultiline(false);
    std::weak_ptr<display::DisplayObject> weak = weak_from_this();
    runtime::Scheduler::callLater([weak] {
        // A listener that stopped the key on its way leaves the pending state to here.
        if (auto self = std::dynamic_pointer_cast<TextArea>(weak.lock()))
            self->endPendingEnter();
    });
}

void TextArea::endPendingEnter()
{
    if (!m_enterPending)
        return;
    m_enterPending = false;
    if (textDisplay())
        textDisplay()->setMultiline(true);
}

void TextArea::onKeyDownAfterListeners(core::Event& event)
{
    if (!m_enterPending)
        return;
    endPendingEnter();
    const auto& field = textDisplay();
    if (event.isDefaultPrevented() || !field || field->type() != text::TextFieldType::INPUT)
        return;
    const int32_t selected = field->selectionEndIndex() - field->selectionBeginIndex();
    if (maxChars() > 0 && field->length() - selected + 1 > maxChars())
        return;
    field->replaceSelectedText("\r");
    userChangedText();
}

}  // namespace platform::ui
