/*
 * Inserts a ready-made copy of a clip and, for a graphics clip, gives it a canvas layer named by
 * its own uid. The first execute clones the source's layer; undo saves the copy's shape views
 * before removing that layer, and redo hands the same views back instead of cloning again.
 */
#include "applications/cinefold/commands/timeline/CopyItemCommand.h"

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

CopyItemCommand::CopyItemCommand(Track track, MediaClipPtr copy, int32_t index, std::string sourceLayerName)
    : CommandBaseTimelineCreation(std::move(track), std::move(copy), index),
      m_copiedLayerName(std::move(sourceLayerName))
{
}

bool CopyItemCommand::execute()
{
    auto thumbnail = modelThumbnail(m_mediaClip->logicalName());
    if (isGraphics(*m_mediaClip) && m_movieSlideManager) {
        // Saved views mean that an undo has run. An empty saved list still counts, so a layer
        // without shapes is also restored and not cloned anew. With source a1 and copy b2, the
        // first run clones a1 into b2 and redo returns b2's own views.
        if (m_shapeViews) {
            m_movieSlideManager->updateLayer(m_mediaClip->uid(), *m_shapeViews, m_mediaClip->layerId());
            thumbnail = layerThumbnail(m_copiedLayerName);
        } else if (canvasLayerExists(m_copiedLayerName)) {
            // If the source has no layer on the current slide, no layer is made and the model's
            // thumbnail stays.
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
    // This test is false without a slide manager, so the pointer is set when removeLayer is
    // called.
    if (isGraphics(*m_mediaClip) && canvasLayerExists(m_mediaClip->uid())) {
        m_shapeViews = saveLayer(m_mediaClip->uid());
        m_movieSlideManager->removeLayer(m_mediaClip->uid(), *m_shapeViews);
    }
    return true;
}

}  // namespace applications::cinefold::commands
