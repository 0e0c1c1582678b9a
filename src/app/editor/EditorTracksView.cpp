#include "app/editor/EditorTracksView.h"

#include "applications/cinefold/itemRenderer/ClipItemRenderer.h"

#include "platform/ui/ClassFactory.h"

namespace app::editor {

std::shared_ptr<platform::ui::ClassFactory> EditorTracksView::itemRenderer() const
{
    static const auto renderers = std::make_shared<platform::ui::ClassFactory>(
        "applications.cinefold.itemRenderer::ClipItemRenderer",
        [] { return std::make_shared<applications::cinefold::itemRenderer::ClipItemRenderer>(); });
    return renderers;
}

}  // namespace app::editor
