/*
 * Runs a two-faced tile whose switches go through setCurrentState, with enterNormal and enterSave
 * as the entry handlers that show and hide the parts. A tap on the add button opens the name
 * field. Enter or the Save button then sends the typed name to the workspace's command manager and
 * closes the tile again. Focus loss starts a one-shot timer that also closes it, and enterNormal
 * stops that timer, so every way of closing ends in the same clean-up. Painting and layout read
 * the current state, which is why both handlers invalidate the display list.
 */
#include "projects/cinefoldMobile/dashboard/NewProjectItemRenderer.h"

#include "applications/cms/CMSApplication.h"
#include "applications/cms/models/AbstractCMSContext.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "platform/core/Text.h"
#include "platform/display/FocusEvent.h"
#include "platform/display/Graphics.h"
#include "platform/display/Keyboard.h"
#include "platform/display/Stage.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/TimerEvent.h"
#include "platform/text/TextField.h"
#include "platform/ui/Button.h"
#include "platform/ui/SoftKeyboardEvent.h"
#include "platform/ui/StyleableTextField.h"
#include "platform/ui/TextArea.h"
#include "projects/cinefoldMobile/components/DefaultTextController.h"
#include "projects/cinefoldMobile/dashboard/DashboardSettings.h"
#include "projects/cinefoldMobile/dashboard/ProjectItemRendererButton.h"
#include "projects/cinefoldMobile/utils/Commands.h"

#include <algorithm>
#include <cmath>

