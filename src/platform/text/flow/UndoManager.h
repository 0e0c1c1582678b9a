#pragma once

#include "platform/text/flow/FlowOperation.h"

#include <cstddef>
#include <vector>

namespace platform::text::flow {

class EditManager;

// The history of an edit manager's operations: undo steps back, redo forward again; a new operation
// drops what could be redone.
class UndoManager {
public:
    explicit UndoManager(std::size_t limit = 100) : m_limit(limit) {}

    void pushUndo(FlowOperationPtr operation, bool dropRedo = true);
    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    FlowOperationPtr popUndo();
    FlowOperationPtr popRedo();
    void pushRedo(FlowOperationPtr operation) { m_redo.push_back(std::move(operation)); }
    void clearAll();
    std::size_t undoCount() const { return m_undo.size(); }

private:
    std::size_t m_limit;
    std::vector<FlowOperationPtr> m_undo, m_redo;
};

}  // namespace platform::text::flow
