/*
 * Shows one clip on a timeline track as a box whose place and width follow from its times, and
 * lets the user trim it by dragging a handle at either end. setData takes the clip and its track
 * from a data item, asks for a redraw and starts the search for a thumbnail, which may arrive
 * before the child objects exist and then waits for them. Redraws pass through updateDisplayList
 * to layoutContents, with dirty flags sparing texts and handles that have not changed. A trim runs
 * from a press on a handle through pointer moves on the stage to the release, which hands the
 * final position to the track.
 */
#include "applications/cinefold/itemRenderer/SMILItemRenderer.h"

#include "applications/cinefold/data/CinefoldStates.h"
#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/events/ContextEvent.h"
#include "applications/cinefold/gui/Settings.h"
#include "applications/cinefold/managers/SMILManagerBase.h"
#include "applications/cinefold/timeline/ITimelineEditor.h"
#include "applications/cms/CMSApplication.h"
#include "applications/cms/models/AbstractCMSContext.h"
#include "applications/common/gui/waveform/PictureAddress.h"
#include "foundation/utils/BitmapUtils.h"
#include "foundation/utils/TimeFormatter.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "gui/controls/UIBitmap.h"
#include "gui/controls/layout/LayoutEngine.h"
#include "gui/utils/AdvancedCursorManager.h"
#include "kernel/content/MediaClip.h"
#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/contentModels/ContentModelLoader.h"
#include "kernel/contentModels/ThumbnailManager.h"
#include "kernel/dataModel/DataItem.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/transitions/TransitionMediaClip.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/net/PictureLoader.h"
#include "platform/ui/Label.h"
#include "platform/ui/StyleableTextField.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace applications::cinefold::itemRenderer {

using applications::cinefold::gui::ArrowButton;
using applications::cinefold::gui::Settings;
using foundation::utils::BitmapUtils;
using kernel::content::MediaClip;
using kernel::transitions::TransitionMediaClip;
using platform::core::Variant;
using platform::display::PointerEvent;


// The check yields a value when it refuses an address, so an address is allowed exactly when no
// value comes back.
bool SMILItemRenderer::isAllowedPictureAddress(const std::string& address)
{
    return !applications::common::gui::waveform::PictureAddress::refusal(address).has_value();
}

SMILItemRenderer::SMILItemRenderer()
    : m_modelLocator(&data::ModelLocator::getInstance()),
      m_layoutEngine(::gui::controls::layout::LayoutEngine::sharedInstance())
{
}

SMILItemRenderer::~SMILItemRenderer()
{
    // The stage and the thumbnail loader call back through a plain pointer to this object, so both
    // registrations have to go before it does.
    followPointer(false);
    if (m_thumbLoader)
        m_thumbLoader->removeEventListener(m_thumbName, this, &SMILItemRenderer::onThumbLoaded);
}

// Data

void SMILItemRenderer::setData(const Variant& value)
{
    auto item = value.asNative<kernel::dataModel::DataItem>();
    // Anything that is not a data item clears the clip but leaves the owner as it was and asks for
    // no redraw. A data item whose content is not a media clip goes on below instead: the owner is
    // updated and the redraw still happens.
    if (!item) {
        m_data = nullptr;
        m_clip.reset();
        return;
    }
    m_clip = std::dynamic_pointer_cast<MediaClip>(item->data());
    m_owner = dynamic_cast<timeline::ITimelineResourceViewer*>(item->owner());
    // The owner is held as a raw pointer. If it is also a display object managed by a shared
    // pointer, a weak reference is kept beside it so that its end can be noticed; otherwise the
    // weak reference is empty and m_ownerGuarded stays false.
    auto* shared = dynamic_cast<platform::display::DisplayObject*>(item->owner());
    m_ownerLife = shared ? shared->weak_from_this() : std::weak_ptr<platform::display::DisplayObject>();
    m_ownerGuarded = !m_ownerLife.expired();
    m_data = m_clip ? Variant::native(std::static_pointer_cast<kernel::dataModel::IBaseObject>(m_clip))
                    : Variant(nullptr);
    // The label is not set here, since the text fields may not exist yet; layoutContents does it
    // on the next pass with a positive width.
    if (m_clip)
        m_textDirty = true;
    forceInvaldation();
    startThumbnail();
}

