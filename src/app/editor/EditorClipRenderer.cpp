/*
 * Decides at each layout which of a clip's two texts have room and keeps the answer in two flags.
 * layoutContents computes the flags and draws the boxes behind the texts; showTexts applies the
 * flags to the visibility, after a layout and again after a selection change.
 */
#include "app/editor/EditorClipRenderer.h"

#include "applications/cinefold/gui/Settings.h"
#include "kernel/content/MediaClip.h"

#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "platform/ui/StyleableTextField.h"

namespace app::editor {

void EditorClipRenderer::configureAfterSelection()
{
    // The base class goes first, so that the flags of the last layout have the final say on what
    // is visible.
    ClipItemRenderer::configureAfterSelection();
    showTexts();
}

void EditorClipRenderer::layoutContents(double width, double height)
{
    ClipItemRenderer::layoutContents(width, height);
    if (!m_label || !m_duration)
        return;
    // Each text's box holds its gutters too, so that no descender is cut at the box's foot.
    for (const auto& field : {m_label, m_duration})
        field->setHeight(field->textHeight() + 2 * platform::text::TextField::GUTTER);
    // The texts must end before the trim handle at the right edge, with 1 to spare.
    const double right = width - applications::cinefold::gui::Settings::TRIM_ARROW_SIZE - 1;
    auto fits = [&](const platform::ui::StyleableTextField& field) {
        return field.x() + field.width() <= right && field.y() + field.height() <= height;
    };
    m_labelFits = m_clip && !m_clip->label().empty() && fits(*m_label);
    // The length also needs the name to fit, so it never stands alone.
    m_durationFits = m_labelFits && fits(*m_duration);
    // The black boxes behind the texts shown.
    if (m_textBackground) {
        auto& g = m_textBackground->graphics();
        g.clear();
        g.beginFill(0x000000, 0.75);
        if (m_labelFits)
            g.drawRoundRect(m_label->x() - 2, m_label->y() - 2, m_label->textWidth() + 8, m_label->textHeight() + 4, 2, 2);
        if (m_durationFits)
            g.drawRoundRect(m_duration->x() - 2, m_duration->y() - 1, m_duration->textWidth() + 8,
                m_duration->textHeight() + 4, 2, 2);
        g.endFill();
    }
    showTexts();
}

void EditorClipRenderer::showTexts()
{
    if (m_label)
        m_label->setVisible(m_labelFits);
    if (m_duration)
        m_duration->setVisible(m_durationFits);
    if (m_textBackground)
        m_textBackground->setVisible(m_labelFits);
}

}  // namespace app::editor
