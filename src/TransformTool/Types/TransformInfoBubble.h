#pragma once

#include "TransformTool/Types/TransformInfoBubbleBase.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::ui {
class Label;
}

namespace TransformTool::Types {

// The info bubble: 65 by 40, no pointer input, its lines stacked: the position while dragging, the
// size while resizing, the angle while rotating.
class TransformInfoBubble : public TransformInfoBubbleBase {
    PLATFORM_CLASS_NAME("TransformTool.Types::TransformInfoBubble", TransformInfoBubbleBase)
public:
    static constexpr uint32_t DEFAULT_BACKGROUND_COLOR = 0x555555;
    static constexpr double DEFAULT_BACKGROUND_ALPHA = 0.7;
    static constexpr uint32_t DEFAULT_TEXT_COLOR = 0xFFFFFF;

    TransformInfoBubble();

    // The lines present in the current state, top first.
    std::vector<std::shared_ptr<platform::ui::Label>> lines() const;
    std::shared_ptr<platform::ui::Label> xLabel, yLabel, widthLabel, heightLabel, rotationLabel;

protected:
    void createChildren() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;
    void render() override;

private:
    static constexpr double LINE_HEIGHT = 18;
};

}  // namespace TransformTool::Types
