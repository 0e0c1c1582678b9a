/*
 * Lays out up to two text lines on a filled rectangle, chosen by the current state. The base class
 * setters call render(), which rewrites all five label texts, then adds or removes children until
 * just those from lines() remain, and stacks them centred vertically. The labels come into being
 * in createChildren(), so earlier calls of render() return at once and their values appear with
 * the render() at its end.
 */
#include "TransformTool/Types/TransformInfoBubble.h"

#include "TransformTool/Types/TransformToolConstants.h"
#include "platform/core/Text.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>

namespace TransformTool::Types {

using platform::ui::Label;

namespace {
// Rounds to one decimal by scaling: 12.34 becomes 123.4, then 123, then 12.3. Halves go away from
// zero, so 0.25 gives 0.3 and -0.25 gives -0.3.
std::string number(double value)
{
    return platform::core::numberToString(std::round(value * 10) / 10);
}
}  // namespace

TransformInfoBubble::TransformInfoBubble()
{
    setWidth(65);
    setHeight(40);
    setMouseEnabled(false);
    setMouseChildren(false);
    // The state starts empty, so this counts as a change and calls render(), which finds no labels
    // yet and returns.
    setState(TransformToolConstants::DRAGGING);
}

void TransformInfoBubble::createChildren()
{
    const auto color = getStyle("color");
    for (auto* line : {&xLabel, &yLabel, &widthLabel, &heightLabel, &rotationLabel}) {
        *line = std::make_shared<Label>();
        (*line)->setMouseEnabled(false);
        (*line)->setStyle("color", color.isSet() ? color : platform::ui::StyleValue::color(DEFAULT_TEXT_COLOR));
    }
    render();
}

std::vector<std::shared_ptr<Label>> TransformInfoBubble::lines() const
{
    if (state() == TransformToolConstants::RESIZING)
        return {widthLabel, heightLabel};
    if (state() == TransformToolConstants::ROTATING)
        return {rotationLabel};
    // Any state other than resizing or rotating, including an empty one, ends up here.
    return {xLabel, yLabel};
}

void TransformInfoBubble::render()
{
    // One label stands for all five, since they are created together.
    if (!xLabel)
        return;
    const auto& captions = *transformInfoLabels();
    xLabel->setText("x: " + number(xValue()));
    yLabel->setText("y: " + number(yValue()));
    widthLabel->setText(captions.widthLabel() + ": " + number(widthValue()));
    heightLabel->setText(captions.heightLabel() + ": " + number(heightValue()));
    rotationLabel->setText(captions.angleLabel() + ": " + number(rotationValue()));

    const auto present = lines();
    for (auto* line : {&xLabel, &yLabel, &widthLabel, &heightLabel, &rotationLabel}) {
        const bool wanted = std::find(present.begin(), present.end(), *line) != present.end();
        // The parent check keeps removeChild() from being called for a label that isn't a child
        // here.
        if (!wanted && (*line)->parent() == this)
            removeChild(*line);
    }
    // At height 40, two lines start at (40 - 36) / 2 = 2 and 20, and a single line starts at 11.
    double y = (height() - LINE_HEIGHT * present.size()) / 2;
    for (const auto& line : present) {
        if (line->parent() != this)
            addChild(line);
        line->move(4, y);
        y += LINE_HEIGHT;
    }
    invalidateDisplayList();
}

void TransformInfoBubble::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    const auto background = getStyle("backgroundColor");
    const auto alpha = getStyle("backgroundAlpha");
    auto& g = graphics();
    // Without this, each redraw would lay another translucent fill over the last and the
    // background would grow denser.
    g.clear();
    g.beginFill(background.isSet() ? background.toColor() : DEFAULT_BACKGROUND_COLOR,
        alpha.isSet() ? alpha.toNumber() : DEFAULT_BACKGROUND_ALPHA);
    g.drawRect(0, 0, unscaledWidth, unscaledHeight);
    g.endFill();
}

}  // namespace TransformTool::Types
