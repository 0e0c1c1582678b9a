/*
 * Keeps the ordered list of slides and the one slide that is current, and tells listeners about
 * changes to either. Slides go in through insert and out through takeOut. A change of the current
 * slide normally goes through setCurrentSlide, which leaves the old slide and then runs change, at
 * once or when a running animation has finished. The current slide is also the one subscribed to:
 * chosen events of it, its canvas, controller and selection are raised again on the manager. Other
 * methods look slides up, collect their animations, or carry zoom, aspect ratio, player mode and
 * layer contents to them.
 */
#include "riaFramework/managers/SlideManager.h"

#include "riaFramework/commands/CommandBaseVisual.h"
#include "riaFramework/commands/CreateShapeCommands.h"
#include "riaFramework/commands/UnlockAllCommand.h"

#include "riaFramework/common/gui/controls/animation/control/IAnimationManager.h"
#include "riaFramework/common/gui/controls/animation/data/AnimationGroup.h"
#include "riaFramework/common/gui/controls/animation/data/AnimationRegistry.h"
#include "riaFramework/common/gui/controls/animation/data/IAnimation.h"
#include "riaFramework/common/gui/controls/animation/data/IAnimationModel.h"
#include "riaFramework/common/gui/controls/animation/data/IAnimationTimeline.h"
#include "riaFramework/interaction/Action.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/IShapeView.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/riaFramework/commands/CommandManager.h"
#include "foundation/riaFramework/events/CommandEvent.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/contentModels/AssessmentModel.h"
#include "kernel/contentModels/ManifestPageModel.h"
#include "kernel/contentModels/SVGModel.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/UID.h"
#include "riaFramework/Branchet/data/IBranchetSlideData.h"
#include "riaFramework/controllers/IEditorController.h"
#include "riaFramework/data/IPlayableShape.h"
#include "riaFramework/data/IShape.h"
#include "riaFramework/data/LayerObject.h"
#include "riaFramework/data/ShapesInventory.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/enums/DrawingModes.h"
#include "riaFramework/enums/GameMode.h"
#include "riaFramework/enums/SlideLayerTypes.h"
#include "riaFramework/events/CanvasEvent.h"
#include "riaFramework/events/SelectionEvent.h"
#include "riaFramework/events/SlideEvent.h"
#include "riaFramework/events/TextFormatEvent.h"
#include "riaFramework/factories/FrameworkFactory.h"
#include "riaFramework/managers/IDrawingManager.h"
#include "riaFramework/managers/ISelectionManager.h"
#include "riaFramework/views/FeedbackUtils.h"
#include "riaFramework/utils/InteractionGlobalPoints.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/IShapeView.h"
#include "riaFramework/views/shapes/IShapeViewSWF.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace riaFramework::managers {

using events::SlideEvent;
using foundation::riaFramework::events::CommandEvent;
using foundation::utils::logging::CustomLogger;
using platform::core::IEventDispatcher;
using platform::core::Listener;
using platform::core::Variant;
namespace animation = applications::common::gui::controls::animation;

namespace {

const std::string POPULATE_FINISHED = "populateFinished";

std::shared_ptr<SlideEvent> slideEvent(const std::string& type, const data::SlideDataPtr& slide,
    const data::SlideDataPtr& old = nullptr)
{
    return std::make_shared<SlideEvent>(type, false, false, slide, old);
}

}  // namespace

SlideManager::SlideManager()
    : SlideManager(nullptr, nullptr)
{
}

SlideManager::SlideManager(factories::FrameworkFactory* factory,
    std::shared_ptr<foundation::riaFramework::commands::CommandManager> commandManager)
    : m_factory(factory)
    , m_commandManager(std::move(commandManager))
{
    if (m_commandManager)
        m_commandManager->addEventListener(CommandEvent::BEFORE_COMMAND_INVOKE, this, &SlideManager::onBeforeCommandInvoke);
    addEventListener(ARRANGE_SLIDE_INDEXES, this, &SlideManager::onArrangeSlideIndexes);
    addEventListener(NAVIGATION_MODE, this, &SlideManager::onNavigationMode);
    // Points at the member m_slides through an empty owner: no count is kept and nothing is
    // deleted, so the pointer must not be used after the manager is gone.
    m_currentSlides = std::shared_ptr<platform::core::ObservableList>(std::shared_ptr<void>(), &m_slides);
}

