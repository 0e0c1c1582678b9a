#include "kernel/text/tlf/ExtendedEditManager.h"

#include "kernel/text/tlf/FloatingTLFEditor.h"
#include "platform/text/flow/FlowComposer.h"
#include "platform/text/flow/TextFlow.h"

namespace kernel::text::tlf {

using platform::text::flow::FlowOperation;

bool ExtendedEditManager::stopOperation() const
{
    if (!m_floatingEditor || !m_floatingEditor->restrictTextInput())
        return false;
    if (m_floatingEditor->insertSpecialCharacter())
        return true;
    if (!m_flow || !m_flow->flowComposer())
        return false;
    auto& composer = *m_flow->flowComposer();
    composer.compose();
    const auto* last = composer.getLineAt(composer.numLines() - 1);
    return last && !last->hasTextLine();
}

bool ExtendedEditManager::doOperation(const platform::text::flow::FlowOperationPtr& operation)
{
    const std::string markup = m_floatingEditor ? m_floatingEditor->htmlText() : std::string();
    try {
        if (operation->kind() == FlowOperation::Kind::INSERT_TEXT && operation->typed
            && (stopOperation() || (m_floatingEditor && m_floatingEditor->insertSpecialCharacter())))
            return false;
        const bool done = EditManager::doOperation(operation);
        if (done && operation->kind() == FlowOperation::Kind::PASTE && m_floatingEditor)
            m_floatingEditor->dispatchEvent(FloatingTLFEditor::UPDATE_TEXT);
        return done;
    } catch (const std::exception&) {
        if (m_floatingEditor)
            m_floatingEditor->setHtmlText(markup);
        return false;
    }
}

void ExtendedEditManager::enterFrameHandler()
{
    const std::string markup = m_floatingEditor ? m_floatingEditor->htmlText() : std::string();
    try {
        EditManager::enterFrameHandler();
    } catch (const std::exception&) {
        if (m_floatingEditor)
            m_floatingEditor->setHtmlText(markup);
    }
}

}  // namespace kernel::text::tlf
