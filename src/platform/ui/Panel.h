#pragma once

#include "platform/ui/SkinnableContainer.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::ui {

class Label;

// A skinnable container with a title and a control bar. Its skin may supply "titleDisplay" (a label
// that shows the title) and "controlBarGroup" (a group that holds the control-bar content) besides the
// content group; none is required. Control-bar content set before the skin has its group waits for it
// and moves on to the next skin when the skin is replaced. Without a "skinClass" style it takes
// PanelSkin.
class Panel : public SkinnableContainer {
    PLATFORM_CLASS_NAME("platform.ui::Panel", SkinnableContainer)
public:
    static inline const std::string TITLE_DISPLAY = "titleDisplay";
    static inline const std::string CONTROL_BAR_GROUP = "controlBarGroup";

    Panel();
    ~Panel() override;

    const std::string& title() const { return m_title; }
    void setTitle(const std::string& value);

    // The elements of the control bar, in order.
    const std::vector<std::shared_ptr<UIComponent>>& controlBarContent() const { return m_controlBarContent; }
    void setControlBarContent(std::vector<std::shared_ptr<UIComponent>> content);

    // The skin's parts, or null.
    std::shared_ptr<Label> titleDisplay() const { return m_titleDisplay; }
    std::shared_ptr<Group> controlBarGroup() const { return m_controlBarGroup; }

    // The factory of PanelSkin.
    static const std::shared_ptr<ClassFactory>& defaultSkinClass();

protected:
    std::vector<SkinPartInfo> skinParts() const override;
    void partAdded(const std::string& partName, const std::shared_ptr<display::DisplayObject>& instance) override;
    void partRemoved(const std::string& partName, const std::shared_ptr<display::DisplayObject>& instance) override;
    std::shared_ptr<ClassFactory> fallbackSkinClass() const override { return defaultSkinClass(); }

private:
    void fillControlBar();

    std::string m_title;
    std::vector<std::shared_ptr<UIComponent>> m_controlBarContent;
    std::shared_ptr<Label> m_titleDisplay;
    std::shared_ptr<Group> m_controlBarGroup;
};

using PanelPtr = std::shared_ptr<Panel>;

}  // namespace platform::ui