SlideManager::~SlideManager()
{
    if (m_commandManager)
        m_commandManager->removeEventListener(
            CommandEvent::BEFORE_COMMAND_INVOKE, this, &SlideManager::onBeforeCommandInvoke);
    // The listeners on the slide, its canvas and its controller hold this manager's address, so
    // they have to go before it does.
    if (auto current = m_subscribedSlide.lock())
        unsubscribe(current);
    if (m_animationManager)
        m_animationManager->removeEventListener(applications::common::gui::controls::animation::control::
                IAnimationManager::ANIMATION_FINISHED,
            this, &SlideManager::onAnimationFinished);
}

void SlideManager::initSlidesCollection()
{
    if (!m_currentSlides)
        m_currentSlides = std::make_shared<platform::core::ObservableList>();
}

// A snapshot: callers may run code that alters the list while they loop. Items that are no
// SlideData are dropped, so a place in the result need not equal a place in the list.
std::vector<data::SlideDataPtr> SlideManager::list(const platform::core::ObservableList& slides) const
{
    std::vector<data::SlideDataPtr> out;
    for (int i = 0; i < slides.length(); ++i)
        if (auto slide = slides.getItemAt(i).asNative<data::SlideData>())
            out.push_back(std::move(slide));
    return out;
}

// Gives the first slide that matches, or the last one with fromLast, which matters when two slides
// share a name or uid; null without a match.
template <class Match>
data::SlideDataPtr SlideManager::find(const Match& match, bool fromLast) const
{
    auto slides = list(m_slides);
    if (fromLast)
        std::reverse(slides.begin(), slides.end());
    for (const auto& slide : slides)
        if (match(*slide))
            return slide;
    return nullptr;
}

// --- the list -------------------------------------------------------------------------------------------------

void SlideManager::addSlide(const data::SlideDataPtr& slide, bool raise)
{
    initSlidesCollection();
    insert(slide, m_currentSlides->length(), true, raise, SlideEvent::SLIDE_ADD);
}

void SlideManager::addSlideAt(const data::SlideDataPtr& slide, int position)
{
    insert(slide, position, false, true, SlideEvent::SLIDE_ADD_AT);
}

// Both adding methods end here. A null slide or a position outside 0 to the length is ignored
// without an event; a position equal to the length appends.
void SlideManager::insert(const data::SlideDataPtr& slide, int position, bool log, bool raise, const std::string& type)
{
    initSlidesCollection();
    if (!slide || position < 0 || position > m_currentSlides->length())
        return;
    // Two live slides must not share a uid. The check has to run before the map entry is written,
    // as that would otherwise overwrite the other slide's; an entry whose slide is gone is no
    // clash.
    auto holder = m_slidesUID.find(slide->uid());
    if (holder != m_slidesUID.end()) {
        auto other = holder->second.lock();
        if (other && other != slide)
            slide->setUid(platform::runtime::UID::create());
    }
    m_slidesUID[slide->uid()] = slide;
    m_currentSlides->addItemAt(Variant::native(slide), position);
    // With ordering on, the slide's own index decides its place and the position given by the
    // caller no longer counts.
    if (m_orderedByIndex)
        m_currentSlides->sortByNumericKey(
            [](const Variant& item) { return static_cast<double>(item.asNative<data::SlideData>()->index()); });
    // Done after the slide is in the list, because titleFor counts it too.
    if (slide->title().empty())
        slide->setTitle(titleFor(*slide));
    // A canvas that arrives late takes the stored zoom, which zoomSlidesTo sets.
    if (auto canvas = slide->view()) {
        canvas->setScaleX(m_zoomXValue);
        canvas->setScaleY(m_zoomYValue);
    }
    if (log)
        CustomLogger::getInstance(this).debug(
            "addSlide " + slide->title() + " index: " + std::to_string(slide->index()));
    if (raise)
        dispatchEvent(slideEvent(type, slide));
}

// Starts at the length of the list and counts up until the title is free. With a caption of Slide,
// three slides before this one give a length of 4 and so "Slide 4"; if that is taken, "Slide 5".
// Theme and ordinary slides are counted together.
std::string SlideManager::titleFor(const data::SlideData& slide) const
{
    const auto caption =
        foundation::kernel::captions::CaptionManager::getCaption(slide.isTheme() ? "Theme" : "Slide");
    const auto slides = list(*m_currentSlides);
    auto number = slides.size();
    for (;;) {
        const auto title = caption + " " + std::to_string(number);
        if (std::none_of(slides.begin(), slides.end(), [&](const data::SlideDataPtr& other) { return other->title() == title; }))
            return title;
        ++number;
    }
}

