#include "platform/ui/TextAreaSkin.h"

#include "platform/text/TextField.h"
#include "platform/ui/Label.h"

#include <cmath>

namespace platform::ui {

void TextAreaSkin::createChildren()
{
    TextInputSkin::createChildren();
    textDisplay()->setMultiline(true);
    textDisplay()->setWordWrap(true);
    promptDisplay()->setWordWrap(true);
}

void TextAreaSkin::measure()
{
    TextInputSkin::measure();
    setMeasuredWidth(DEFAULT_WIDTH);
    // Lines of the host's font: the prompt inherits its text styles.
    const double gutters = 2 * text::TextField::GUTTER;
    const double lineHeight = promptDisplay() ? promptDisplay()->lineHeight() : 0;
    setMeasuredHeight(promptDisplay() ? std::ceil(DEFAULT_LINES * lineHeight + gutters + 2 * PADDING) : 2 * PADDING);
    setMeasuredMinHeight(promptDisplay() ? std::ceil(lineHeight + gutters + 2 * PADDING) : 2 * PADDING);
}

}  // namespace platform::ui
