#pragma once

#include "riaFramework/controllers/IShapeViewTLFController.h"
#include "riaFramework/controllers/TextViewController.h"
#include "platform/text/flow/TextLayoutFormat.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace kernel::text::tlf {
class FloatingTLFEditor;
}
namespace platform::core {
class Event;
}
namespace platform::display {
class DisplayObject;
}
namespace riaFramework::commands {
class ChangeTLFContentCommand;
}
namespace riaFramework::data {
class ShapeTLFBox;
}
namespace riaFramework::views::shapes {
class ShapeViewTLFEditor;
}

namespace riaFramework::controllers {

// The text controller of a flow-text box view: switches editing on the view's floating editor, styles the
// selection (or the whole text while not editing), records each edit as one undoable content command,
// reports the format at the caret, announces font changes under the caret and turns a few key
// combinations into special signs. Each step that changes the text puts the markup it started from back
// into the editor when it fails.
class ShapeViewTLFController : public TextViewController, public virtual IShapeViewTLFController {
public:
    // Key codes of the platform's keyboard events.
    static constexpr uint32_t KEY_O = 79;
    static constexpr uint32_t KEY_S = 83;
    static constexpr uint32_t KEY_C = 67;
    static constexpr uint32_t KEY_SHIFT = 16;

    explicit ShapeViewTLFController(views::shapes::ShapeViewTLFEditor& view);
    ~ShapeViewTLFController() override;

    void applyStyle(const std::string& key, const platform::core::Variant& value) override;
    void applyStyles(const Styles& styles) override;
    void startEditing(int32_t x = 0, int32_t y = 0, std::shared_ptr<platform::display::PointerEvent> event = nullptr) override;
    void finishEditing() override;
    void selectAllText() override;
    void raiseTextFormatChange() override;
    std::optional<platform::text::TextFormat> textFormat() const override;
    bool selectable() const override { return m_selectable; }
    // A text interaction's text is editable only while the interaction plays.
    void setSelectable(bool value);
    std::shared_ptr<platform::text::flow::SelectionManager> interactionManager() override;

    const std::shared_ptr<data::ShapeTLFBox>& shape() const { return m_shape; }
    void setShape(std::shared_ptr<data::ShapeTLFBox> value) { m_shape = std::move(value); }
    // The edit opened by startEditing and not yet issued.
    const std::shared_ptr<commands::ChangeTLFContentCommand>& openCommand() const { return m_command; }

protected:
    const std::shared_ptr<kernel::text::tlf::FloatingTLFEditor>& ftr() const { return m_ftr; }
    void onTextMouseDown(platform::core::Event& event);

private:
    template <class F>
    void restoring(F&& step);
    void fillFormat(platform::text::flow::TextLayoutFormat& format, const std::string& key, const platform::core::Variant& value);
    void applyFormat(const platform::text::flow::TextLayoutFormat& format);
    void checkFontStyleSupport();
    std::optional<std::string> fontFamilyAtCaret() const;
    void onSelectionFormatChanged(platform::core::Event& event);
    void onKeyDown(platform::core::Event& event);
    void onKeyDownAtView(platform::core::Event& event);
    void onKeyUp(platform::core::Event& event);
    void focusText();
    bool held(uint32_t keyCode) const;
    // Whether the key's own character is to be kept out.
    bool insertSign(char16_t sign, bool blockTyping);

    views::shapes::ShapeViewTLFEditor& m_box;
    std::weak_ptr<platform::display::DisplayObject> m_boxRef;
    std::shared_ptr<kernel::text::tlf::FloatingTLFEditor> m_ftr;
    std::shared_ptr<data::ShapeTLFBox> m_shape;
    std::shared_ptr<commands::ChangeTLFContentCommand> m_command;
    std::shared_ptr<platform::text::flow::SelectionManager> m_interactionManager;
    bool m_selectable = false;
    std::optional<std::string> m_announcedFont;
    bool m_firstPrefix = false;
    bool m_secondPrefix = false;
    std::string m_savedMarkup;
    std::map<uint32_t, bool> m_keysDown;
};

}  // namespace riaFramework::controllers
