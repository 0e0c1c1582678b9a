/*
 * Puts a clip on the timeline with a thumbnail, reports the addition to event tracking, and
 * reverses the insertion on undo. The clip's logical name leads to the model that supplies the
 * default thumbnail. For a graphics clip, m_shapeViews carries the canvas content from unExecute()
 * to the next execute(), which rebuilds the layer from it.
 */
#include "applications/cinefold/commands/timeline/NewItemCommand.h"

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

// Gives an empty string when the application has no root or no context, so the tracking call needs
// no check of its own.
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
    // unExecute() fills m_shapeViews, so this branch serves a redo. The layer is restored first
    // because the thumbnail is then taken from it.
    if (isGraphics(*m_mediaClip) && m_shapeViews && m_movieSlideManager) {
        m_movieSlideManager->updateLayer(m_mediaClip->uid(), *m_shapeViews, m_mediaClip->layerId());
        thumbnail = layerThumbnail(m_mediaClip->uid());
    }
    insertByThumbnailRule(m_mediaClip, m_index, thumbnail);
    if (isTackable()) {
        using foundation::applications::cms::logging::Events;
        // Runs on redo as well, and without a model sends the clip's own logical name with an
        // empty id.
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
    // The layer's content is saved before removeLayer(), since redo rebuilds the layer from it.
    if (isGraphics(*m_mediaClip) && canvasLayerExists(m_mediaClip->uid())) {
        m_shapeViews = saveLayer(m_mediaClip->uid());
        hideLayer(m_mediaClip->uid());
        m_movieSlideManager->removeLayer(m_mediaClip->uid(), *m_shapeViews);
    }
    removeMediaClipAt(m_mediaClip, m_index);
    return true;
}

}  // namespace applications::cinefold::commands
