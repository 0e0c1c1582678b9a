#include "riaFramework/views/CanvasShapesWithoutView.h"

#include "riaFramework/data/IShape.h"

#include <algorithm>

namespace riaFramework::views {

void CanvasShapesWithoutView::keep(const std::string& layer, std::shared_ptr<data::IShape> shape,
    const std::shared_ptr<data::IShape>& readAfter)
{
    if (!shape || std::any_of(m_kept.begin(), m_kept.end(), [&shape](const Kept& kept) { return kept.shape == shape; }))
        return;
    m_kept.push_back({layer, std::move(shape), readAfter});
}

CanvasShapesWithoutView::Shapes CanvasShapesWithoutView::placeIn(Shapes listed, const std::string* layer) const
{
    // In the order they were read, so that one read after another goes after it; a shape read first, or
    // after one that is gone, goes before the others.
    std::size_t front = 0;
    for (const auto& kept : m_kept) {
        if (layer && kept.layer != *layer)
            continue;
        std::size_t at = front;
        if (auto after = kept.readAfter.lock()) {
            if (auto found = std::find(listed.begin(), listed.end(), after); found != listed.end())
                at = static_cast<std::size_t>(found - listed.begin()) + 1;
        }
        if (at <= front)
            ++front;
        listed.insert(listed.begin() + static_cast<std::ptrdiff_t>(at), kept.shape);
    }
    return listed;
}

void CanvasShapesWithoutView::forgetLayer(const std::string& layer)
{
    std::erase_if(m_kept, [&layer](const Kept& kept) { return kept.layer == layer; });
}

}  // namespace riaFramework::views
