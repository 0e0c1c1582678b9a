#pragma once

#include "riaFramework/commands/CommandBaseVisual.h"

#include <memory>
#include <string>

namespace riaFramework::richText {
class RichTextView;
}

namespace riaFramework::commands {

// One edit of a rich-text field's markup. It keeps the field's plain text, so that its maker can tell
// whether an edit changed anything.
class RenameTopicTitleCommand : public CommandBaseVisual {
    PLATFORM_CLASS_NAME("riaFramework.commands::RenameTopicTitleCommand", CommandBaseVisual)
public:
    RenameTopicTitleCommand(std::shared_ptr<richText::RichTextView> view, std::string oldHtml, std::string newHtml);

    void setNewValues(std::string html) { m_newHtmlTxt = std::move(html); }

    bool initialize() override { return true; }
    // Sets the new markup, takes the plain text again and has the field report its format.
    bool execute() override;
    // Sets the old markup back and has the field report its format.
    bool unExecute() override;

    const std::shared_ptr<richText::RichTextView>& view() const { return m_view; }

    std::string m_oldHtmlTxt;
    std::string m_newHtmlTxt;
    std::string m_text;

private:
    std::shared_ptr<richText::RichTextView> m_view;
};

}  // namespace riaFramework::commands
