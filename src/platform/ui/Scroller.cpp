#include "platform/ui/Scroller.h"

#include "platform/core/Error.h"
#include "platform/core/PropertyChangeEvent.h"
#include "platform/ui/ScrollPolicy.h"

#include <algorithm>

namespace platform::ui {

Scroller::Scroller()
    : m_horizontalBar(std::make_shared<ScrollBar>(false)), m_verticalBar(std::make_shared<ScrollBar>(true)),
      m_horizontalPolicy(ScrollPolicy::AUTO), m_verticalPolicy(ScrollPolicy::AUTO)
{
    m_horizontalBar->setVisible(false);
    m_verticalBar->setVisible(false);
}

void Scroller::checkPolicy(const std::string& policy)
{
    if (policy != ScrollPolicy::AUTO && policy != ScrollPolicy::ON && policy != ScrollPolicy::OFF)
        throw Error("unknown scroll policy " + policy);
}

void Scroller::createChildren()
{
    addChild(m_horizontalBar);
    addChild(m_verticalBar);
}

void Scroller::setViewport(std::shared_ptr<Group> viewport)
{
    if (viewport == m_viewport)
        return;
    if (m_viewport) {
        m_viewport->removeEventListener(core::PropertyChangeEvent::PROPERTY_CHANGE, this, &Scroller::onViewportChange);
        m_viewport->setClipAndEnableScrolling(false);
        if (m_viewport->parent() == this)
            removeChild(m_viewport);
    }
    m_viewport = std::move(viewport);
    if (m_viewport) {
        m_viewport->setClipAndEnableScrolling(true);
        addChildAt(m_viewport, 0);
        m_viewport->addEventListener(core::PropertyChangeEvent::PROPERTY_CHANGE, this, &Scroller::onViewportChange);
    }
    invalidateSize();
    invalidateDisplayList();
}

void Scroller::setHorizontalScrollPolicy(const std::string& policy)
{
    checkPolicy(policy);
    if (policy == m_horizontalPolicy)
        return;
    m_horizontalPolicy = policy;
    invalidateSize();
    invalidateDisplayList();
}

void Scroller::setVerticalScrollPolicy(const std::string& policy)
{
    checkPolicy(policy);
    if (policy == m_verticalPolicy)
        return;
    m_verticalPolicy = policy;
    invalidateSize();
    invalidateDisplayList();
}

double Scroller::horizontalScrollPosition() const
{
    return m_viewport ? m_viewport->horizontalScrollPosition() : 0;
}

double Scroller::verticalScrollPosition() const
{
    return m_viewport ? m_viewport->verticalScrollPosition() : 0;
}

void Scroller::setHorizontalScrollPosition(double value)
{
    if (m_viewport)
        m_viewport->setHorizontalScrollPosition(value);
}

void Scroller::setVerticalScrollPosition(double value)
{
    if (m_viewport)
        m_viewport->setVerticalScrollPosition(value);
}

double Scroller::maxHorizontalScrollPosition() const
{
    return m_viewport ? std::max(0.0, m_viewport->contentWidth() - m_viewport->width()) : 0;
}

double Scroller::maxVerticalScrollPosition() const
{
    return m_viewport ? std::max(0.0, m_viewport->contentHeight() - m_viewport->height()) : 0;
}

void Scroller::onViewportChange(core::Event& event)
{
    auto& change = static_cast<core::PropertyChangeEvent&>(event);
    if (change.property() == "contentWidth" || change.property() == "contentHeight") {
        invalidateSize();
        invalidateDisplayList();
    } else if (change.property() == "horizontalScrollPosition" || change.property() == "verticalScrollPosition") {
        invalidateDisplayList();
    }
}

void Scroller::measure()
{
    double w = 0, h = 0;
    if (m_viewport) {
        w = m_viewport->preferredWidth();
        h = m_viewport->preferredHeight();
    }
    if (m_verticalPolicy == ScrollPolicy::ON)
        w += m_verticalBar->preferredWidth();
    if (m_horizontalPolicy == ScrollPolicy::ON)
        h += m_horizontalBar->preferredHeight();
    setMeasuredWidth(w);
    setMeasuredHeight(h);
    setMeasuredMinWidth(0);
    setMeasuredMinHeight(0);
}

void Scroller::updateDisplayList(double w, double h)
{
    const double contentW = m_viewport ? m_viewport->contentWidth() : 0;
    const double contentH = m_viewport ? m_viewport->contentHeight() : 0;
    const double barW = m_verticalBar->preferredWidth();
    const double barH = m_horizontalBar->preferredHeight();
    auto shows = [](const std::string& policy, bool overflow) {
        return policy == ScrollPolicy::ON || (policy == ScrollPolicy::AUTO && overflow);
    };
    bool showV = shows(m_verticalPolicy, contentH > h);
    bool showH = shows(m_horizontalPolicy, contentW > w - (showV ? barW : 0));
    // A horizontal bar takes height that may make the vertical one needed.
    if (!showV)
        showV = shows(m_verticalPolicy, contentH > h - (showH ? barH : 0));
    const double viewW = std::max(0.0, w - (showV ? barW : 0));
    const double viewH = std::max(0.0, h - (showH ? barH : 0));
    if (m_viewport) {
        m_viewport->setActualSize(viewW, viewH);
        m_viewport->move(0, 0);
    }
    m_verticalBar->setVisible(showV);
    m_horizontalBar->setVisible(showH);
    m_verticalBar->setActualSize(barW, viewH);
    m_verticalBar->move(viewW, 0);
    m_horizontalBar->setActualSize(viewW, barH);
    m_horizontalBar->move(0, viewH);
    m_verticalBar->setRange(contentH - viewH, viewH, verticalScrollPosition());
    m_horizontalBar->setRange(contentW - viewW, viewW, horizontalScrollPosition());
}

}  // namespace platform::ui
