#include "platform/text/flow/ContainerController.h"

#include "platform/display/BitmapData.h"
#include "platform/display/ContentPainter.h"
#include "platform/text/flow/FlowComposer.h"

#include <cmath>

namespace platform::text::flow {

namespace {

// Shows the bitmap the composer drew the container's lines into.
class LinesView : public display::DisplayObject {
public:
    std::shared_ptr<display::BitmapData> drawing;

    void drawContent(display::ContentPainter& painter) const override
    {
        if (drawing)
            painter.drawBitmap(*drawing, true, "auto");
    }
    std::optional<display::geom::Rectangle> contentBounds(bool) const override
    {
        if (!drawing)
            return std::nullopt;
        return display::geom::Rectangle(0, 0, drawing->width(), drawing->height());
    }
    bool hitTestContent(double x, double y) const override
    {
        return drawing && x >= 0 && y >= 0 && x < drawing->width() && y < drawing->height();
    }
};

}  // namespace

ContainerController::ContainerController(std::shared_ptr<display::Sprite> container, double compositionWidth,
    double compositionHeight)
    : m_container(std::move(container)), m_view(std::make_shared<LinesView>()), m_width(compositionWidth),
      m_height(compositionHeight)
{
    if (!m_container)
        m_container = std::make_shared<display::Sprite>();
}

ContainerController::~ContainerController()
{
    if (m_view->parent())
        m_container->removeChild(m_view.get());
}

void ContainerController::setCompositionSize(double width, double height)
{
    const bool same = (width == m_width || (std::isnan(width) && std::isnan(m_width)))
        && (height == m_height || (std::isnan(height) && std::isnan(m_height)));
    if (same)
        return;
    m_width = width;
    m_height = height;
    ++m_stamp;
    if (m_composer)
        m_composer->controllerChanged(*this);
}

void ContainerController::setFormat(const TextLayoutFormat& format)
{
    m_format = format;
    ++m_stamp;
    if (m_composer)
        m_composer->controllerChanged(*this);
}

double ContainerController::padding(std::string_view side) const
{
    return m_format.number(side, 0);
}

void ContainerController::setDrawing(std::shared_ptr<display::BitmapData> drawing)
{
    static_cast<LinesView&>(*m_view).drawing = std::move(drawing);
}

std::shared_ptr<display::BitmapData> ContainerController::drawing() const
{
    return static_cast<const LinesView&>(*m_view).drawing;
}

}  // namespace platform::text::flow
