#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Listener.h"
#include "platform/core/ObservableList.h"

#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

namespace applications::common::gui::controls::animation::control {
class IAnimationManager;
}
namespace applications::common::gui::controls::animation::data {
class IAnimationGroup;
class IAnimationTimeline;
}
namespace foundation::riaFramework::commands {
class CommandManager;
}
namespace kernel::contentModels {
class SVGModel;
}
namespace riaFramework::data {
class IActionable;
class IShape;
class SlideData;
using SlideDataPtr = std::shared_ptr<SlideData>;
}
namespace riaFramework::factories {
class FrameworkFactory;
}
namespace riaFramework::views {
class ArtCanvas;
}
namespace riaFramework::views::shapes {
class IShapeView;
}

namespace riaFramework::managers {

// The ordered slides of one framework factory and the current slide. It names untitled slides, keeps slide uids
// unique, zooms every slide, switches the current slide with its exit and enter events, makes the slide a
// command works on current first, and relays the events of the current slide's parts as its own. A slide
// removed while current hands over to its neighbour. While animations run, a switch waits for their end.
class SlideManager : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("riaFramework.managers::SlideManager", platform::core::EventDispatcher)
public:
    using ShapeViews = std::vector<std::shared_ptr<views::shapes::IShapeView>>;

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
    void addSlide(const data::SlideDataPtr& slide, bool raise = true);
    // The same at a position from 0 to the length, then "slideAddAt"; another position adds nothing.
    void addSlideAt(const data::SlideDataPtr& slide, int position);
    void dispatchAddSlide(const data::SlideDataPtr& slide);
    void removeSlideAt(int position);
    // Drops the slide's subscriptions and uid, takes it out of the working list and raises "slideDelete" on the
    // slide and then here. A current slide hands over to the slide after it, else the one before, else none.
    void removeSlide(const data::SlideDataPtr& slide);
    // Empties the working list; the current slide becomes none without exit or change events.
    void clear();
    // Empties the list and the command history, then adds a new slide of the factory and makes it current.
    void reset();
    // The slide's copy, not added.
    data::SlideDataPtr copySlide(const data::SlideDataPtr& slide) const;
    // Throws std::out_of_range "Index out of bounds." for a position outside the list and std::invalid_argument
    // for a slide that is not listed; nothing changes then.
    void arrangeSlides(const data::SlideDataPtr& slide, int position);

    data::SlideDataPtr getSlideAt(int position);
    // Makes the slide current and gives the current slide after the switch; none for a position outside.
    data::SlideDataPtr selectSlideAt(int position);
    data::SlideDataPtr selectSlide(const data::SlideDataPtr& slide);
    data::SlideDataPtr getSlideByView(const std::shared_ptr<views::ArtCanvas>& canvas) const;
    // The slide the shape inventory records for the shape, else the current slide.
    data::SlideDataPtr getSlideByShape(const std::shared_ptr<data::IShape>& shape) const;
    data::SlideDataPtr getSlideByUID(const std::string& uid) const;
    // The slide's index property; -1 when none has the uid.
    int64_t getSlideIndexByUID(const std::string& uid) const;
    data::SlideDataPtr getSlideByLogicalName(const std::string& name) const;
    // The slide whose page shows the drawing, or a question built on it.
    data::SlideDataPtr getSlideByModel(const std::shared_ptr<kernel::contentModels::SVGModel>& model) const;
    // Searched from the last slide.
    data::SlideDataPtr getSlideForUID(const std::string& uid) const;
    data::SlideDataPtr getSlideDataForManifestLogicalName(const std::string& name) const;

    virtual data::SlideDataPtr currentSlide() const { return m_currentSlide; }
    // The switch: "slideExit" on the slide left, then the change (waiting for running animations), then the
    // theme layers locked and the keyboard focus given as the editor mode asks.
    virtual void setCurrentSlide(data::SlideDataPtr slide);
    // -1 when there is none or it is not listed.
    int currentSlideIndex() const;
    void setCurrentSlideIndex(int position);

    void zoomSlidesTo(double x, double y);
    // The factory's and every canvas's aspect ratio, then "updateAllSlides".
    void changeAspectRatioTo(const std::string& ratio);
    void setPlayerMode(const std::string& mode);
    void updateThumbnails();
    // Carries a theme layer into slides: the given views, or those on the source slide's layer of that name,
    // replace the layer on each slide, the last slide first. A theme slide passes on the views it then holds.
    void updateLayersInSlides(const std::string& layerName, const data::SlideDataPtr& source,
        std::optional<ShapeViews> views = std::nullopt, const std::optional<std::vector<data::SlideDataPtr>>& slides = std::nullopt);
    void updateLayersInSlide(const data::SlideDataPtr& slide, const std::string& layerName,
        const data::SlideDataPtr& source = nullptr, std::optional<ShapeViews> views = std::nullopt);
    void stopPlayableShapes(const data::SlideDataPtr& slide);

