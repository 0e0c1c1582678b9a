#pragma once

#include "applications/cinefold/views/timeline/Batch.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/UIComponent.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class PointerEvent;
}
namespace platform::text {
class TextField;
}
namespace platform::ui {
class Group;
}

namespace applications::cinefold::views {

// The time scale of the ruler: picks the division unit whose labels fit the width and draws only the visible
// stretch of the timeline, in pooled batches of ten big divisions. A press reports the time under the
// pointer as "onScrubPositionChanged" (not on a mobile workspace).
class Ruler : public platform::ui::UIComponent {
    PLATFORM_CLASS_NAME("applications.cinefold.views::Ruler", platform::ui::UIComponent)
public:
    // Division units in ms, 5 ms to 30 min, tried in this order.
    static constexpr std::array<int32_t, 19> UNITS{5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000,
        30000, 60000, 120000, 300000, 600000, 1200000, 1800000};
    // Free space required beside each label.
    static constexpr double LABEL_SPACING = 15;
    static inline const std::string MOBILE = "mobile";

    Ruler();
    ~Ruler() override;

    // The label text of a time: minutes without an hour part, ":" and two-digit seconds, then, for digits > 0,
    // "." and the first digits of the three-digit millisecond part.
    static std::string formatTime(int32_t time, int32_t digits);

    // The milliseconds spanned by the whole width; 0 at start.
    int32_t interval() const { return m_interval; }
    void setInterval(int32_t value);
    // The visible width that turns a pointer position into a time.
    void setMaximumWidth(double value);
    // The tracks' scrolling viewport: its horizontal scroll position and its width.
    const std::shared_ptr<platform::ui::Group>& viewport() const { return m_viewport; }
    void setViewport(std::shared_ptr<platform::ui::Group> value);
    // Taken off the pointer's x before it becomes a time.
    void setParentOffset(double value) { m_parentOffset = value; }
    // Asks for a new layout.
    void invalidate();
    // The time under the pointer, within [0, the scale's width].
    int32_t timeInMS() const;

    // What the last division choice gave.
    double bigDivisions() const { return m_bigDivisions; }
    double smallDivisions() const { return m_smallDivisions; }
    int32_t timeStep() const { return m_timeStep; }
    const std::vector<BatchPtr>& pool() const { return m_pool; }
    // The batches on the scale now.
    std::vector<BatchPtr> shownBatches() const;

protected:
    void createChildren() override;
    // A commit of the properties also lays the scale out again.
    void commitProperties() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

private:
    void readStyles();
    void chooseDivision(double width);
    bool fits(double n, double width, int32_t& precision) const;
    double sampleWidth(const std::string& sample) const;
    void onMouseDown(platform::display::PointerEvent& event);

    int32_t m_interval = 0;
    bool m_intervalChanged = false;
    double m_maximumWidth = 0;
    std::shared_ptr<platform::ui::Group> m_viewport;
    double m_parentOffset = 0;

    double m_bigDivisions = 0;
    double m_smallDivisions = 0;
    int32_t m_timeStep = 0;

    double m_lastWidth = 0;
    double m_lastViewportWidth = 0;
    double m_lastScroll = 0;
    double m_hitWidth = 0;
    double m_hitHeight = 0;

    std::vector<BatchPtr> m_pool;
    std::shared_ptr<platform::text::TextField> m_measure;

    uint32_t m_tickColor = 0xFFFFFF;
    platform::text::TextFormat m_textFormat;
    double m_labelTop = 0;
    bool m_drawBackground = false;
    uint32_t m_backgroundColor = 0x000000;
    double m_backgroundAlpha = 1;
};

using RulerPtr = std::shared_ptr<Ruler>;

}  // namespace applications::cinefold::views
