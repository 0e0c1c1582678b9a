/*
 * Keeps the two flags that choose a trim handle's picture and places the pictures inside the
 * handle. The setters only record a change and invalidate the properties; commitProperties() later
 * turns the flags into visibility, and updateDisplayList() runs the background step before the
 * placing step. Subclasses supply the pictures and may replace either step.
 */
#include "applications/cinefold/gui/timeline/ArrowButton.h"

#include "platform/display/Graphics.h"

namespace applications::cinefold::gui {

ArrowButton::ArrowButton(std::string orientation) : m_orientation(std::move(orientation)) {}

void ArrowButton::setShowArrow(bool value)
{
    if (value == m_showArrow)
        return;
    m_showArrow = value;
    invalidateProperties();
}

void ArrowButton::setShowLimit(bool value)
{
    if (value == m_showLimit)
        return;
    m_showLimit = value;
    invalidateProperties();
}

void ArrowButton::createChildren()
{
    // Either picture may be null, as both are in the base, so later steps test each before using
    // it.
    UIComponent::createChildren();
    m_arrow = createArrow();
    if (m_arrow)
        addChild(m_arrow);
    m_limitArrow = createLimitArrow();
    if (m_limitArrow)
        addChild(m_limitArrow);
}

void ArrowButton::commitProperties()
{
    UIComponent::commitProperties();
    // The limit has priority over the arrow. With both flags false the limit picture is shown as
    // well, which is what a handle gets from setShowArrow(false).
    const bool arrowShown = m_showArrow && !m_showLimit;
    if (m_arrow)
        m_arrow->setVisible(arrowShown);
    if (m_limitArrow)
        m_limitArrow->setVisible(!arrowShown);
}

void ArrowButton::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    UIComponent::updateDisplayList(unscaledWidth, unscaledHeight);
    drawBackground(unscaledWidth, unscaledHeight);
    layoutContents(unscaledWidth, unscaledHeight);
}

void ArrowButton::drawBackground(double, double)
{
    graphics().clear();
}

void ArrowButton::layoutContents(double width, double height)
{
    for (const auto* picture : {&m_arrow, &m_limitArrow}) {
        if (!*picture)
            continue;
        if (m_orientation == ORIENTATION_LEFT)
            rotate(**picture);
        center(**picture, width, height);
    }
}

void ArrowButton::center(platform::display::DisplayObject& picture, double width, double height)
{
    // A turned picture has its origin at its far corner.
    if (picture.rotation() < 0) {
        picture.setX((width + picture.width()) / 2);
        picture.setY((height + picture.height()) / 2);
    } else {
        picture.setX((width - picture.width()) / 2);
        picture.setY((height - picture.height()) / 2);
    }
}

void ArrowButton::rotate(platform::display::DisplayObject& picture)
{
    // The sign matters: center() recognises a turned picture by its negative rotation. Layout runs
    // repeatedly, so a picture already turned is left alone.
    if (picture.rotation() != -180)
        picture.setRotation(-180);
}

}  // namespace applications::cinefold::gui