namespace projects::cinefoldMobile::dashboard {

using foundation::kernel::captions::CaptionManager;
using platform::core::Variant;

// The state handlers are registered before any part exists, so enterNormal and enterSave test for
// missing children.
NewProjectItemRenderer::NewProjectItemRenderer()
{
    setPercentHeight(100);
    setCacheAsBitmap(true);
    setStates({{NORMAL, [this] { enterNormal(); }, nullptr}, {SAVE, [this] { enterSave(); }, nullptr}});
}

NewProjectItemRenderer::~NewProjectItemRenderer()
{
    if (m_closeTimer)
        m_closeTimer->removeEventListener(platform::runtime::TimerEvent::TIMER, this, &NewProjectItemRenderer::onCloseTimer);
}

std::shared_ptr<applications::cms::models::AbstractCMSContext> NewProjectItemRenderer::context() const
{
    return applications::cms::CMSApplication::context();
}

// An override must return a component that dispatches Button::CLICK, the event createChildren
// listens for to open the tile. It must not return null, since createChildren uses the result
// unchecked.
std::shared_ptr<platform::ui::UIComponent> NewProjectItemRenderer::createAddButton()
{
    auto button = std::make_shared<ProjectItemRendererButton>();
    button->setLabel("Create new project");
    return button;
}

double NewProjectItemRenderer::projectWidth() const
{
    return DashboardSettings::PROJECT_WIDTH;
}

void NewProjectItemRenderer::setData(const Variant& value)
{
    LabelItemRenderer::setData(value);
    if (value.isNull() || value.isUndefined())
        return;
    setLabel(value.get("name").toString());
    const auto state = value.get("state").toString();
    // A state name the tile does not know is ignored, and the tile stays as it is.
    if (hasState(state))
        setCurrentState(state);
}

void NewProjectItemRenderer::createChildren()
{
    LabelItemRenderer::createChildren();
    m_addButton = createAddButton();
    m_addButton->addEventListener(platform::ui::Button::CLICK, this, &NewProjectItemRenderer::onAddClick);
    // Under the label, which lets taps through to it.
    addChildAt(m_addButton, 0);
    if (auto label = labelDisplay()) {
        label->setMultiline(true);
        label->setWordWrap(true);
        label->setAlpha(0.8);
        label->setMouseEnabled(false);
        label->setMouseChildren(false);
    }

    m_nameField = std::make_shared<platform::ui::TextArea>();
    m_nameField->setNeedsSoftKeyboard(true);
    m_nameField->addEventListener(platform::ui::TextArea::CHANGE, this, &NewProjectItemRenderer::onNameChange);
    m_nameField->addEventListener(platform::runtime::KeyboardEvent::KEY_DOWN, this, &NewProjectItemRenderer::onNameKeyDown);
    m_nameField->addEventListener(platform::display::FocusEvent::FOCUS_OUT, this, &NewProjectItemRenderer::onNameFocusOut);
    m_nameField->addEventListener(platform::ui::SoftKeyboardEvent::SOFT_KEYBOARD_CLOSED, this,
        &NewProjectItemRenderer::onSoftKeyboardClosed);
    addChild(m_nameField);

    m_saveButton = std::make_shared<platform::ui::Button>();
    m_saveButton->setLabel(CaptionManager::getCaption("Save"));
    m_saveButton->setStyleName("plainButton");
    m_saveButton->setWidth(SAVE_WIDTH);
    m_saveButton->setHeight(SAVE_HEIGHT);
    // Starts disabled because nothing has been typed yet; onNameChange enables it once the name is
    // valid.
    m_saveButton->setEnabled(false);
    m_saveButton->addEventListener(platform::ui::Button::CLICK, this, &NewProjectItemRenderer::onSaveClick);
    addChild(m_saveButton);

    // m_hint is still null while this constructor runs, so onNameChange tests it before asking for
    // validity.
    m_hint = std::make_unique<components::DefaultTextController>(m_nameField, CaptionManager::getCaption("NewProjectHint"));
    m_hint->setTextColor(TEXT_COLOR);
    m_hint->setDefaultTextColor(HINT_COLOR);
    // Comes last because enterNormal uses the Save button and the hint without a test as soon as
    // the name field exists.
    setCurrentState(NORMAL);
}

bool NewProjectItemRenderer::closing() const
{
    return m_closeTimer && m_closeTimer->running();
}

void NewProjectItemRenderer::enterNormal()
{
    if (auto label = labelDisplay())
        label->setVisible(true);
    if (m_addButton)
        m_addButton->setVisible(true);
    if (m_nameField) {
        // A hidden field keeps no focus, so that the next opening takes it afresh.
        auto* stage = m_nameField->stage();
        if (stage && stage->focus().get() == m_nameField->textDisplay().get())
            stage->setFocus(nullptr);
        m_nameField->setVisible(false);
        m_saveButton->setVisible(false);
        m_hint->reset();
    }
    // Stopped after the focus is dropped, because that drop can itself start the timer through
    // onNameFocusOut. A timer left running would shut a tile reopened in the meantime: focus lost
    // at 0 ms, saved at 100, reopened at 300, closed at 500.
    if (m_closeTimer)
        m_closeTimer->stop();
    invalidateDisplayList();
}

void NewProjectItemRenderer::enterSave()
{
    if (auto label = labelDisplay())
        label->setVisible(false);
    if (m_addButton)
        m_addButton->setVisible(false);
    if (!m_nameField)
        return;
    m_nameField->setVisible(true);
    m_saveButton->setVisible(true);
    m_nameField->setFocus();
    m_nameField->requestSoftKeyboard();
    invalidateDisplayList();
}

void NewProjectItemRenderer::onAddClick(platform::core::Event&)
{
    setCurrentState(SAVE);
}

// Blanks alone do not count, so "   " is refused. The hint is text in the field too, so the
// controller is asked whether what stands there is only the default. Needs m_hint to exist.
bool NewProjectItemRenderer::nameIsValid(const std::string& text) const
{
    return !platform::core::trim(text).empty() && !m_hint->defaultTextUsed();
}

void NewProjectItemRenderer::onNameChange(platform::core::Event&)
{
    if (m_saveButton && m_hint)
        m_saveButton->setEnabled(nameIsValid(m_nameField->text()));
}

// Passes the name on as typed, outer blanks included, since trimming serves only the validity
// test. Without a workspace context no command runs, but the tile still closes. The command goes
// first because entering the normal state resets the hint on the field.
void NewProjectItemRenderer::save(const std::string& name)
{
    if (auto workspace = context())
        workspace->commandManager()->execute(utils::Commands::NEW_PROJECT, Variant::object({{"name", name}}));
    setCurrentState(NORMAL);
}

void NewProjectItemRenderer::onSaveClick(platform::core::Event&)
{
    save(m_nameField->text());
}

void NewProjectItemRenderer::onNameKeyDown(platform::core::Event& event)
{
    auto* key = dynamic_cast<platform::runtime::KeyboardEvent*>(&event);
    if (!key || (key->charCode() != platform::display::Keyboard::ENTER && key->keyCode() != platform::display::Keyboard::ENTER))
        return;
    // No line break; the focus goes on to Save, which closes the on-screen keyboard.
    event.preventDefault();
    // Text and validity are taken while the field still has the focus, so nothing that runs on the
    // focus change below can alter them.
    const std::string text = m_nameField->text();
    const bool valid = nameIsValid(text);
    if (auto* stage = this->stage())
        stage->setFocus(m_saveButton);
    // Moving the focus can start the close timer. A valid name closes the tile at once and stops
    // the timer; with an invalid one the timer is left to run out.
    if (valid)
        save(text);
}

void NewProjectItemRenderer::onNameFocusOut(platform::core::Event& event)
{
    // Focus events from other objects inside the text area are ignored; only the inner text
    // display counts, the same object enterNormal compares with the stage focus.
    if (event.target() != m_nameField->textDisplay().get())
        return;
    // Made on the first focus loss and reused. The delay leaves time for a tap on Save, which
    // takes the focus from the field, to arrive as a click before the button is hidden.
    if (!m_closeTimer) {
        m_closeTimer = std::make_unique<platform::runtime::Timer>(CLOSE_DELAY_MS, 1);
        m_closeTimer->addEventListener(platform::runtime::TimerEvent::TIMER, this, &NewProjectItemRenderer::onCloseTimer);
    }
    m_closeTimer->reset();
    m_closeTimer->start();
}

void NewProjectItemRenderer::onCloseTimer(platform::core::Event&)
{
    setCurrentState(NORMAL);
}

void NewProjectItemRenderer::onSoftKeyboardClosed(platform::core::Event&)
{
    // Any text keeps the tile open here, even blanks.
    if (m_nameField->text().empty())
        setCurrentState(NORMAL);
}

void NewProjectItemRenderer::measure()
{
    LabelItemRenderer::measure();
    // Replaces the width the base class measured from the label, so a long name does not widen the
    // tile; the measured height stays.
    setMeasuredWidth(projectWidth());
}

void NewProjectItemRenderer::drawBackground(double unscaledWidth, double unscaledHeight)
{
    // In the normal state the add button covers the whole tile and paints its own ground.
    if (currentState() != SAVE)
        return;
    auto color = getStyle("backgroundColor");
    graphics().beginFill(color.isSet() ? color.toColor() : 0xFFFFFF);
    graphics().drawRect(0, 0, unscaledWidth, unscaledHeight);
    graphics().endFill();
}

void NewProjectItemRenderer::layoutContents(double unscaledWidth, double unscaledHeight)
{
    LabelItemRenderer::layoutContents(unscaledWidth, unscaledHeight);
    if (!m_addButton)
        return;
    m_addButton->setActualSize(unscaledWidth, unscaledHeight);
    m_addButton->move(0, 0);
    // The caption stands centred under what the add button shows in the middle of the tile.
    if (const auto& label = labelDisplay()) {
        // Capped at the tile's height for a button that measures taller. With a tile 200 high and
        // a button measuring 60, the label goes to 100 + 30 + 10 = 140.
        const double shown = std::min(m_addButton->measuredHeight(), unscaledHeight);
        label->setStyle("textAlign", "center");
        label->move(label->x(), std::round(unscaledHeight / 2 + shown / 2 + ProjectItemRendererButton::GAP));
    }
    // A tile narrower than both insets gives 0, not a negative width. At a width of 263 the field
    // is 247 wide and Save stands at x = 72 (71.5 rounded), y = 8 + 102 + 8 = 118.
    const double fieldWidth = std::max(0.0, unscaledWidth - 2 * FIELD_INSET);
    m_nameField->setActualSize(fieldWidth, NAME_FIELD_HEIGHT);
    m_nameField->move(FIELD_INSET, FIELD_INSET);
    m_saveButton->setActualSize(SAVE_WIDTH, SAVE_HEIGHT);
    m_saveButton->move(std::round((unscaledWidth - SAVE_WIDTH) / 2), FIELD_INSET + NAME_FIELD_HEIGHT + FIELD_INSET);
    // The name field's opaque white ground.
    if (currentState() == SAVE) {
        graphics().beginFill(0xFFFFFF);
        graphics().drawRect(FIELD_INSET, FIELD_INSET, fieldWidth, NAME_FIELD_HEIGHT);
        graphics().endFill();
    }
}

}  // namespace projects::cinefoldMobile::dashboard
