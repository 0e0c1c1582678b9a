/*
 * Runs the editing of a flow-text box: it gives the flow its selection manager, places the caret,
 * applies styles and hands changed markup over as one command at the end. setSelectable keeps
 * m_selectable in step with the flow, which holds the manager only while the text is editable; the
 * key, selection and font handlers depend on that flag. Steps that change the text run inside
 * restoring, which brings the old markup back if they throw. The format at the caret is announced
 * on the view, a change of its font through the slide manager.
 */
#include "riaFramework/controllers/ShapeViewTLFController.h"

#include "foundation/riaFramework/commands/CommandManager.h"
#include "kernel/text/tlf/FloatingTLFEditor.h"
#include "kernel/text/tlf/events/SelectionFormatChangeEvent.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Stage.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/text/flow/ContainerController.h"
#include "platform/text/flow/EditManager.h"
#include "platform/text/flow/FlowComposer.h"
#include "platform/text/flow/SelectionManager.h"
#include "platform/text/flow/TextFlow.h"
#include "platform/text/flow/TextFlowLine.h"
#include "platform/ui/CursorManager.h"
#include "riaFramework/commands/ChangeTLFContentCommand.h"
#include "riaFramework/data/ShapeTLFBox.h"
#include "riaFramework/data/interactions/ITextInteraction.h"
#include "riaFramework/enums/TextStyles.h"
#include "riaFramework/events/SelectionEvent.h"
#include "riaFramework/events/TextFormatEvent.h"
#include "riaFramework/factories/FrameworkFactory.h"
#include "riaFramework/managers/FontManager.h"
#include "riaFramework/managers/SlideManager.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/ShapeViewTLFEditor.h"

#include <exception>

