#pragma once

#include "platform/core/Event.h"
#include "platform/ui/LabelItemRenderer.h"

#include <memory>
#include <string>

namespace platform::runtime {
class Timer;
}
namespace platform::ui {
class Button;
class TextArea;
}  // namespace platform::ui
namespace applications::cms {
class CMSApplication;
}
namespace applications::cms::models {
class AbstractCMSContext;
}

namespace projects::cinefoldMobile::components {
class DefaultTextController;
}

namespace projects::cinefoldMobile::dashboard {

// The tile on which the user names and creates a project. In state "normal" it shows its label and an
// add button over the whole tile; a tap on that button switches to state "save", with a name field and
// a Save button that runs "newProject" with the typed name. The tile closes itself 500 ms after the
// field loses the focus, and at once when the on-screen keyboard closes over an empty field.
class NewProjectItemRenderer : public platform::ui::LabelItemRenderer {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.dashboard::NewProjectItemRenderer", platform::ui::LabelItemRenderer)
public:
    static inline const std::string NORMAL = "normal";
    static inline const std::string SAVE = "save";
    static constexpr double NAME_FIELD_HEIGHT = 102;
    static constexpr double FIELD_INSET = 8;
    static constexpr double SAVE_WIDTH = 120;
    static constexpr double SAVE_HEIGHT = 48;
    static constexpr double CLOSE_DELAY_MS = 500;
    static constexpr uint32_t TEXT_COLOR = 0x333333;
    static constexpr uint32_t HINT_COLOR = 0x666666;

    NewProjectItemRenderer();
    ~NewProjectItemRenderer() override;

    // The record's name becomes the label and its state the tile's state.
    void setData(const platform::core::Variant& value) override;

    // The parts; null before the tile builds its children.
    const std::shared_ptr<platform::ui::UIComponent>& addButton() const { return m_addButton; }
    const std::shared_ptr<platform::ui::TextArea>& nameField() const { return m_nameField; }
    const std::shared_ptr<platform::ui::Button>& saveButton() const { return m_saveButton; }
    components::DefaultTextController* hint() const { return m_hint.get(); }
    // Whether the close timer runs.
    bool closing() const;

protected:
    void createChildren() override;
    void measure() override;
    void drawBackground(double unscaledWidth, double unscaledHeight) override;
    void layoutContents(double unscaledWidth, double unscaledHeight) override;

    virtual std::shared_ptr<platform::ui::UIComponent> createAddButton();
    virtual double projectWidth() const;
    // The workspace context of the application root.
    virtual std::shared_ptr<applications::cms::models::AbstractCMSContext> context() const;

private:
    void enterNormal();
    void enterSave();
    void onAddClick(platform::core::Event& event);
    void onSaveClick(platform::core::Event& event);
    void onNameChange(platform::core::Event& event);
    void onNameKeyDown(platform::core::Event& event);
    void onNameFocusOut(platform::core::Event& event);
    void onSoftKeyboardClosed(platform::core::Event& event);
    void onCloseTimer(platform::core::Event& event);
    bool nameIsValid(const std::string& text) const;
    void save(const std::string& name);

    std::shared_ptr<platform::ui::UIComponent> m_addButton;
    std::shared_ptr<platform::ui::TextArea> m_nameField;
    std::shared_ptr<platform::ui::Button> m_saveButton;
    std::unique_ptr<components::DefaultTextController> m_hint;
    std::unique_ptr<platform::runtime::Timer> m_closeTimer;
};

}  // namespace projects::cinefoldMobile::dashboard
