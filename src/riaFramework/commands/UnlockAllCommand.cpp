/*
 * Filters a set of views by what the user may do and switches the lock of those that pass, in the
 * shape data and, if there is one, on the canvas. initialize must run first: it records each
 * permitted view with its Z at that moment, and execute and unExecute work only from these
 * records. Both ask mayUnlock again, so a view that no longer passes is left alone.
 */
#include "riaFramework/commands/UnlockAllCommand.h"

#include "riaFramework/common/gui/controls/comments/data/CommentInfo.h"
#include "riaFramework/Branchet/views/IBranchetArtCanvas.h"
#include "riaFramework/data/IShape.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/enums/SlideLayerTypes.h"
#include "riaFramework/factories/FrameworkFactory.h"
#include "riaFramework/managers/SlideManager.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/ShapeViewBackground.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/models/FlexApplicationContext.h"

#include <algorithm>

namespace riaFramework::commands {

UnlockAllCommand::UnlockAllCommand(const Views& views)
{
    m_shapeViews = views;
}

bool UnlockAllCommand::mayUnlock(const ViewPtr& view) const
{
    const auto shape = view ? view->shape() : nullptr;
    if (!shape || std::dynamic_pointer_cast<views::shapes::ShapeViewBackground>(view))
        return false;
    const auto& context = services::rpc::RPCConnection::getInstance().applicationContext();
    if (!context)
        return false;
    const auto canvas = this->canvas();
    // On a Branchet canvas a shape outside the CONTENT layer passes only while the current slide
    // is a theme slide; other canvases have no layer test.
    if (canvas && dynamic_cast<Branchet::views::IBranchetArtCanvas*>(canvas.get())
        && canvas->getLayerFromShape(shape) != enums::SlideLayerTypes::CONTENT) {
        const auto slideManager = m_factory ? m_factory->slideManager() : nullptr;
        const auto slide = slideManager ? slideManager->currentSlide() : nullptr;
        if (!slide || !slide->isTheme())
            return false;
    }
    // The two kinds of user never share a shape: a commentator passes only for comments they
    // wrote, anyone else only for shapes without a comment.
    const auto comment = shape->comment();
    if (!context->userIsCommentator())
        return !comment;
    return comment && comment->authorId() == context->userId();
}

bool UnlockAllCommand::initialize()
{
    // Cleared first, so a second initialize replaces the records instead of adding to them.
    m_orderedShapes.clear();
    for (const auto& view : m_shapeViews)
        if (mayUnlock(view))
            m_orderedShapes.push_back({view, view->shape()->Z()});
    return true;
}

bool UnlockAllCommand::execute()
{
    auto records = m_orderedShapes;
    // Highest recorded Z first: shapes at 2, 5 and 3 are taken as 5, 3, 2, and undo takes them as
    // 2, 3, 5. Equal values keep their recorded order.
    std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) { return a.index > b.index; });
    const auto canvas = this->canvas();
    for (const auto& record : records) {
        if (!mayUnlock(record.view))
            continue;
        record.view->shape()->setIsLocked(false);
        if (canvas)
            canvas->unlockShape(record.view, -1);
    }
    return true;
}

bool UnlockAllCommand::unExecute()
{
    auto records = m_orderedShapes;
    std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) { return a.index < b.index; });
    const auto canvas = this->canvas();
    for (const auto& record : records) {
        if (!mayUnlock(record.view))
            continue;
        record.view->shape()->setIsLocked(true);
        if (canvas)
            canvas->lockShape(record.view);
    }
    return true;
}

}  // namespace riaFramework::commands