    void setAnimationManager(
        std::shared_ptr<applications::common::gui::controls::animation::control::IAnimationManager> value) { m_animationManager = std::move(value); }
    // The slide's animation group: the timelines its own actions start, then those of each shape on its content
    // layer in layer order; a timeline met twice is added twice.
    std::shared_ptr<applications::common::gui::controls::animation::data::IAnimationGroup> createAnimationGroup(
        const data::SlideDataPtr& slide) const;
    // False while the factory's drawing manager is selecting; true otherwise and without one.
    bool isPlayerMode() const;

    const data::SlideDataPtr& copyedOrCutedSlide() const { return m_copyedOrCutedSlide; }
    void setCopyedOrCutedSlide(data::SlideDataPtr value) { m_copyedOrCutedSlide = std::move(value); }
    bool isSlideCommand() const { return m_isSlideCommand; }
    void setIsSlideCommand(bool value) { m_isSlideCommand = value; }

protected:
    // A manager with no factory and no command manager, for variants that keep their slides their own way.
    SlideManager();

    // Appends the animation timelines among the targets of the actionable's actions to the group, in order.
    virtual void addAnimationToGroup(const data::IActionable& actionable,
        applications::common::gui::controls::animation::data::IAnimationGroup& group) const;
    // On "navigationMode": every animated shape shown again, then hidden when the last of its animations met is
    // an enter animation and none of them up to there is excluded from hiding.
    void resetAnimationTargets();
    // Makes the working list when there is none.
    void initSlidesCollection();
    void dispatchSlideDelete(const data::SlideDataPtr& slide, const std::string& type = "slideDelete");
    // Run at every change of the current slide to a slide; nothing here.
    virtual void updateThemeShapes(const data::SlideDataPtr& newSlide, const data::SlideDataPtr& previousSlide) {}
    double zoomXValue() const { return m_zoomXValue; }
    double zoomYValue() const { return m_zoomYValue; }

    platform::core::ObservableList m_slides;
    // What insertion, removal, positions and titles act on: the slide list unless a variant points it elsewhere.
    std::shared_ptr<platform::core::ObservableList> m_currentSlides;
    factories::FrameworkFactory* m_factory = nullptr;

private:
    void insert(const data::SlideDataPtr& slide, int position, bool log, bool raise, const std::string& type);
    std::string titleFor(const data::SlideData& slide) const;
    void takeOut(const data::SlideDataPtr& slide, bool handOver);
    void change(const data::SlideDataPtr& slide);
    void subscribe(const data::SlideDataPtr& slide);
    void unsubscribe(const data::SlideDataPtr& slide);
    void relay(platform::core::Event& event);
    void onAfterCommandInvoke(platform::core::Event& event);
    // A visual command's canvas: its slide becomes current before the command runs, is undone or redone.
    void onBeforeCommandInvoke(platform::core::Event& event);
    // Every view of a theme slide's canvas unlocked, outside the history and without command events.
    void unlockThemeSlide(const data::SlideDataPtr& slide);
    void onPopulateFinished(platform::core::Event& event);
    void onArrangeSlideIndexes(platform::core::Event& event);
    void onAnimationFinished(platform::core::Event& event);
    void onNavigationMode(platform::core::Event&) { resetAnimationTargets(); }
    void updateLayer(const data::SlideDataPtr& slide, const std::string& layerName, ShapeViews& views);
    std::vector<data::SlideDataPtr> list(const platform::core::ObservableList& slides) const;
    template <class Match>
    data::SlideDataPtr find(const Match& match, bool fromLast = false) const;

    // uid -> the slide added under it; an entry goes with its slide.
    std::map<std::string, std::weak_ptr<data::SlideData>, std::less<>> m_slidesUID;
    data::SlideDataPtr m_currentSlide;
    data::SlideDataPtr m_nextSlide;
    std::shared_ptr<foundation::riaFramework::commands::CommandManager> m_commandManager;
    data::SlideDataPtr m_copyedOrCutedSlide;
    bool m_isSlideCommand = false;
    double m_zoomXValue = 1;
    double m_zoomYValue = 1;
    std::shared_ptr<applications::common::gui::controls::animation::control::IAnimationManager> m_animationManager;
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
