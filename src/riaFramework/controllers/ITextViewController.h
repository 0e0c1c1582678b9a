#pragma once

#include "platform/core/Variant.h"
#include "platform/text/TextFormat.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace foundation::riaFramework::commands {
class CommandManager;
}
namespace platform::display {
class PointerEvent;
}
namespace riaFramework::views::shapes {
class ITextView;
}

namespace riaFramework::controllers {

// The one place through which the editor starts and ends editing of a text view, styles its text and asks
// for the format at the caret.
class ITextViewController {
public:
    using CommandManager = foundation::riaFramework::commands::CommandManager;
    using Styles = std::map<std::string, platform::core::Variant, std::less<>>;

    virtual ~ITextViewController() = default;

    // `key`: one of the keys of TextStyles.
    virtual void applyStyle(const std::string& key, const platform::core::Variant& value) = 0;
    virtual void applyStyles(const Styles& styles) = 0;
    virtual void resetStyle() = 0;

    // (-1, -1) puts the caret at the end of the text; any other pair where `event` fell.
    virtual void startEditing(int32_t x = 0, int32_t y = 0,
                              std::shared_ptr<platform::display::PointerEvent> event = nullptr) = 0;
    virtual void finishEditing() = 0;
    // While editing: selects the whole text, so that what is typed next replaces it.
    virtual void selectAllText() = 0;

    // Announces the format at the caret on the view ("textFormatChange").
    virtual void raiseTextFormatChange() = 0;
    // Dispatch "startEditing" and "finishEditing" on the view.
    virtual void raiseTextStartEditing() = 0;
    virtual void raiseTextFinishEditing() = 0;

    // None until set.
    virtual std::shared_ptr<CommandManager> commandManager() const = 0;
    virtual void setCommandManager(std::shared_ptr<CommandManager> value) = 0;

    // True while the text is being edited.
    virtual bool selectable() const = 0;
    // The format of the text at the caret; a new record on every read.
    virtual std::optional<platform::text::TextFormat> textFormat() const = 0;
    virtual views::shapes::ITextView* view() const = 0;
    // Whether the pointer is over the text object.
    virtual bool isOverText() const = 0;
    // Marks the text of a feedback shape: the editor neither edits it nor deletes it with the selection.
    virtual bool isFeedback() const = 0;
    virtual void setIsFeedback(bool value) = 0;
};

}  // namespace riaFramework::controllers
