#pragma once

#include "platform/text/flow/FlowOperation.h"
#include "platform/text/flow/SelectionManager.h"
#include "platform/text/flow/UndoManager.h"

#include <memory>
#include <string>

namespace platform::text::flow {

// Editing of one flow: each change is an operation that is announced ("editStarting", cancelable),
// performed on the selection, recorded in the undo history and announced again ("editDone"). Typed
// text is gathered and inserted as one operation on the next frame (or at flushPendingOperations).
// Keys: arrows (with Shift), Backspace, Delete, Enter, Ctrl+Z/Y, Ctrl+A/C/X/V.
class EditManager : public SelectionManager {
    PLATFORM_CLASS_NAME("platform.text.flow::EditManager", SelectionManager)
public:
    explicit EditManager(std::shared_ptr<UndoManager> undoManager = nullptr);
    ~EditManager() override;

    bool editable() const override { return true; }
    // Text typed since the last frame goes into the flow it was typed in before the manager leaves it.
    void attach(TextFlow* flow) override;
    const std::shared_ptr<UndoManager>& undoManager() const { return m_undo; }

    // Performs an operation; false when a listener refused it. A failure inside leaves as an exception.
    virtual bool doOperation(const FlowOperationPtr& operation);

    // Replaces the selection by text. Typed text waits for the next frame; other text goes in at once.
    void insertText(const std::u16string& text, bool typed = false);
    void insertText(const std::string& utf8, bool typed = false);
    void deletePreviousCharacter();
    void deleteNextCharacter();
    void deleteText(int32_t start, int32_t end);
    void splitParagraph();
    // One operation: the character format to the selected leaves, the paragraph format to the selected
    // paragraphs and the container format to the containers.
    void applyFormat(const TextLayoutFormat* leafFormat, const TextLayoutFormat* paragraphFormat,
        const TextLayoutFormat* containerFormat);
    // Links the selection to `href` (an empty one removes links); answers the link made.
    FlowElementPtr applyLink(const std::string& href, const std::string& target = {}, bool extendToLinkBoundary = false);
    // The selection's plain text as a scrap; cut also deletes it.
    std::u16string copyTextScrap() const;
    std::u16string cutTextScrap();
    void pasteTextScrap(const std::u16string& scrap);

    void undo();
    void redo();

    // The per-frame step: inserts the typed text gathered since the last frame.
    virtual void enterFrameHandler();
    void flushPendingOperations() { enterFrameHandler(); }
    bool hasPendingText() const { return !m_pending.empty(); }

protected:
    void onKeyDown(core::Event& event) override;
    // Performs an operation without the events or the history.
    virtual void perform(FlowOperation& operation);
    FlowOperationPtr pendingTextOperation();

private:
    void restore(const FlowOperation& operation, bool after);
    void scheduleFrame();

    std::shared_ptr<UndoManager> m_undo;
    std::u16string m_pending;
    bool m_frameScheduled = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace platform::text::flow