void SlideManager::dispatchAddSlide(const data::SlideDataPtr& slide)
{
    dispatchEvent(slideEvent(SlideEvent::SLIDE_ADD, slide));
}

void SlideManager::removeSlideAt(int position)
{
    if (auto slide = getSlideAt(position))
        removeSlide(slide);
}

void SlideManager::removeSlide(const data::SlideDataPtr& slide)
{
    takeOut(slide, true);
}

// Takes the slide out of the subscriptions, the list and the uid map, in that order, and then
// announces it. The delete event goes out even for a slide that was not listed. clear passes
// handOver as false so that no neighbour becomes current for each slide taken out.
void SlideManager::takeOut(const data::SlideDataPtr& slide, bool handOver)
{
    if (!slide)
        return;
    initSlidesCollection();
    unsubscribe(slide);
    const int position = m_currentSlides->getItemIndex(Variant::native(slide));
    CustomLogger::getInstance(this).debug("removeSlide l_idx:" + std::to_string(position));
    if (position >= 0)
        m_currentSlides->removeItemAt(position);
    // Another slide may have taken over the uid since, so the entry goes only if it still points
    // to this slide.
    if (auto entry = m_slidesUID.find(slide->uid()); entry != m_slidesUID.end() && entry->second.lock() == slide)
        m_slidesUID.erase(entry);
    dispatchSlideDelete(slide);
    if (!handOver)
        return;

    // The slide after it takes over, else the one before it.
    const int length = m_currentSlides->length();
    // For A, B, C: without B at 1, min(1, 1) gives C; without C at 2, min(2, 1) gives B. An
    // unlisted slide or an empty list gives null.
    data::SlideDataPtr neighbour;
    if (position >= 0 && length > 0)
        neighbour = getSlideAt(std::min(position, length - 1));
    // A slide waiting for an animation's end may be the one removed; the wait then leads to the
    // neighbour.
    if (m_nextSlide == slide)
        m_nextSlide = neighbour;
    if (m_currentSlide == slide)
        setCurrentSlide(neighbour);
}

void SlideManager::dispatchSlideDelete(const data::SlideDataPtr& slide, const std::string& type)
{
    if (!slide)
        return;
    slide->dispatchEvent(slideEvent(type, slide));
    dispatchEvent(slideEvent(type, slide));
}

// Each listed slide still gets its delete event, but no slide is entered or made current on the
// way. m_currentSlide is emptied last, so it still holds the old slide while those events go out.
void SlideManager::clear()
{
    initSlidesCollection();
    while (m_currentSlides->length() > 0)
        takeOut(getSlideAt(0), false);
    if (m_currentSlide)
        unsubscribe(m_currentSlide);
    m_currentSlide.reset();
    m_nextSlide.reset();
}

// Ends with one fresh slide, listed before it is made current so that listeners can find it.
// Without a factory it stops after the clearing, and no RESET event is raised.
void SlideManager::reset()
{
    clear();
    if (m_commandManager)
        m_commandManager->reset();
    if (!m_factory)
        return;
    auto slide = m_factory->createSlideData({}, {}, {});
    addSlide(slide);
    setCurrentSlide(slide);
    dispatchEvent(slideEvent(SlideEvent::RESET, slide));
}

// The copy is not listed; if it still carries the uid of a listed slide, insert gives it a new
// one.
data::SlideDataPtr SlideManager::copySlide(const data::SlideDataPtr& slide) const
{
    return slide ? slide->clone() : nullptr;
}

// The position is the final one, counted with the slide already taken out: moving A to 2 in A, B,
// C, D gives B, C, A, D. Both checks throw before the list is touched.
void SlideManager::arrangeSlides(const data::SlideDataPtr& slide, int position)
{
    initSlidesCollection();
    if (position < 0 || position >= m_currentSlides->length())
        throw std::out_of_range("Index out of bounds.");
    const int old = slide ? m_currentSlides->getItemIndex(Variant::native(slide)) : -1;
    if (old < 0)
        throw std::invalid_argument("The slide is not listed.");
    m_currentSlides->removeItemAt(old);
    m_currentSlides->addItemAt(Variant::native(slide), position);
    if (m_orderedByIndex)
        m_currentSlides->sortByNumericKey(
            [](const Variant& item) { return static_cast<double>(item.asNative<data::SlideData>()->index()); });
    auto event = slideEvent(SlideEvent::SLIDE_MOVE, slide);
    event->newIndex = position;
    event->oldIndex = old;
    dispatchEvent(event);
}

