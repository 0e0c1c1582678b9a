#pragma once

#include "platform/ui/SkinnableTextBase.h"

#include <memory>
#include <string>

namespace platform::ui {

// One line of editable text. Enter dispatches "enter" and inserts nothing. Without a "skinClass"
// style it takes TextInputSkin.
class TextInput : public SkinnableTextBase {
    PLATFORM_CLASS_NAME("platform.ui::TextInput", SkinnableTextBase)
public:
    static inline const std::string ENTER = "enter";

    TextInput();
    ~TextInput() override;

    static const std::shared_ptr<ClassFactory>& defaultSkinClass();

protected:
    std::shared_ptr<ClassFactory> defaultSkin() const override { return defaultSkinClass(); }
    void configureField(text::TextField& field) override;
    void fieldKeyDown(core::Event& event) override;
};

using TextInputPtr = std::shared_ptr<TextInput>;

}  // namespace platform::ui
