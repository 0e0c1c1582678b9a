#include "platform/ui/LinearLayout.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/ui/Group.h"
#include "platform/ui/HorizontalAlign.h"
#include "platform/ui/VerticalAlign.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::ui {

namespace {

// One element seen along the layout's axis (major) and across it (minor).
struct Item {
    UIComponent* element;
    double preferredMajor, minMajor, maxMajor, percentMajor;
    double preferredMinor, minMinor, maxMinor, percentMinor;
    double major = 0, minor = 0;
};

Item itemOf(UIComponent* e, bool vertical)
{
    Item item{e, 0, 0, 0, 0, 0, 0, 0, 0};
    const double pw = e->preferredWidth(), ph = e->preferredHeight();
    const double minW = e->minBoundsWidth(), minH = e->minBoundsHeight();
    const double maxW = std::max(minW, e->maxWidth()), maxH = std::max(minH, e->maxHeight());
    if (vertical) {
        item.preferredMajor = ph, item.minMajor = minH, item.maxMajor = maxH, item.percentMajor = e->percentHeight();
        item.preferredMinor = pw, item.minMinor = minW, item.maxMinor = maxW, item.percentMinor = e->percentWidth();
    } else {
        item.preferredMajor = pw, item.minMajor = minW, item.maxMajor = maxW, item.percentMajor = e->percentWidth();
        item.preferredMinor = ph, item.minMinor = minH, item.maxMinor = maxH, item.percentMinor = e->percentHeight();
    }
    return item;
}

// Shares `space` among the percent-sized items in proportion, within their minimum and maximum.
void distribute(std::vector<Item*> flexible, double space)
{
    for (;;) {
        double totalPercent = 0;
        for (auto* item : flexible)
            totalPercent += item->percentMajor;
        const double scale = std::max(100.0, totalPercent);
        bool clamped = false;
        for (auto it = flexible.begin(); it != flexible.end();) {
            Item* item = *it;
            const double share = std::max(0.0, space) * item->percentMajor / scale;
            if (share < item->minMajor || share > item->maxMajor) {
                item->major = std::clamp(share, item->minMajor, item->maxMajor);
                space -= item->major;
                it = flexible.erase(it);
                clamped = true;
            } else {
                item->major = share;
                ++it;
            }
        }
        if (!clamped)
            return;
    }
}

}  // namespace

LinearLayout::LinearLayout(bool vertical, const std::string& horizontalAlign, const std::string& verticalAlign)
    : m_vertical(vertical), m_horizontalAlign(horizontalAlign), m_verticalAlign(verticalAlign) {}

void LinearLayout::setAndInvalidate(double& field, double value)
{
    if (field == value)
        return;
    field = value;
    invalidateTargetSizeAndDisplayList();
}

void LinearLayout::setGap(double value) { setAndInvalidate(m_gap, value); }
void LinearLayout::setPaddingLeft(double value) { setAndInvalidate(m_paddingLeft, value); }
void LinearLayout::setPaddingRight(double value) { setAndInvalidate(m_paddingRight, value); }
void LinearLayout::setPaddingTop(double value) { setAndInvalidate(m_paddingTop, value); }
void LinearLayout::setPaddingBottom(double value) { setAndInvalidate(m_paddingBottom, value); }

void LinearLayout::setPadding(double value)
{
    setPaddingLeft(value);
    setPaddingRight(value);
    setPaddingTop(value);
    setPaddingBottom(value);
}

void LinearLayout::setHorizontalAlign(const std::string& value)
{
    if (value != HorizontalAlign::LEFT && value != HorizontalAlign::CENTER && value != HorizontalAlign::RIGHT
        && value != HorizontalAlign::JUSTIFY && value != HorizontalAlign::CONTENT_JUSTIFY)
        throw Error("unknown horizontal alignment " + value);
    if (m_horizontalAlign == value)
        return;
    m_horizontalAlign = value;
    invalidateTargetSizeAndDisplayList();
}

void LinearLayout::setVerticalAlign(const std::string& value)
{
    if (value != VerticalAlign::TOP && value != VerticalAlign::MIDDLE && value != VerticalAlign::BOTTOM
        && value != VerticalAlign::JUSTIFY && value != VerticalAlign::CONTENT_JUSTIFY)
        throw Error("unknown vertical alignment " + value);
    if (m_verticalAlign == value)
        return;
    m_verticalAlign = value;
    invalidateTargetSizeAndDisplayList();
}

