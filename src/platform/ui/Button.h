#pragma once

#include "platform/ui/SkinnableComponent.h"

#include <memory>
#include <string>

namespace platform::ui {

// A push button: a label in a skin that shows the pointer's state ("up", "over", "down", "disabled").
// The pointer's click on an enabled button reaches its "click" listeners; a disabled button takes no
// pointer input. Without a "skinClass" style it takes ButtonSkin.
class Button : public SkinnableComponent {
    PLATFORM_CLASS_NAME("platform.ui::Button", SkinnableComponent)
public:
    static inline const std::string CLICK = "click";

    Button();
    ~Button() override;

    const std::string& label() const { return m_label; }
    void setLabel(const std::string& value);

    // Whether the pointer is over the button, and whether it was pressed on it and is still down.
    bool hovered() const { return m_hovered; }
    bool pressed() const { return m_pressed; }

    void setEnabled(bool value) override;

    // The factory of ButtonSkin.
    static const std::shared_ptr<ClassFactory>& defaultSkinClass();

protected:
    std::vector<SkinPartInfo> skinParts() const override;
    void partAdded(const std::string& partName, const std::shared_ptr<display::DisplayObject>& instance) override;
    std::string getCurrentSkinState() const override;
    void createChildren() override;

    // A skin class when no style names one.
    virtual std::shared_ptr<ClassFactory> fallbackSkinClass() const { return defaultSkinClass(); }

private:
    void onPointerOver(core::Event& event);
    void onPointerOut(core::Event& event);
    void onPointerDown(core::Event& event);
    void onStagePointerUp(core::Event& event);
    void onLeftStage(core::Event& event);
    void release();

    std::string m_label;
    bool m_hovered = false;
    bool m_pressed = false;
    std::weak_ptr<display::DisplayObject> m_pressStage;
};

using ButtonPtr = std::shared_ptr<Button>;

}  // namespace platform::ui