void SlideManager::onArrangeSlideIndexes(platform::core::Event&)
{
    if (!m_currentSlides)
        return;
    // While this flag is set, insert and arrangeSlides sort again after their own change.
    m_orderedByIndex = true;
    m_currentSlides->sortByNumericKey(
        [](const Variant& item) { return static_cast<double>(item.asNative<data::SlideData>()->index()); });
}

// --- lookups --------------------------------------------------------------------------------------------------

data::SlideDataPtr SlideManager::getSlideAt(int position)
{
    initSlidesCollection();
    if (position < 0 || position >= m_currentSlides->length())
        return nullptr;
    return m_currentSlides->getItemAt(position).asNative<data::SlideData>();
}

data::SlideDataPtr SlideManager::selectSlideAt(int position)
{
    auto slide = getSlideAt(position);
    return slide ? selectSlide(slide) : nullptr;
}

data::SlideDataPtr SlideManager::selectSlide(const data::SlideDataPtr& slide)
{
    if (!slide)
        return nullptr;
    setCurrentSlide(slide);
    return currentSlide();
}

data::SlideDataPtr SlideManager::getSlideByView(const std::shared_ptr<views::ArtCanvas>& canvas) const
{
    return find([&](const data::SlideData& slide) { return canvas && slide.view() == canvas; });
}

data::SlideDataPtr SlideManager::getSlideByShape(const std::shared_ptr<data::IShape>& shape) const
{
    // A shape the inventory does not know falls back to the current slide, so a result does not
    // prove that the shape is on that slide.
    if (auto slide = std::dynamic_pointer_cast<data::SlideData>(data::ShapesInventory::instance().slideOf(shape)))
        return slide;
    return currentSlide();
}

data::SlideDataPtr SlideManager::getSlideByUID(const std::string& uid) const
{
    return find([&](const data::SlideData& slide) { return slide.uid() == uid; });
}

int64_t SlideManager::getSlideIndexByUID(const std::string& uid) const
{
    auto slide = getSlideByUID(uid);
    // The slide's own index, which need not be its place in the list; -1 for an unknown uid.
    return slide ? static_cast<int64_t>(slide->index()) : -1;
}

data::SlideDataPtr SlideManager::getSlideForUID(const std::string& uid) const
{
    return find([&](const data::SlideData& slide) { return slide.uid() == uid; }, true);
}

data::SlideDataPtr SlideManager::getSlideByLogicalName(const std::string& name) const
{
    return find([&](const data::SlideData& slide) {
        auto page = slide.manifestPageModel();
        return page && page->logicalName() == name;
    });
}

data::SlideDataPtr SlideManager::getSlideDataForManifestLogicalName(const std::string& name) const
{
    return find(
        [&](const data::SlideData& slide) {
            auto page = slide.manifestPageModel();
            return page && page->logicalName() == name;
        },
        true);
}

data::SlideDataPtr SlideManager::getSlideByModel(const std::shared_ptr<kernel::contentModels::SVGModel>& model) const
{
    if (!model)
        return nullptr;
    return find([&](const data::SlideData& slide) {
        auto page = slide.manifestPageModel();
        auto resource = page ? page->resource() : nullptr;
        if (!resource)
            return false;
        if (resource == model)
            return true;
        // An assessment page matches through the drawing it relates to as well as through its own
        // model.
        auto question = std::dynamic_pointer_cast<kernel::contentModels::AssessmentModel>(resource);
        return question && question->relatedDrawing() == model;
    });
}

// --- the current slide ----------------------------------------------------------------------------------------

int SlideManager::currentSlideIndex() const
{
    if (!m_currentSlide || !m_currentSlides)
        return -1;
    return m_currentSlides->getItemIndex(Variant::native(m_currentSlide));
}

void SlideManager::setCurrentSlideIndex(int position)
{
    if (auto slide = getSlideAt(position))
        setCurrentSlide(slide);
}

