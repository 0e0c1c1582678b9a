#include "platform/ui/Image.h"

#include "platform/core/Error.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/HorizontalAlign.h"
#include "platform/ui/VerticalAlign.h"

#include <algorithm>

namespace platform::ui {

Image::Image() : m_horizontalAlign(HorizontalAlign::CENTER), m_verticalAlign(VerticalAlign::MIDDLE) {}

Image::~Image() = default;

void Image::setSource(std::shared_ptr<display::BitmapData> pixels)
{
    if (!pixels) {
        clearSource();
        return;
    }
    m_class.reset();
    m_pixels = pixels;
    auto bitmap = std::make_shared<display::Bitmap>(pixels);
    showContent(bitmap, 0, 0);
    m_sourceWidth = pixels->valid() ? pixels->width() : 0;
    m_sourceHeight = pixels->valid() ? pixels->height() : 0;
}

void Image::setSource(std::shared_ptr<ClassFactory> pictureClass)
{
    if (!pictureClass) {
        clearSource();
        return;
    }
    auto instance = pictureClass->newInstance();
    m_pixels.reset();
    m_class = std::move(pictureClass);
    if (!instance) {
        showContent(nullptr, 0, 0);
        m_sourceWidth = m_sourceHeight = 0;
        return;
    }
    const auto bounds = instance->getBounds(instance.get());
    showContent(instance, bounds.x, bounds.y);
    m_sourceWidth = std::max(0.0, bounds.width);
    m_sourceHeight = std::max(0.0, bounds.height);
}

void Image::clearSource()
{
    m_pixels.reset();
    m_class.reset();
    showContent(nullptr, 0, 0);
    m_sourceWidth = m_sourceHeight = 0;
}

void Image::showContent(std::shared_ptr<display::DisplayObject> content, double naturalX, double naturalY)
{
    if (m_content && m_content->parent() == this)
        removeChild(m_content);
    m_content = std::move(content);
    m_naturalX = naturalX;
    m_naturalY = naturalY;
    if (m_content) {
        addChild(m_content);
        applySmoothing();
    }
    invalidateSize();
    invalidateDisplayList();
}

void Image::setScaleMode(const std::string& value)
{
    if (value != LETTERBOX && value != STRETCH)
        throw Error("Image: unknown scale mode " + value);
    m_scaleMode = value;
    invalidateDisplayList();
}

void Image::setHorizontalAlign(const std::string& value)
{
    if (value != HorizontalAlign::LEFT && value != HorizontalAlign::CENTER && value != HorizontalAlign::RIGHT)
        throw Error("Image: unknown horizontal alignment " + value);
    m_horizontalAlign = value;
    invalidateDisplayList();
}

void Image::setVerticalAlign(const std::string& value)
{
    if (value != VerticalAlign::TOP && value != VerticalAlign::MIDDLE && value != VerticalAlign::BOTTOM)
        throw Error("Image: unknown vertical alignment " + value);
    m_verticalAlign = value;
    invalidateDisplayList();
}

void Image::setSmooth(bool value)
{
    m_smooth = value;
    applySmoothing();
}

void Image::applySmoothing()
{
    if (auto* bitmap = dynamic_cast<display::Bitmap*>(m_content.get()))
        bitmap->setSmoothing(m_smooth);
}

void Image::measure()
{
    setMeasuredWidth(m_sourceWidth);
    setMeasuredHeight(m_sourceHeight);
    setMeasuredMinWidth(0);
    setMeasuredMinHeight(0);
}

void Image::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    if (!m_content)
        return;
    if (m_sourceWidth <= 0 || m_sourceHeight <= 0) {
        m_content->setVisible(false);
        return;
    }
    m_content->setVisible(true);
    double scaleX = unscaledWidth / m_sourceWidth;
    double scaleY = unscaledHeight / m_sourceHeight;
    if (m_scaleMode == LETTERBOX)
        scaleX = scaleY = std::min(scaleX, scaleY);
    const double shownWidth = m_sourceWidth * scaleX;
    const double shownHeight = m_sourceHeight * scaleY;
    double x = 0, y = 0;
    if (m_horizontalAlign == HorizontalAlign::CENTER)
        x = (unscaledWidth - shownWidth) / 2;
    else if (m_horizontalAlign == HorizontalAlign::RIGHT)
        x = unscaledWidth - shownWidth;
    if (m_verticalAlign == VerticalAlign::MIDDLE)
        y = (unscaledHeight - shownHeight) / 2;
    else if (m_verticalAlign == VerticalAlign::BOTTOM)
        y = unscaledHeight - shownHeight;
    m_content->setScaleX(scaleX);
    m_content->setScaleY(scaleY);
    m_content->setX(x - m_naturalX * scaleX);
    m_content->setY(y - m_naturalY * scaleY);
}

}  // namespace platform::ui
