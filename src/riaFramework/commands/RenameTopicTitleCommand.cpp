/*
 * Switches a rich-text field between two markup strings, the new one on execute and the old one on
 * undo. Without a view both do nothing and still report success.
 */
#include "riaFramework/commands/RenameTopicTitleCommand.h"

#include "riaFramework/richText/RichTextView.h"

namespace riaFramework::commands {

RenameTopicTitleCommand::RenameTopicTitleCommand(
    std::shared_ptr<richText::RichTextView> view, std::string oldHtml, std::string newHtml)
    : m_oldHtmlTxt(std::move(oldHtml)), m_newHtmlTxt(std::move(newHtml)), m_view(std::move(view))
{
    // Holds the plain text from before the edit until execute replaces it.
    if (m_view)
        m_text = m_view->text();
}

bool RenameTopicTitleCommand::execute()
{
    if (!m_view)
        return true;
    m_view->setHtmlText(m_newHtmlTxt);
    m_text = m_view->text();
    m_view->raiseTextFormatChange();
    return true;
}

bool RenameTopicTitleCommand::unExecute()
{
    if (!m_view)
        return true;
    m_view->setHtmlText(m_oldHtmlTxt);
    m_view->raiseTextFormatChange();
    return true;
}

}  // namespace riaFramework::commands