// Moves to another slide, or to none with null. Taken by value, so the slide stays alive even if
// the caller's pointer is cleared by a listener on the way. With A current and an animation
// running, a request for B lets A exit and stores B; a request for C then just replaces B, and C
// is shown at the end.
void SlideManager::setCurrentSlide(data::SlideDataPtr slide)
{
    initSlidesCollection();
    if (slide == m_currentSlide)
        return;
    if (auto branching = std::dynamic_pointer_cast<Branchet::data::IBranchetSlideData>(slide)) {
        auto canvas = std::dynamic_pointer_cast<platform::display::DisplayObject>(slide->view());
        if (auto* stage = canvas ? canvas->stage() : nullptr)
            stage->setFrameRate(branching->frameRate());
    }
    // m_nextSlide doubles as the sign of a wait. During one the old slide has already exited, so
    // the exit block is skipped.
    const bool waiting = m_nextSlide != nullptr;
    if (m_currentSlide && !waiting) {
        // The selection is cleared while the subscriptions still stand, so its after event is
        // still relayed; unsubscribing first would lose it.
        if (auto controller = m_currentSlide->controller())
            if (auto selection = controller->selectionManager())
                selection->clearSelection();
        unsubscribe(m_currentSlide);
        m_currentSlide->dispatchEvent(slideEvent(SlideEvent::SLIDE_EXIT, m_currentSlide));
    }
    namespace control = applications::common::gui::controls::animation::control;
    if (slide && (waiting || (m_animationManager && m_animationManager->isAnimating()))) {
        // One wait: a later request only changes the slide shown at its end.
        m_nextSlide = slide;
        m_animationManager->addEventListener(
            control::IAnimationManager::ANIMATION_FINISHED, this, &SlideManager::onAnimationFinished);
        return;
    }
    // Reached in a wait just when the request is for no slide: it cancels the wait and applies at
    // once.
    if (waiting) {
        m_animationManager->removeEventListener(
            control::IAnimationManager::ANIMATION_FINISHED, this, &SlideManager::onAnimationFinished);
        m_nextSlide.reset();
    }
    change(slide);
}

void SlideManager::onAnimationFinished(platform::core::Event&)
{
    namespace control = applications::common::gui::controls::animation::control;
    m_animationManager->removeEventListener(
        control::IAnimationManager::ANIMATION_FINISHED, this, &SlideManager::onAnimationFinished);
    // Emptied before change runs, since a listener that calls setCurrentSlide in there would
    // otherwise be taken for a request during a wait.
    auto next = std::move(m_nextSlide);
    m_nextSlide.reset();
    change(next);
}

// Makes the switch itself. The old slide is settled first (players stopped, visibility values
// updated in player mode), then m_currentSlide is set and subscribed, and after that SLIDE_CHANGE
// goes out, so its listeners find the new slide in place. With null, SLIDE_CHANGE is still raised
// and the rest is skipped.
void SlideManager::change(const data::SlideDataPtr& slide)
{
    auto previous = m_currentSlide;
    auto event = slideEvent(SlideEvent::SLIDE_CHANGE, slide, previous);
    stopPlayableShapes(previous);
    utils::InteractionGlobalPoints::instance().updateInteractionPointsForSlide(previous);
    if (isPlayerMode()) {
        if (previous)
            previous->updateVisibilityValues();
        if (slide)
            slide->setInitialVisibilityValues();
    }
    m_currentSlide = slide;
    if (slide) {
        // Has to precede setInitialized below, so that a populateFinished raised from there on is
        // heard.
        subscribe(slide);
        updateThemeShapes(slide, previous);
    }
    dispatchEvent(event);
    if (!slide) {
        CustomLogger::getInstance(this).warn("gotoSlide m_currentSlide is null!");
        return;
    }
    CustomLogger::getInstance(this).debug(
        "gotoSlide index: " + std::to_string(slide->index()) + ", title: " + slide->title());
    auto canvas = slide->view();
    auto background = std::make_shared<events::CanvasEvent>(events::CanvasEvent::BACKGROUND_UPDATE);
    if (canvas)
        background->shapeView = std::dynamic_pointer_cast<views::shapes::IShapeView>(canvas->backgroundShapeView());
    dispatchEvent(background);
    // A slide already initialized is entered at once. Otherwise it is just marked here, and
    // SLIDE_ENTER follows from onPopulateFinished.
    if (slide->initialized())
        slide->dispatchEvent(slideEvent(SlideEvent::SLIDE_ENTER, slide));
    else
        slide->setInitialized(true);
    if (canvas)
        canvas->checkForBranch();

    // The slide now shown: a theme slide's views all unlocked, theme layers locked on an ordinary slide, the
    // keyboard focus while drawing.
    if (slide->isTheme())
        unlockThemeSlide(slide);
    else
        slide->lockThemeLayers();
    if (enums::GameMode::CURRENT_EDITOR_MODE != enums::DrawingModes::SELECTION) {
        auto focusable = std::dynamic_pointer_cast<platform::display::InteractiveObject>(canvas);
        if (auto* stage = focusable ? focusable->stage() : nullptr)
            stage->setFocus(focusable);
    }
}

