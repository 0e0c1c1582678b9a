#pragma once

#include "platform/core/Variant.h"
#include "riaFramework/commands/CommandBaseVisual.h"
#include "riaFramework/commands/IChangeCommand.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace riaFramework::views::shapes {
class ITextView;
}

namespace riaFramework::commands {

// Applies one text style (or a set of them) to the text views among the views, those inside text-view groups
// included. The style takes effect at initialize, which records each view's markup before and after;
// execute writes the after markup, unExecute the before markup.
class ChangeTextStyleCommand : public CommandBaseMultiple, public IChangeCommand {
    PLATFORM_CLASS_NAME("riaFramework.commands::ChangeTextStyleCommand", CommandBaseMultiple)
public:
    using TextViewPtr = std::shared_ptr<views::shapes::ITextView>;
    using TextViews = std::vector<TextViewPtr>;
    using Styles = std::map<std::string, platform::core::Variant, std::less<>>;

    ChangeTextStyleCommand(const Views& views, std::string type, platform::core::Variant value = {},
        std::optional<Styles> styles = std::nullopt);

    // The text views of the views from the last to the first: a group's text views, then the view itself.
    static TextViews getTextViews(const Views& views);

    bool initialize() override;
    bool execute() override;
    bool unExecute() override;

    const std::vector<std::string>& oldTexts() const { return m_oldTexts; }
    void setOldTexts(std::vector<std::string> value) { m_oldTexts = std::move(value); }
    const std::vector<std::string>& newTexts() const { return m_newTexts; }
    const TextViews& textViews() const { return m_textViews; }

protected:
    void write(const std::vector<std::string>& texts);

    TextViews m_textViews;
    std::string m_type;
    platform::core::Variant m_value;
    std::optional<Styles> m_styles;
    std::vector<std::string> m_oldTexts;
    std::vector<std::string> m_newTexts;
};

}  // namespace riaFramework::commands
