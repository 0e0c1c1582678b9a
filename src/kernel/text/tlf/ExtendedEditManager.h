#pragma once

#include "platform/text/flow/EditManager.h"

namespace kernel::text::tlf {

class FloatingTLFEditor;

// The editor's edit manager: drops typing that its editor refuses, restores the editor's markup when an
// operation fails, and shows a selection the same with or without focus.
class ExtendedEditManager : public platform::text::flow::EditManager {
    PLATFORM_CLASS_NAME("kernel.text.tlf::ExtendedEditManager", platform::text::flow::EditManager)
public:
    explicit ExtendedEditManager(std::shared_ptr<platform::text::flow::UndoManager> undoManager)
        : EditManager(std::move(undoManager)) {}

    void setFloatingEditor(FloatingTLFEditor* editor) { m_floatingEditor = editor; }

    bool doOperation(const platform::text::flow::FlowOperationPtr& operation) override;
    void enterFrameHandler() override;
    platform::text::flow::SelectionFormat unfocusedSelectionFormat() const override { return focusedSelectionFormat(); }
    platform::text::flow::SelectionFormat inactiveSelectionFormat() const override { return focusedSelectionFormat(); }

    // Whether typed text is refused now.
    bool stopOperation() const;

private:
    FloatingTLFEditor* m_floatingEditor = nullptr;
};

}  // namespace kernel::text::tlf
