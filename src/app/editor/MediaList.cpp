/*
 * Keeps one label per medium and places the labels from a single scroll state, the index
 * m_firstRow. The wheel changes that index and asks for a new layout, which also draws the scroll
 * bar. A press on a row starts watching the stage, and a move past the threshold hands the medium
 * to the DragManager. Rows and media stand in the same order, so a row's index is also its
 * medium's.
 */
#include "app/editor/MediaList.h"

#include "gui/controls/media/MediaInfo.h"

#include "platform/core/Variant.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Stage.h"
#include "platform/ui/DragManager.h"
#include "platform/ui/DragSource.h"
#include "platform/ui/Label.h"

#include "platform/device/Capabilities.h"

#include <algorithm>
#include <cmath>

namespace app::editor {

using platform::display::PointerEvent;

namespace {

constexpr uint32_t ROW_COLOR = 0x3A3A3A;
constexpr uint32_t ROW_LINE = 0x5A5A5A;

}  // namespace

MediaList::MediaList()
{
    addEventListener(PointerEvent::WHEEL, this, &MediaList::onWheel);
}

MediaList::~MediaList()
{
    // The stage and the rows may outlive the list, so the listeners that call into it are taken
    // back here.
    removeEventListener(PointerEvent::WHEEL, this, &MediaList::onWheel);
    stopWatching();
    for (const auto& row : m_rows)
        row->removeEventListener(PointerEvent::POINTER_DOWN, this, &MediaList::onRowDown);
}

void MediaList::setMedia(std::vector<Medium> media)
{
    // If an old row is still held elsewhere with a press on it, onStageMove no longer finds it in
    // m_rows and starts no drag.
    for (const auto& row : m_rows) {
        row->removeEventListener(PointerEvent::POINTER_DOWN, this, &MediaList::onRowDown);
        removeElement(row);
    }
    m_rows.clear();
    m_firstRow = 0;
    m_media = std::move(media);
    for (const auto& medium : m_media) {
        auto row = std::make_shared<platform::ui::Label>();
        row->setText(medium.title.empty() ? medium.logicalName : medium.title);
        row->setStyle("color", platform::ui::StyleValue::color(0xFFFFFF));
        row->setStyle("paddingLeft", 8);
        row->setStyle("verticalAlign", "middle");
        row->addEventListener(PointerEvent::POINTER_DOWN, this, &MediaList::onRowDown);
        addElement(row);
        m_rows.push_back(row);
    }
    invalidateDisplayList();
}

double MediaList::rowHeight() const
{
    // Rows grow with the density class, as the text does.
    return ROW_HEIGHT * platform::device::DensityClass::current() / platform::device::DensityClass::DPI_160;
}

std::size_t MediaList::lastFirstRow() const
{
    // The last row needs no gap of 2 below it, hence the 2 added. With a step of 28 and a height
    // of 138, (138 + 2) / 28 gives 5 rows, so of 12 rows the last first row is 7. At least one row
    // counts as fitting, however low the list.
    const auto fit = static_cast<std::size_t>(std::max(1.0, std::floor((height() + 2) / rowHeight())));
    return m_rows.size() - std::min(m_rows.size(), fit);
}

void MediaList::updateDisplayList(double width, double height)
{
    platform::ui::Group::updateDisplayList(width, height);
    const double step = rowHeight();
    // A narrower list after a resize may leave room below the last row.
    m_firstRow = std::min(m_firstRow, lastFirstRow());
    const std::size_t fit = m_rows.size() - lastFirstRow();
    const bool scrolls = fit < m_rows.size();
    // The step over ROW_HEIGHT is the density ratio: a step of 56 makes the bar 16 wide.
    const double barWidth = SCROLL_BAR_WIDTH * step / ROW_HEIGHT;
    const double rowWidth = scrolls ? std::max(0.0, width - barWidth - 2) : width;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        auto& row = *m_rows[i];
        // Both indexes are cast before the subtraction, because the unsigned difference would wrap
        // for rows above the first one shown.
        const double y = (static_cast<double>(i) - static_cast<double>(m_firstRow)) * step;
        row.move(0, y);
        row.setActualSize(rowWidth, step - 2);
        // A row that does not fit whole is not shown.
        row.setVisible(i >= m_firstRow && y + step - 2 <= height);
        auto& g = row.graphics();
        g.clear();
        g.lineStyle(1, ROW_LINE);
        g.beginFill(ROW_COLOR);
        g.drawRect(0, 0, rowWidth, step - 2);
        g.endFill();
    }
    // The bar spans the rows shown; its thumb is their share of the list, at their place in it.
    auto& g = graphics();
    // Cleared before the early return, so the bar of a longer list does not stay when every row
    // fits.
    g.clear();
    m_thumb = {};
    if (!scrolls)
        return;
    // With 12 rows, 5 in view, first row 7 and a step of 28, the track is 138 high and the thumb
    // runs from 80.5 over 57.5, down to the track's end.
    const double track = static_cast<double>(fit) * step - 2;
    const double total = static_cast<double>(m_rows.size());
    m_thumb = platform::display::geom::Rectangle(width - barWidth, track * static_cast<double>(m_firstRow) / total,
        barWidth, std::max(barWidth, track * static_cast<double>(fit) / total));
    g.beginFill(SCROLL_TRACK_COLOR);
    g.drawRoundRect(width - barWidth, 0, barWidth, track, barWidth, barWidth);
    g.endFill();
    g.beginFill(SCROLL_THUMB_COLOR);
    g.drawRoundRect(m_thumb.x, m_thumb.y, m_thumb.width, m_thumb.height, barWidth, barWidth);
    g.endFill();
}

