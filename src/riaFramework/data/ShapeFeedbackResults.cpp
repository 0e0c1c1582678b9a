/*
 * Copies and refreshes the rows of the results list, passing over null entries in both cases.
 */
#include "riaFramework/data/ShapeFeedbackResults.h"

#include "riaFramework/data/ShapeResultOption.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/data/IShapeVisitor.h"
#include "riaFramework/interaction/Action.h"

namespace riaFramework::data {

void ShapeFeedbackResults::accept(IShapeVisitor& visitor)
{
    visitor.visitFeedbackResults(std::static_pointer_cast<ShapeFeedbackResults>(shared_from_this()));
}

std::shared_ptr<IShape> ShapeFeedbackResults::clone(const std::shared_ptr<ShapeBasic>& target)
{
    auto copy = clonePlaceholder<ShapeFeedbackResults>(target);
    Rows rows;
    rows.reserve(m_dataProvider.size());
    for (const auto& row : m_dataProvider) {
        // A null row is dropped, so later rows move up in the copy.
        if (!row)
            continue;
        auto rowCopy = std::static_pointer_cast<ShapeResultOption>(row->clone());
        // Set on top of the row's own clone, so these three match the source row whatever that
        // clone carries over.
        rowCopy->setSlideGroup(row->slideGroup());
        rowCopy->setNumberOfLevels(row->numberOfLevels());
        rowCopy->setNumberingStyle(row->numberingStyle());
        rows.push_back(std::move(rowCopy));
    }
    copy->setDataProvider(std::move(rows));
    copy->setUidDataProvider(m_uidDataProvider);
    return copy;
}

void ShapeFeedbackResults::refresh()
{
    for (const auto& row : m_dataProvider)
        if (row)
            row->refresh();
    // Sent once after the last row, so listeners see the whole list refreshed; an empty list sends
    // it too.
    dispatchEvent(std::make_shared<events::ShapeEvent>(events::ShapeEvent::SHAPE_UPDATED));
}

}  // namespace riaFramework::data
