#pragma once

#include "riaFramework/controllers/TextViewController.h"

#include <memory>

namespace riaFramework::richText {
class RichTextView;
}
namespace riaFramework::views::shapes {
class IRichTextViewer;
}

namespace riaFramework::controllers {

// The text controller of a classic text box view: passes the field's format and editing events on as
// the view's, styles the field, and hands editing to the field's editing controller, which it makes with
// the first command manager it is given.
class ShapeViewTextController : public TextViewController {
public:
    explicit ShapeViewTextController(views::shapes::IRichTextViewer* view);
    ~ShapeViewTextController() override;

    // The first one also makes the field's editing controller; a later one does not reach it.
    void setCommandManager(std::shared_ptr<CommandManager> value) override;

    // Nothing until the field has an editing controller.
    void startEditing(int32_t x = 0, int32_t y = 0,
                      std::shared_ptr<platform::display::PointerEvent> event = nullptr) override;
    // The snapshot of a bitmap-replaced view returns 250 ms later.
    void finishEditing() override;
    void selectAllText() override;

    void applyStyle(const std::string& key, const platform::core::Variant& value) override;
    // Bold, italic and underline off over the whole text and for the text typed next.
    void resetStyle() override;
    void raiseTextFormatChange() override;
    std::optional<platform::text::TextFormat> textFormat() const override;
    bool selectable() const override;

    static constexpr double BITMAP_RETURN_DELAY = 250;

private:
    void onFieldEvent(platform::core::Event& event);

    views::shapes::IRichTextViewer* m_viewer;
    std::shared_ptr<richText::RichTextView> m_field;
};

}  // namespace riaFramework::controllers