// Gives null once a guarded owner has been destroyed, and also when the owner is not a resource
// viewer. An unguarded owner is returned as it stands. Callers must check the result at each use
// rather than keep it.
timeline::ITimelineResourceViewer* SMILItemRenderer::resourceViewer() const
{
    return m_ownerGuarded && m_ownerLife.expired() ? nullptr : m_owner;
}

// The scale factor is the share of the viewer's width that one millisecond takes. With a factor of
// 0.0001 and a viewer 1000 pixels wide, 2500 ms become 250 pixels. Without an owner the width
// counts as 0, and so does the result.
double SMILItemRenderer::timeToPixel(double ms) const
{
    const auto* owner = resourceViewer();
    const double width = owner ? owner->viewerWidth() : 0;
    return ms * m_modelLocator->scaleFactor() * width;
}

int32_t SMILItemRenderer::pixelToTime(double pixels) const
{
    const auto* owner = resourceViewer();
    const double perMs = m_modelLocator->scaleFactor() * (owner ? owner->viewerWidth() : 0);
    // Written as a negation so that a NaN scale is caught together with zero and negative ones;
    // without it the division below could give infinity or NaN.
    if (!(perMs > 0))
        return 0;
    // The fraction is cut towards zero: at 0.1 pixels per millisecond, 25.75 pixels give 257 ms.
    // The clamp comes before the cast because converting a double outside the int32_t range is
    // undefined behaviour.
    const double ms = std::trunc(pixels / perMs);
    return static_cast<int32_t>(std::clamp(ms, -2147483648.0, 2147483647.0));
}

double SMILItemRenderer::homeX() const
{
    return m_clip ? timeToPixel(m_clip->startTime()) : 0;
}

double SMILItemRenderer::clipWidth() const
{
    return m_clip ? timeToPixel(m_clip->totalDuration()) : 0;
}

void SMILItemRenderer::measure()
{
    setMeasuredWidth(clipWidth());
    setMeasuredHeight(height());
}

void SMILItemRenderer::commitProperties()
{
    // While updates are held back the base class does not get to commit, so its pending properties
    // wait for a later call.
    if (m_preventUpdate)
        return;
    AbstractItemRenderer::commitProperties();
}

void SMILItemRenderer::setOffDisplay(bool value)
{
    if (value == m_offDisplay)
        return;
    m_offDisplay = value;
    // A redraw that was asked for while the renderer was off display is made up for here, once,
    // however many were skipped.
    if (!value && m_drawWaiting) {
        m_drawWaiting = false;
        invalidateDisplayList();
    }
}

void SMILItemRenderer::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    // This test comes before m_tweenEnded is read and cleared, so a tween that ends off display is
    // still known when the delayed redraw runs.
    if (m_offDisplay) {
        m_drawWaiting = true;
        return;
    }
    const bool tweenEnded = m_tweenEnded;
    m_tweenEnded = false;
    // The tween moved the renderer and left its size as drawn: only what waits for the tween's end is laid out.
    if (tweenEnded && unscaledWidth == m_rememberedWidth && unscaledHeight == m_rememberedHeight) {
        layoutAfterTween(unscaledWidth, unscaledHeight);
        return;
    }
    // A changed size takes the full path even right after a tween, because the short path above
    // lays out nothing that depends on a new width or height.
    AbstractItemRenderer::updateDisplayList(unscaledWidth, unscaledHeight);
}

// The width counts as final when no layout animation runs, or when it already equals the width
// computed from the clip's duration. The comparison is exact, so a width that is off by a fraction
// during a tween is still treated as moving.
bool SMILItemRenderer::sizeSettled(double width) const
{
    return !m_layoutEngine->animating() || width == clipWidth();
}

