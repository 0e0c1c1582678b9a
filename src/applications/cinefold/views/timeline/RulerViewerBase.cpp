/*
 * Builds the ruler's display tree in createChildren and keeps it aligned as the timeline scrolls
 * and resizes. Scrolling arrives through setMoveOffset, which slides the whole content sideways,
 * while the mask stays in place because it is a sibling of the content and not a child. The offset
 * and the maximum width are the shared state: placeContainer derives the host row's position from
 * both, so each setter calls it after storing its value.
 */
#include "applications/cinefold/views/timeline/RulerViewerBase.h"

#include "applications/cinefold/gui/Settings.h"
#include "applications/cinefold/views/timeline/ITimelineMarker.h"
#include "applications/cinefold/views/timeline/ITimelineMarkerController.h"
#include "applications/cinefold/views/timeline/Ruler.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/ui/Group.h"
#include "platform/ui/HorizontalAlign.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/StyleDeclaration.h"
#include "platform/ui/StyleManager.h"
#include "platform/ui/VerticalAlign.h"

#include <cmath>

namespace applications::cinefold::views {

using applications::cinefold::gui::Settings;

// The parts exist from construction on, because setMoveOffset and setMaximumWidth use them without
// null checks and may run before createChildren.
RulerViewerBase::RulerViewerBase()
    : m_content(std::make_shared<platform::ui::UIComponent>()),
      m_mask(std::make_shared<platform::display::Shape>()),
      m_ruler(std::make_shared<Ruler>()),
      m_container(std::make_shared<platform::ui::Group>())
{
}

RulerViewerBase::~RulerViewerBase() = default;

std::shared_ptr<ITimelineMarker> RulerViewerBase::createTimelineMarker()
{
    return nullptr;
}

double RulerViewerBase::rulerHeight() const
{
    return Settings::RULER_HEIGHT;
}

void RulerViewerBase::createChildren()
{
    IRulerViewerBase::createChildren();
    addChild(m_content);
    m_mask->setName("mask");
    auto& g = m_mask->graphics();
    g.beginFill(0xFFFFFF);
    // A one-unit placeholder; updateDisplayList redraws the mask at the real size.
    g.drawRect(0, 0, 1, 1);
    g.endFill();
    addChild(m_mask);
    setMask(m_mask);
    m_content->addChild(m_ruler);

    // The host's row takes its alignment, gap and right padding from its declaration; without one it keeps
    // its controls right-aligned and centred on the band.
    auto layout = std::make_shared<platform::ui::HorizontalLayout>();
    layout->setHorizontalAlign(platform::ui::HorizontalAlign::RIGHT);
    layout->setVerticalAlign(platform::ui::VerticalAlign::MIDDLE);
    m_container->setStyleName(CONTAINER_STYLE);
    if (auto style = platform::ui::StyleManager::instance().getStyleDeclaration("." + CONTAINER_STYLE)) {
        if (const auto align = style->getStyle("horizontalAlign"); align.isSet() && !align.toText().empty())
            layout->setHorizontalAlign(align.toText());
        if (const auto align = style->getStyle("verticalAlign"); align.isSet() && !align.toText().empty())
            layout->setVerticalAlign(align.toText());
        // NaN means that no usable number was declared, and the layout then keeps its own gap. A
        // declared 0 is applied.
        if (const double gap = style->getStyle("gap").toNumber(); !std::isnan(gap))
            layout->setGap(gap);
        if (const double padding = style->getStyle("paddingRight").toNumber(); !std::isnan(padding))
            layout->setPaddingRight(padding);
    }
    m_container->setLayout(layout);
    m_container->setHeight(rulerHeight());
    m_container->setWidth(Settings::RULER_CONTAINER_WIDTH);
    m_content->addChild(m_container);

    // Added last, so the playhead lies above the scale and the host row. A maximum width set
    // before this point had no marker to reach, so it is handed over here.
    m_timelineMarker = createTimelineMarker();
    if (m_timelineMarker) {
        m_timelineMarker->controller().setMaximumWidth(m_maximumWidth);
        m_content->addChild(m_timelineMarker);
    }
}

void RulerViewerBase::updateDisplayList(double w, double h)
{
    IRulerViewerBase::updateDisplayList(w, h);
    // The margin widens the mask to the left only. With w = 800 and offset 0 the rectangle starts
    // at -30 and is 830 wide, so its right edge stays at 800; at any other offset it runs from 0
    // to 800.
    const double margin = m_offset == 0 ? UNSCROLLED_MARGIN : 0;
    auto& g = m_mask->graphics();
    g.clear();
    g.beginFill(0xFFFFFF);
    g.drawRect(-margin, 0, w + margin, h);
    g.endFill();
    m_ruler->setActualSize(w, rulerHeight());
    placeContainer();
}

void RulerViewerBase::placeContainer()
{
    // The container sits inside the shifted content, so the offset is subtracted to cancel the
    // shift. With a maximum width of 1000, a container width of 200 and an offset of -150, x is
    // 950, which shows at 800, the same place as unscrolled.
    m_container->setX(m_maximumWidth - m_container->width() - m_offset);
}

void RulerViewerBase::setMoveOffset(double value)
{
    // Must run before m_offset is overwritten, as it compares old and new. The mask depends only
    // on whether the offset is 0: going from 0 to -40 redraws it, going from -40 to -90 does not.
    if (value != m_offset) {
        m_ruler->invalidate();
        if (value == 0 || m_offset == 0)
            invalidateDisplayList();
    }
    m_offset = value;
    m_content->setX(value);
    placeContainer();
}

void RulerViewerBase::setMaximumWidth(double value)
{
    m_maximumWidth = value;
    m_ruler->setMaximumWidth(value);
    if (m_timelineMarker)
        m_timelineMarker->controller().setMaximumWidth(value);
    placeContainer();
}

void RulerViewerBase::drawMarker(double top, double bottom)
{
    if (m_timelineMarker)
        m_timelineMarker->drawMarker(top, bottom);
}

}  // namespace applications::cinefold::views
