#include "riaFramework/commands/ArrangeObjectCommand.h"

#include "riaFramework/data/IShape.h"
#include "riaFramework/data/ShapeGroup.h"
#include "riaFramework/enums/ArrangeActions.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/IShapeView.h"

#include <algorithm>

namespace riaFramework::commands {

using enums::ArrangeActions;

ArrangeObjectCommand::ArrangeObjectCommand(Views views, std::string arrangeType)
    : m_arrangeType(std::move(arrangeType))
{
    m_shapeViews = std::move(views);
}

bool ArrangeObjectCommand::initialize()
{
    for (const auto& view : m_shapeViews) {
        const auto shape = view ? view->shape() : nullptr;
        if (shape)
            m_orderedShapes.push_back({view, shape->Z()});
    }
    return true;
}

void ArrangeObjectCommand::sortRecords(bool ascending)
{
    std::stable_sort(m_orderedShapes.begin(), m_orderedShapes.end(), [ascending](const Record& a, const Record& b) {
        return ascending ? a.index < b.index : a.index > b.index;
    });
}

void ArrangeObjectCommand::flip(bool vertical)
{
    for (const auto& record : m_orderedShapes) {
        const auto shape = record.view->shape();
        if (!shape)
            continue;
        const bool flipped = vertical ? shape->isVerticalFlip() : shape->isHorizontalFlip();
        // A group mirrors its members as its flag changes, on undo as on execute.
        if (auto group = std::dynamic_pointer_cast<data::ShapeGroup>(shape)) {
            if (vertical)
                group->setChangeVerticalFlip(!flipped);
            else
                group->setChangeHorizontalFlip(!flipped);
        } else if (vertical) {
            shape->setIsVerticalFlip(!flipped);
        } else {
            shape->setIsHorizontalFlip(!flipped);
        }
        shape->dispatchEvent(std::make_shared<events::ShapeEvent>(events::ShapeEvent::SHAPE_UPDATED));
    }
}

bool ArrangeObjectCommand::execute()
{
    const auto canvas = this->canvas();
    if (m_arrangeType == ArrangeActions::FLIP_HORIZONTAL || m_arrangeType == ArrangeActions::FLIP_VERTICAL) {
        flip(m_arrangeType == ArrangeActions::FLIP_VERTICAL);
        return true;
    }
    if (!canvas)
        return true;
    if (m_arrangeType == ArrangeActions::BRING_TO_FRONT) {
        sortRecords(true);
        for (const auto& record : m_orderedShapes)
            canvas->bringToFront(record.view);
    } else if (m_arrangeType == ArrangeActions::SEND_TO_BACK) {
        sortRecords(false);
        for (const auto& record : m_orderedShapes)
            canvas->sendToBack(record.view);
    } else if (m_arrangeType == ArrangeActions::BRING_FORWARD) {
        sortRecords(false);
        for (const auto& record : m_orderedShapes)
            canvas->bringForward(record.view);
    } else if (m_arrangeType == ArrangeActions::SEND_BACKWARD) {
        sortRecords(true);
        for (const auto& record : m_orderedShapes)
            canvas->sendBackward(record.view);
    }
    return true;
}

bool ArrangeObjectCommand::unExecute()
{
    const auto canvas = this->canvas();
    if (m_arrangeType == ArrangeActions::FLIP_HORIZONTAL || m_arrangeType == ArrangeActions::FLIP_VERTICAL) {
        flip(m_arrangeType == ArrangeActions::FLIP_VERTICAL);
        return true;
    }
    if (!canvas)
        return true;
    if (m_arrangeType == ArrangeActions::BRING_TO_FRONT || m_arrangeType == ArrangeActions::SEND_TO_BACK) {
        sortRecords(m_arrangeType == ArrangeActions::BRING_TO_FRONT);
        for (const auto& record : m_orderedShapes)
            canvas->setItemIndex(record.view, record.index - 1);
        canvas->arrangeCollection();
    } else if (m_arrangeType == ArrangeActions::BRING_FORWARD) {
        sortRecords(true);
        for (const auto& record : m_orderedShapes)
            canvas->sendBackward(record.view);
    } else if (m_arrangeType == ArrangeActions::SEND_BACKWARD) {
        sortRecords(false);
        for (const auto& record : m_orderedShapes)
            canvas->bringForward(record.view);
    }
    return true;
}

}  // namespace riaFramework::commands
