#include "platform/ui/TextInput.h"

#include "platform/display/Keyboard.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/text/TextField.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/TextInputSkin.h"

namespace platform::ui {

TextInput::TextInput() = default;

TextInput::~TextInput() = default;

const std::shared_ptr<ClassFactory>& TextInput::defaultSkinClass()
{
    static const auto factory = std::make_shared<ClassFactory>(
        "platform.ui.TextInputSkin", [] { return std::make_shared<TextInputSkin>(); });
    return factory;
}

void TextInput::configureField(text::TextField& field)
{
    field.setMultiline(false);
    field.setWordWrap(false);
}

void TextInput::fieldKeyDown(core::Event& event)
{
    auto* key = dynamic_cast<runtime::KeyboardEvent*>(&event);
    if (key && key->keyCode() == display::Keyboard::ENTER)
        dispatchEvent(core::Event::make(ENTER));
}

}  // namespace platform::ui