// Gathers timelines from the slide's own actions first and then from the shapes on its CONTENT
// layer; shapes on other layers are not looked at. A null slide gives an empty group, not null.
std::shared_ptr<animation::data::IAnimationGroup> SlideManager::createAnimationGroup(
    const data::SlideDataPtr& slide) const
{
    auto group = std::make_shared<animation::data::AnimationGroup>();
    if (!slide)
        return group;
    addAnimationToGroup(*slide, *group);
    auto canvas = slide->view();
    const auto layers = canvas ? canvas->layers() : views::ArtCanvas::Layers{};
    if (auto content = layers.find(enums::SlideLayerTypes::CONTENT); content != layers.end() && content->second)
        for (const auto& view : content->second->shapes())
            if (auto shape = view ? view->shape() : nullptr)
                addAnimationToGroup(*shape, *group);
    return group;
}

void SlideManager::addAnimationToGroup(const data::IActionable& actionable, animation::data::IAnimationGroup& group) const
{
    for (const auto& action : actionable.actions())
        if (auto timeline = action ? std::dynamic_pointer_cast<animation::data::IAnimationTimeline>(action->target())
                                   : nullptr)
            group.addTimeline(timeline);
}

// Sets the visibility of animated objects for a fresh start: a target is shown, and hidden again
// when the animation at hand is an entering one. The map lasts for the whole run over the slides,
// so a target met twice keeps what was learned the first time.
void SlideManager::resetAnimationTargets()
{
    const auto& registry = animation::data::AnimationRegistry::instance();
    std::map<const data::IShape*, bool> excluded;
    for (const auto& slide : list(m_slides)) {
        const auto group = createAnimationGroup(slide);
        for (const auto& timeline : group->children())
            for (const auto& played : timeline ? timeline->children() : std::vector<animation::data::IAnimationPtr>{}) {
                const auto& target = played ? played->target() : nullptr;
                if (!target)
                    continue;
                const auto& model = played->model();
                const bool kept = model && registry && registry->isExcludedFromHide(model->type());
                // One excluded animation type is enough to keep a target visible. If its first
                // animation enters and hides it, a later one of an excluded type sets the flag and
                // shows it again; the flag is not lowered afterwards.
                auto [flag, fresh] = excluded.try_emplace(target.get(), kept);
                if (!fresh && !flag->second && kept)
                    flag->second = true;
                if (!target->isVisible())
                    target->setIsVisible(true);
                if (model && model->enter() && !flag->second)
                    target->setIsVisible(false);
            }
    }
}

void SlideManager::unlockThemeSlide(const data::SlideDataPtr& slide)
{
    auto canvas = slide->view();
    if (!canvas || !m_commandManager)
        return;
    auto command = std::make_shared<commands::UnlockAllCommand>(canvas->shapeViewList());
    command->setCanvas(canvas);
    // Invoked outside the history and without events, so showing a theme slide leaves nothing to
    // undo.
    m_commandManager->invokeCommand(command, {.addToHistory = false, .raiseEvents = false});
}

// The slide whose canvas a visual command names is made current before the command runs, so the
// command works on the slide in view. CreateShapeCanvasCommand is exempt.
void SlideManager::onBeforeCommandInvoke(platform::core::Event& event)
{
    auto* invoked = dynamic_cast<CommandEvent*>(&event);
    auto visual = invoked ? std::dynamic_pointer_cast<commands::CommandBaseVisual>(invoked->command()) : nullptr;
    if (!visual || std::dynamic_pointer_cast<commands::CreateShapeCanvasCommand>(visual))
        return;
    auto canvas = visual->canvas();
    // A canvas no listed slide shows leaves the current slide as it is.
    if (auto slide = canvas ? getSlideByView(canvas) : nullptr)
        setCurrentSlide(slide);
}

