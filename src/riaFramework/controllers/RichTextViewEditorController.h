#pragma once

#include "platform/core/Listener.h"

#include <cstdint>
#include <memory>
#include <string>

namespace foundation::riaFramework::commands {
class CommandManager;
}
namespace platform::core {
class Event;
}
namespace riaFramework::commands {
class RenameTopicTitleCommand;
}
namespace riaFramework::richText {
class RichTextView;
}

namespace riaFramework::controllers {

// Switches a classic rich-text field between display and input and records each finished edit that
// changed the text or a style as one undoable rename command. While editing, the keys the field uses
// itself never reach the canvas's shortcuts.
class RichTextViewEditorController {
public:
    using CommandManager = foundation::riaFramework::commands::CommandManager;

    // The field owns this controller; the command manager belongs to the editor and is not kept alive.
    RichTextViewEditorController(richText::RichTextView* field, const std::shared_ptr<CommandManager>& commandManager);
    ~RichTextViewEditorController();
    RichTextViewEditorController(const RichTextViewEditorController&) = delete;
    RichTextViewEditorController& operator=(const RichTextViewEditorController&) = delete;

    // Focus out, pointer release, key down and key up on the field.
    void subscribeToEvents();
    void unsubscribeFromEvents();

    // (x, y) in the field; (-1, -1) puts the caret at the end of the text.
    void startEditing(int32_t x = 0, int32_t y = 0);
    void finishEditing();
    // The open command's new markup becomes the field's markup.
    void updateCommand();

    const std::shared_ptr<commands::RenameTopicTitleCommand>& command() const { return m_command; }

private:
    void onKeyDown(platform::core::Event& event);
    void onKeyUp(platform::core::Event& event);
    void onMouseUp(platform::core::Event& event);
    void onFocusOut(platform::core::Event& event);
    platform::core::Listener guarded(void (RichTextViewEditorController::*fn)(platform::core::Event&));

    richText::RichTextView* m_field;
    std::weak_ptr<CommandManager> m_commandManager;
    std::shared_ptr<commands::RenameTopicTitleCommand> m_command;
    bool m_firstEdit = true;
    bool m_subscribed = false;
    std::shared_ptr<const char> m_alive = std::make_shared<const char>(0);
};

}  // namespace riaFramework::controllers