// Children and drawing

void SMILItemRenderer::createChildren()
{
    // The base reads the style colours; one the track gave before the children existed stays.
    const uint32_t given = m_backgroundColor;
    AbstractItemRenderer::createChildren();
    if (m_backgroundColorGiven)
        m_backgroundColor = given;
    // Children added later lie on top, so the order is picture, text background, texts, then
    // handles. Adding the handles earlier would let the other children cover them.
    m_thumbSprite = std::make_shared<platform::display::Sprite>();
    addChild(m_thumbSprite);
    m_textBackground = std::make_shared<platform::display::Shape>();
    m_textBackground->setVisible(false);
    addChild(m_textBackground);
    m_label = createLabel();
    addChild(m_label);
    m_duration = createLabel();
    addChild(m_duration);
    // A missing or unusable font size falls back to the label's default, so that the duration text
    // can be set two units smaller than the label: 12 gives 10.
    double size = m_label->getStyle("fontSize").toNumber();
    if (std::isnan(size) || size <= 0)
        size = platform::ui::Label::DEFAULT_FONT_SIZE;
    m_duration->setStyle("fontSize", size - 2);
    // The loop walks over the addresses of the two members, so each new button is stored in its
    // own member, and the address also tells which side is being made.
    for (auto* handle : {&m_leftArrow, &m_rightArrow}) {
        *handle = createArrowButton(handle == &m_leftArrow ? ArrowButton::ORIENTATION_LEFT : ArrowButton::ORIENTATION_RIGHT);
        (*handle)->setVisible(false);
        (*handle)->setPreventAnimation(!useArrowAnimation());
        (*handle)->addEventListener(PointerEvent::POINTER_DOWN, this, &SMILItemRenderer::onArrowPressed);
        addChild(*handle);
    }
    setMouseChildren(true);
    // A renderer first shown by the virtual layout got its data, picture and selection while it had no children.
    if (m_selected)
        configureAfterSelection();
    // This has to follow the creation of m_thumbSprite; before it, setThumbBitmap would merely put
    // the picture back into waiting.
    if (auto waiting = std::move(m_waitingThumb))
        setThumbBitmap(waiting);
}

SMILItemRenderer::ArrowButtonPtr SMILItemRenderer::createArrowButton(const std::string& orientation)
{
    return std::make_shared<ArrowButton>(orientation);
}

std::shared_ptr<platform::ui::StyleableTextField> SMILItemRenderer::createLabel()
{
    auto field = std::make_shared<platform::ui::StyleableTextField>();
    field->setEditable(false);
    field->setSelectable(false);
    field->setVisible(false);
    field->setMultiline(false);
    field->setWordWrap(false);
    field->setMinWidth(10);
    // With the mouse disabled, a press on the text reaches the renderer beneath it, as if the text
    // were not there.
    field->setMouseEnabled(false);
    // The renderer's text colour unless a style names another.
    if (getStyle("color").isUnset())
        field->setStyle("color", platform::ui::StyleValue::color(m_textColor));
    return field;
}

void SMILItemRenderer::drawBackground(double width, double height)
{
    const double border = m_borderWidth;
    // Either the renderer's own flag or the clip's flag is enough for the selection colour, so the
    // two need not change at the same moment.
    const bool selected = m_selected || (m_clip && m_clip->selected());
    auto& g = m_backgroundFrame->graphics();
    g.beginFill(selected ? m_selectionColor : m_backgroundColor, 1);
    // The fill is inset by the border on every side: with a border of 1, a box of 100 by 40 is
    // filled from (1, 1) over 98 by 38.
    g.drawRect(border, border, width - 2 * border, height - 2 * border);
    g.endFill();
}

void SMILItemRenderer::sizeText(platform::ui::StyleableTextField& field)
{
    // The field commits styles that changed since it last did when it measures its text.
    field.setWidth(field.textWidth() + 4);
    field.setHeight(field.textHeight());
}

