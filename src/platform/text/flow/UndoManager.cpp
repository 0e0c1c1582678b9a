#include "platform/text/flow/UndoManager.h"

namespace platform::text::flow {

void UndoManager::pushUndo(FlowOperationPtr operation, bool dropRedo)
{
    m_undo.push_back(std::move(operation));
    if (m_undo.size() > m_limit)
        m_undo.erase(m_undo.begin());
    if (dropRedo)
        m_redo.clear();
}

FlowOperationPtr UndoManager::popUndo()
{
    if (m_undo.empty())
        return nullptr;
    auto op = m_undo.back();
    m_undo.pop_back();
    return op;
}

FlowOperationPtr UndoManager::popRedo()
{
    if (m_redo.empty())
        return nullptr;
    auto op = m_redo.back();
    m_redo.pop_back();
    return op;
}

void UndoManager::clearAll()
{
    m_undo.clear();
    m_redo.clear();
}

}  // namespace platform::text::flow
