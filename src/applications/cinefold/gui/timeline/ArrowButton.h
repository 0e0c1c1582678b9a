#pragma once

#include "applications/cinefold/gui/timeline/IArrowButton.h"
#include "platform/ui/UIComponent.h"

#include <cstdint>
#include <memory>
#include <string>

namespace applications::cinefold::gui {

// A trim handle on one edge of a clip: shows its arrow, or its limit picture where the trim cannot go
// further. Both pictures are drawn pointing right; a left handle turns them by half a turn.
class ArrowButton : public platform::ui::UIComponent, public IArrowButton {
    PLATFORM_CLASS_NAME("applications.cinefold.gui::ArrowButton", platform::ui::UIComponent)
public:
    static inline const std::string ORIENTATION_LEFT = "orientationLeft";
    static inline const std::string ORIENTATION_RIGHT = "orientationRight";

    explicit ArrowButton(std::string orientation);

    platform::display::DisplayObject& display() override { return *this; }
    platform::display::Stage* stage() const override { return UIComponent::stage(); }
    bool visible() const override { return UIComponent::visible(); }
    bool showArrow() const override { return m_showArrow; }
    void setShowArrow(bool value) override;
    bool showLimit() const { return m_showLimit; }
    void setShowLimit(bool value);
    bool preventAnimation() const override { return m_preventAnimation; }
    void setPreventAnimation(bool value) override { m_preventAnimation = value; }
    uint32_t backgroundColor() const { return m_backgroundColor; }
    virtual void setBackgroundColor(uint32_t value) { m_backgroundColor = value; }

    const std::string& orientation() const { return m_orientation; }
    const std::shared_ptr<platform::display::DisplayObject>& arrow() const { return m_arrow; }
    const std::shared_ptr<platform::display::DisplayObject>& limitArrow() const { return m_limitArrow; }

protected:
    // The two pictures; the base has none.
    virtual std::shared_ptr<platform::display::DisplayObject> createArrow() { return nullptr; }
    virtual std::shared_ptr<platform::display::DisplayObject> createLimitArrow() { return nullptr; }
    // The background step; the base clears the drawing only.
    virtual void drawBackground(double width, double height);
    // The placing step.
    virtual void layoutContents(double width, double height);
    void center(platform::display::DisplayObject& picture, double width, double height);
    void rotate(platform::display::DisplayObject& picture);

    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

    uint32_t m_backgroundColor = 0;

private:
    std::string m_orientation;
    bool m_showArrow = false;
    bool m_showLimit = false;
    bool m_preventAnimation = false;
    std::shared_ptr<platform::display::DisplayObject> m_arrow;
    std::shared_ptr<platform::display::DisplayObject> m_limitArrow;
};

using ArrowButtonPtr = std::shared_ptr<ArrowButton>;

}  // namespace applications::cinefold::gui
