#include "platform/text/flow/ContainerController.h"

#include "platform/display/Bitmap.h"
#include "platform/text/flow/FlowComposer.h"

#include <cmath>

namespace platform::text::flow {

namespace {

// The area of the container's lines: it draws nothing (the lines' bitmaps lie above it) and takes the
// pointer over the whole area, between and beside the lines too.
class LinesView : public display::DisplayObject {
public:
    int width = 0, height = 0;

    std::optional<display::geom::Rectangle> contentBounds(bool) const override
    {
        if (width <= 0 || height <= 0)
            return std::nullopt;
        return display::geom::Rectangle(0, 0, width, height);
    }
    bool hitTestContent(double x, double y) const override
    {
        return x >= 0 && y >= 0 && x < width && y < height;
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
    clearLines();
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

void ContainerController::setArea(int width, int height)
{
    auto& view = static_cast<LinesView&>(*m_view);
    view.width = width;
    view.height = height;
}

void ContainerController::clearLines()
{
    for (const auto& line : m_lineImages)
        if (line.object->parent() == m_container.get())
            m_container->removeChild(line.object.get());
    m_lineImages.clear();
}

}  // namespace platform::text::flow
