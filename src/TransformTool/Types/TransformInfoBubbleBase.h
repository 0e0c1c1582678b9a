#pragma once

#include "TransformTool/Types/TransformInfoLabels.h"
#include "platform/ui/UIComponent.h"

#include <memory>
#include <string>

namespace TransformTool::Types {

// A popup that tells the position, size or angle of an object during a gesture. It shows only while
// its master switch is on; its state picks which values it tells.
class TransformInfoBubbleBase : public platform::ui::UIComponent {
    PLATFORM_CLASS_NAME("TransformTool.Types::TransformInfoBubbleBase", platform::ui::UIComponent)
public:
    TransformInfoBubbleBase();
    ~TransformInfoBubbleBase() override;

    // As a non-modal popup over the application's window (over `popUpParent` when the application has
    // no root); nothing while showing or while the master switch is off.
    void show();
    void hide();
    bool isShowing() const { return m_showing; }
    // Where the bubble goes when the application has no root of its own.
    void setPopUpParent(const std::weak_ptr<platform::display::DisplayObject>& parent) { m_popUpParent = parent; }

    double xValue() const { return m_xValue; }
    double yValue() const { return m_yValue; }
    double widthValue() const { return m_widthValue; }
    double heightValue() const { return m_heightValue; }
    double rotationValue() const { return m_rotationValue; }
    void setXValue(double value) { setValue(m_xValue, value); }
    void setYValue(double value) { setValue(m_yValue, value); }
    void setWidthValue(double value) { setValue(m_widthValue, value); }
    void setHeightValue(double value) { setValue(m_heightValue, value); }
    void setRotationValue(double value) { setValue(m_rotationValue, value); }

    bool showTransformToolInfo() const { return m_showTransformToolInfo; }
    // Only stores the switch: a bubble that shows stays until hide().
    void setShowTransformToolInfo(bool value) { m_showTransformToolInfo = value; }

    const TransformInfoLabelsPtr& transformInfoLabels() const { return m_labels; }
    // None keeps the captions held.
    void setTransformInfoLabels(const TransformInfoLabelsPtr& labels);

    // One of TransformToolConstants.
    const std::string& state() const { return m_state; }
    void setState(const std::string& state);

protected:
    // The values, captions or state changed.
    virtual void render() {}

private:
    void setValue(double& field, double value);
    void onLabelsChange(platform::core::Event& event);

    bool m_showing = false;
    double m_xValue = 0;
    double m_yValue = 0;
    double m_widthValue = 0;
    double m_heightValue = 0;
    double m_rotationValue = 0;
    bool m_showTransformToolInfo = false;
    TransformInfoLabelsPtr m_labels = std::make_shared<TransformInfoLabels>();
    std::string m_state;
    std::weak_ptr<platform::display::DisplayObject> m_popUpParent;
};

}  // namespace TransformTool::Types
