/*
 * Implements a slide around its canvas: copying it, handing the canvas from one controller to
 * another as the mode changes, and keeping theme layers and shape visibility in step with the
 * slide's flags. A switch to indexing or playing detaches the editing controller, and the matching
 * switch back attaches it to m_view again. Several setters reach beyond their own field to the
 * canvas, the manifest resource or listeners, so the order of calls matters, above all in clone. A
 * slide may have no canvas or controller; the steps that need one are then skipped.
 */
#include "riaFramework/data/SlideData.h"

#include "riaFramework/common/gui/controls/animation/data/IAnimationTimeline.h"
#include "riaFramework/common/gui/controls/animation/data/TriggerFactory.h"
#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/contentModels/ManifestPageModel.h"
#include "platform/core/PropertyChangeEvent.h"
#include "platform/display/DisplayObject.h"
#include "platform/runtime/UID.h"
#include "riaFramework/Branchet/views/IThemeArtCanvas.h"
#include "riaFramework/controllers/Controller.h"
#include "riaFramework/controllers/IIndexingController.h"
#include "riaFramework/data/IShape.h"
#include "riaFramework/enums/BranchetSlideTypes.h"
#include "riaFramework/enums/EditorMode.h"
#include "riaFramework/enums/SlideLayerTypes.h"
#include "riaFramework/events/InteractionEvent.h"
#include "riaFramework/events/SlideEvent.h"
#include "riaFramework/factories/FrameworkFactory.h"
#include "riaFramework/interaction/Action.h"
#include "riaFramework/managers/IActionManager.h"
#include "riaFramework/managers/ISelectionManager.h"
#include "riaFramework/managers/IThemeSlideManager.h"
#include "riaFramework/managers/SlideManager.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/IShapeView.h"