namespace riaFramework::controllers {

using kernel::text::tlf::FloatingTLFEditor;
using platform::runtime::KeyboardEvent;
using platform::text::flow::TextLayoutFormat;
using views::shapes::ShapeViewTLFEditor;

namespace {

// The value as text, or none when the format does not set the attribute, so that callers can tell
// "unset" from an empty text.
std::optional<std::string> textOf(const TextLayoutFormat& format, const char* name)
{
    if (const auto* value = format.find(name))
        return TextLayoutFormat::valueText(name, *value);
    return std::nullopt;
}

// A value that is not held as a double counts as unset; the check also keeps std::get from
// throwing.
std::optional<double> numberOf(const TextLayoutFormat& format, const char* name)
{
    if (const auto* value = format.find(name); value && std::holds_alternative<double>(*value))
        return std::get<double>(*value);
    return std::nullopt;
}

}  // namespace

ShapeViewTLFController::ShapeViewTLFController(ShapeViewTLFEditor& view)
    : TextViewController(&view)
    , m_box(view)
    , m_boxRef(view.weak_from_this())
    , m_ftr(view.ftr())
{
    using platform::display::PointerEvent;
    m_ftr->addEventListener(kernel::text::tlf::events::SelectionFormatChangeEvent::SELECTION_FORMAT_CHANGED, this,
        &ShapeViewTLFController::onSelectionFormatChanged);
    m_ftr->addEventListener(PointerEvent::POINTER_DOWN, this, &ShapeViewTLFController::onTextMouseDown);
    m_ftr->addEventListener(PointerEvent::POINTER_OVER, this, &ShapeViewTLFController::onTextRollOver);
    m_ftr->addEventListener(PointerEvent::POINTER_OUT, this, &ShapeViewTLFController::onTextRollOut);
    // The text's edit manager takes the keys it handles at the container, so the signs are worked out on
    // the way down; on the way up the view keeps the keys from its ancestors while editing.
    view.addEventListener(KeyboardEvent::KEY_DOWN, this, &ShapeViewTLFController::onKeyDown, true);
    view.addEventListener(KeyboardEvent::KEY_DOWN, this, &ShapeViewTLFController::onKeyDownAtView);
    view.addEventListener(KeyboardEvent::KEY_UP, this, &ShapeViewTLFController::onKeyUp, true);
}

// The text's listeners go first and in any case; those on the view are removed only while the weak
// reference shows that it still lives, since m_box is a plain reference and must not be touched
// afterwards. The capture listeners are removed with the same flag they were added with.
ShapeViewTLFController::~ShapeViewTLFController()
{
    using platform::display::PointerEvent;
    m_ftr->removeEventListener(kernel::text::tlf::events::SelectionFormatChangeEvent::SELECTION_FORMAT_CHANGED, this,
        &ShapeViewTLFController::onSelectionFormatChanged);
    m_ftr->removeEventListener(PointerEvent::POINTER_DOWN, this, &ShapeViewTLFController::onTextMouseDown);
    m_ftr->removeEventListener(PointerEvent::POINTER_OVER, this, &ShapeViewTLFController::onTextRollOver);
    m_ftr->removeEventListener(PointerEvent::POINTER_OUT, this, &ShapeViewTLFController::onTextRollOut);
    // A view that is going (or gone) takes its listeners with it.
    if (m_boxRef.expired())
        return;
    m_box.removeEventListener(KeyboardEvent::KEY_DOWN, this, &ShapeViewTLFController::onKeyDown, true);
    m_box.removeEventListener(KeyboardEvent::KEY_DOWN, this, &ShapeViewTLFController::onKeyDownAtView);
    m_box.removeEventListener(KeyboardEvent::KEY_UP, this, &ShapeViewTLFController::onKeyUp, true);
}

// Runs a step with the text's markup as the restore point. A std::exception ends here: the markup
// is put back and the caller is not told. Only the markup is restored; what the step did to
// m_selectable, m_command or the shape stays. The restore point is a single member, so a step
// should not start another restoring.
template <class F>
void ShapeViewTLFController::restoring(F&& step)
{
    m_savedMarkup = m_ftr->htmlText();
    try {
        step();
    } catch (const std::exception&) {
        m_ftr->setHtmlText(m_savedMarkup);
    }
}

// Fetched from the flow on first use and kept. The copy is needed because setSelectable(false)
// takes the manager off the flow, which could then no longer supply it for the next edit.
std::shared_ptr<platform::text::flow::SelectionManager> ShapeViewTLFController::interactionManager()
{
    if (!m_interactionManager && m_ftr->flow())
        m_interactionManager = m_ftr->flow()->interactionManager();
    return m_interactionManager;
}

// Asking for true can still end in false: the text of a text interaction that is not in player
// mode is never made editable here. Callers therefore read m_selectable afterwards instead of
// relying on the value they passed.
void ShapeViewTLFController::setSelectable(bool value)
{
    if (m_shape)
        if (auto* text = dynamic_cast<data::interactions::ITextInteraction*>(m_shape->interaction().get());
            text && !text->playerMode())
            value = false;
    m_selectable = value;
    if (const auto& flow = m_ftr->flow())
        flow->setInteractionManager(value ? interactionManager() : nullptr);
}

// The manager goes onto the flow first, since focusing and placing the caret work through it. The
// coordinates only choose the branch: with a -1 in either the caret goes to the end, otherwise the
// event's stage position decides, and without an event the selection stays as it is.
void ShapeViewTLFController::startEditing(int32_t x, int32_t y, std::shared_ptr<platform::display::PointerEvent> event)
{
    restoring([&] {
        setSelectable(true);
        focusText();
        auto manager = interactionManager();
        if (x != -1 && y != -1) {
            const auto& flow = m_ftr->flow();
            if (manager && event && flow && flow->flowComposer()) {
                // The caret goes where the press fell, in the container under it.
                const auto& composer = *flow->flowComposer();
                const platform::display::geom::Point stage{event->stageX(), event->stageY()};
                for (int i = 0; i < composer.numControllers(); ++i) {
                    const auto& controller = composer.getControllerAt(i);
                    const auto local = controller->container()->globalToLocal(stage);
                    // The hit test takes stage coordinates, the press takes the container's own.
                    // The last container accepts the press even when it was not hit: with three
                    // containers and a press outside them all, the one at index 2 gets it.
                    if (i + 1 == composer.numControllers() || controller->container()->hitTestPoint(stage.x, stage.y)) {
                        manager->pointerPressAt(*controller, local.x, local.y);
                        break;
                    }
                }
            }
        } else if (manager && m_ftr->flow()) {
            // The flow's length counts the terminator of the last paragraph, so the caret stops
            // one before it: a length of 12 gives position 11. An empty flow gives 0, not -1.
            const int32_t end = std::max(0, m_ftr->flow()->textLength() - 1);
            manager->selectRange(end, end);
        }
        // Opened on the shape's markup before any typing, so that the command holds the state to
        // go back to. Without a shape there is no command, and finishEditing records nothing.
        if (m_shape)
            m_command = std::make_shared<commands::ChangeTLFContentCommand>(m_shape, m_shape->htmlText());
        TextViewController::startEditing(x, y, event);
        checkFontStyleSupport();
    });
}

// Works only during an edit. The range ends before the last paragraph's terminator, so typing over
// the selection leaves that paragraph in place.
void ShapeViewTLFController::selectAllText()
{
    auto manager = interactionManager();
    const auto& flow = m_ftr->flow();
    if (!m_selectable || !manager || !flow)
        return;
    manager->selectRange(0, std::max(0, flow->textLength() - 1));
}

void ShapeViewTLFController::finishEditing()
{
    restoring([&] {
        setSelectable(false);
        const std::string markup = m_ftr->htmlText();
        // An edit that leaves the markup equal to the shape's invokes no command, so opening and
        // closing a text adds nothing to undo.
        if (commandManager() && m_shape && m_command && m_shape->htmlText() != markup) {
            m_command->setNewText(markup);
            // Moved out before the call, so that a finishEditing reached from within the command
            // finds none and cannot invoke it twice.
            auto command = std::move(m_command);
            commandManager()->invokeCommand(command);
        }
        TextViewController::finishEditing();
    });
}

// Translates one style into flow attributes. A null or undefined value and an unknown key set
// nothing, which leaves that attribute of the text as it was. The on/off styles are read through
// their text, so only a value that prints as "true" switches them on.
void ShapeViewTLFController::fillFormat(TextLayoutFormat& format, const std::string& key, const platform::core::Variant& value)
{
    if (value.isNullOrUndefined())
        return;
    const bool on = value.toString() == "true";
    if (key == enums::TextStyles::BOLD)
        format.set("fontWeight", std::string(on ? "bold" : "normal"));
    else if (key == enums::TextStyles::ITALIC)
        format.set("fontStyle", std::string(on ? "italic" : "normal"));
    else if (key == enums::TextStyles::UNDERLINE)
        format.set("textDecoration", std::string(on ? "underline" : "none"));
    else if (key == enums::TextStyles::FONT) {
        // Choosing a font also makes it the font manager's current one. The lookup follows the
        // name: "Arial Black" contains "Arial" and gets "device", "Georgia" gets "embeddedCFF".
        const std::string family = value.toString();
        managers::FontManager::instance().setCurrentFont(family);
        format.set("fontFamily", family);
        format.set("fontLookup", std::string(family.find("Arial") != std::string::npos ? "device" : "embeddedCFF"));
    } else if (key == enums::TextStyles::SIZE)
        format.set("fontSize", value.toNumber());
    else if (key == enums::TextStyles::COLOR)
        format.set("color", static_cast<double>(static_cast<uint32_t>(value.toNumber()) & 0xFFFFFF));
    else if (key == enums::TextStyles::ALIGN)
        format.set("textAlign", value.toString());
}

// During an edit the format goes to the current selection. Outside one it goes to the whole text,
// for which the manager is lent to the flow and taken off again. Either way the shape gets the new
// markup at once, without a command from here.
void ShapeViewTLFController::applyFormat(const TextLayoutFormat& format)
{
    const auto& flow = m_ftr->flow();
    auto manager = interactionManager();
    if (!m_selectable && manager && flow) {
        // The whole text, through the manager that the flow holds only while edited.
        flow->setInteractionManager(manager);
        manager->selectRange(0, std::max(0, flow->textLength() - 1));
        m_ftr->applyStyle(format);
        if (m_ftr->flow())
            m_ftr->flow()->setInteractionManager(nullptr);
    } else {
        m_ftr->applyStyle(format);
    }
    if (m_shape)
        m_shape->setHtmlText(m_ftr->htmlText());
}

void ShapeViewTLFController::applyStyle(const std::string& key, const platform::core::Variant& value)
{
    restoring([&] {
        TextLayoutFormat format;
        fillFormat(format, key, value);
        applyFormat(format);
    });
}

// The styles are gathered into one format and applied in one go, so that the text is restyled and
// the shape updated once rather than for each key.
void ShapeViewTLFController::applyStyles(const Styles& styles)
{
    restoring([&] {
        TextLayoutFormat format;
        for (const auto& [key, value] : styles)
            fillFormat(format, key, value);
        applyFormat(format);
    });
}

// Reads what the leaf at the selection's anchor sets itself, not what it inherits;
// raiseTextFormatChange uses the computed format instead. A leaf that sets only a fontSize of 18
// gives size 18, no font, no bold and "left". Without a selection the first leaf counts.
std::optional<platform::text::TextFormat> ShapeViewTLFController::textFormat() const
{
    const auto& flow = m_ftr->flow();
    if (!flow)
        return std::nullopt;
    // The cached manager is read directly, because interactionManager() may fill the cache and so
    // cannot be called from a const method.
    const auto* manager = m_interactionManager ? m_interactionManager.get() : nullptr;
    platform::text::flow::FlowElement* leaf = manager && manager->hasSelection() ? flow->findLeaf(manager->anchorPosition()) : nullptr;
    if (!leaf)
        leaf = flow->findLeaf(0);
    platform::text::TextFormat record;
    if (!leaf) {
        record.align = "left";
        return record;
    }
    const auto& own = leaf->format();
    record.font = textOf(own, "fontFamily");
    record.size = numberOf(own, "fontSize");
    if (auto colour = numberOf(own, "color"))
        record.color = static_cast<uint32_t>(*colour);
    record.bold = textOf(own, "fontWeight") == std::optional<std::string>("bold");
    record.italic = textOf(own, "fontStyle") == std::optional<std::string>("italic");
    record.underline = textOf(own, "textDecoration") == std::optional<std::string>("underline");
    record.align = textOf(own, "textAlign").value_or("left");
    return record;
}

// Sends the computed format, inherited values included, so that listeners see what the text really
// shows. Nothing is sent without a selection.
void ShapeViewTLFController::raiseTextFormatChange()
{
    auto manager = interactionManager();
    if (!manager || !manager->hasSelection() || !m_ftr->flow())
        return;
    const auto* leaf = m_ftr->flow()->findLeaf(manager->anchorPosition());
    if (!leaf)
        return;
    const auto& computed = leaf->computedFormat();
    platform::text::TextFormat record;
    record.bold = computed.text("fontWeight") == "bold";
    record.italic = computed.text("fontStyle") == "italic";
    record.underline = computed.text("textDecoration") == "underline";
    record.font = textOf(computed, "fontFamily");
    if (auto colour = numberOf(computed, "color"))
        record.color = static_cast<uint32_t>(*colour);
    record.size = numberOf(computed, "fontSize");
    const std::string align = computed.text("textAlign");
    // The record has no use for an unset or "start" alignment, so both are reported as "left";
    // "center" passes unchanged.
    record.align = align.empty() || align == "start" ? std::string("left") : align;
    auto event = std::make_shared<events::TextFormatEvent>(events::TextFormatEvent::TEXT_FORMAT_CHANGE);
    event->textFormat = record;
    event->enableBulletsList = m_ftr->enableBulletsList();
    m_box.dispatchEvent(event);
}

void ShapeViewTLFController::onSelectionFormatChanged(platform::core::Event&)
{
    // Selection changes also come from outside an edit, as when applyFormat selects the whole text
    // for a moment; these are not announced.
    if (!m_selectable)
        return;
    auto& cursors = platform::ui::CursorManager::instance();
    if (cursors.currentCursorID() != platform::ui::CursorManager::NO_CURSOR)
        cursors.removeAllCursors();
    raiseTextFormatChange();
}

std::optional<std::string> ShapeViewTLFController::fontFamilyAtCaret() const
{
    auto format = textFormat();
    return format ? format->font : std::nullopt;
}

// Announces the caret's font by a selection change whose old and new selection are both this view.
// It is sent only when the family differs from the last one announced: moving within Georgia sends
// nothing, moving on to Verdana sends one event.
void ShapeViewTLFController::checkFontStyleSupport()
{
    if (!m_selectable) {
        // Forgotten outside an edit, so that the next check during an edit announces its font even
        // if it is the same.
        m_announcedFont.reset();
        return;
    }
    const auto family = fontFamilyAtCaret();
    if (m_announcedFont && *m_announcedFont == family.value_or(std::string()))
        return;
    auto* canvas = dynamic_cast<views::ArtCanvas*>(m_box.canvasParent());
    if (!canvas || !canvas->factory() || !canvas->factory()->slideManager())
        return;
    auto event = std::make_shared<events::SelectionEvent>(events::SelectionEvent::AFTER_SELECTION_CHANGE);
    auto self = m_box.weak_from_this().lock();
    event->newSelection = events::SelectionEvent::Views{self};
    event->oldSelection = events::SelectionEvent::Views{self};
    canvas->factory()->slideManager()->dispatchEvent(event);
    // Noted only after the event went out; when the canvas or slide manager was not there yet, the
    // next check tries again. An empty text stands for a leaf without a family.
    m_announcedFont = family.value_or(std::string());
}

void ShapeViewTLFController::onTextMouseDown(platform::core::Event& event)
{
    TextViewController::onTextMouseDown(event);
    checkFontStyleSupport();
}

void ShapeViewTLFController::focusText()
{
    m_ftr->setFocus();
    // Keys reach the edit manager through the stage's focus on a container of the text: the one of the
    // caret's line when it is laid out.
    const auto& flow = m_ftr->flow();
    auto* stage = m_box.stage();
    if (!stage || !flow || !flow->flowComposer() || flow->flowComposer()->numControllers() == 0)
        return;
    const auto& composer = *flow->flowComposer();
    // The first container is the fallback when there is no selection or the caret's line is not
    // laid out.
    const platform::text::flow::ContainerController* target = composer.getControllerAt(0).get();
    if (m_interactionManager && m_interactionManager->hasSelection())
        if (const auto* line = composer.findLineAtPosition(m_interactionManager->activePosition()); line && line->controller)
            target = line->controller;
    stage->setFocus(target->container());
}

// A key never seen counts as not held; find looks it up without adding an entry.
bool ShapeViewTLFController::held(uint32_t keyCode) const
{
    auto at = m_keysDown.find(keyCode);
    return at != m_keysDown.end() && at->second;
}

// Types signs by key sequences. Ctrl+Shift with & or ^ arms the first prefix, after which O gives
// œ, Shift+O gives Œ and S gives ß. Ctrl with a comma arms the second, after which C gives ç and
// Shift+C gives Ç. Prefixes are followed even outside an edit, but signs are inserted only while
// the text is editable and USE_BOTTOM_PADDING is on.
void ShapeViewTLFController::onKeyDown(platform::core::Event& event)
{
    const auto& key = static_cast<KeyboardEvent&>(event);
    const uint32_t code = key.keyCode();
    const uint32_t character = key.charCode();
    const bool shift = key.shiftKey(), ctrl = key.ctrlKey(), alt = key.altKey();
    // Recorded before the tests below, so that the key being pressed already counts as held.
    m_keysDown[code] = true;
    bool setsFirst = false, setsSecond = false;
    if (ctrl && shift && !alt && (character == '&' || character == '^'))
        m_firstPrefix = setsFirst = true;
    if (ctrl && !shift && !alt && character == ',')
        m_secondPrefix = setsSecond = true;
    bool typedSign = false;
    if (m_selectable && ShapeViewTLFEditor::USE_BOTTOM_PADDING) {
        const bool plain = !shift && !ctrl && !alt;
        const bool shiftOnly = shift && !ctrl && !alt;
        if (m_firstPrefix && held(KEY_O) && shiftOnly) {
            m_firstPrefix = false;
            typedSign = insertSign(u'\u0152', true);
        } else if (m_firstPrefix && held(KEY_O) && plain) {
            m_firstPrefix = false;
            typedSign = insertSign(u'\u0153', true);
        } else if (m_secondPrefix && held(KEY_C) && shiftOnly) {
            m_secondPrefix = false;
            typedSign = insertSign(u'\u00C7', true);
        } else if (m_secondPrefix && held(KEY_C) && plain) {
            m_secondPrefix = false;
            typedSign = insertSign(u'\u00E7', true);
        } else if (m_firstPrefix && held(KEY_S) && plain) {
            m_firstPrefix = false;
            typedSign = insertSign(u'\u00DF', true);
        } else if (ctrl && alt && shift && (character == '?' || character == '+')) {
            insertSign(u'\u00BF', false);
        } else if (ctrl && alt && shift && character == '!') {
            typedSign = insertSign(u'\u00A1', true);
        }
    }
    // Another key disarms the prefix. Shift must not, because it arrives before the letter: after
    // Ctrl+Shift+^, pressing Shift and then O still has to give Œ. The key that armed the prefix
    // is excepted too, or it would disarm it at once.
    if (!setsFirst && code != KEY_O && code != KEY_S && code != KEY_SHIFT)
        m_firstPrefix = false;
    if (!setsSecond && code != KEY_C && code != KEY_SHIFT)
        m_secondPrefix = false;
    // The key that gave a sign is not typed as well.
    if (typedSign)
        event.stopImmediatePropagation();
}

void ShapeViewTLFController::onKeyDownAtView(platform::core::Event& event)
{
    // Runs on the way up, after the text has had the key. Without it a key typed into the text
    // would go on to the view's ancestors.
    if (m_selectable)
        event.stopImmediatePropagation();
}

// Releasing any key lifts the block on typing that insertSign set, so the next key types normally
// again.
void ShapeViewTLFController::onKeyUp(platform::core::Event& event)
{
    m_keysDown[static_cast<KeyboardEvent&>(event).keyCode()] = false;
    m_ftr->setInsertSpecialCharacter(false);
}

// Inserts the sign through the flow's edit manager; without one, as outside an edit, it returns
// false and the key takes its usual course. Otherwise the result repeats blockTyping: it tells the
// caller to stop the key, not that the paste went well, since restoring swallows a failure.
bool ShapeViewTLFController::insertSign(char16_t sign, bool blockTyping)
{
    const auto& flow = m_ftr->flow();
    auto editor = flow ? std::dynamic_pointer_cast<platform::text::flow::EditManager>(flow->interactionManager()) : nullptr;
    if (!editor)
        return false;
    restoring([&] {
        // Set before the paste, so that the block is already in force while the sign goes in;
        // onKeyUp clears it.
        if (blockTyping)
            m_ftr->setInsertSpecialCharacter(true);
        editor->pasteTextScrap(std::u16string(1, sign));
        focusText();
    });
    return blockTyping;
}

}  // namespace riaFramework::controllers
