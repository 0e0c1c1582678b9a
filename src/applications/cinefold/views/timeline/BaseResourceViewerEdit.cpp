#include "applications/cinefold/views/timeline/BaseResourceViewer.h"

#include "gui/events/ItemEvent.h"

namespace applications::cinefold::views {

void BaseResourceViewer::updateTrackBar(const MediaClipPtr&, int32_t, int32_t) {}

void BaseResourceViewer::trimIn(const MediaClipPtr&, int32_t, uint32_t, bool) {}

void BaseResourceViewer::trimOut(const MediaClipPtr&, int32_t, uint32_t, bool) {}

void BaseResourceViewer::updateControlPoints(const MediaClipPtr&,
    const std::vector<std::shared_ptr<platform::display::geom::Point>>&,
    const std::vector<std::shared_ptr<platform::display::geom::Point>>&)
{
}

void BaseResourceViewer::removeMediaElement(const std::string&) {}

void BaseResourceViewer::deleteClip(const MediaClipPtr&, bool, timeline::TimelineContainer*) {}

BaseResourceViewer::MediaClipPtr BaseResourceViewer::createClip(
    const ::gui::controls::media::MediaInfo&, uint32_t, const std::string&, double, int32_t, bool)
{
    return nullptr;
}

void BaseResourceViewer::refreshMediaPlayer(timeline::TimelineContainer*, const MediaClipPtr&) {}

void BaseResourceViewer::onMoveHandler(::gui::events::ItemEvent&) {}

void BaseResourceViewer::onCopyHandler(::gui::events::ItemEvent&) {}

void BaseResourceViewer::onNewHandler(::gui::events::ItemEvent&) {}

void BaseResourceViewer::onTrimHandler(platform::core::Event&) {}

void BaseResourceViewer::onSplitClip(platform::core::Event&) {}

void BaseResourceViewer::onDeleteHandler(platform::core::Event&) {}

}  // namespace applications::cinefold::views