// --- subscriptions of the current slide -----------------------------------------------------------------------

void SlideManager::subscribe(const data::SlideDataPtr& slide)
{
    // One slide at a time holds the subscriptions, so those of the previous one are dropped first.
    if (auto held = m_subscribedSlide.lock())
        unsubscribe(held);
    m_subscribedSlide = slide;
    // A listener is recorded together with its source, and unsubscribe works from these records,
    // so it still finds the right canvas and controller if the slide has got others since. A null
    // source is skipped, which covers failed casts.
    auto add = [&](const std::shared_ptr<IEventDispatcher>& source, const std::string& type, Listener listener,
                   int32_t priority = 0) {
        if (!source)
            return;
        source->addEventListener(type, listener, false, priority);
        m_subscriptions.push_back({source, type, std::move(listener)});
    };
    const auto relay = Listener::member(this, &SlideManager::relay);
    auto canvas = slide->view();
    if (canvas) {
        add(std::dynamic_pointer_cast<IEventDispatcher>(canvas->backgroundShapeView()),
            events::CanvasEvent::BACKGROUND_FILL_IMAGE_CHANGED, relay);
        auto source = std::dynamic_pointer_cast<IEventDispatcher>(canvas);
        for (const auto* type : {&events::CanvasEvent::SHOW_HIDE_GRID, &events::TextFormatEvent::START_EDITING,
                 &events::TextFormatEvent::FINISH_EDITING})
            add(source, *type, relay);
    }
    if (auto controller = slide->controller()) {
        auto source = std::dynamic_pointer_cast<IEventDispatcher>(controller);
        for (const auto* type : {&events::CanvasEvent::BACKGROUND_UPDATE, &SlideEvent::SLIDE_UPDATE_PROPERTIES,
                 &events::TextFormatEvent::TEXT_FORMAT_CHANGE, &events::TextFormatEvent::DECREASE_FONT_SIZE,
                 &events::TextFormatEvent::INCREASE_FONT_SIZE})
            add(source, *type, relay);
        add(std::dynamic_pointer_cast<IEventDispatcher>(controller->selectionManager()),
            events::SelectionEvent::AFTER_SELECTION_CHANGE, relay);
    }
    add(slide, SlideEvent::SLIDE_MODE_CHANGE, relay);
    add(slide, POPULATE_FINISHED, Listener::member(this, &SlideManager::onPopulateFinished), -1);
    // Tied to the current slide too: without one, no SLIDE_UPDATED follows a command.
    add(m_commandManager, CommandEvent::AFTER_COMMAND_INVOKE,
        Listener::member(this, &SlideManager::onAfterCommandInvoke));
}

void SlideManager::unsubscribe(const data::SlideDataPtr& slide)
{
    // Only the slide that holds them has subscriptions; removing another slide leaves them, and with them the
    // "slideUpdated" relay, in place.
    if (!slide || m_subscribedSlide.lock() != slide)
        return;
    for (const auto& subscription : m_subscriptions)
        if (auto source = subscription.source.lock())
            source->removeEventListener(subscription.type, subscription.listener);
    m_subscriptions.clear();
    m_subscribedSlide.reset();
}

void SlideManager::relay(platform::core::Event& event)
{
    // The original is still being dispatched by its source, so a clone is raised here.
    dispatchEvent(event.clone());
}

void SlideManager::onAfterCommandInvoke(platform::core::Event&)
{
    dispatchEvent(slideEvent(SlideEvent::SLIDE_UPDATED, m_currentSlide));
}

void SlideManager::onPopulateFinished(platform::core::Event&)
{
    // Held locally so that the three events concern the same slide even if a listener changes the
    // current one.
    auto slide = m_currentSlide;
    if (!slide)
        return;
    dispatchEvent(slideEvent(POPULATE_FINISHED, slide));
    slide->dispatchEvent(slideEvent(SlideEvent::SLIDE_ENTER, slide));
    slide->dispatchEvent(slideEvent(SlideEvent::UPDATE_BRANCHET_OPTIONS_AFTER_LOADING, slide));
}

// --- whole list -----------------------------------------------------------------------------------------------

void SlideManager::zoomSlidesTo(double x, double y)
{
    initSlidesCollection();
    for (const auto& slide : list(m_slides))
        slide->zoomTo(x, y);
    // Kept for slides added later; insert applies it to their canvas.
    m_zoomXValue = x;
    m_zoomYValue = y;
}

