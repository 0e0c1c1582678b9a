/*
 * Lays out the time scale and turns a press on it into a time. Styles are read once into the ruler
 * and into Batch's shared measures; the setters then only ask for a layout, and updateDisplayList
 * does the work. It picks a division when the width, viewport width or interval changed, and
 * spreads pooled batches over the needed range. The order matters: chooseDivision must set Batch's
 * measures before any batch is drawn or placed.
 */
#include "applications/cinefold/views/timeline/Ruler.h"

#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/events/timeline/ScrubEvent.h"
#include "applications/cinefold/views/timeline/IMultiPlatformContext.h"
#include "applications/cms/CMSApplication.h"
#include "applications/cms/ICMSContext.h"
#include "platform/display/Graphics.h"
#include "platform/display/PointerEvent.h"
#include "platform/text/TextField.h"
#include "platform/ui/Group.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace applications::cinefold::views {

using platform::display::PointerEvent;

namespace {

// A number style, or the fallback when it is missing or not a number.
double numberStyle(const platform::ui::StyleValue& value, double fallback)
{
    const double number = value.toNumber();
    return value.isSet() && !std::isnan(number) ? number : fallback;
}

}  // namespace

Ruler::Ruler() : m_measure(platform::text::TextField::create())
{
    addEventListener(PointerEvent::POINTER_DOWN, this, &Ruler::onMouseDown);
}

Ruler::~Ruler()
{
    removeEventListener(PointerEvent::POINTER_DOWN, this, &Ruler::onMouseDown);
}

// Cuts digits off instead of rounding: 83456 with 2 digits gives "1:23.45". Negative times read as
// 0, minutes run on past an hour (3600000 gives "60:00"), and more than 3 digits count as 3.
std::string Ruler::formatTime(int32_t time, int32_t digits)
{
    const int64_t t = std::max<int64_t>(0, time);
    char seconds[8];
    std::snprintf(seconds, sizeof seconds, "%02d", static_cast<int>((t % 60000) / 1000));
    std::string text = std::to_string(t / 60000) + ":" + seconds;
    if (digits > 0) {
        char millis[8];
        std::snprintf(millis, sizeof millis, "%03d", static_cast<int>(t % 1000));
        text += "." + std::string(millis, static_cast<std::size_t>(std::min(digits, 3)));
    }
    return text;
}

void Ruler::setInterval(int32_t value)
{
    // The flag is only raised here and lowered by the next layout that runs in full, so setting
    // the old value again cannot cancel a pending change.
    if (value != m_interval)
        m_intervalChanged = true;
    m_interval = value;
    invalidateDisplayList();
}

void Ruler::setMaximumWidth(double value)
{
    m_maximumWidth = value;
    invalidateDisplayList();
}

void Ruler::setViewport(std::shared_ptr<platform::ui::Group> value)
{
    m_viewport = std::move(value);
    invalidateDisplayList();
}

void Ruler::invalidate()
{
    invalidateDisplayList();
}

void Ruler::commitProperties()
{
    UIComponent::commitProperties();
    invalidateDisplayList();
}

std::vector<BatchPtr> Ruler::shownBatches() const
{
    std::vector<BatchPtr> shown;
    for (const auto& batch : m_pool)
        if (batch->parent() == this)
            shown.push_back(batch);
    return shown;
}

// Works in the parent's coordinates, where the ruler's own x plays no part. With 0.125 px per
// millisecond, a pointer 400 px along the scale gives 3200 ms.
int32_t Ruler::timeInMS() const
{
    const double x = parent() ? parent()->mouseX() : mouseX() + this->x();
    const double clamped = std::clamp(x - m_parentOffset, 0.0, std::max(0.0, width()));
    const double perMs = data::ModelLocator::getInstance().scaleFactor() * m_maximumWidth;
    // Written as a negation so that NaN is caught along with zero and negative scales.
    if (!(perMs > 0) || !std::isfinite(perMs))
        return 0;
    // Capped before the cast, because converting a double outside the int32 range is undefined.
    return static_cast<int32_t>(std::min(std::trunc(clamped / perMs), 2147483647.0));
}

void Ruler::createChildren()
{
    UIComponent::createChildren();
    readStyles();
}