void SMILItemRenderer::layoutContents(double width, double height)
{
    if (!m_clip)
        return;
    // At zero width the texts are left alone and m_textDirty stays set, so the label is still
    // brought up to date once the clip has a width.
    if (width > 0) {
        if (m_textDirty) {
            m_label->setText(m_clip->label() + " ");
            sizeText(*m_label);
            m_textDirty = false;
        }
        // A zoom or a move redraws every renderer: the length text is laid out again only when it changes.
        const std::string length = foundation::utils::TimeFormatter::decimalFormater(
            static_cast<double>(m_clip->endTime()) - static_cast<double>(m_clip->startTime()));
        // The separate flag makes the first pass size the field even if the new text happens to
        // equal the stored one.
        if (!m_durationSized || length != m_durationText) {
            m_duration->setText(length);
            sizeText(*m_duration);
            m_durationText = length;
            m_durationSized = true;
        }
    }
    // The layout engine redraws the renderer repeatedly during a tween; the flag keeps each of
    // those passes from adding another completion handler.
    if (!sizeSettled(width) && !m_registeredToAnimation) {
        m_registeredToAnimation = true;
        // The engine may run the handler after this renderer has been destroyed. The weak
        // reference to m_alive is tested first, before any member is touched through the captured
        // pointer. The handler then marks the tween as ended, and the redraw it asks for can take
        // the short path in updateDisplayList.
        m_layoutEngine->addCallbackHandler(::gui::controls::layout::LayoutEngine::EVENT_ONCOMPLETE,
            [this, alive = std::weak_ptr<char>(m_alive)] {
                if (alive.expired())
                    return;
                m_registeredToAnimation = false;
                m_tweenEnded = true;
                invalidateDisplayList();
            });
    }
    updateArrows(width, height);
}

void SMILItemRenderer::updateArrows(double width, double height)
{
    if (!m_leftArrow || !m_rightArrow)
        return;
    // Colour, size and limit marks are applied just when m_arrowsDirty is set, while the positions
    // below are set on every call. Code that changes what the handles show must set the flag
    // first.
    if (m_arrowsDirty) {
        for (const auto& handle : {m_leftArrow, m_rightArrow}) {
            handle->setBackgroundColor(m_backgroundColor);
            handle->setShowArrow(true);
            handle->setWidth(Settings::TRIM_ARROW_SIZE);
            handle->setHeight(height);
        }
        m_leftArrow->setShowLimit(showLeftLimit());
        m_rightArrow->setShowLimit(showRightLimit());
        m_arrowsDirty = false;
    }
    m_leftArrow->setX(0);
    // The right handle ends one pixel inside the clip: in a clip 200 wide, a handle 10 wide is put
    // at 189.
    m_rightArrow->setX(width - m_rightArrow->width() - 1);
}

void SMILItemRenderer::setBackgroundColor(uint32_t value)
{
    m_backgroundColor = value;
    m_backgroundColorGiven = true;
    forceInvaldation();
}

void SMILItemRenderer::setThumbBitmap(const std::shared_ptr<platform::display::BitmapData>& data)
{
    if (!data)
        return;
    // A picture can arrive before createChildren has run. It is kept, with a later one replacing
    // an earlier one, and is shown as soon as the sprite exists.
    if (!m_thumbSprite) {
        m_waitingThumb = data;
        return;
    }
    // The sprite holds one picture at a time; without emptying it, each new thumbnail would be
    // stacked on the last.
    while (m_thumbSprite->numChildren() > 0)
        m_thumbSprite->removeChildAt(0);
    m_thumbSprite->addChild(BitmapUtils::createBitmap(this, data));
    forceInvaldation();
}

// Selection

void SMILItemRenderer::setSelected(bool value)
{
    if (value == m_selected)
        return;
    m_selected = value;
    configureAfterSelection();
    // A locked clip cannot be trimmed, so its handles are not refreshed and no redraw is forced,
    // though the visibility of its children has already been switched above.
    if (m_clip && !m_clip->isLocked()) {
        m_arrowsDirty = true;
        forceInvaldation();
    }
}

