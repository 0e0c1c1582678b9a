/*
 * Builds the bar's buttons, lays them out in a row and sends their clicks to the handlers of
 * TimelineControllerViewerBase. The constructor hands the buttons to the base class, which keeps
 * them; buttons() reads them back in display order, and createChildren, updateDisplayList and the
 * destructor all go through that list. A new button therefore needs a setter call in the
 * constructor, an entry in buttons() and a branch in onClick.
 */
#include "app/editor/EditorControlsBar.h"

#include "app/editor/EditorButtonSkin.h"

#include "applications/cinefold/views/timeline/TimelineButton.h"
#include "applications/cinefold/views/timeline/TimelinePlayPauseButton.h"

#include "platform/display/PointerEvent.h"
#include "platform/ui/SkinnableComponent.h"

#include <cmath>

namespace app::editor {

using applications::cinefold::views::TimelineButton;
using applications::cinefold::views::TimelinePlayPauseButton;

namespace {

// A button with the shared skin factory and an icon factory of its own. The play button is built
// separately because it takes two icons, as styles.
std::shared_ptr<TimelineButton> button(const std::string& glyph)
{
    auto made = std::make_shared<TimelineButton>();
    made->setStyle(platform::ui::SkinnableComponent::SKIN_CLASS, EditorButtonSkin::factory());
    made->setIcon(EditorButtonSkin::icon(glyph));
    return made;
}

}  // namespace

EditorControlsBar::EditorControlsBar()
{
    setStates({{EDITOR}, {EDITOR_STANDALONE}, {EDITOR_MOBILE}, {PLAYER}});
    // The states must be declared before one of them can be made current.
    setCurrentState(EDITOR);
    auto play = std::make_shared<TimelinePlayPauseButton>();
    play->setStyle(platform::ui::SkinnableComponent::SKIN_CLASS, EditorButtonSkin::factory());
    play->setStyle(TimelinePlayPauseButton::PLAY_ICON, EditorButtonSkin::icon("play"));
    play->setStyle(TimelinePlayPauseButton::PAUSE_ICON, EditorButtonSkin::icon("pause"));
    setPlayButton(play);
    setGotoStartButton(button("start"));
    setGotoEndButton(button("end"));
    setPreviousButton(button("previous"));
    setNextButton(button("next"));
    setSplitButton(button("split"));
    setDeleteButton(button("delete"));
    setUndoButton(button("undo"));
    setRedoButton(button("redo"));
    // Nothing to split or delete until a clip is active, nothing to undo or redo before an edit.
    for (const auto& edit : {splitButton(), deleteButton(), undoButton(), redoButton()})
        edit->setEnabled(false);
    // The base class's onCreationComplete has to wait until the component is created, so it is
    // called from this event and not from the constructor.
    addEventListener(CREATED, this, &EditorControlsBar::onCreated);
}

EditorControlsBar::~EditorControlsBar()
{
    removeEventListener(CREATED, this, &EditorControlsBar::onCreated);
    // The buttons are shared and may outlive the bar, so the listeners that point to it are
    // removed.
    for (const auto& part : buttons())
        part->removeEventListener(platform::display::PointerEvent::CLICK, this, &EditorControlsBar::onClick);
}

std::vector<std::shared_ptr<gui::buttons::IconButton>> EditorControlsBar::buttons() const
{
    // The order matters beyond the looks: updateDisplayList puts the wide gap before index 5,
    // which is the split button.
    return {playButton(), gotoStartButton(), gotoEndButton(), previousButton(), nextButton(), splitButton(),
        deleteButton(), undoButton(), redoButton()};
}

void EditorControlsBar::createChildren()
{
    TimelineControllerViewerBase::createChildren();
    for (const auto& part : buttons()) {
        part->addEventListener(platform::display::PointerEvent::CLICK, this, &EditorControlsBar::onClick);
        addElement(part);
    }
}

void EditorControlsBar::updateDisplayList(double width, double height)
{
    TimelineControllerViewerBase::updateDisplayList(width, height);
    auto& g = graphics();
    g.clear();
    g.beginFill(0x2B2B2B);
    g.drawRect(0, 0, width, height);
    g.endFill();
    const double size = EditorButtonSkin::SIZE;
    const double y = std::round((height - size) / 2);
    // Each button takes 34 + 6 = 40. The transport buttons start at 6, 46, 86, 126 and 166; the
    // split button would start at 206 and moves to 230 with the group gap, and the redo button
    // ends at 384.
    double x = GAP;
    const auto parts = buttons();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i == 5)
            x += GROUP_GAP;  // the edit buttons apart from the transport
        parts[i]->move(x, y);
        parts[i]->setActualSize(size, size);
        x += size + GAP;
    }
}

void EditorControlsBar::onCreated(platform::core::Event&)
{
    // Lets onCreationComplete run only once, should the event come again.
    if (m_created)
        return;
    m_created = true;
    onCreationComplete();
}

void EditorControlsBar::onClick(platform::core::Event& event)
{
    // The current target is the button the listener sits on, even when the click landed on its
    // icon or skin. The addresses are then compared with the bar's present buttons.
    auto* target = dynamic_cast<gui::buttons::IconButton*>(event.currentTarget());
    if (!target)
        return;
    if (target == playButton().get())
        onPlayButtonClick();
    else if (target == gotoStartButton().get())
        onStopButtonClick();
    else if (target == gotoEndButton().get())
        onGotoEndButtonClick();
    else if (target == previousButton().get())
        onPreviousButtonClick();
    else if (target == nextButton().get())
        onNextButtonClick();
    else if (target == splitButton().get())
        onSplitButtonClick();
    else if (target == deleteButton().get())
        onDeleteButtonClick();
    else if (target == undoButton().get())
        onUndoButtonClick();
    else if (target == redoButton().get())
        onRedoButtonClick();
}

}  // namespace app::editor