void Ruler::readStyles()
{
    const auto tick = getStyle("tickColor");
    m_tickColor = std::isnan(tick.toNumber()) ? 0xFFFFFF : tick.toColor(0xFFFFFF);
    const auto font = getStyle("fontFamily");
    if (font.isSet() && !font.toText().empty())
        m_textFormat.font = font.toText();
    const auto size = getStyle("fontSize");
    if (size.isSet() && !std::isnan(size.toNumber()))
        m_textFormat.size = size.toNumber();
    const auto color = getStyle("color");
    if (color.isSet() && !std::isnan(color.toNumber()))
        m_textFormat.color = color.toColor();
    m_labelTop = numberStyle(getStyle("startTextPosition"), 0);
    const auto background = getStyle("drawBackground");
    m_drawBackground = background.isSet() && background.toBoolean();
    const auto backgroundColor = getStyle("backgroundColor");
    m_backgroundColor = std::isnan(backgroundColor.toNumber()) ? 0x000000 : backgroundColor.toColor(0x000000);
    m_backgroundAlpha = numberStyle(getStyle("backgroundAlpha"), 1);

    // Shared before the first layout, since batches take the format when they are built. The
    // measuring field gets the same format, so the widths that fits compares are those of the real
    // labels.
    Batch::setTickColor(m_tickColor);
    Batch::setLabelTop(m_labelTop);
    Batch::setTextFormat(m_textFormat);
    m_measure->setDefaultTextFormat(m_textFormat);
}

double Ruler::sampleWidth(const std::string& sample) const
{
    m_measure->setText(sample);
    return m_measure->textWidth();
}

// Tells whether n labels, each with its spacing, fit the width, and sets the digits they need. A
// step of 200 ms needs one digit, 50 ms two and 5 ms three. With a 40 px sample and 1000 px, n =
// 19 fits (55 x 18 = 990) and n = 20 does not (1045).
bool Ruler::fits(double n, double width, int32_t& precision) const
{
    const double step = n > 0 ? m_interval / n : 0;
    std::string sample = std::trunc(m_interval / 60000.0) >= 10 ? "00:00" : "0:00";
    precision = 0;
    if (step < 1000) {
        const double m = std::trunc(std::fmod(step, 1000));
        if (m < 10) {
            sample += ".000";
            precision = 3;
        } else if (m < 100) {
            sample += ".00";
            precision = 2;
        } else {
            sample += ".0";
            precision = 1;
        }
    }
    return !(width < (sampleWidth(sample) + LABEL_SPACING) * (n - 1));
}

// Takes the first unit whose labels fit. For 60000 ms over 1000 px and 30 px labels, 2000 ms fails
// (30 labels need 1305 px) and 5000 ms fits with 12, giving ticks 83.3 px apart and ten small
// steps in each.
void Ruler::chooseDivision(double width)
{
    double smallPerBig = 10;
    // Without an interval there would be zero divisions and an infinite tick, so fixed counts
    // stand in.
    if (m_interval <= 0) {
        m_bigDivisions = 2;
        m_smallDivisions = 10;
        Batch::setMillisecondsPrecision(3);
    } else {
        // Past the 30-minute unit (hours on a narrow scale) the unit keeps doubling until its labels fit.
        int64_t unit = 0;
        int32_t precision = 0;
        for (std::size_t i = 0;; ++i) {
            unit = i < UNITS.size() ? UNITS[i] : unit * 2;
            if (fits(std::trunc(static_cast<double>(m_interval) / unit), width, precision))
                break;
        }
        const double n = std::trunc(static_cast<double>(m_interval) / unit);
        // Small ticks stay at least 4 px apart where possible: 100 px with n = 3 gives 3.3 px at
        // ten per division, so five are used, at 6.7 px.
        if (width / (10 * n) < 4)
            smallPerBig = 5;
        if (width / (5 * n) < 4)
            smallPerBig = 2;
        m_timeStep = static_cast<int32_t>(unit);
        Batch::setMillisecondsPrecision(precision);
        // Kept fractional so that ticks stay true to time: 62000 ms in steps of 5000 is 12.4
        // divisions.
        m_bigDivisions = static_cast<double>(m_interval) / m_timeStep;
        m_smallDivisions = smallPerBig * m_bigDivisions;
    }
    Batch::setTick(width / m_bigDivisions);
    Batch::setSmallTick(width / m_smallDivisions);
    Batch::setTimeStep(m_timeStep);
}

