/*
 * Extends the base controls with a split button that floats above the playhead, and replaces the
 * trim handles by two coloured bars around the playhead. Context events decide whether the button
 * is shown, and a click runs the split command through the context's command manager. The bars and
 * the button are placed during the base layout and right after it, since they depend on the track
 * and playhead positions it sets.
 */
#include "projects/cinefoldMobile/views/skins/MobileMediaPlayerControllerViewerSkin.h"

#include "applications/mobile/controls/MobileIconButton.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "gui/controls/MediaPlayerCommands.h"
#include "gui/controls/MediaPlayerConstants.h"
#include "gui/controls/MediaPlayerContext.h"
#include "gui/controls/MediaPlayerEvent.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ToolTipManager.h"
#include "projects/cinefoldMobile/views/IMobileMediaPlayerContext.h"

#include <algorithm>

namespace projects::cinefoldMobile::views::skins {

using gui::controls::MediaPlayerEvent;
using platform::display::PointerEvent;

MobileMediaPlayerControllerViewerSkin::MobileMediaPlayerControllerViewerSkin() = default;

MobileMediaPlayerControllerViewerSkin::~MobileMediaPlayerControllerViewerSkin()
{
    // The qualified call removes this class's listeners as well; once the base destructor runs,
    // just the base version can be reached.
    if (context())
        MobileMediaPlayerControllerViewerSkin::unwatchContext();
    if (m_splitButton)
        m_splitButton->removeEventListener(PointerEvent::CLICK, this, &MobileMediaPlayerControllerViewerSkin::onSplitClick);
}

void MobileMediaPlayerControllerViewerSkin::setHostComponent(platform::ui::SkinnableComponent* host)
{
    // The base call drops the old context through the virtual unwatchContext() and stores the new
    // one, which is the one tested below.
    BaseMediaPlayerControllerViewerSkin::setHostComponent(host);
    if (!context())
        return;
    context()->addEventListener(
        MediaPlayerEvent::CURRENT_STATE_CHANGED, this, &MobileMediaPlayerControllerViewerSkin::onSplitStateChanged);
    context()->addEventListener(MediaPlayerEvent::SPLIT_ENABLED, this, &MobileMediaPlayerControllerViewerSkin::onSplitStateChanged);
    // The new context may already be in its final state, with no event to follow. If the button
    // does not exist yet, this does nothing and createChildren() repeats it.
    updateSplitButton();
}

void MobileMediaPlayerControllerViewerSkin::unwatchContext()
{
    BaseMediaPlayerControllerViewerSkin::unwatchContext();
    // The context is used without a null test, so callers must check it first, as the base skin
    // and the destructor do.
    context()->removeEventListener(
        MediaPlayerEvent::CURRENT_STATE_CHANGED, this, &MobileMediaPlayerControllerViewerSkin::onSplitStateChanged);
    context()->removeEventListener(MediaPlayerEvent::SPLIT_ENABLED, this, &MobileMediaPlayerControllerViewerSkin::onSplitStateChanged);
}

void MobileMediaPlayerControllerViewerSkin::createChildren()
{
    BaseMediaPlayerControllerViewerSkin::createChildren();
    m_splitButton = std::make_shared<applications::mobile::controls::MobileIconButton>();
    m_splitButton->setStyleName("splitButton");
    m_splitButton->addEventListener(PointerEvent::CLICK, this, &MobileMediaPlayerControllerViewerSkin::onSplitClick);
    addElement(m_splitButton);
    platform::ui::ToolTipManager::instance().setToolTip(
        *m_splitButton, foundation::kernel::captions::CaptionManager::getCaption("SplitTT"));
    // The handles exist, with their pictures' size, but are never shown.
    removeElement(inButton());
    // The handles are just taken off the display. They must not be reset to null, because the base
    // layout still measures and moves them.
    removeElement(outButton());
    // The bars are unit squares, so this scale makes them as high as the visible track strip.
    for (const auto& bar : {inBackground(), outBackground()})
        bar->setScaleY(trackBackgroundHeight());
    updateSplitButton();
}

void MobileMediaPlayerControllerViewerSkin::updateSplitButton()
{
    if (!m_splitButton)
        return;
    auto* splittable = dynamic_cast<IMobileMediaPlayerContext*>(context().get());
    // All three conditions are needed: a context in the advanced state, which also implements the
    // split interface, and with splitting enabled. With a null context the cast gives null and the
    // button is hidden.
    const bool show = context() && context()->currentState() == gui::controls::MediaPlayerConstants::ADVANCED &&
                      splittable && splittable->splitEnabled();
    m_splitButton->setVisible(show);
    m_splitButton->setIncludeInLayout(show);
}

void MobileMediaPlayerControllerViewerSkin::onSplitStateChanged(platform::core::Event&)
{
    updateSplitButton();
}

void MobileMediaPlayerControllerViewerSkin::onSplitClick(platform::core::Event&)
{
    if (context())
        context()->commandManager().execute(gui::controls::MediaPlayerCommands::SPLIT);
}

double MobileMediaPlayerControllerViewerSkin::barY() const
{
    // Top of the visible strip inside the taller track shape: with the default heights, a track at
    // y = 168 gives 168 + 15 - 2 = 181.
    return trackBackground()->y() + playheadHeight() / 2 - trackBackgroundHeight() / 2;
}

void MobileMediaPlayerControllerViewerSkin::layoutContents(double width, double height)
{
    // Must run first, since the button's y is taken from the playhead placed there.
    BaseMediaPlayerControllerViewerSkin::layoutContents(width, height);
    if (!m_splitButton)
        return;
    const double playheadAt = context() ? context()->oldPlayhead() : 0;
    const double w = m_splitButton->getExplicitOrMeasuredWidth();
    const double h = m_splitButton->getExplicitOrMeasuredHeight();
    m_splitButton->setActualSize(w, h);
    // Centred over the playhead with a 2 pixel gap: for a 40 by 40 button, a playhead at 25 % of
    // 400 and at y = 168, this gives x = 80 and y = 126.
    m_splitButton->move(playheadAt * width / 100 - w / 2, playhead()->y() - h - 4.0 / 2);
}

void MobileMediaPlayerControllerViewerSkin::drawInBackground()
{
    const double inX = context() ? xOf(context()->percentageInPoint()) : 0;
    const double playheadCentre = context() ? xOf(context()->oldPlayhead()) : 0;
    inBackground()->setX(inX);
    inBackground()->setY(barY());
    // The bar runs from the in point to the playhead: at 10 % and 25 % of 400 it starts at 40 and
    // is 60 wide. A playhead before the in point gives width 0 instead of a mirrored bar.
    inBackground()->setScaleX(std::max(0.0, playheadCentre - inX));
}

void MobileMediaPlayerControllerViewerSkin::drawOutBackground()
{
    const double inX = context() ? xOf(context()->percentageInPoint()) : 0;
    const double playheadCentre = context() ? xOf(context()->oldPlayhead()) : 0;
    // Starts where the first bar ends, or at the in point if the playhead lies before it, so the
    // bars don't overlap. With the playhead at 25 % and the out point at 80 % of 400, it starts at
    // 100 and is 220 wide.
    const double outX = std::max(inX, playheadCentre);
    const double outCentre = context() ? xOf(context()->percentageOutPoint()) : 0;
    outBackground()->setX(outX);
    outBackground()->setY(barY());
    outBackground()->setScaleX(std::max(0.0, outCentre - outX));
}

}  // namespace projects::cinefoldMobile::views::skins
