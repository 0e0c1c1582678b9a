#pragma once

#include "applications/cinefold/views/timeline/IRulerViewerBase.h"

#include <memory>

namespace platform::display {
class Shape;
}

namespace applications::cinefold::views {

// The ruler viewer: a content component holding the scale, the host row and the playhead, shifted as the
// tracks scroll and clipped by a mask. Unscrolled, the mask leaves 30 px left of the origin visible so that
// the first label shows whole. The base makes no playhead.
class RulerViewerBase : public IRulerViewerBase {
    PLATFORM_CLASS_NAME("applications.cinefold.views::RulerViewerBase", IRulerViewerBase)
public:
    static inline const std::string CONTAINER_STYLE = "rulerViewerContainer";
    static constexpr double UNSCROLLED_MARGIN = 30;

    RulerViewerBase();
    ~RulerViewerBase() override;

    void drawMarker(double top, double bottom) override;
    void setMoveOffset(double value) override;
    void setMaximumWidth(double value) override;
    const std::shared_ptr<Ruler>& ruler() const override { return m_ruler; }
    const std::shared_ptr<platform::ui::Group>& container() const override { return m_container; }
    const std::shared_ptr<ITimelineMarker>& timelineMarker() const override { return m_timelineMarker; }

    double moveOffset() const { return m_offset; }
    const std::shared_ptr<platform::display::Shape>& maskShape() const { return m_mask; }

protected:
    // The playhead put on top of the content; none in the base.
    virtual std::shared_ptr<ITimelineMarker> createTimelineMarker();
    // The height of the scale and of the host row.
    virtual double rulerHeight() const;
    const std::shared_ptr<platform::ui::UIComponent>& content() const { return m_content; }

    void createChildren() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

private:
    void placeContainer();

    std::shared_ptr<platform::ui::UIComponent> m_content;
    std::shared_ptr<platform::display::Shape> m_mask;
    std::shared_ptr<Ruler> m_ruler;
    std::shared_ptr<platform::ui::Group> m_container;
    std::shared_ptr<ITimelineMarker> m_timelineMarker;
    double m_offset = 0;
    double m_maximumWidth = 0;
};

}  // namespace applications::cinefold::views
