#include "platform/text/flow/EditManager.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/display/Keyboard.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/runtime/Scheduler.h"
#include "platform/text/flow/FlowComposer.h"
#include "platform/text/flow/FlowEdits.h"
#include "platform/text/flow/FlowOperationEvent.h"
#include "platform/text/flow/TextConverter.h"
#include "platform/text/flow/TextFlow.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>

namespace platform::text::flow {

EditManager::EditManager(std::shared_ptr<UndoManager> undoManager)
    : m_undo(undoManager ? std::move(undoManager) : std::make_shared<UndoManager>())
{
}

EditManager::~EditManager()
{
    *m_alive = false;
}

void EditManager::perform(FlowOperation& op)
{
    TextFlow& flow = *m_flow;
    int32_t caret = op.absoluteStart;
    int32_t damaged = op.absoluteEnd - op.absoluteStart;
    switch (op.kind()) {
    case FlowOperation::Kind::INSERT_TEXT:
    case FlowOperation::Kind::PASTE:
        FlowEdits::deleteRange(flow, op.absoluteStart, op.absoluteEnd);
        FlowEdits::insertText(flow, op.absoluteStart, op.text);
        caret = op.absoluteStart + static_cast<int32_t>(op.text.size());
        damaged = static_cast<int32_t>(op.text.size());
        break;
    case FlowOperation::Kind::DELETE_TEXT:
    case FlowOperation::Kind::CUT:
        FlowEdits::deleteRange(flow, op.absoluteStart, op.absoluteEnd);
        damaged = 0;
        break;
    case FlowOperation::Kind::SPLIT_PARAGRAPH:
        FlowEdits::deleteRange(flow, op.absoluteStart, op.absoluteEnd);
        FlowEdits::splitParagraph(flow, op.absoluteStart);
        caret = op.absoluteStart + 1;
        damaged = 1;
        break;
    case FlowOperation::Kind::APPLY_FORMAT:
        if (op.leafFormat)
            FlowEdits::applyLeafFormat(flow, op.absoluteStart, op.absoluteEnd, *op.leafFormat);
        if (op.paragraphFormat)
            FlowEdits::applyParagraphFormat(flow, op.absoluteStart, op.absoluteEnd, *op.paragraphFormat);
        if (op.containerFormat && !op.containerFormat->empty() && flow.flowComposer())
            for (int i = 0; i < flow.flowComposer()->numControllers(); ++i) {
                auto controller = flow.flowComposer()->getControllerAt(i);
                TextLayoutFormat merged = controller->format();
                merged.apply(*op.containerFormat);
                controller->setFormat(merged);
            }
        caret = -1;
        break;
    case FlowOperation::Kind::APPLY_LINK:
        op.newLink = FlowEdits::applyLink(flow, op.absoluteStart, op.absoluteEnd, op.href, op.target, op.extendToLinkBoundary);
        caret = -1;
        break;
    }
    // What changed: the composer lays out again only the paragraphs that changed or moved.
    flow.damage(op.absoluteStart, damaged);
    if (caret >= 0)
        m_anchor = m_active = std::min(caret, std::max(0, flow.textLength() - 1));
    else {
        m_anchor = std::min(m_anchor, flow.textLength() - 1);
        m_active = std::min(m_active, flow.textLength() - 1);
    }
}

bool EditManager::doOperation(const FlowOperationPtr& operation)
{
    if (!m_flow || !operation)
        return false;
    auto starting = std::make_shared<FlowOperationEvent>(FlowOperationEvent::EDIT_STARTING, operation);
    dispatchEvent(starting);
    if (starting->isDefaultPrevented())
        return false;
    operation->before = m_flow->deepCopy();
    operation->anchorBefore = m_anchor;
    operation->activeBefore = m_active;
    perform(*operation);
    operation->after = m_flow->deepCopy();
    operation->anchorAfter = m_anchor;
    operation->activeAfter = m_active;
    m_undo->pushUndo(operation);
    refreshSelection();
    if (m_flow->flowComposer())
        m_flow->flowComposer()->updateAllControllers();
    dispatchEvent(std::make_shared<FlowOperationEvent>(FlowOperationEvent::EDIT_DONE, operation));
    selectRange(m_anchor, m_active);
    return true;
}

FlowOperationPtr EditManager::pendingTextOperation()
{
    auto op = std::make_shared<FlowOperation>(FlowOperation::Kind::INSERT_TEXT);
    op->typed = true;
    op->text = m_pending;
    op->absoluteStart = absoluteStart();
    op->absoluteEnd = absoluteEnd();
    m_pending.clear();
    return op;
}

void EditManager::scheduleFrame()
{
    if (m_frameScheduled)
        return;
    m_frameScheduled = true;
    try {
        std::weak_ptr<bool> alive = m_alive;
        runtime::Scheduler::callNextFrame([this, alive] {
            if (auto a = alive.lock(); a && *a) {
                m_frameScheduled = false;
                enterFrameHandler();
            }
        });
    } catch (const Error&) {
        // No driver runs frames here: the text goes in at once.
        m_frameScheduled = false;
        enterFrameHandler();
    }
}

void EditManager::attach(TextFlow* flow)
{
    if (flow != textFlow())
        enterFrameHandler();
    SelectionManager::attach(flow);
}

void EditManager::enterFrameHandler()
{
    if (m_pending.empty() || !m_flow)
        return;
    doOperation(pendingTextOperation());
}

void EditManager::insertText(const std::u16string& text, bool typed)
{
    if (!m_flow || !hasSelection())
        return;
    if (typed) {
        m_pending += text;
        scheduleFrame();
        return;
    }
    enterFrameHandler();
    auto op = std::make_shared<FlowOperation>(FlowOperation::Kind::INSERT_TEXT);
    op->text = text;
    op->absoluteStart = absoluteStart();
    op->absoluteEnd = absoluteEnd();
    doOperation(op);
}

void EditManager::insertText(const std::string& utf8, bool typed)
{
    insertText(core::toUtf16(utf8), typed);
}

void EditManager::deleteText(int32_t start, int32_t end)
{
    if (!m_flow || start >= end)
        return;
    enterFrameHandler();
    auto op = std::make_shared<FlowOperation>(FlowOperation::Kind::DELETE_TEXT);
    op->absoluteStart = start;
    op->absoluteEnd = end;
    doOperation(op);
}

void EditManager::deletePreviousCharacter()
{
    if (!hasSelection())
        return;
    if (isRangeSelection())
        deleteText(absoluteStart(), absoluteEnd());
    else if (m_active > 0)
        deleteText(m_active - 1, m_active);
}

void EditManager::deleteNextCharacter()
{
    if (!hasSelection())
        return;
    if (isRangeSelection())
        deleteText(absoluteStart(), absoluteEnd());
    else
        deleteText(m_active, m_active + 1);
}

void EditManager::splitParagraph()
{
    if (!m_flow || !hasSelection())
        return;
    enterFrameHandler();
    auto op = std::make_shared<FlowOperation>(FlowOperation::Kind::SPLIT_PARAGRAPH);
    op->absoluteStart = absoluteStart();
    op->absoluteEnd = absoluteEnd();
    doOperation(op);
}

void EditManager::applyFormat(const TextLayoutFormat* leafFormat, const TextLayoutFormat* paragraphFormat,
    const TextLayoutFormat* containerFormat)
{
    if (!m_flow || !hasSelection())
        return;
    enterFrameHandler();
    auto op = std::make_shared<FlowOperation>(FlowOperation::Kind::APPLY_FORMAT);
    op->absoluteStart = absoluteStart();
    op->absoluteEnd = absoluteEnd();
    if (leafFormat)
        op->leafFormat = *leafFormat;
    if (paragraphFormat)
        op->paragraphFormat = *paragraphFormat;
    if (containerFormat)
        op->containerFormat = *containerFormat;
    doOperation(op);
}

FlowElementPtr EditManager::applyLink(const std::string& href, const std::string& target, bool extendToLinkBoundary)
{
    if (!m_flow || !isRangeSelection())
        return nullptr;
    enterFrameHandler();
    auto op = std::make_shared<FlowOperation>(FlowOperation::Kind::APPLY_LINK);
    op->absoluteStart = absoluteStart();
    op->absoluteEnd = absoluteEnd();
    op->href = href;
    op->target = target;
    op->extendToLinkBoundary = extendToLinkBoundary;
    if (!doOperation(op))
        return nullptr;
    return op->newLink;
}

std::u16string EditManager::copyTextScrap() const
{
    if (!m_flow || !isRangeSelection())
        return {};
    std::u16string text = m_flow->textContent();
    return text.substr(static_cast<std::size_t>(absoluteStart()),
        static_cast<std::size_t>(std::min<int32_t>(absoluteEnd(), static_cast<int32_t>(text.size())) - absoluteStart()));
}

std::u16string EditManager::cutTextScrap()
{
    auto scrap = copyTextScrap();
    if (scrap.empty())
        return scrap;
    enterFrameHandler();
    auto op = std::make_shared<FlowOperation>(FlowOperation::Kind::CUT);
    op->absoluteStart = absoluteStart();
    op->absoluteEnd = absoluteEnd();
    doOperation(op);
    return scrap;
}

void EditManager::pasteTextScrap(const std::u16string& scrap)
{
    if (!m_flow || !hasSelection())
        return;
    enterFrameHandler();
    auto op = std::make_shared<FlowOperation>(FlowOperation::Kind::PASTE);
    op->text = scrap;
    op->absoluteStart = absoluteStart();
    op->absoluteEnd = absoluteEnd();
    doOperation(op);
}

void EditManager::restore(const FlowOperation& operation, bool after)
{
    const auto& content = after ? operation.after : operation.before;
    if (!m_flow || !content)
        return;
    m_flow->replaceContent(*content);
    selectRange(after ? operation.anchorAfter : operation.anchorBefore, after ? operation.activeAfter : operation.activeBefore);
    if (m_flow->flowComposer())
        m_flow->flowComposer()->updateAllControllers();
}

void EditManager::undo()
{
    enterFrameHandler();
    if (auto op = m_undo->popUndo()) {
        restore(*op, false);
        m_undo->pushRedo(op);
    }
}

void EditManager::redo()
{
    if (auto op = m_undo->popRedo()) {
        restore(*op, true);
        m_undo->pushUndo(op, false);
    }
}

void EditManager::onKeyDown(core::Event& event)
{
    if (!m_flow || !hasSelection())
        return;
    const auto& key = static_cast<runtime::KeyboardEvent&>(event);
    using display::Keyboard;
    const bool control = key.ctrlKey() || key.commandKey();
    const uint32_t code = key.keyCode();
    auto move = [&](int32_t to) {
        enterFrameHandler();
        to = std::clamp(to, 0, std::max(0, m_flow->textLength() - 1));
        selectRange(key.shiftKey() ? m_anchor : to, to);
    };
    if (control) {
        if (code == Keyboard::A + ('z' - 'a'))
            undo();
        else if (code == Keyboard::A + ('y' - 'a'))
            redo();
        else if (code == Keyboard::A)
            selectAll();
        else if (code == Keyboard::A + ('c' - 'a') || code == Keyboard::A + ('x' - 'a')) {
            const auto scrap = code == Keyboard::A + ('x' - 'a') ? cutTextScrap() : copyTextScrap();
            if (auto* clipboard = QGuiApplication::clipboard(); clipboard && !scrap.empty())
                clipboard->setText(QString::fromUtf16(scrap.data(), static_cast<qsizetype>(scrap.size())));
        } else if (code == Keyboard::A + ('v' - 'a')) {
            if (auto* clipboard = QGuiApplication::clipboard()) {
                const QString text = clipboard->text();
                pasteTextScrap(text.toStdU16String());
            }
        } else
            return;
        event.stopPropagation();
        return;
    }
    switch (code) {
    case Keyboard::LEFT: move(std::max(0, m_active - 1)); break;
    case Keyboard::RIGHT: move(m_active + 1); break;
    case Keyboard::UP:
    case Keyboard::DOWN:
        if (const auto& composer = m_flow->flowComposer()) {
            enterFrameHandler();
            composer->compose();
            move(composer->positionOnOtherLine(m_active, code == Keyboard::UP ? -1 : 1));
        }
        break;
    case Keyboard::HOME: move(0); break;
    case Keyboard::END: move(m_flow->textLength() - 1); break;
    case Keyboard::BACKSPACE: enterFrameHandler(); deletePreviousCharacter(); break;
    case Keyboard::DELETE_KEY: enterFrameHandler(); deleteNextCharacter(); break;
    case Keyboard::ENTER: splitParagraph(); break;
    default:
        if (key.charCode() >= 0x20 && key.charCode() != 0x7F)
            insertText(std::u16string(1, static_cast<char16_t>(key.charCode())), true);
        else
            return;
    }
    event.stopPropagation();
}

}  // namespace platform::text::flow
