/*
 * Runs the editor's keyboard shortcuts: a key press is matched to a binding, checked against the
 * factory's enable map and carried out as a command, a slide request or typed text. Shape changes
 * go through the controller's invoke, while slide changes go to the slide manager, directly or as
 * events. The slide flag is read once per key and decides whether copy, paste, cut, delete and
 * some move keys act on slides or on shapes. Typing takes a longer way: it may first start the
 * editing of the selected text view and then passes the key to the object that has the focus.
 */
#include "riaFramework/controllers/EditorShortcuts.h"

#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/riaFramework/commands/CommandManager.h"
#include "platform/display/Stage.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/text/TextFormat.h"
#include "riaFramework/commands/ChangeTextStyleCommand.h"
#include "riaFramework/commands/Clipboard.h"
#include "riaFramework/commands/ClipboardCommands.h"
#include "riaFramework/commands/CopySlideCommand.h"
#include "riaFramework/commands/DeleteCommand.h"
#include "riaFramework/commands/GroupCommands.h"
#include "riaFramework/controllers/EditorController.h"
#include "riaFramework/controllers/ITextViewController.h"
#include "riaFramework/enums/DrawingModes.h"
#include "riaFramework/enums/GameMode.h"
#include "riaFramework/events/SlideEvent.h"
#include "riaFramework/events/TextFormatEvent.h"
#include "riaFramework/factories/EditorFrameworkFactory.h"
#include "riaFramework/managers/SelectionManager.h"
#include "riaFramework/managers/SlideManager.h"
#include "riaFramework/utils/DeleteAlert.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/IShapeView.h"
#include "riaFramework/views/shapes/ITextView.h"
#include "riaFramework/views/shapes/ShapeViewTLFEditor.h"

#include <optional>