void MediaList::onWheel(platform::core::Event& event)
{
    auto* wheel = dynamic_cast<PointerEvent*>(&event);
    if (!wheel || wheel->delta() == 0)
        return;
    // The index is unsigned, so a step back is capped at the index itself: from row 2, a delta of
    // 5 leads to row 0.
    std::size_t first = m_firstRow;
    if (wheel->delta() > 0)  // away from the user: back towards the first row
        first -= std::min(first, static_cast<std::size_t>(wheel->delta()));
    else
        first = std::min(lastFirstRow(), first + static_cast<std::size_t>(-static_cast<int64_t>(wheel->delta())));
    if (first == m_firstRow)
        return;
    m_firstRow = first;
    invalidateDisplayList();
}

void MediaList::onRowDown(platform::core::Event& event)
{
    auto* pointer = dynamic_cast<PointerEvent*>(&event);
    auto* row = dynamic_cast<platform::ui::Label*>(event.currentTarget());
    auto* top = stage();
    if (!pointer || !row || !top)
        return;
    m_pressed = std::static_pointer_cast<platform::ui::Label>(row->shared_from_this());
    m_pressX = pointer->stageX();
    m_pressY = pointer->stageY();
    m_offsetX = pointer->localX();
    // Listeners left from a press whose release never arrived go first. The stage is watched
    // rather than the row, since the pointer may leave the row before the drag starts.
    stopWatching();
    auto target = top->shared_from_this();
    target->addEventListener(PointerEvent::POINTER_MOVE, this, &MediaList::onStageMove);
    target->addEventListener(PointerEvent::POINTER_UP, this, &MediaList::onStageUp);
    m_stage = target;
}

void MediaList::onStageMove(platform::core::Event& event)
{
    auto* pointer = dynamic_cast<PointerEvent*>(&event);
    auto row = m_pressed.lock();
    if (!pointer || !row)
        return;
    // The distance is a straight line: 3 across and 2 down is about 3.6 and still a press, 3 and 3
    // is about 4.2 and a drag.
    if (std::hypot(pointer->stageX() - m_pressX, pointer->stageY() - m_pressY) < DRAG_THRESHOLD)
        return;
    // Watching ends before the drag begins, so one press starts at most one drag.
    stopWatching();
    std::size_t index = 0;
    while (index < m_rows.size() && m_rows[index] != row)
        ++index;
    if (index >= m_media.size())
        return;
    const auto& medium = m_media[index];
    auto source = std::make_shared<platform::ui::DragSource>();
    source->addData(platform::core::Variant::array({platform::core::Variant::native(
                        std::make_shared<gui::controls::media::MediaInfo>(medium.logicalName, medium.title))}),
        "items");
    source->addData(platform::core::Variant(m_offsetX), "correctedDragPosition");
    platform::ui::DragManager::instance().doDrag(row, source, *pointer, nullptr, 0, 0,
        platform::ui::DragManager::DEFAULT_IMAGE_ALPHA, false);
}

void MediaList::onStageUp(platform::core::Event&)
{
    stopWatching();
    m_pressed.reset();
}

void MediaList::stopWatching()
{
    // Does nothing when no stage is watched or it has gone, so callers need not check.
    if (auto target = m_stage.lock()) {
        target->removeEventListener(PointerEvent::POINTER_MOVE, this, &MediaList::onStageMove);
        target->removeEventListener(PointerEvent::POINTER_UP, this, &MediaList::onStageUp);
    }
    m_stage.reset();
}

}  // namespace app::editor
