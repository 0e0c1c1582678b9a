#pragma once

#include "applications/cinefold/timeline/ITimelineEditor.h"
#include "platform/ui/SkinnableContainer.h"

#include <memory>
#include <utility>

namespace applications::cinefold::views {

class BaseResourceChart;
class BaseResourceViewer;
class IRulerViewerBase;
class TimelineControllerViewerBase;
class TimelineViewerBase;

// The timeline editor as one element of a host's screen. Its six parts come from creation hooks that a host's
// subclass overrides (the base tracks view names no clip renderer and the base header column makes no header);
// they are wired to each other when the container creates its children, and the chart, which lays them out,
// becomes its only element. Build it with make(), which runs the hooks once the object exists.
class TimelineEditorBase : public platform::ui::SkinnableContainer, public timeline::ITimelineEditor {
    PLATFORM_CLASS_NAME("applications.cinefold.views::TimelineEditorBase", platform::ui::SkinnableContainer)
public:
    // A container of type T with its parts made.
    template <class T = TimelineEditorBase, class... A>
    static std::shared_ptr<T> make(A&&... arguments)
    {
        auto editor = std::make_shared<T>(std::forward<A>(arguments)...);
        static_cast<TimelineEditorBase&>(*editor).createParts();
        return editor;
    }

    TimelineEditorBase();
    ~TimelineEditorBase() override;

    // The parts.
    std::shared_ptr<controllers::ITimelineController> timelineController() const override
    {
        return m_timelineController;
    }
    void setTimelineController(std::shared_ptr<controllers::ITimelineController> value);
    std::shared_ptr<TimelineControllerViewerBase> timelineControllerViewer() const override
    {
        return m_timelineControllerViewer;
    }
    void setTimelineControllerViewer(std::shared_ptr<TimelineControllerViewerBase> value);
    std::shared_ptr<TimelineViewerBase> timelineViewer() const override { return m_timelineViewer; }
    void setTimelineViewer(std::shared_ptr<TimelineViewerBase> value);
    std::shared_ptr<BaseResourceChart> resourceChart() const override { return m_resourceChart; }
    void setResourceChart(std::shared_ptr<BaseResourceChart> value);
    std::shared_ptr<timeline::ITimelineResourceViewer> resourceViewer() const override;
    // The tracks view as its own class.
    const std::shared_ptr<BaseResourceViewer>& baseResourceViewer() const { return m_resourceViewer; }
    void setResourceViewer(std::shared_ptr<BaseResourceViewer> value);
    std::shared_ptr<IRulerViewerBase> rulerViewer() const override { return m_rulerViewer; }
    void setRulerViewer(std::shared_ptr<IRulerViewerBase> value);

    // The preview player's parts go to the controller and the controls bar; they are read back from the bar.
    std::shared_ptr<ICompositeMediaContainer> mediaContainer() const override;
    void setMediaContainer(const std::shared_ptr<ICompositeMediaContainer>& value) override;
    std::shared_ptr<ICompositeMediaControllerViewer> mediaControllerViewer() const override;
    void setMediaControllerViewer(const std::shared_ptr<ICompositeMediaControllerViewer>& value) override;
    // The preview player becomes the tracks view's viewer.
    void setCanvas(const std::shared_ptr<ICompositeMediaPlayer>& value) override;

    void invalidate() override;
    void clear() override;
    void updateItems() override;
    void createInstances(const std::shared_ptr<kernel::content::MediaClip>& clip) override;
    void onZoom() override;
    void onPositionChange(kernel::events::CustomMediaEvent& event) override;
    std::shared_ptr<data::MediaClipCollection> dataProvider() const override;

protected:
    // The creation hooks, run in this order by createParts().
    virtual std::shared_ptr<controllers::ITimelineController> createTimelineController();
    virtual std::shared_ptr<TimelineControllerViewerBase> createTimelineControllerViewer();
    virtual std::shared_ptr<TimelineViewerBase> createTimelineViewer();
    virtual std::shared_ptr<BaseResourceChart> createResourceChart();
    virtual std::shared_ptr<BaseResourceViewer> createResourceViewer();
    virtual std::shared_ptr<IRulerViewerBase> createRulerViewer();

    // Runs the six hooks; once. make() calls it; a container built otherwise runs it when it is first shown.
    void createParts();

    void beforePreInit() override;
    // After the base's own children: wires the parts and puts the chart in as the only element.
    void createChildren() override;

private:
    bool m_partsCreated = false;
    std::shared_ptr<controllers::ITimelineController> m_timelineController;
    std::shared_ptr<TimelineControllerViewerBase> m_timelineControllerViewer;
    std::shared_ptr<TimelineViewerBase> m_timelineViewer;
    std::shared_ptr<BaseResourceChart> m_resourceChart;
    std::shared_ptr<BaseResourceViewer> m_resourceViewer;
    std::shared_ptr<IRulerViewerBase> m_rulerViewer;
};

using TimelineEditorBasePtr = std::shared_ptr<TimelineEditorBase>;

}  // namespace applications::cinefold::views
