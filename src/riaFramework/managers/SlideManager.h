#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Listener.h"
#include "platform/core/ObservableList.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace applications::common::gui::controls::animation::control {
class IAnimationManager;
}
namespace foundation::riaFramework::commands {
class CommandManager;
}
namespace kernel::contentModels {
class SVGModel;
}
namespace riaFramework::data {
class IShape;
class SlideData;
}
namespace riaFramework::factories {
class FrameworkFactory;
}
namespace riaFramework::views {
class ArtCanvas;
}

namespace riaFramework::managers {

// The ordered slides of one framework factory and the current slide. It names untitled slides, keeps slide uids
// unique, zooms every slide, switches the current slide with its exit and enter events, makes the slide a
// command works on current first, and relays the events of the current slide's parts as its own. A slide
// removed while current hands over to its neighbour. While animations run, a switch waits for their end.
class SlideManager : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("riaFramework.managers::SlideManager", platform::core::EventDispatcher)
public:
    using Slide = std::shared_ptr<data::SlideData>;
    using AnimationManager = std::shared_ptr<applications::common::gui::controls::animation::control::IAnimationManager>;

    static inline const std::string ARRANGE_SLIDE_INDEXES = "arrangeSlideIndexes";
    static inline const std::string NAVIGATION_MODE = "navigationMode";

    // `factory` owns the manager.
    SlideManager(factories::FrameworkFactory* factory,
        std::shared_ptr<foundation::riaFramework::commands::CommandManager> commandManager);
    ~SlideManager() override;

    // The slide list; its items hold std::shared_ptr<data::SlideData>.
    platform::core::ObservableList& slides() { return m_slides; }
    const platform::core::ObservableList& slides() const { return m_slides; }
    const platform::core::ObservableList& allSlides() const { return m_slides; }
    factories::FrameworkFactory* factory() const { return m_factory; }

    // Appends the slide to the working list: a fresh uid when another listed slide has its uid, "Slide N"
    // ("Theme N") when untitled, the stored zoom; "slideAdd" unless `raise` is false.
    void addSlide(const Slide& slide, bool raise = true);
    // The same at a position from 0 to the length, then "slideAddAt"; another position adds nothing.
    void addSlideAt(const Slide& slide, int position);
    void dispatchAddSlide(const Slide& slide);
    void removeSlideAt(int position);
    // Drops the slide's subscriptions and uid, takes it out of the working list and raises "slideDelete" on the
    // slide and then here. A current slide hands over to the slide after it, else the one before, else none.
    void removeSlide(const Slide& slide);
    // Empties the working list; the current slide becomes none without exit or change events.
    void clear();
    // Empties the list and the command history, then adds a new slide of the factory and makes it current.
    void reset();
    // The slide's copy, not added.
    Slide copySlide(const Slide& slide) const;
    // Throws std::out_of_range "Index out of bounds." for a position outside the list and std::invalid_argument
    // for a slide that is not listed; nothing changes then.
    void arrangeSlides(const Slide& slide, int position);

    Slide getSlideAt(int position);
    // Makes the slide current and gives the current slide after the switch; none for a position outside.
    Slide selectSlideAt(int position);
    Slide selectSlide(const Slide& slide);
    Slide getSlideByView(const std::shared_ptr<views::ArtCanvas>& canvas) const;
    // The slide the shape inventory records for the shape, else the current slide.
    Slide getSlideByShape(const std::shared_ptr<data::IShape>& shape) const;
    Slide getSlideByUID(const std::string& uid) const;
    // The slide's index property; -1 when none has the uid.
    int64_t getSlideIndexByUID(const std::string& uid) const;
    Slide getSlideByLogicalName(const std::string& name) const;
    // The slide whose page shows the drawing, or a question built on it.
    Slide getSlideByModel(const std::shared_ptr<kernel::contentModels::SVGModel>& model) const;
    // Searched from the last slide.
    Slide getSlideForUID(const std::string& uid) const;
    Slide getSlideDataForManifestLogicalName(const std::string& name) const;

    virtual Slide currentSlide() const { return m_currentSlide; }
    // The switch: "slideExit" on the slide left, then the change (waiting for running animations), then the
    // theme layers locked and the keyboard focus given as the editor mode asks.
    virtual void setCurrentSlide(Slide slide);
    // -1 when there is none or it is not listed.
    int currentSlideIndex() const;
    void setCurrentSlideIndex(int position);

    void zoomSlidesTo(double x, double y);
    void updateThumbnails();
    void stopPlayableShapes(const Slide& slide);

    void setAnimationManager(AnimationManager value) { m_animationManager = std::move(value); }
    // False while the factory's drawing manager is selecting; true otherwise and without one.
    bool isPlayerMode() const;

    const Slide& copyedOrCutedSlide() const { return m_copyedOrCutedSlide; }
    void setCopyedOrCutedSlide(Slide value) { m_copyedOrCutedSlide = std::move(value); }
    bool isSlideCommand() const { return m_isSlideCommand; }
    void setIsSlideCommand(bool value) { m_isSlideCommand = value; }

protected:
    // A manager with no factory and no command manager, for variants that keep their slides their own way.
    SlideManager();

    // Makes the working list when there is none.
    void initSlidesCollection();
    void dispatchSlideDelete(const Slide& slide, const std::string& type = "slideDelete");
    // Run at every change of the current slide to a slide; nothing here.
    virtual void updateThemeShapes(const Slide& newSlide, const Slide& previousSlide) {}
    double zoomXValue() const { return m_zoomXValue; }
    double zoomYValue() const { return m_zoomYValue; }

    platform::core::ObservableList m_slides;
    // What insertion, removal, positions and titles act on: the slide list unless a variant points it elsewhere.
    std::shared_ptr<platform::core::ObservableList> m_currentSlides;
    factories::FrameworkFactory* m_factory = nullptr;

private:
    void insert(const Slide& slide, int position, bool log, bool raise, const std::string& type);
    std::string titleFor(const data::SlideData& slide) const;
    void takeOut(const Slide& slide, bool handOver);
    void change(const Slide& slide);
    void subscribe(const Slide& slide);
    void unsubscribe(const Slide& slide);
    void relay(platform::core::Event& event);
    void onAfterCommandInvoke(platform::core::Event& event);
    void onPopulateFinished(platform::core::Event& event);
    void onArrangeSlideIndexes(platform::core::Event& event);
    void onAnimationFinished(platform::core::Event& event);
    std::vector<Slide> list(const platform::core::ObservableList& slides) const;
    template <class Match>
    Slide find(const Match& match, bool fromLast = false) const;

    // uid -> the slide added under it; an entry goes with its slide.
    std::map<std::string, std::weak_ptr<data::SlideData>, std::less<>> m_slidesUID;
    Slide m_currentSlide;
    Slide m_nextSlide;
    std::shared_ptr<foundation::riaFramework::commands::CommandManager> m_commandManager;
    Slide m_copyedOrCutedSlide;
    bool m_isSlideCommand = false;
    double m_zoomXValue = 1;
    double m_zoomYValue = 1;
    AnimationManager m_animationManager;
    bool m_orderedByIndex = false;

    // The sources the current slide's subscriptions were made on, with their types.
    struct Subscription {
        std::weak_ptr<platform::core::IEventDispatcher> source;
        std::string type;
        platform::core::Listener listener;
    };
    std::weak_ptr<data::SlideData> m_subscribedSlide;
    std::vector<Subscription> m_subscriptions;
    bool m_followsCommands = false;
};

}  // namespace riaFramework::managers
