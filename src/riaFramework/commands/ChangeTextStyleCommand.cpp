/*
 * Styles text through each view's controller once, then replays the result as markup. initialize
 * does the styling and takes the markup before and after it; execute and unExecute only hand one
 * of these snapshots to write. Texts and views are matched by index, so the view list must keep
 * its order and length between the calls. initialize must run first, as execute has no texts to
 * write until then.
 */
#include "riaFramework/commands/ChangeTextStyleCommand.h"

#include "foundation/utils/logging/CustomLogger.h"
#include "riaFramework/controllers/ITextViewController.h"
#include "riaFramework/views/shapes/ITextView.h"
#include "riaFramework/views/shapes/ITextViewGroup.h"
#include "riaFramework/views/shapes/ShapeViewTLFEditor.h"

namespace riaFramework::commands {

ChangeTextStyleCommand::ChangeTextStyleCommand(
    const Views& views, std::string type, platform::core::Variant value, std::optional<Styles> styles)
    : m_type(std::move(type)), m_value(std::move(value)), m_styles(std::move(styles))
{
    m_shapeViews = views;
    m_textViews = getTextViews(views);
}

ChangeTextStyleCommand::TextViews ChangeTextStyleCommand::getTextViews(const Views& views)
{
    TextViews out;
    // The countdown loops in initialize and write reverse this order again: for plain text views
    // A, B, C the list is C, B, A and the work starts at A.
    for (auto it = views.rbegin(); it != views.rend(); ++it) {
        if (auto group = std::dynamic_pointer_cast<views::shapes::ITextViewGroup>(*it)) {
            const auto inner = group->textViews();
            out.insert(out.end(), inner.begin(), inner.end());
        }
        if (auto text = std::dynamic_pointer_cast<views::shapes::ITextView>(*it))
            out.push_back(text);
    }
    return out;
}

bool ChangeTextStyleCommand::initialize()
{
    auto& log = foundation::utils::logging::CustomLogger::getInstance(this);
    // Each text view gets a slot in both lists, so a view without a controller keeps an empty text
    // and the indices still match.
    m_oldTexts.assign(m_textViews.size(), {});
    m_newTexts.assign(m_textViews.size(), {});
    for (std::size_t i = m_textViews.size(); i-- > 0;) {
        const auto& view = m_textViews[i];
        const auto controller = view ? view->controller() : nullptr;
        if (!controller)
            continue;
        controller->resetStyle();
        // The before markup has to be read between the reset and the styling, or undo would write
        // back styled text.
        m_oldTexts[i] = view->htmlText();
        if (!m_styles) {
            log.debug("Applying style " + m_type + " : " + m_value.toString());
            controller->applyStyle(m_type, m_value);
        } else {
            std::string lines = "Applying style:";
            for (const auto& [name, value] : *m_styles)
                lines += "\n * " + name + " : " + value.toString();
            log.debug(lines);
            controller->applyStyles(*m_styles);
        }
        m_newTexts[i] = view->htmlText();
    }
    return true;
}

void ChangeTextStyleCommand::write(const std::vector<std::string>& texts)
{
    // The smaller size keeps the index valid when the list has another length, as one passed to
    // setOldTexts may have.
    for (std::size_t i = std::min(texts.size(), m_textViews.size()); i-- > 0;) {
        const auto& view = m_textViews[i];
        if (!view || !view->controller())
            continue;
        view->controller()->resetStyle();
        view->setHtmlText(texts[i]);
        if (auto editor = std::dynamic_pointer_cast<views::shapes::ShapeViewTLFEditor>(view))
            editor->floatText();
    }
    // The back of the list comes from the earliest of the caller's views that yielded a text view.
    if (!m_textViews.empty())
        if (auto editor = std::dynamic_pointer_cast<views::shapes::ShapeViewTLFEditor>(m_textViews.back()))
            editor->setFocus();
}

bool ChangeTextStyleCommand::execute()
{
    write(m_newTexts);
    return true;
}

bool ChangeTextStyleCommand::unExecute()
{
    write(m_oldTexts);
    return true;
}

}  // namespace riaFramework::commands