void SMILItemRenderer::configureAfterSelection()
{
    for (const auto& child : std::initializer_list<std::shared_ptr<platform::display::DisplayObject>>{
             m_label, m_duration, m_textBackground, m_leftArrow, m_rightArrow}) {
        // Selection may be set before createChildren, when these members are still null;
        // createChildren calls this method again for a renderer selected by then.
        if (child)
            child->setVisible(m_selected);
    }
}

// Tells whether the left edge has no media left to uncover, which the left handle shows as a
// limit. With no clip it answers true.
bool SMILItemRenderer::showLeftLimit() const
{
    if (!m_clip)
        return true;
    if (m_clip->inPoint() == 0)
        return true;
    // A transition on the left uses up the media before the in point: with a transition of 500 ms
    // and an in point of 500, nothing remains to extend into, although the in point is not 0.
    if (auto transition = std::dynamic_pointer_cast<TransitionMediaClip>(m_clip->leftClip());
        transition && m_clip->inPoint() == transition->totalDuration())
        return true;
    if (auto* transition = dynamic_cast<TransitionMediaClip*>(m_clip.get()); transition && transition->availableTrimTime() == 0)
        return true;
    return false;
}

bool SMILItemRenderer::showRightLimit() const
{
    if (!m_clip)
        return true;
    // A clip without a duration limit can be extended freely to the right, so this answer comes
    // before the tests on the out point, the neighbour and the trim time.
    if (!m_clip->durationLimit())
        return false;
    const double duration = m_clip->duration();
    if (m_clip->outPoint() == duration)
        return true;
    // The mirror of the left side: for media of 10000 ms with the out point at 9500, a right-hand
    // transition of 500 ms takes up all that remains.
    if (auto transition = std::dynamic_pointer_cast<TransitionMediaClip>(m_clip->rightClip());
        transition && duration - m_clip->outPoint() == transition->totalDuration())
        return true;
    if (auto* transition = dynamic_cast<TransitionMediaClip*>(m_clip.get()); transition && transition->availableTrimTime() == 0)
        return true;
    return false;
}

// Thumbnail

void SMILItemRenderer::startThumbnail()
{
    if (!m_clip)
        return;
    auto model = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::AbstractMediaModel>(
        m_clip->logicalName());
    if (!model)
        return;
    auto& thumbnails = kernel::contentModels::ThumbnailManager::instance();
    // A picture the manager already holds is used at once, without looking at the address or
    // starting a load.
    if (auto picture = thumbnails.getThumbByLogicalName(m_clip->logicalName())) {
        showThumbnail(*picture);
        return;
    }
    const std::string& path = model->thumbnailURL();
    if (path.empty())
        return;
    // A path with a scheme is used as it is; any other is taken as relative to the host, so that
    // the check below sees the full address that would be loaded.
    const std::string address = path.find("://") != std::string::npos ? path : hostName + "/" + path;
    if (!isAllowedPictureAddress(address)) {
        foundation::utils::logging::CustomLogger::getInstance(this).warn(ADDRESS_REFUSED + address);
        return;
    }
    auto loader = thumbnails.loadThumb(m_clip->logicalName(), address);
    if (!loader)
        return;
    // The logical name serves as the event type, so the old listener must be removed under the old
    // name before m_thumbName is overwritten. The early returns above can leave an earlier
    // listener in place; onThumbLoaded discards its result by comparing names.
    if (m_thumbLoader)
        m_thumbLoader->removeEventListener(m_thumbName, this, &SMILItemRenderer::onThumbLoaded);
    m_thumbLoader = loader;
    m_thumbName = m_clip->logicalName();
    m_thumbLoader->addEventListener(m_thumbName, this, &SMILItemRenderer::onThumbLoaded);
}

