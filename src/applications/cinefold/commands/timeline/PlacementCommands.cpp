/*
 * Implements the timeline edits that place clips: adding, deleting, copying, relocating and
 * reordering, plus a macro that runs several commands as one. Commands that insert a clip pick a
 * thumbnail, the model's by default or a canvas layer's for graphics, and pass it to
 * insertByThumbnailRule(). A graphics clip's canvas layer is handled along with the clip when it
 * is added, deleted, copied or relocated, and its content saved in m_shapeViews lets undo or redo
 * rebuild it. Undo relies on what execute() stored, such as start times and transition trims, so
 * execute() has to come first.
 */
#include "applications/cinefold/commands/timeline/AdvancedMacroCommand.h"
#include "applications/cinefold/commands/timeline/CopyItemCommand.h"
#include "applications/cinefold/commands/timeline/DeleteItemCommand.h"
#include "applications/cinefold/commands/timeline/MoveItemCommand.h"
#include "applications/cinefold/commands/timeline/NewItemCommand.h"
#include "applications/cinefold/commands/timeline/RelocateItemCommand.h"

#include "applications/cinefold/managers/timeline/MovieSlideManager.h"
#include "applications/cinefold/timeline/ITimelineEditor.h"
#include "applications/cinefold/controls/timeline/TimelineContainer.h"
#include "applications/cms/CMSApplication.h"
#include "applications/cms/ICMSContext.h"
#include "foundation/applications/cms/logging/EventTrackerFactory.h"
#include "foundation/applications/cms/logging/Events.h"
#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/transitions/TransitionMediaClip.h"
#include "platform/core/Variant.h"
#include "platform/ui/CursorManager.h"

#include <algorithm>