void Ruler::updateDisplayList(double w, double h)
{
    UIComponent::updateDisplayList(w, h);
    if (!m_viewport)
        return;
    if (w != m_hitWidth || h != m_hitHeight) {
        // Presses anywhere on the scale count, not only on its ticks and labels.
        m_hitWidth = w;
        m_hitHeight = h;
        auto& g = graphics();
        g.clear();
        g.beginFill(0, 0);
        g.drawRect(0, 0, w, h);
        g.endFill();
    }

    const double viewportWidth = m_viewport->width();
    const double scroll = std::clamp(m_viewport->horizontalScrollPosition(), 0.0, std::max(0.0, w));
    // Compared with the scroll of the last pass that got beyond the return below, so short scrolls
    // add up.
    const bool far = std::abs(m_lastScroll - scroll) >= Batch::batchWidth();
    const bool full = w != m_lastWidth || viewportWidth != m_lastViewportWidth || m_intervalChanged;
    if (!full && !far)
        return;
    m_lastWidth = w;
    m_lastViewportWidth = viewportWidth;
    m_lastScroll = scroll;
    m_intervalChanged = false;
    if (full)
        chooseDivision(w);

    // Read again here, as chooseDivision may just have changed it.
    const double batchWidth = Batch::batchWidth();
    int64_t first = 0;
    int64_t last = -1;
    // A zero width or a non-finite tick leaves the range empty, which frees every batch below and
    // avoids dividing by zero.
    if (batchWidth >= 1 && std::isfinite(batchWidth)) {
        // One stretch before the visible one is included. With batches of 834 px, a scroll of 2000
        // and a 900 px viewport, stretches 1 to 3 are needed.
        first = std::max<int64_t>(static_cast<int64_t>(std::floor(scroll / batchWidth)) - 1, 0);
        last = static_cast<int64_t>(std::floor(std::min(w, scroll + viewportWidth) / batchWidth));
    }
    const auto needed = static_cast<std::size_t>(std::max<int64_t>(last - first + 1, 0));

    if (full || m_pool.size() < needed) {
        // Everything is freed first, because positions and labels made with older measures must
        // not count as held.
        for (const auto& batch : m_pool)
            batch->invalidate();
        while (m_pool.size() < needed)
            m_pool.push_back(std::make_shared<Batch>(m_drawBackground, m_backgroundColor, m_backgroundAlpha));
        if (!m_pool.empty()) {
            m_pool.front()->drawTicks(h);
            for (std::size_t i = 1; i < m_pool.size(); ++i)
                m_pool[i]->copyTicks(*m_pool.front());
        }
    }

    // Batches already showing a stretch of the range keep it; the others take the missing stretches.
    std::vector<int64_t> wanted;
    for (int64_t k = first; k <= last; ++k) {
        const bool held = std::any_of(m_pool.begin(), m_pool.end(), [k](const BatchPtr& b) { return b->index() == k; });
        if (!held)
            wanted.push_back(k);
    }
    std::size_t next = 0;
    for (const auto& batch : m_pool) {
        // If the pool shows 1, 2, 3 and the range moves to 2 to 4, only the batch showing 1 is
        // rewritten, as 4. The pool holds at least as many batches as the range, so no wanted
        // stretch goes without.
        if (batch->index() >= first && batch->index() <= last)
            continue;
        if (next < wanted.size())
            batch->place(static_cast<int32_t>(wanted[next++]));
        else if (batch->index() >= 0)
            batch->invalidate();
    }
    for (const auto& batch : m_pool) {
        if (batch->index() >= 0) {
            if (batch->parent() != this)
                addChild(batch);
        } else if (batch->parent() == this) {
            removeChild(batch);
        }
    }
}

void Ruler::onMouseDown(PointerEvent&)
{
    auto context = applications::cms::CMSApplication::context();
    // A missing context, or one that doesn't tell its type, counts as not mobile, so the press
    // still scrubs.
    if (auto* platform = dynamic_cast<IMultiPlatformContext*>(context.get()); platform && platform->type() == MOBILE)
        return;
    dispatchEvent(std::make_shared<events::ScrubEvent>(events::ScrubEvent::ON_SCRUB_POSITION_CHANGED, timeInMS()));
}

}  // namespace applications::cinefold::views