void SMILItemRenderer::onThumbLoaded(platform::core::Event&)
{
    // Loader and name are moved into locals first. The local pointer keeps the loader alive while
    // the listener is removed, and the members are already empty if showing the picture leads to a
    // new load.
    auto loader = std::move(m_thumbLoader);
    const std::string name = std::move(m_thumbName);
    m_thumbLoader.reset();
    m_thumbName.clear();
    if (loader)
        loader->removeEventListener(name, this, &SMILItemRenderer::onThumbLoaded);
    // The renderer may have been given another clip while the picture was loading; showing it then
    // would put the wrong thumbnail on the new clip.
    if (!m_clip || m_clip->logicalName() != name)
        return;
    if (auto picture = kernel::contentModels::ThumbnailManager::instance().getThumbByLogicalName(name))
        showThumbnail(*picture);
}

void SMILItemRenderer::showThumbnail(const platform::display::BitmapData& picture)
{
    setThumbBitmap(BitmapUtils::resizeImage(picture, Settings::THUMBNAIL_WIDTH, Settings::THUMBNAIL_HEIGHT, true));
}

void SMILItemRenderer::loadComplete(platform::core::Event& event)
{
    AbstractItemRenderer::loadComplete(event);
    if (!m_clip)
        return;
    // Here the picture goes in at its own size, without the resize that showThumbnail does.
    if (auto picture = kernel::contentModels::ThumbnailManager::instance().getThumbByLogicalName(m_clip->logicalName()))
        setThumbBitmap(picture);
}

// Trimming

int32_t SMILItemRenderer::trimmingDirection() const
{
    // The null test matters before the handles exist: two null pointers compare equal and would
    // otherwise read as a left trim.
    return m_activeArrow && m_activeArrow == m_leftArrow ? -1 : 1;
}

void SMILItemRenderer::onArrowMouseDown(PointerEvent& event)
{
    // A press on a handle never starts a clip drag.
    event.stopPropagation();
    // A press on a locked clip is still swallowed above, but starts nothing. The stage is required
    // because the rest of the drag is followed there.
    if (!m_clip || m_clip->isLocked() || !stage())
        return;
    ::gui::utils::AdvancedCursorManager::instance().removeMode(::gui::utils::AdvancedCursorManager::H_RESIZE_DRAGGING);
    auto* pressed = event.currentTarget();
    m_activeArrow = pressed == static_cast<platform::core::IEventDispatcher*>(m_leftArrow.get()) ? m_leftArrow : m_rightArrow;
    if (useArrowAnimation())
        m_activeArrow->setPreventAnimation(true);
    // A value of -1 means that no position has been accepted yet; if it is still there at the
    // release, nothing is trimmed.
    m_position = -1;
    m_oldInPoint = m_clip->inPoint();
    m_oldOutPoint = m_clip->outPoint();
    m_oldStartTime = m_clip->startTime();
    calculateOffset(event);
    m_isTrimming = true;
    // The step is the larger of the time grid and the time covered by TRIM_STEP_PIXELS. When
    // zoomed out, the pixel step keeps tiny pointer moves from updating the track; when zoomed in,
    // the grid takes over.
    m_trimStep = std::max(static_cast<double>(GRID), static_cast<double>(pixelToTime(TRIM_STEP_PIXELS)));
    followPointer(true);
    // Paired with the call that passes true in onStageMouseUp; the clip stays in this mode for the
    // whole drag.
    m_clip->setUpdatePointsOnResize(false);
    try {
        auto context = applications::cms::CMSApplication::context();
        if (context && context->state() != data::CinefoldStates::TRIM) {
            context->pushState(data::CinefoldStates::TRIM);
            auto self = std::dynamic_pointer_cast<SMILItemRenderer>(shared_from_this());
            context->dispatchEvent(std::make_shared<events::ContextEvent>(
                events::ContextEvent::STATE_TRIMMING_START, Variant::native(self)));
        }
    } catch (const std::exception&) {
        // A listener's failure does not stop the trim.
    }
}

