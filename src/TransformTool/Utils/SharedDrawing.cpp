/*
 * Shares one vector drawing among the objects that show the same key. Showing a key looks it up in
 * a process-wide table and runs the draw callback only if no live drawing is found; painting,
 * bounds and hit tests then read the held drawing.
 */
#include "TransformTool/Utils/SharedDrawing.h"

#include "platform/display/ContentPainter.h"

#include <array>
#include <cstring>
#include <tuple>
#include <unordered_map>

namespace TransformTool::Utils {

namespace {

// The drawings shown, by key, and the last few made, kept so that a selection made again finds them.
struct Drawings {
    static constexpr std::size_t KEPT = 16;
    static constexpr std::size_t PURGE_ABOVE = 256;

    std::unordered_map<std::string, std::weak_ptr<const platform::display::Graphics>> shown;
    // These strong references keep recent drawings alive after their last user lets go; the table
    // itself holds weak ones.
    std::array<std::shared_ptr<const platform::display::Graphics>, KEPT> recent;
    std::size_t next = 0;

    // The drawing of a key, and the key as the table holds it: it stays while the drawing is shown.
    std::pair<std::shared_ptr<const platform::display::Graphics>, const std::string*> find(
        const std::string& key, const SharedDrawing::Draw& draw)
    {
        // Purging must come before the insertion: a new entry counts as expired until its drawing
        // is stored.
        if (shown.size() > PURGE_ABOVE)
            std::erase_if(shown, [](const auto& entry) { return entry.second.expired(); });
        auto& entry = *shown.try_emplace(key).first;
        if (auto found = entry.second.lock())
            return {found, &entry.first};
        auto made = std::make_shared<platform::display::Graphics>();
        draw(*made);
        entry.second = made;
        recent[next] = made;
        // The ring overwrites the drawing made longest ago; finding one again does not renew its
        // place.
        next = (next + 1) % KEPT;
        return {made, &entry.first};
    }
};

Drawings& drawings()
{
    static Drawings table;
    return table;
}

}  // namespace

void SharedDrawing::show(const std::string& key, const Draw& draw)
{
    // The key pointer is valid only while the drawing is held, so the drawing is tested first.
    if (m_drawing && key == *m_key)
        return;
    std::tie(m_drawing, m_key) = drawings().find(key, draw);
    invalidateDrawing();
}

void SharedDrawing::clear()
{
    if (!m_drawing)
        return;
    m_drawing.reset();
    m_key = nullptr;
    invalidateDrawing();
}

void SharedDrawing::drawContent(platform::display::ContentPainter& painter) const
{
    if (m_drawing && !m_drawing->isEmpty())
        painter.drawGraphics(*m_drawing);
}

std::optional<platform::display::geom::Rectangle> SharedDrawing::contentBounds(bool withStrokes) const
{
    return m_drawing ? m_drawing->bounds(withStrokes) : std::nullopt;
}

bool SharedDrawing::hitTestContent(double x, double y) const
{
    return m_drawing && m_drawing->hitTest(x, y);
}

void SharedDrawing::addTo(std::string& key, double value)
{
    // The raw bytes make keys match bit for bit: 0.0 and -0.0 give different keys.
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    key.append(bytes, sizeof bytes);
}

}  // namespace TransformTool::Utils
