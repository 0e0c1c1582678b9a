#include "camera/views/ContactRenderer.h"

#include "applications/contacts/Contact.h"
#include "platform/display/Graphics.h"
#include "platform/ui/Label.h"

#include <cmath>

namespace camera::views {

ContactRenderer::ContactRenderer() = default;
ContactRenderer::~ContactRenderer() = default;

void ContactRenderer::createChildren()
{
    IconItemRenderer::createChildren();
    if (auto label = labelDisplay())
        label->setVisible(false);
    m_name = std::make_shared<platform::ui::Label>();
    m_email = std::make_shared<platform::ui::Label>();
    for (const auto& label : {m_name, m_email}) {
        label->setMaxDisplayedLines(1);
        addChild(label);
    }
    fill();
}

void ContactRenderer::setData(const platform::core::Variant& value)
{
    IconItemRenderer::setData(value);
    fill();
}

void ContactRenderer::fill()
{
    if (!m_name)
        return;
    auto contact = data().asNative<applications::contacts::Contact>();
    m_name->setText(contact ? contact->label : "");
    m_email->setText(contact ? contact->email : "");
    invalidateDisplayList();
}

void ContactRenderer::measure()
{
    IconItemRenderer::measure();
    setMeasuredHeight(ROW_HEIGHT);
    setMeasuredMinHeight(ROW_HEIGHT);
}

void ContactRenderer::drawBackground(double unscaledWidth, double unscaledHeight)
{
    if (!selected() && !down())
        return;
    graphics().beginFill(0xFFFFFF, HIGHLIGHT_ALPHA);
    graphics().drawRect(0, 0, unscaledWidth, unscaledHeight);
    graphics().endFill();
}

void ContactRenderer::layoutContents(double unscaledWidth, double unscaledHeight)
{
    if (!m_name)
        return;
    const double half = std::floor(unscaledWidth / 2);
    for (const auto& [label, x] : {std::pair{m_name, 0.0}, std::pair{m_email, half}}) {
        const double h = label->preferredHeight();
        label->setActualSize(std::max(0.0, half - PADDING), h);
        label->move(x + PADDING, std::round((unscaledHeight - h) / 2));
    }
}

}  // namespace camera::views