// Stores the distance that makes the press itself count as no movement: pointer plus offset gives
// 0 for the left handle and the full width for the right. For a clip 200 wide with its right
// handle at 189, a press 4 pixels into the handle gives an offset of 7, and 193 + 7 = 200. The
// active handle must be set before the call.
void SMILItemRenderer::calculateOffset(PointerEvent& event)
{
    const auto inHandle = m_activeArrow->globalToLocal({event.stageX(), event.stageY()});
    auto* transition = dynamic_cast<TransitionMediaClip*>(m_clip.get());
    if (m_activeArrow == m_leftArrow) {
        m_offsetX = -m_activeArrow->x() - inHandle.x;
        if (transition)
            transition->setIsResizing(1);
    } else {
        m_offsetX = width() - m_activeArrow->x() - inHandle.x;
        if (transition)
            transition->setIsResizing(2);
    }
}

void SMILItemRenderer::followPointer(bool on)
{
    // The old listeners are removed first in either case, so switching on twice does not register
    // twice. They are taken from the remembered stage, since the renderer may have left it by now.
    if (auto followed = m_followedStage.lock()) {
        followed->removeEventListener(PointerEvent::POINTER_MOVE, this, &SMILItemRenderer::onStageMouseMove);
        followed->removeEventListener(PointerEvent::POINTER_UP, this, &SMILItemRenderer::onStageReleased);
    }
    m_followedStage.reset();
    if (!on || !stage())
        return;
    // Listening on the stage rather than on the handle keeps the drag going when the pointer
    // leaves the handle.
    auto source = stage()->shared_from_this();
    source->addEventListener(PointerEvent::POINTER_MOVE, this, &SMILItemRenderer::onStageMouseMove);
    source->addEventListener(PointerEvent::POINTER_UP, this, &SMILItemRenderer::onStageReleased);
    m_followedStage = source;
}

void SMILItemRenderer::onStageMouseMove(PointerEvent& event)
{
    event.stopPropagation();
    if (!m_clip) {
        followPointer(false);
        return;
    }
    const int32_t previous = m_position;
    const double pointerX = globalToLocal({event.stageX(), event.stageY()}).x;
    // The sum is formed in 64 bits because a time near the int32_t limit plus the in point would
    // overflow. With the left handle the result is a new in point, with the right one a new out
    // point, both in media time.
    int64_t candidate = static_cast<int64_t>(pixelToTime(pointerX + m_offsetX)) + m_clip->inPoint();
    const int64_t minimum = MediaClip::MINIMUM_DURATION;
    // On the grid first, then within the bounds, each bound brought onto the grid inside the allowed span,
    // so that the clip never ends up shorter than the minimum.
    auto gridDown = [](int64_t t) { return t - ((t % GRID) + GRID) % GRID; };
    auto gridUp = [&](int64_t t) { return gridDown(t + GRID - 1); };
    candidate = gridDown(candidate);
    if (m_activeArrow == m_leftArrow) {
        const int64_t upper = gridDown(static_cast<int64_t>(m_clip->outPoint()) - minimum);
        // The outer maximum holds the in point at 0 even when the out point is so early that the
        // upper bound is negative.
        candidate = std::max<int64_t>(std::min(std::max<int64_t>(candidate, 0), upper), 0);
    } else {
        const int64_t lower = gridUp(static_cast<int64_t>(m_clip->inPoint()) + minimum);
        candidate = std::max(candidate, lower);
        if (m_clip->durationLimit())
            candidate = std::min(candidate, gridDown(static_cast<int64_t>(std::floor(m_clip->duration()))));
    }
    candidate = std::min<int64_t>(candidate, std::numeric_limits<int32_t>::max());
    // A candidate closer to the last accepted position than the trim step is ignored, so the track
    // is not updated on every pointer event.
    if (std::abs(static_cast<double>(candidate - previous)) >= m_trimStep) {
        m_position = static_cast<int32_t>(candidate);
        if (auto* owner = resourceViewer())
            owner->updateTrackBar(m_clip, m_position, m_activeArrow == m_leftArrow ? -1 : 1);
    } else {
        m_position = previous;
    }
    // The limit marks are compared with the clip's present state so that the handles are redrawn
    // just when one changes. The clip is tested again because the owner was called in between.
    if (m_clip && m_leftArrow
        && (m_leftArrow->showLimit() != showLeftLimit() || m_rightArrow->showLimit() != showRightLimit())) {
        m_arrowsDirty = true;
        updateArrows(width(), height());
    }
}