namespace applications::cinefold::commands {

using kernel::content::MediaClipPtr;

namespace {

std::string currentPath()
{
    const auto root = applications::cms::CMSApplication::root();
    const auto context = root ? root->context() : nullptr;
    return context ? context->calculateCurrentPath() : std::string{};
}

}  // namespace

NewItemCommand::NewItemCommand(Track track, MediaClipPtr clip, int32_t index)
    : CommandBaseTimelineCreation(std::move(track), std::move(clip), index)
{
}

bool NewItemCommand::execute()
{
    const auto model
        = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::AbstractMediaModel>(
            m_mediaClip->logicalName());
    auto thumbnail = model ? model->thumbnailBitmapData() : nullptr;
    // On the first run nothing has been saved yet and the model's thumbnail stands. After an undo
    // the saved views rebuild the layer and the picture comes from there.
    if (isGraphics(*m_mediaClip) && m_shapeViews && m_movieSlideManager) {
        m_movieSlideManager->updateLayer(m_mediaClip->uid(), *m_shapeViews, m_mediaClip->layerId());
        thumbnail = layerThumbnail(m_mediaClip->uid());
    }
    insertByThumbnailRule(m_mediaClip, m_index, thumbnail);
    if (isTackable()) {
        using foundation::applications::cms::logging::Events;
        foundation::applications::cms::logging::EventTrackerFactory::instance().track(Events::CATEGORY_TIMELINE,
            Events::EVENT_ADD_TO_TIMELINE,
            platform::core::Variant::object({{"success", true},
                {"logicalName", model ? model->logicalName() : m_mediaClip->logicalName()},
                {"id", model ? platform::core::Variant(model->contentItemId()) : platform::core::Variant()},
                {"path", currentPath()}}));
    }
    return true;
}

bool NewItemCommand::unExecute()
{
    clearNeighbours(*m_mediaClip);
    if (isGraphics(*m_mediaClip) && canvasLayerExists(m_mediaClip->uid())) {
        m_shapeViews = saveLayer(m_mediaClip->uid());
        hideLayer(m_mediaClip->uid());
        m_movieSlideManager->removeLayer(m_mediaClip->uid(), *m_shapeViews);
    }
    removeMediaClipAt(m_mediaClip, m_index);
    return true;
}

DeleteItemCommand::DeleteItemCommand(Track track, MediaClipPtr clip, int32_t index,
    timeline::ITimelineResourceViewer* resourceViewer)
    : CommandBaseTimelineCreation(std::move(track), std::move(clip), index), m_resourceViewer(resourceViewer)
{
}

bool DeleteItemCommand::execute()
{
    // Emptied first so that a redo does not record the same transitions twice. Their trims are
    // noted while the clip is still linked to them, before clearNeighbours() and the removal.
    m_transitions.clear();
    for (const auto& neighbour : {m_mediaClip->leftClip(), m_mediaClip->rightClip()})
        if (std::dynamic_pointer_cast<kernel::transitions::TransitionMediaClip>(neighbour))
            m_transitions.push_back({neighbour, neighbour->inPoint(), neighbour->outPoint()});
    clearNeighbours(*m_mediaClip);
    removeMediaClipAt(m_mediaClip, m_index);
    if (isGraphics(*m_mediaClip) && canvasLayerExists(m_mediaClip->uid())) {
        m_shapeViews = saveLayer(m_mediaClip->uid());
        hideLayer(m_mediaClip->uid());
        m_movieSlideManager->removeLayer(m_mediaClip->uid(), *m_shapeViews);
    }
    platform::ui::CursorManager::instance().removeAllCursors();
    return true;
}

bool DeleteItemCommand::unExecute()
{
    auto thumbnail = modelThumbnail(m_mediaClip->logicalName());
    // No graphics test is needed here, because execute() saves views for graphics clips alone.
    if (m_shapeViews && m_movieSlideManager) {
        m_movieSlideManager->updateLayer(m_mediaClip->uid(), *m_shapeViews, m_mediaClip->layerId());
        thumbnail = layerThumbnail(m_mediaClip->uid());
    }
    insertByThumbnailRule(m_mediaClip, m_index, thumbnail);
    // Reapplied after the insertion, so the recorded trims have the last word; a point that
    // already matches is not set again. A transition recorded as 0 to 800 and now at 0 to 500 gets
    // just its out point set.
    for (const auto& kept : m_transitions) {
        if (kept.transition->inPoint() != kept.inPoint)
            kept.transition->setInPoint(kept.inPoint);
        if (kept.transition->outPoint() != kept.outPoint)
            kept.transition->setOutPoint(kept.outPoint);
    }
    return true;
}

CopyItemCommand::CopyItemCommand(Track track, MediaClipPtr copy, int32_t index, std::string sourceLayerName)
    : CommandBaseTimelineCreation(std::move(track), std::move(copy), index),
      m_copiedLayerName(std::move(sourceLayerName))
{
}

bool CopyItemCommand::execute()
{
    auto thumbnail = modelThumbnail(m_mediaClip->logicalName());
    if (isGraphics(*m_mediaClip) && m_movieSlideManager) {
        // Saved views exist after an undo and take precedence over the source layer, so a redo
        // brings back the copy as it was when undone. Otherwise the source layer is cloned under
        // the new clip's uid. Both paths use the source layer's thumbnail.
        if (m_shapeViews) {
            m_movieSlideManager->updateLayer(m_mediaClip->uid(), *m_shapeViews, m_mediaClip->layerId());
            thumbnail = layerThumbnail(m_copiedLayerName);
        } else if (canvasLayerExists(m_copiedLayerName)) {
            m_movieSlideManager->cloneLayer(m_mediaClip->uid(), saveLayer(m_copiedLayerName), m_mediaClip->layerId());
            thumbnail = layerThumbnail(m_copiedLayerName);
        }
    }
    insertByThumbnailRule(m_mediaClip, m_index, thumbnail);
    return true;
}

bool CopyItemCommand::unExecute()
{
    clearNeighbours(*m_mediaClip);
    removeMediaClipAt(m_mediaClip, m_index);
    if (isGraphics(*m_mediaClip) && canvasLayerExists(m_mediaClip->uid())) {
        m_shapeViews = saveLayer(m_mediaClip->uid());
        m_movieSlideManager->removeLayer(m_mediaClip->uid(), *m_shapeViews);
    }
    return true;
}

// The base gets a copy of sourceTrack and is built first, so the later move into m_oldTimeline
// still finds the pointer. The target index lives in the inherited m_index.
RelocateItemCommand::RelocateItemCommand(Track sourceTrack, Track targetTrack, MediaClipPtr clip, int32_t oldIndex,
    int32_t newIndex, uint32_t newStart)
    : CommandBaseTimelineCreation(sourceTrack, std::move(clip), newIndex), m_oldTimeline(std::move(sourceTrack)),
      m_newTimeline(std::move(targetTrack)), m_oldIndex(oldIndex), m_newStart_ms(newStart)
{
}

bool RelocateItemCommand::execute()
{
    m_oldStart_ms = m_mediaClip->startTime();
    relocate(m_oldTimeline, m_newTimeline, m_oldIndex, m_index, m_newStart_ms);
    return true;
}

bool RelocateItemCommand::unExecute()
{
    // The same routine with the ends swapped: a move from index 3 at 2000 to index 0 at 5000 is
    // undone as one from 0 to 3 at 2000.
    relocate(m_newTimeline, m_oldTimeline, m_index, m_oldIndex, m_oldStart_ms);
    return true;
}

void RelocateItemCommand::relocate(const Track& from, const Track& to, int32_t fromIndex, int32_t toIndex,
    uint32_t start)
{
    m_mediaClip->setStartTime(start);
    // The remove and insert helpers take no track and work on m_timeline, so it points at the
    // source here and is switched to the target before the insertion.
    m_timeline = from;
    removeMediaClipAt(m_mediaClip, fromIndex);
    // Set before updateLayer(), which is given this id, so the canvas layer is rebuilt for the
    // target track. A null target gives an empty id.
    m_mediaClip->setLayerId(to ? to->resourceId() : std::string{});
    auto thumbnail = modelThumbnail(m_mediaClip->logicalName());
    if (isGraphics(*m_mediaClip) && canvasLayerExists(m_mediaClip->uid())) {
        thumbnail = layerThumbnail(m_mediaClip->uid());
        const auto views = saveLayer(m_mediaClip->uid());
        m_shapeViews = views;
        m_movieSlideManager->removeLayer(m_mediaClip->uid(), views);
        m_movieSlideManager->updateLayer(m_mediaClip->uid(), views, m_mediaClip->layerId());
    }
    m_timeline = to;
    insertByThumbnailRule(m_mediaClip, toIndex, thumbnail);
}

MoveItemCommand::MoveItemCommand(Track track, MediaClipPtr clip, int32_t oldIndex, int32_t newIndex, uint32_t newStart)
    : CommandBaseVisual(std::move(track)), m_mediaClip(std::move(clip)), m_oldIndex(oldIndex), m_newIndex(newIndex),
      m_newStart_ms(newStart)
{
}

bool MoveItemCommand::execute()
{
    m_oldStart_ms = m_mediaClip->startTime();
    // KEEP_START leaves the time alone, though undo still writes back the recorded one.
    if (m_newStart_ms != KEEP_START)
        m_mediaClip->setStartTime(m_newStart_ms);
    clearNeighbours(*m_mediaClip);
    if (m_timeline)
        m_timeline->moveItem(m_oldIndex, m_newIndex);
    return true;
}

bool MoveItemCommand::unExecute()
{
    m_mediaClip->setStartTime(m_oldStart_ms);
    clearNeighbours(*m_mediaClip);
    if (m_timeline)
        m_timeline->moveItem(m_newIndex, m_oldIndex);
    return true;
}

AdvancedMacroCommand::AdvancedMacroCommand(std::vector<std::shared_ptr<CommandBase>> commands)
    : MacroCommand(std::move(commands))
{
}

bool AdvancedMacroCommand::execute()
{
    // Children run in list order and their results are not looked at. The viewer is refreshed once
    // at the end instead of after each child.
    for (const auto& command : m_commands)
        command->execute();
    if (m_resourceViewer)
        m_resourceViewer->updateItems();
    return true;
}

bool AdvancedMacroCommand::unExecute()
{
    // A later command may hold an index that assumes the earlier ones ran, so undo goes backwards:
    // inserts at 2 and then 3 are taken out at 3 and then 2. The second reversal restores the
    // order for the next execute().
    std::reverse(m_commands.begin(), m_commands.end());
    for (const auto& command : m_commands)
        command->unExecute();
    std::reverse(m_commands.begin(), m_commands.end());
    return true;
}

}  // namespace applications::cinefold::commands