namespace riaFramework::controllers {

using Action = EditorKeyMap::Action;
using foundation::kernel::captions::CaptionManager;
using views::shapes::ITextView;

// Needs a selection manager. Whether text is selected is read before any action runs, because the
// action may change the selection.
void EditorShortcuts::keyDown(KeyboardEvent& event)
{
    auto& selection = *m_editor.m_selectionManager;
    const bool editingText = m_editor.isTextSelected();
    if (m_editor.stopKeyDownPropagation() && !selection.selectedShapes().empty())
        event.stopImmediatePropagation();
    const auto* binding = EditorKeyMap::find(event.keyCode(), event.shiftKey(), event.ctrlKey());
    // A binding without a gate skips the enable map.
    if (binding && (!binding->gate || enabled(*binding->gate)))
        run(*binding, event, editingText);
}

// Without a factory every shortcut is allowed.
bool EditorShortcuts::enabled(const std::string& shortcut) const
{
    auto owner = m_editor.factory();
    return !owner || owner->isShortcutEnabled(shortcut);
}

void EditorShortcuts::run(const EditorKeyMap::Binding& binding, KeyboardEvent& event, bool editingText)
{
    auto& selection = *m_editor.m_selectionManager;
    // A copy, unlike the references taken elsewhere here, so it stays as it was when an action
    // changes the selection.
    const auto selected = selection.selectedShapeViews();
    const bool slideMode = m_editor.m_slideManager && m_editor.m_slideManager->isSlideCommand();
    const auto& commandManager = m_editor.m_commandManager;
    switch (binding.action) {
    case Action::Ungroup:
        // Grouping and ungrouping are both ignored while text is being edited.
        if (!editingText)
            m_editor.invoke(std::make_shared<commands::UngroupCommand>(selected));
        return;
    // Moves the shapes even in slide mode, where the next action steps through the slides instead.
    case Action::Nudge:
        m_editor.moveShape(binding.dx, binding.dy, true);
        return;
    case Action::MoveOrStepSlide:
        if (slideMode)
            stepSlide(binding);
        else
            m_editor.moveShape(binding.dx, binding.dy, true);
        return;
    case Action::SelectAll:
        if (!slideMode && enums::GameMode::CURRENT_EDITOR_MODE != enums::DrawingModes::NAVIGATION_MODE)
            selection.selectAll();
        return;
    case Action::Undo:
        // A flow-text editor in editing keeps its own undo.
        if (!commandManager || (editingText && dynamic_cast<views::shapes::ShapeViewTLFEditor*>(selected.front().get())))
            return;
        commandManager->undo();
        selection.clearSelection();
        return;
    case Action::Redo:
        if (!commandManager)
            return;
        commandManager->redo();
        selection.clearSelection();
        return;
    case Action::Copy:
        copy(slideMode);
        return;
    case Action::Paste:
        paste(slideMode);
        return;
    case Action::Cut:
        cut(slideMode);
        return;
    case Action::Group:
        if (selected.size() > 1 && !editingText)
            m_editor.invoke(std::make_shared<commands::CreateGroupCommand>(selected));
        return;
    case Action::Bold:
        toggleTextStyle("bold");
        return;
    case Action::Italic:
        toggleTextStyle("italic");
        return;
    case Action::Underline:
        toggleTextStyle("underline");
        return;
    case Action::IncreaseFontSize:
        raiseFontSize(EditorController::INCREASE_FONT_SIZE);
        return;
    case Action::DecreaseFontSize:
        raiseFontSize(EditorController::DECREASE_FONT_SIZE);
        return;
    case Action::Delete:
        deleteSelectionOrSlide(slideMode);
        return;
    case Action::Escape:
        // Escape first tries to end an open polyline; only if there was none does it clear the
        // selection, and not while the mouse button is down, so a running drag keeps its views.
        if (!m_editor.endShapePolyLineCreation() && !m_editor.m_isMouseDown)
            selection.clearSelection();
        return;
    // Codes below 0x20, such as Tab (9) and Enter (13), and Delete (0x7F) are control characters
    // and are not typed from here; the space (0x20) is the first that is.
    case Action::TypeCharacter:
        // A capital letter or another shifted sign is typing too.
        if (event.charCode() >= 0x20 && event.charCode() != 0x7F)
            typeIntoSelectedText(event);
        return;
    case Action::TypeText:
        typeIntoSelectedText(event);
        return;
    }
}

void EditorShortcuts::deleteSelectionOrSlide(bool slideMode)
{
    if (slideMode) {
        // The answer may come after the controller is gone. The weak token then no longer locks
        // and the callback leaves this object untouched.
        utils::DeleteAlert::instance().show(CaptionManager::getCaption("DeleteAlertSlideDialog"),
            CaptionManager::getCaption("DeleteAlertSlideTitle"), [this, alive = std::weak_ptr<bool>(m_editor.m_alive)] {
                if (alive.lock())
                    deleteSlideAsked();
            });
    } else if (auto views = m_editor.m_selectionManager->selectedViewsForDelete(); !views.empty()) {
        // Not reached with an empty list, so a key press with nothing to delete invokes no
        // command.
        m_editor.invoke(std::make_shared<commands::DeleteCommand>(views));
    }
}

void EditorShortcuts::deleteSlideAsked()
{
    // Tested again because the slide manager may have been taken away while the question was open.
    if (m_editor.m_slideManager)
        m_editor.m_slideManager->dispatchEvent(std::make_shared<events::SlideEvent>(events::SlideEvent::DELETE_SLIDE));
}

// Only the arrows along the slide strip count. With horizontal slides, a binding with dx 1 and dy
// 0 goes from index 2 to 3, while one with dx 0 and dy 1 is ignored. A factory that is missing or
// of another kind counts as horizontal.
void EditorShortcuts::stepSlide(const EditorKeyMap::Binding& binding)
{
    auto& slides = *m_editor.m_slideManager;
    auto editing = std::dynamic_pointer_cast<factories::EditorFrameworkFactory>(m_editor.factory());
    const bool horizontal = !editing || editing->slidesOrientation() == "horizontal";
    if ((binding.dx != 0) != horizontal)
        return;
    const bool backward = binding.dx < 0 || binding.dy < 0;
    int index = slides.currentSlideIndex();
    // Stepping back from the first slide, index 0, does nothing.
    if (backward && index > 0)
        slides.setCurrentSlideIndex(index - 1);
    else if (!backward)
        slides.setCurrentSlideIndex(index + 1);
}

void EditorShortcuts::copy(bool slideMode)
{
    if (slideMode) {
        auto& slides = *m_editor.m_slideManager;
        // A copy is made at once and stored, so the stored slide is not the one still being
        // edited.
        if (auto current = slides.currentSlide())
            slides.setCopyedOrCutedSlide(slides.copySlide(current));
    } else if (const auto& selected = m_editor.m_selectionManager->selectedShapeViews(); !selected.empty()) {
        // Kept out of the history, since copying changes nothing that an undo could take back.
        m_editor.invoke(std::make_shared<commands::CopyCommand>(selected), {.addToHistory = false});
    }
}

void EditorShortcuts::paste(bool slideMode)
{
    if (slideMode) {
        auto& slides = *m_editor.m_slideManager;
        // The slide goes in right behind the current one: with index 2 current it is given index
        // 3.
        if (auto copied = slides.copyedOrCutedSlide())
            m_editor.invoke(std::make_shared<commands::CopySlideCommand>(slides.currentSlideIndex() + 1, copied));
    } else if (!commands::Clipboard::instance().shapes().empty()) {
        m_editor.invoke(std::make_shared<commands::PasteCommand>());
    }
}

// In slide mode the slide itself is stored, not a copy, and the delete request names it. No
// question is asked, unlike with the delete key.
void EditorShortcuts::cut(bool slideMode)
{
    if (slideMode) {
        auto& slides = *m_editor.m_slideManager;
        auto current = slides.currentSlide();
        slides.setCopyedOrCutedSlide(current);
        slides.dispatchEvent(std::make_shared<events::SlideEvent>(
            events::SlideEvent::DELETE_SLIDE, false, false, nullptr, current));
    } else if (auto views = m_editor.m_selectionManager->selectedViewsForDelete(); !views.empty()) {
        m_editor.invoke(std::make_shared<commands::CutCommand>(views));
        // Comes after the command so that the views just cut do not stay selected.
        m_editor.m_selectionManager->clearSelection();
    }
}

// Views without a text controller are not asked for their state, but they are still in the list
// given to the command.
void EditorShortcuts::toggleTextStyle(const std::string& style)
{
    const auto& selected = m_editor.m_selectionManager->selectedShapeViews();
    if (selected.empty())
        return;
    // Each selected text view toggles the whole selection from its own current state.
    for (const auto& view : selected) {
        auto controller = EditorController::textControllerOf(view);
        if (!controller)
            continue;
        auto format = controller->textFormat();
        // Stays empty when there is no format, which counts as off: the toggle then turns the
        // style on, as it does for false, while true turns it off.
        std::optional<bool> current;
        if (format)
            current = style == "bold" ? format->bold : style == "italic" ? format->italic : format->underline;
        m_editor.invoke(std::make_shared<commands::ChangeTextStyleCommand>(
            selected, style, platform::core::Variant(!current.value_or(false))));
    }
}

// Sends one request for each selected text view, so two texts and a picture give two events.
void EditorShortcuts::raiseFontSize(const std::string& type)
{
    // The controller only asks: the slide manager passes the request on to the host.
    for (const auto& view : m_editor.m_selectionManager->selectedShapeViews())
        if (dynamic_cast<ITextView*>(view.get()))
            m_editor.dispatchEvent(std::make_shared<events::TextFormatEvent>(type));
}

void EditorShortcuts::typeIntoSelectedText(KeyboardEvent& event)
{
    const auto& selected = m_editor.m_selectionManager->selectedShapeViews();
    if (selected.size() != 1)
        return;
    // Held by value: starting the editing may change the list that the reference above points to.
    const ShapeViewPtr view = selected.front();
    auto controller = EditorController::textControllerOf(view);
    if (!controller || controller->isFeedback())
        return;
    if (!controller->selectable()) {
        // Must be read before the editing starts, so that anything startEditing does to the mark
        // cannot alter the answer.
        const bool placeholder = view == m_editor.m_newTextView.lock();
        controller->startEditing(-1, -1);
        // The mark is given up only when editing really began; otherwise the next key tries again.
        if (placeholder && controller->selectable()) {
            m_editor.m_newTextView.reset();
            controller->selectAllText();
        }
    }
    // The key that started the editing, or one that came before the focus moved, is typed too.
    if (controller->selectable())
        handKeyToText(event, view);
}

void EditorShortcuts::handKeyToText(KeyboardEvent& event, const ShapeViewPtr& view)
{
    const auto& canvas = m_editor.m_canvas;
    auto* stage = canvas ? canvas->stage() : nullptr;
    auto* viewObject = view ? view->displayObject() : nullptr;
    const auto focus = stage ? stage->focus() : nullptr;
    // Only a key aimed at the canvas itself: one that bubbled up from the text was already offered to it.
    auto* canvasTarget = dynamic_cast<platform::core::IEventDispatcher*>(canvas.get());
    // The flag stops a handed-on key that comes back to the canvas from being handed on again. A
    // focus on the canvas itself is refused too, as the key would only return here.
    if (m_handingKeyToText || event.target() != canvasTarget || !focus || !viewObject || focus.get() == canvas.get())
        return;
    bool inside = false;
    // Climbs from the focused object through its parents until it meets the view; the view itself
    // counts as inside. If the top is reached first, the focus belongs to something else and the
    // key is dropped.
    for (platform::display::DisplayObject* at = focus.get(); at && !inside; at = at->parent())
        inside = at == viewObject;
    if (!inside)
        return;
    m_handingKeyToText = true;
    // A clone is sent because the original is still being dispatched with the canvas as its
    // target. The flag has to enclose this call, since the listeners run within it.
    focus->dispatchEvent(event.clone());
    m_handingKeyToText = false;
}

}  // namespace riaFramework::controllers
