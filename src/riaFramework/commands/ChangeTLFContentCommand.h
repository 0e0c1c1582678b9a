#pragma once

#include "riaFramework/commands/CommandBaseVisual.h"
#include "riaFramework/commands/IChangeCommand.h"

#include <memory>
#include <string>

namespace riaFramework::data {
class ShapeTLFBox;
}

namespace riaFramework::commands {

// One edit of a flow-text box's markup: execute writes the new markup, unExecute the old one. Each
// execute reports a "Text"/"Typing" usage event carrying whether the write succeeded.
class ChangeTLFContentCommand : public CommandBaseVisual, public IChangeCommand {
    PLATFORM_CLASS_NAME("riaFramework.commands::ChangeTLFContentCommand", CommandBaseVisual)
public:
    ChangeTLFContentCommand(std::shared_ptr<data::ShapeTLFBox> shape, std::string oldText, std::string newText = {});

    void setNewText(std::string markup) { m_newText = std::move(markup); }

    // False, after reporting it, when the box refused the markup.
    bool execute() override;
    bool unExecute() override;

    const std::shared_ptr<data::ShapeTLFBox>& shape() const { return m_shape; }
    const std::string& oldText() const { return m_oldText; }
    const std::string& newText() const { return m_newText; }

protected:
    // The markup's length only: the user's text stays out of the log.
    std::string value() const override;

private:
    std::shared_ptr<data::ShapeTLFBox> m_shape;
    std::string m_oldText;
    std::string m_newText;
};

}  // namespace riaFramework::commands
