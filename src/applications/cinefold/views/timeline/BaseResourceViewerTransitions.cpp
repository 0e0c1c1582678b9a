#include "applications/cinefold/views/timeline/BaseResourceViewer.h"

namespace applications::cinefold::views {

void BaseResourceViewer::applyEffects() {}

void BaseResourceViewer::onAfterCommandInvoke(platform::core::Event&) {}

void BaseResourceViewer::onSlideUpdateProperties(platform::core::Event&) {}

void BaseResourceViewer::updatePropertyGraph(const MediaClipPtr&) {}

}  // namespace applications::cinefold::views
