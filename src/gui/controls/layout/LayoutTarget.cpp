#include "gui/controls/layout/LayoutTarget.h"

#include "platform/ui/UIComponent.h"

namespace gui::controls::layout {

LayoutTarget::LayoutTarget(const std::shared_ptr<platform::ui::UIComponent>& forItem) : item(forItem)
{
    if (forItem)
        m_buffer = std::make_unique<LayoutTarget>();
}

LayoutTarget* LayoutTarget::bufferTarget()
{
    isDirty = true;
    return m_buffer.get();
}

void LayoutTarget::updateBuffer()
{
    if (m_buffer) {
        const LayoutTarget& b = *m_buffer;
        scaleX = b.scaleX;
        scaleY = b.scaleY;
        startScaleX = b.startScaleX;
        startScaleY = b.startScaleY;
        x = b.x;
        y = b.y;
        startX = b.startX;
        startY = b.startY;
        unscaledWidth = b.unscaledWidth;
        unscaledHeight = b.unscaledHeight;
        startUnscaledWidth = b.startUnscaledWidth;
        startUnscaledHeight = b.startUnscaledHeight;
        animationSpeed = b.animationSpeed;
    }
    isDirty = false;
}

}  // namespace gui::controls::layout
