/*
 * Adds a picture for the full state and an optional label to the fill gauge of its base class.
 * setUsedSpace() shortens a percentage and passes it on as a level to setPercentage(), which
 * updates the picture and the label. The measuring and layout methods then reserve the label's
 * height at the bottom.
 */
#include "applications/mobile/views/MobileStorageView.h"

#include "platform/ui/Label.h"

#include <cmath>

namespace applications::mobile::views {

MobileStorageView::MobileStorageView() = default;
MobileStorageView::~MobileStorageView() = default;

void MobileStorageView::createChildren()
{
    UploadProgress::createChildren();
    m_full = addPicture("fullImage");
    // The level may have been set before the picture existed, so its visibility is worked out here
    // too.
    if (m_full)
        m_full->setVisible(percentage() == 1);
    if (m_useLabel) {
        m_label = std::make_shared<platform::ui::Label>();
        m_label->setStyle("textAlign", "center");
        addChild(m_label);
    }
}

void MobileStorageView::setPercentage(double value)
{
    UploadProgress::setPercentage(value);
    if (m_full)
        m_full->setVisible(percentage() == 1);
    if (m_label) {
        m_label->setText(storageInfo());
        invalidateDisplayList();
    }
}

double MobileStorageView::shortenedPercent(double percent)
{
    // Rounding down keeps 99.9 at 99, a level of 0.99, so the full picture does not show early.
    if (percent >= 1)
        return std::floor(percent);
    if (percent > 0) {
        // For 0.0347 the logarithm is about -1.46, its floor -2 and the magnitude 0.01; 3.47
        // rounds to 3 and gives 0.03. Zero never gets here, as it has no logarithm.
        const double magnitude = std::pow(10.0, std::floor(std::log10(percent)));
        return std::round(percent / magnitude) * magnitude;
    }
    return percent;
}

void MobileStorageView::setUsedSpace(double percent)
{
    setPercentage(shortenedPercent(percent) / 100);
}

std::vector<platform::display::DisplayObject*> MobileStorageView::pictures() const
{
    auto out = UploadProgress::pictures();
    if (m_full)
        out.push_back(m_full.get());
    return out;
}

double MobileStorageView::picturesHeight(double unscaledHeight) const
{
    // The pictures get what the label leaves: 100 high with a label of 20 gives 80, and never less
    // than 0.
    return m_label ? std::max(0.0, unscaledHeight - m_label->preferredHeight()) : unscaledHeight;
}

void MobileStorageView::measure()
{
    UploadProgress::measure();
    if (m_label) {
        // With a label, its size replaces the one the base measured.
        setMeasuredWidth(m_label->preferredWidth());
        setMeasuredHeight(m_label->preferredHeight());
    }
}

void MobileStorageView::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    UploadProgress::updateDisplayList(unscaledWidth, unscaledHeight);
    if (!m_label)
        return;
    const double labelHeight = m_label->preferredHeight();
    m_label->setActualSize(unscaledWidth, labelHeight);
    m_label->move(0, std::max(0.0, unscaledHeight - labelHeight));
}

}  // namespace applications::mobile::views