void LinearLayout::measure()
{
    Group* group = target();
    if (!group)
        return;
    auto elements = group->layoutElements();
    double major = 0, minMajor = 0, minor = 0, minMinor = 0;
    for (auto* e : elements) {
        const Item item = itemOf(e, m_vertical);
        major += item.preferredMajor;
        minMajor += std::isnan(item.percentMajor) ? item.preferredMajor : item.minMajor;
        minor = std::max(minor, item.preferredMinor);
        minMinor = std::max(minMinor, std::isnan(item.percentMinor) ? item.preferredMinor : item.minMinor);
    }
    const double gaps = elements.empty() ? 0 : m_gap * static_cast<double>(elements.size() - 1);
    const double padMajor = m_vertical ? m_paddingTop + m_paddingBottom : m_paddingLeft + m_paddingRight;
    const double padMinor = m_vertical ? m_paddingLeft + m_paddingRight : m_paddingTop + m_paddingBottom;
    const double w = m_vertical ? minor + padMinor : major + gaps + padMajor;
    const double h = m_vertical ? major + gaps + padMajor : minor + padMinor;
    const double minW = m_vertical ? minMinor + padMinor : minMajor + gaps + padMajor;
    const double minH = m_vertical ? minMajor + gaps + padMajor : minMinor + padMinor;
    group->setMeasuredWidth(w);
    group->setMeasuredHeight(h);
    group->setMeasuredMinWidth(minW);
    group->setMeasuredMinHeight(minH);
}

void LinearLayout::updateDisplayList(double width, double height)
{
    Group* group = target();
    if (!group)
        return;
    const double startMajor = m_vertical ? m_paddingTop : m_paddingLeft;
    const double endMajor = m_vertical ? m_paddingBottom : m_paddingRight;
    const double startMinor = m_vertical ? m_paddingLeft : m_paddingTop;
    const double endMinor = m_vertical ? m_paddingRight : m_paddingBottom;
    const double contentMajor = std::max(0.0, (m_vertical ? height : width) - startMajor - endMajor);
    const double contentMinor = std::max(0.0, (m_vertical ? width : height) - startMinor - endMinor);
    const std::string& alignMajor = m_vertical ? m_verticalAlign : m_horizontalAlign;
    const std::string& alignMinor = m_vertical ? m_horizontalAlign : m_verticalAlign;

    std::vector<Item> items;
    for (auto* e : group->layoutElements())
        items.push_back(itemOf(e, m_vertical));
    const double gaps = items.empty() ? 0 : m_gap * static_cast<double>(items.size() - 1);

    // Sizes along the axis.
    double fixed = 0;
    std::vector<Item*> flexible;
    for (auto& item : items) {
        if (std::isnan(item.percentMajor)) {
            item.major = item.preferredMajor;
            fixed += item.major;
        } else {
            flexible.push_back(&item);
        }
    }
    distribute(flexible, contentMajor - gaps - fixed);

    // Sizes across it.
    double widest = 0;
    for (const auto& item : items)
        widest = std::max(widest, item.preferredMinor);
    const bool justify = alignMinor == HorizontalAlign::JUSTIFY;
    const bool contentJustify = alignMinor == HorizontalAlign::CONTENT_JUSTIFY;
    double extentMinor = 0;
    for (auto& item : items) {
        if (justify)
            item.minor = contentMinor;
        else if (contentJustify)
            item.minor = std::max(contentMinor, widest);
        else if (!std::isnan(item.percentMinor))
            item.minor = contentMinor * item.percentMinor / 100;
        else
            item.minor = item.preferredMinor;
        item.minor = std::clamp(item.minor, item.minMinor, item.maxMinor);
        extentMinor = std::max(extentMinor, item.minor);
    }

    double total = gaps;
    for (const auto& item : items)
        total += item.major;
    const double excess = std::max(0.0, contentMajor - total);
    double position = startMajor;
    if (alignMajor == VerticalAlign::MIDDLE || alignMajor == HorizontalAlign::CENTER)
        position += excess / 2;
    else if (alignMajor == VerticalAlign::BOTTOM || alignMajor == HorizontalAlign::RIGHT)
        position += excess;

    for (auto& item : items) {
        double across = startMinor;
        if (alignMinor == HorizontalAlign::CENTER || alignMinor == VerticalAlign::MIDDLE)
            across += (contentMinor - item.minor) / 2;
        else if (alignMinor == HorizontalAlign::RIGHT || alignMinor == VerticalAlign::BOTTOM)
            across += contentMinor - item.minor;
        const double majorPos = core::roundHalfUp(position);
        const double minorPos = core::roundHalfUp(across);
        if (m_vertical) {
            item.element->setActualSize(item.minor, item.major);
            item.element->move(minorPos, majorPos);
        } else {
            item.element->setActualSize(item.major, item.minor);
            item.element->move(majorPos, minorPos);
        }
        position += item.major + m_gap;
    }

    const double contentAlong = startMajor + total + endMajor;
    const double contentAcross = startMinor + extentMinor + endMinor;
    if (m_vertical)
        group->setContentSize(contentAcross, contentAlong);
    else
        group->setContentSize(contentAlong, contentAcross);
}

}  // namespace platform::ui
