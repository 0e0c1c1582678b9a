/*
 * Hands the tracks view one shared factory that makes EditorClipRenderer objects; it is built on
 * the first call and kept for later ones.
 */
#include "app/editor/EditorTracksView.h"

#include "app/editor/EditorClipRenderer.h"

#include "platform/ui/ClassFactory.h"

namespace app::editor {

std::shared_ptr<platform::ui::ClassFactory> EditorTracksView::itemRenderer() const
{
    static const auto renderers = std::make_shared<platform::ui::ClassFactory>(
        "app.editor::EditorClipRenderer", [] { return std::make_shared<EditorClipRenderer>(); });
    return renderers;
}

}  // namespace app::editor