void SlideManager::changeAspectRatioTo(const std::string& ratio)
{
    if (m_factory)
        m_factory->setAspectRatio(ratio);
    for (const auto& slide : list(m_slides))
        if (auto canvas = slide->view())
            canvas->setAspectRatio(ratio);
    dispatchEvent(SlideEvent::UPDATE_ALL_SLIDES);
}

void SlideManager::setPlayerMode(const std::string& mode)
{
    for (const auto& slide : list(m_slides))
        if (auto canvas = slide->view())
            canvas->setPlayerMode(mode);
}

namespace {

// The views on the slide's layer of that name, locked ones first; none without such a layer.
SlideManager::ShapeViews layerViews(const data::SlideDataPtr& slide, const std::string& name)
{
    auto canvas = slide ? slide->view() : nullptr;
    if (!canvas)
        return {};
    const auto layers = canvas->layers();
    auto layer = layers.find(name);
    if (layer == layers.end() || !layer->second)
        return {};
    return layer->second->shapes();
}

}  // namespace

// An absent views list is filled from the source's layer, while an empty one is used as it is.
// Slides are walked from the last to the first, and updateLayer may replace the carried views on
// the way: for S1, T, S2 with T a theme, S2 and T get the given views and S1 gets those now on T.
void SlideManager::updateLayersInSlides(const std::string& layerName, const data::SlideDataPtr& source,
    std::optional<ShapeViews> views, const std::optional<std::vector<data::SlideDataPtr>>& slides)
{
    if (!slides)
        return;
    ShapeViews carried = views ? std::move(*views) : layerViews(source, layerName);
    for (auto slide = slides->rbegin(); slide != slides->rend(); ++slide)
        updateLayer(*slide, layerName, carried);
}

void SlideManager::updateLayersInSlide(const data::SlideDataPtr& slide, const std::string& layerName,
    const data::SlideDataPtr& source, std::optional<ShapeViews> views)
{
    ShapeViews carried = views ? std::move(*views) : layerViews(source, layerName);
    updateLayer(slide, layerName, carried);
}

void SlideManager::updateLayer(const data::SlideDataPtr& slide, const std::string& layerName, ShapeViews& views)
{
    auto canvas = slide ? slide->view() : nullptr;
    if (!canvas)
        return;
    canvas->updateLayer(layerName, views, slide->isTheme());
    if (slide->isTheme())
        views = layerViews(slide, layerName);
    // Hidden theme layers stay hidden once the new views are in place.
    std::weak_ptr<views::ArtCanvas> weak = canvas;
    if (!slide->showBackground())
        platform::runtime::Scheduler::callLater([weak] {
            if (auto held = weak.lock())
                held->hideLayer(enums::SlideLayerTypes::BACKGROUND);
        });
    if (!slide->showForeground())
        platform::runtime::Scheduler::callLater([weak] {
            if (auto held = weak.lock())
                held->hideLayer(enums::SlideLayerTypes::FOREGROUND);
        });
    // Looks at the current slide, not the one updated: while a theme slide is open, the layers are
    // not locked here.
    if (m_currentSlide && !m_currentSlide->isTheme())
        slide->lockThemeLayers();
    slide->forceBackgroundStateReferesh();
}

void SlideManager::updateThumbnails()
{
    dispatchEvent(SlideEvent::UPDATE_ALL_SLIDES);
}

void SlideManager::stopPlayableShapes(const data::SlideDataPtr& slide)
{
    if (!slide)
        return;
    // The views are asked, not their shapes, and an IShapeViewSWF is not stopped here.
    for (const auto& view : views::FeedbackUtils::allViews(slide))
        if (auto playable = std::dynamic_pointer_cast<data::IPlayableShape>(view);
            playable && !std::dynamic_pointer_cast<views::shapes::IShapeViewSWF>(view))
            playable->stop();
}

// SELECTION mode alone counts as editing. A missing factory or drawing manager gives true, and so
// do the other drawing modes, which makes change update visibility values then.
bool SlideManager::isPlayerMode() const
{
    auto drawing = m_factory ? m_factory->drawingManager() : nullptr;
    return !(drawing && drawing->currentDrawingMode() == enums::DrawingModes::SELECTION);
}

}  // namespace riaFramework::managers
