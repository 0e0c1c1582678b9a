#pragma once

#include "applications/cinefold/itemRenderer/ClipItemRenderer.h"

namespace app::editor {

// The editor's clip renderer: a clip shows its name and its length whether or not it is selected, each where
// it fits between the trim handles (the length only with the name); a text that does not fit whole is not shown.
class EditorClipRenderer : public applications::cinefold::itemRenderer::ClipItemRenderer {
    PLATFORM_CLASS_NAME("app.editor::EditorClipRenderer", applications::cinefold::itemRenderer::ClipItemRenderer)
public:
    // Whether the name and the length showed at the last layout.
    bool labelFits() const { return m_labelFits; }
    bool durationFits() const { return m_durationFits; }

protected:
    void configureAfterSelection() override;
    void layoutContents(double width, double height) override;

private:
    void showTexts();

    bool m_labelFits = false;
    bool m_durationFits = false;
};

}  // namespace app::editor