namespace riaFramework::data {

namespace {

using applications::common::gui::controls::animation::data::IAnimationTimeline;
using applications::common::gui::controls::animation::data::TriggerFactory;
using applications::common::gui::controls::animation::data::TriggerPtr;
using enums::SlideLayerTypes;

}  // namespace

SlideData::SlideData(std::shared_ptr<views::ArtCanvas> canvas, std::shared_ptr<controllers::Controller> controller)
    : m_view(std::move(canvas))
    , m_editingController(std::move(controller))
    , m_editorMode(enums::EditorMode::NORMAL)
{
    // Runs in the body because the setter also writes the uid into m_view, which the initializer
    // list has filled by then.
    setUid(platform::runtime::UID::create());
}

SlideData::~SlideData() = default;

std::shared_ptr<SlideData> SlideData::clone()
{
    std::shared_ptr<views::ArtCanvas> canvas;
    if (m_view)
        canvas = m_view->createCanvasClone(m_view->originalWidth(), m_view->originalHeight());
    std::shared_ptr<controllers::Controller> controller;
    if (m_editingController)
        if (auto factory = m_editingController->factory())
            controller = factory->createController(canvas, factory);
    // The shapes are copied before the actions, since the clonesMap read further down pairs the
    // source shapes with their copies.
    if (m_view && canvas)
        m_view->clone(*canvas);

    auto copy = std::make_shared<SlideData>(canvas, controller);
    copy->setTitle({});
    copy->setDescription(m_description);
    copy->setType(m_type);
    // Setting the theme flag to true turns both layers on, so the two layer flags must follow it:
    // a theme slide with its foreground hidden would otherwise be copied with it shown.
    copy->setIsTheme(m_isTheme);
    copy->setShowBackground(m_showBackground);
    copy->setShowForeground(m_showForeground);
    copy->setThemeSlide(themeSlide());

    // Each action is copied with the canvas's map of shape copies, so that a timeline it targets is copied onto
    // the copied shapes; only such an own timeline is bound to the copy's triggers, never the source's.
    auto clones = m_view ? m_view->clonesMap() : nullptr;
    Actions actions;
    for (const auto& action : m_actions) {
        if (!action)
            continue;
        // The map is lent to the source action for this one clone call and taken back at once, so
        // the source does not go on referring to the copies.
        action->setClonesMap(clones);
        auto copied = action->clone();
        action->setClonesMap(nullptr);
        if (!copied)
            continue;
        auto timeline = copied->targetAs<IAnimationTimeline>();
        if (timeline && copied->target() != action->target()) {
            // Ends as the trigger of the last child that has one, and that becomes the timeline's
            // own. With children triggered by types A, none and B, the timeline gets the trigger
            // for B; with no triggered child it keeps what it was copied with.
            TriggerPtr last;
            for (const auto& animation : timeline->children()) {
                if (!animation || !animation->trigger())
                    continue;
                last = TriggerFactory::instance().getTrigger(copy, animation->trigger()->type());
                animation->setTrigger(last);
            }
            if (last)
                timeline->setTrigger(last);
        }
        actions.push_back(std::move(copied));
    }
    copy->setActions(std::move(actions));

    if (canvas)
        if (auto factory = canvas->factory())
            if (auto manager = factory->actionManager())
                manager->registerActions(copy, copy, copy->actions());
    return copy;
}

std::shared_ptr<controllers::IEditorController> SlideData::controller() const
{
    // Both tests are needed: after switchToIndexingMode with remove set, the mode is INDEXING but
    // no indexing controller exists, so the editing controller is returned although it is detached
    // from the canvas.
    if (m_editorMode == enums::EditorMode::INDEXING && m_indexingController)
        return m_indexingController;
    return m_editingController;
}

void SlideData::zoomTo(double scaleX, double scaleY)
{
    // The comparisons are negated so that NaN is refused too. One bad factor rejects the whole
    // call: 0.5 with 0.05 changes neither axis, while 0.1 with 0.1 is accepted.
    if (!m_view || !(scaleX >= 0.1) || !(scaleY >= 0.1))
        return;
    m_view->setScaleX(scaleX);
    m_view->setScaleY(scaleY);
}

void SlideData::dropIndexingController()
{
    if (!m_indexingController)
        return;
    // Clean-up comes first, while the controller still has its canvas to work on.
    m_indexingController->cleanUp();
    m_indexingController->setCanvas(nullptr);
    m_indexingController.reset();
}

void SlideData::switchToIndexingMode(bool flag, bool remove)
{
    // Drops an earlier indexing controller first, so that a repeated call does not leave two of
    // them attached to the canvas.
    dropIndexingController();
    if (!remove && m_editingController)
        if (auto factory = m_editingController->factory()) {
            m_indexingController = factory->createIndexingController(m_view, factory, flag);
            if (m_indexingController)
                m_indexingController->initialize();
        }
    if (m_editingController) {
        // The selection is cleared before the canvas is taken away from the controller that owns
        // the selection manager.
        if (auto selection = m_editingController->selectionManager())
            selection->clearSelection();
        m_editingController->setCanvas(nullptr);
    }
    m_editorMode = enums::EditorMode::INDEXING;
    // Sent after the mode and the controllers are in place, so a listener that calls controller()
    // already gets the new one.
    raiseEditorModeChanged();
}

void SlideData::switchFromIndexingMode()
{
    dropIndexingController();
    if (m_editingController)
        m_editingController->setCanvas(m_view);
    m_editorMode = enums::EditorMode::NORMAL;
    raiseEditorModeChanged();
}

void SlideData::switchToPlayerMode()
{
    if (!m_editingController)
        return;
    if (auto selection = m_editingController->selectionManager())
        selection->clearSelection();
    // The canvas is reached through the controller, so it has to be marked before the detaching
    // below; switchFromPlayerMode attaches first for the same reason.
    if (auto canvas = m_editingController->canvas())
        canvas->setIsPlaying(true);
    m_editingController->setCanvas(nullptr);
}

void SlideData::switchFromPlayerMode()
{
    if (!m_editingController)
        return;
    m_editingController->setCanvas(m_view);
    if (auto canvas = m_editingController->canvas())
        canvas->setIsPlaying(false);
}

void SlideData::resetSlide()
{
    // Only flags change here; the canvas, the actions and the noted visibility stay. m_hasChanged
    // is written directly, so the manifest resource's own flag is not touched.
    m_initialized = false;
    m_isLoading = false;
    m_isVisited = false;
    m_populated = false;
    m_hasChanged = false;
    m_slideMustBeReloaded = true;
    m_isReloadedSlide = true;
}

std::shared_ptr<IShape> SlideData::backgroundShape() const
{
    if (!m_view)
        return nullptr;
    // A background view that is not an IShapeView counts as no background shape, and the callers
    // then leave no shape out.
    auto view = std::dynamic_pointer_cast<views::shapes::IShapeView>(m_view->backgroundShapeView());
    return view ? view->shape() : nullptr;
}

void SlideData::setInitialVisibilityValues()
{
    if (!m_initialized || !m_view)
        return;
    VisibilityValues values;
    auto background = backgroundShape();
    for (const auto& shape : m_view->shapeDataList())
        if (shape && shape != background)
            values[shape->uid()] = shape->isVisible();
    // The new map replaces the earlier notes as a whole, so shapes that have left the canvas since
    // the last call drop out.
    m_initialVisibilityValues = std::move(values);
}

void SlideData::updateVisibilityValues()
{
    if (!m_view)
        return;
    auto background = backgroundShape();
    for (const auto& [uid, visible] : m_initialVisibilityValues) {
        // A shape removed since the values were noted is not found and is skipped; one added later
        // has no entry and keeps its present visibility.
        auto shape = m_view->getShapeByUID(uid);
        if (!shape || shape == background)
            continue;
        const auto layer = m_view->getLayerFromShape(shape);
        // Shapes of a theme layer that is switched off are left alone. A foreground shape noted as
        // visible stays as it is while m_showForeground is false, so restoring does not bring a
        // hidden layer's shapes back.
        if (layer == SlideLayerTypes::CONTENT || (layer == SlideLayerTypes::BACKGROUND && m_showBackground)
            || (layer == SlideLayerTypes::FOREGROUND && m_showForeground))
            shape->setIsVisible(visible);
    }
}

void SlideData::raiseEditorModeChanged()
{
    // Locking the weak pointer gives null when no shared_ptr owns this slide, where
    // shared_from_this would throw.
    dispatchEvent(std::make_shared<events::SlideEvent>(events::SlideEvent::SLIDE_MODE_CHANGE, false, false,
        weak_from_this().lock()));
}

void SlideData::updateLayers()
{
    if (!m_view)
        return;
    if (auto theme = std::dynamic_pointer_cast<Branchet::views::IThemeArtCanvas>(m_view))
        theme->updateCurrentThemeShapes();
    for (const auto* layer : {&SlideLayerTypes::BACKGROUND, &SlideLayerTypes::FOREGROUND}) {
        // The loop holds pointers to the two layer constants, so comparing addresses is enough to
        // pick the flag that belongs to the layer.
        if (layer == &SlideLayerTypes::BACKGROUND ? m_showBackground : m_showForeground)
            m_view->showLayer(*layer, true);
        else
            m_view->hideLayer(*layer);
    }
    if (auto factory = m_view->factory())
        if (auto themes = std::dynamic_pointer_cast<managers::IThemeSlideManager>(factory->slideManager()))
            themes->refreshThemeSlide(weak_from_this().lock(), true);
}

void SlideData::lockThemeLayers()
{
    if (!m_view)
        return;
    auto shapes = m_view->getShapesForLayer(SlideLayerTypes::FOREGROUND);
    auto background = m_view->getShapesForLayer(SlideLayerTypes::BACKGROUND);
    if (!shapes || !background)
        return;
    shapes->insert(shapes->end(), background->begin(), background->end());
    // Walks the joined list from its end: foreground F1, F2 and background B1, B2 are locked in
    // the order B2, B1, F2, F1. A shape without a view is neither locked nor flagged.
    for (auto shape = shapes->rbegin(); shape != shapes->rend(); ++shape) {
        if (!*shape)
            continue;
        if (auto view = m_view->getViewForShape(*shape)) {
            m_view->lockShape(view);
            (*shape)->setIsLocked(true);
        }
    }
}

void SlideData::forceBackgroundStateReferesh()
{
    // The setter returns early on an equal value, so the field is flipped first and the setter
    // then gets the original value. For true, the field becomes false and setShowBackground(true)
    // runs in full, leaving the flag as it was.
    m_showBackground = !m_showBackground;
    setShowBackground(!m_showBackground);
}

void SlideData::setUid(std::string value)
{
    m_uid = std::move(value);
    if (m_view)
        m_view->setSlideUID(m_uid);
}

void SlideData::setTitle(std::string value)
{
    if (value == m_title)
        return;
    // The old value is kept for the event, which goes out once the field holds the new one; an
    // equal value sends nothing.
    auto old = std::exchange(m_title, std::move(value));
    notify("title", old, m_title);
}

void SlideData::setType(std::string value)
{
    if (value == m_type)
        return;
    auto old = std::exchange(m_type, std::move(value));
    notify("type", old, m_type);
}

std::shared_ptr<kernel::contentModels::ManifestPageModel> SlideData::manifestPageModel() const
{
    return m_manifestPageModel.lock();
}

void SlideData::setManifestPageModel(const std::shared_ptr<kernel::contentModels::ManifestPageModel>& value)
{
    m_manifestPageModel = value;
    // Looks like a no-op for this slide, but setHasChanged has no equality test and so pushes the
    // current flag to the new page's resource.
    setHasChanged(m_hasChanged);
}

void SlideData::setHasChanged(bool value)
{
    m_hasChanged = value;
    if (auto page = m_manifestPageModel.lock())
        if (auto resource = page->resource())
            resource->setHasChanged(value);
}

void SlideData::setIsTheme(bool value)
{
    m_isTheme = value;
    if (value) {
        setShowForeground(true);
        setShowBackground(true);
    }
}

void SlideData::setShowBackground(bool value)
{
    if (value == m_showBackground)
        return;
    m_showBackground = value;
    if (m_view) {
        if (value)
            m_view->showLayer(SlideLayerTypes::BACKGROUND, true);
        else
            m_view->hideLayer(SlideLayerTypes::BACKGROUND);
    }
    // On a slide with a living theme slide, the slide's own background gives way to the theme's:
    // showing the layer sets its alpha to 0, hiding it sets it to 1. The type decides here, not
    // m_isTheme.
    if (m_type != enums::BranchetSlideTypes::THEME_SLIDE && themeSlide())
        setBackgroundAlpha(value ? 0 : 1);
}

void SlideData::setShowForeground(bool value)
{
    if (value == m_showForeground)
        return;
    m_showForeground = value;
    if (!m_view)
        return;
    if (value)
        m_view->showLayer(SlideLayerTypes::FOREGROUND, true);
    else
        m_view->hideLayer(SlideLayerTypes::FOREGROUND);
}

void SlideData::setThemeSlide(const std::shared_ptr<ISlideData>& value)
{
    m_themeSlide = value;
    // With no theme slide left to supply a background, the slide's own one is made opaque again.
    // Assigning a theme slide does not change the alpha by itself; that happens when the
    // background flag next changes.
    if (m_showBackground && !value)
        setBackgroundAlpha(1);
}

void SlideData::setHasSubmittedAnswers(bool value)
{
    m_hasSubmittedAnswers = value;
    if (value)
        dispatchEvent(std::make_shared<events::InteractionEvent>(events::InteractionEvent::INTERACTION_ANSWERS_SUBMITTED));
}

void SlideData::setBackgroundAlpha(double alpha) const
{
    if (!m_view)
        return;
    if (auto view = m_view->backgroundShapeView())
        view->setAlpha(alpha);
}

void SlideData::notify(const std::string& property, platform::core::Variant oldValue, platform::core::Variant newValue)
{
    dispatchEvent(
        platform::core::PropertyChangeEvent::createUpdateEvent(this, property, std::move(oldValue), std::move(newValue)));
}

}  // namespace riaFramework::data
