#include "platform/ui/PanelSkin.h"

#include "platform/display/Shape.h"
#include "platform/ui/HorizontalAlign.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/Label.h"
#include "platform/ui/VerticalAlign.h"
#include "platform/ui/VerticalLayout.h"

#include <algorithm>

namespace platform::ui {

PanelSkin::PanelSkin() : m_background(std::make_shared<display::Shape>()) {}

PanelSkin::~PanelSkin()
{
    if (m_controlBarGroup) {
        m_controlBarGroup->removeEventListener(ATTACHED, this, &PanelSkin::onControlBarChanged);
        m_controlBarGroup->removeEventListener(DETACHED, this, &PanelSkin::onControlBarChanged);
    }
}

void PanelSkin::createChildren()
{
    Skin::createChildren();
    auto column = std::make_shared<VerticalLayout>();
    column->setGap(0);
    column->setPadding(1);  // inside the frame
    column->setHorizontalAlign(HorizontalAlign::JUSTIFY);
    setLayout(column);
    addChildAt(m_background, 0);

    m_titleBar = std::make_shared<Group>();
    auto titleRow = std::make_shared<HorizontalLayout>();
    titleRow->setPadding(TITLE_PADDING);
    titleRow->setVerticalAlign(VerticalAlign::MIDDLE);
    m_titleBar->setLayout(titleRow);
    m_titleDisplay = std::make_shared<Label>();
    m_titleDisplay->setStyle("fontWeight", "bold");
    m_titleBar->addElement(m_titleDisplay);
    addElement(m_titleBar);

    m_contentGroup = std::make_shared<Group>();
    m_contentGroup->setPercentHeight(100);
    addElement(m_contentGroup);

    m_controlBarGroup = std::make_shared<Group>();
    auto barRow = std::make_shared<HorizontalLayout>();
    barRow->setPadding(CONTROL_BAR_PADDING);
    barRow->setVerticalAlign(VerticalAlign::MIDDLE);
    m_controlBarGroup->setLayout(barRow);
    m_controlBarGroup->addEventListener(ATTACHED, this, &PanelSkin::onControlBarChanged);
    m_controlBarGroup->addEventListener(DETACHED, this, &PanelSkin::onControlBarChanged);
    addElement(m_controlBarGroup);
    syncControlBar();

    setPart("titleDisplay", m_titleDisplay);
    setPart("contentGroup", m_contentGroup);
    setPart("controlBarGroup", m_controlBarGroup);
}

void PanelSkin::onControlBarChanged(core::Event& event)
{
    auto* child = dynamic_cast<display::DisplayObject*>(event.target());
    if (child && child->parent() == m_controlBarGroup.get())
        syncControlBar();
}

void PanelSkin::syncControlBar()
{
    const bool shown = m_controlBarGroup->numElements() > 0;
    m_controlBarGroup->setIncludeInLayout(shown);
    m_controlBarGroup->setVisible(shown);
}

void PanelSkin::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    Skin::updateDisplayList(unscaledWidth, unscaledHeight);
    auto& g = m_background->graphics();
    g.clear();
    g.beginFill(BACKGROUND_COLOR);
    g.drawRect(0, 0, unscaledWidth, unscaledHeight);
    g.endFill();
    g.beginFill(BAR_COLOR);
    g.drawRect(1, 1, std::max(0.0, unscaledWidth - 2), m_titleBar->height());
    if (m_controlBarGroup->includeInLayout())
        g.drawRect(1, m_controlBarGroup->y(), std::max(0.0, unscaledWidth - 2), m_controlBarGroup->height());
    g.endFill();
    g.lineStyle(1, BORDER_COLOR);
    g.drawRect(0.5, 0.5, std::max(0.0, unscaledWidth - 1), std::max(0.0, unscaledHeight - 1));
}

}  // namespace platform::ui
