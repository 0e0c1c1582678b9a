#pragma once

#include "platform/ui/Skin.h"

#include <memory>
#include <string>

namespace platform::display {
class Shape;
}
namespace platform::ui {
class ClassFactory;
class Group;
}

namespace app::editor {

// The look of the controls bar's buttons: a dark rounded face whose shade follows the state, with the
// button's icon centred in it (part "iconDisplay").
class EditorButtonSkin : public platform::ui::Skin {
    PLATFORM_CLASS_NAME("app.editor::EditorButtonSkin", platform::ui::Skin)
public:
    static constexpr double SIZE = 34;
    static constexpr double ICON = 18;

    EditorButtonSkin();
    ~EditorButtonSkin() override;

    static std::shared_ptr<platform::ui::ClassFactory> factory();
    // The white glyph of a bar button: "play", "pause", "start", "end", "previous", "next", "split",
    // "delete", "undo", "redo".
    static std::shared_ptr<platform::ui::ClassFactory> icon(const std::string& glyph);

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

private:
    void enterState(const std::string& state);

    std::shared_ptr<platform::display::Shape> m_face;
    std::shared_ptr<platform::ui::Group> m_icon;
    std::string m_state;
};

}  // namespace app::editor
