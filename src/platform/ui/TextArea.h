#pragma once

#include "platform/ui/SkinnableTextBase.h"

#include <memory>
#include <string>

namespace platform::ui {

// Several lines of editable text, wrapped at the width unless word wrap is off. Enter inserts a line
// break once the key has reached the area's own "keyDown" listeners; one of them that prevents the
// key's default keeps the break out. Without a "skinClass" style it takes TextAreaSkin.
class TextArea : public SkinnableTextBase {
    PLATFORM_CLASS_NAME("platform.ui::TextArea", SkinnableTextBase)
public:
    TextArea();
    ~TextArea() override;

    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool value);

    static const std::shared_ptr<ClassFactory>& defaultSkinClass();

protected:
    std::shared_ptr<ClassFactory> defaultSkin() const override { return defaultSkinClass(); }
    void configureField(text::TextField& field) override;
    void fieldKeyDown(core::Event& event) override;

private:
    void onKeyDownAfterListeners(core::Event& event);
    void endPendingEnter();

    bool m_wordWrap = true;
    bool m_enterPending = false;
};

using TextAreaPtr = std::shared_ptr<TextArea>;

}  // namespace platform::ui