void SMILItemRenderer::onStageMouseUp(PointerEvent& event)
{
    event.stopPropagation();
    try {
        if (auto context = applications::cms::CMSApplication::context()) {
            context->popState(data::CinefoldStates::TRIM);
            auto self = std::dynamic_pointer_cast<SMILItemRenderer>(shared_from_this());
            context->dispatchEvent(std::make_shared<events::ContextEvent>(
                events::ContextEvent::STATE_TRIMMING_END, Variant::native(self)));
        }
    } catch (const std::exception&) {
        // The release still ends the trim.
    }
    // The listeners go before the test for a clip, so that a drag whose clip was taken away still
    // stops following the pointer.
    followPointer(false);
    if (!m_clip)
        return;
    m_isTrimming = false;
    m_clip->setUpdatePointsOnResize(true);
    if (auto* transition = dynamic_cast<TransitionMediaClip*>(m_clip.get()))
        transition->setIsResizing(0);
    // Read before m_activeArrow is cleared further down, as the choice between trimIn and trimOut
    // rests on it.
    const bool left = m_activeArrow == m_leftArrow;
    auto* owner = resourceViewer();
    if (m_position != -1 && owner) {
        // The local pointer keeps the clip alive through the owner's calls, even if one of them
        // gives this renderer other data.
        const auto clip = m_clip;
        if (left) {
            // On a video layer the clip gets back the start time it had at the press before the in
            // point is trimmed; the layer type needs just to contain the video layer's name.
            if (clip->layerType().find(managers::SMILManagerBase::VIDEO_LAYER) != std::string::npos)
                clip->setStartTime(m_oldStartTime);
            owner->trimIn(clip, m_position, m_oldInPoint, event.ctrlKey());
        } else {
            owner->trimOut(clip, m_position, m_oldOutPoint, event.ctrlKey());
        }
        owner->updateItems();
    }
    if (m_activeArrow) {
        if (useArrowAnimation())
            m_activeArrow->setPreventAnimation(false);
        m_activeArrow.reset();
    }
    // The call is virtual, so a subclass's hover handling runs again when the pointer is over the
    // clip as the trim ends.
    if (m_isOver)
        mouseOverHandler(event);
    std::string line = CLIP_TRIMMED;
    if (m_clip)
        line += m_clip->label() + " " + m_clip->logicalName();
    foundation::utils::logging::CustomLogger::getInstance(this).debug(line);
}

void SMILItemRenderer::mouseOverHandler(PointerEvent&)
{
    m_isOver = true;
}

void SMILItemRenderer::mouseOutHandler(PointerEvent&)
{
    m_isOver = false;
}

std::shared_ptr<::gui::controls::UIBitmap> SMILItemRenderer::createDragImage()
{
    const double w = width();
    const double proxyWidth = std::min(Settings::TIMELINE_DRAG_PROXY_WDITH, w);
    // The strip is taken from the middle of the clip and is no wider than the clip. With a proxy
    // width of 200, a clip of 500 gives the strip from 150 to 350, while a clip of 120 is captured
    // whole from 0.
    const platform::display::geom::Rectangle strip(std::max(0.0, w / 2 - Settings::TIMELINE_DRAG_PROXY_WDITH / 2), 0,
        proxyWidth, height());
    return std::make_shared<::gui::controls::UIBitmap>(
        BitmapUtils::captureArea(*this, strip), platform::display::Bitmap::SNAP_NEVER);
}

}  // namespace applications::cinefold::itemRenderer
