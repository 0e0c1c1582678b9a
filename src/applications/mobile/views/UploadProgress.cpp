/*
 * Draws the gauge by masking: the fill picture lies over the background, and a rectangle in a
 * shape lets its lower part show. createChildren makes the pictures from styles, the layout pass
 * scales and centres them, and a new percentage redraws the mask. Both paths end in drawMask,
 * which reads the fill's current position and size.
 */
#include "applications/mobile/views/UploadProgress.h"

#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/ui/ClassFactory.h"

#include <algorithm>
#include <cmath>

namespace applications::mobile::views {

using platform::display::DisplayObject;

UploadProgress::UploadProgress() = default;
UploadProgress::~UploadProgress() = default;

std::shared_ptr<DisplayObject> UploadProgress::addPicture(const std::string& style)
{
    auto value = getStyle(style);
    if (!value.isSet() || !value.classFactory())
        return nullptr;
    auto picture = value.classFactory()->newInstance();
    addChild(picture);
    return picture;
}

void UploadProgress::createChildren()
{
    UIComponent::createChildren();
    m_background = addPicture("backgroundImage");
    m_fill = addPicture("maskImage");
    m_mask = std::make_shared<platform::display::Shape>();
    addChild(m_mask);
    if (m_fill) {
        m_fill->setMask(m_mask);
        m_fill->setVisible(m_percentage != 1);
    }
    drawMask();
}

std::vector<DisplayObject*> UploadProgress::pictures() const
{
    std::vector<DisplayObject*> out;
    for (const auto* picture : {&m_background, &m_fill})
        if (*picture)
            out.push_back(picture->get());
    return out;
}

void UploadProgress::setPercentage(double value)
{
    // NaN is replaced first, because clamp would pass it through.
    m_percentage = std::clamp(std::isnan(value) ? 0.0 : value, 0.0, 1.0);
    if (m_fill)
        m_fill->setVisible(m_percentage != 1);
    drawMask();
}

void UploadProgress::fitPicture(DisplayObject& picture, double width, double height)
{
    // Natural size first, so that a new gauge size is measured against the picture itself.
    picture.setScaleX(1);
    picture.setScaleY(1);
    const double naturalHeight = picture.height();
    if (naturalHeight > height && naturalHeight > 0) {
        // Pictures are shrunk but not enlarged: one 400 high in a gauge 100 high gets scale 0.25
        // on both axes, while one 50 high keeps its size.
        const double scale = height / naturalHeight;
        picture.setScaleX(scale);
        picture.setScaleY(scale);
    }
    picture.setX(std::round((width - picture.width()) / 2));
    picture.setY(0);
}

void UploadProgress::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    if (unscaledWidth == m_laidOutWidth && unscaledHeight == m_laidOutHeight)
        return;
    m_laidOutWidth = unscaledWidth;
    m_laidOutHeight = unscaledHeight;
    const double height = picturesHeight(unscaledHeight);
    for (auto* picture : pictures())
        fitPicture(*picture, unscaledWidth, height);
    drawMask();
}

void UploadProgress::drawMask()
{
    // A percentage may be set before the children exist; it is kept, and createChildren draws it.
    if (!m_mask)
        return;
    auto& g = m_mask->graphics();
    g.clear();
    if (!m_fill)
        return;
    const double shown = m_percentage * m_fill->height();
    if (shown <= 0)
        return;
    g.beginFill(0xFFFFFF);
    // The rectangle rises from the bottom edge: with a fill at y 0, 200 high and 0.25 shown, it
    // starts at 150 and is 50 high.
    g.drawRect(m_fill->x(), m_fill->y() + m_fill->height() - shown, m_fill->width(), shown);
    g.endFill();
}

}  // namespace applications::mobile::views
