/*
 * Puts a clip renderer on a stage without a real tracks view, so a test can drive it with injected
 * pointer input and read back what it asked for. place() ties a clip to the recording view through
 * a data item and adds the renderer to the track. During a trim the renderer calls the view, which
 * notes the call, changes the clip and lays the renderer out again, so the next pointer move meets
 * updated geometry. The application root, logger, cursor manager and model locator are
 * process-wide, so SetUp() installs or resets them and TearDown() puts them back.
 */
#pragma once

#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/gui/timeline/SimpleArrowButton.h"
#include "applications/cinefold/itemRenderer/SMILItemRenderer.h"
#include "applications/cinefold/timeline/ITimelineEditor.h"
#include "applications/cms/CMSApplication.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "gui/utils/AdvancedCursorManager.h"
#include "kernel/content/MediaClip.h"
#include "kernel/dataModel/DataItem.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/PictureDecoder.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/logging/ILogTarget.h"
#include "platform/logging/LogEvent.h"
#include "platform/runtime/Services.h"
#include "platform/ui/StyleManager.h"

#include "applications/cms/support/TestCMSRoot.h"
#include "kernel/support/RegistryScope.h"
#include "support/display/InputInjector.h"
#include "support/server/LoopbackTest.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace renderertest {

using applications::cinefold::data::ModelLocator;
using applications::cinefold::itemRenderer::SMILItemRenderer;
using kernel::content::MediaClip;
using kernel::content::MediaClipPtr;

// Keeps the log lines of a test.
class LogLines : public platform::logging::ILogTarget {
public:
    void logEvent(const platform::logging::LogEvent& event) override { lines.push_back(event.formattedMessage()); }
    // Counts matching lines, not occurrences: a line that holds the part twice counts once.
    std::size_t containing(const std::string& part) const
    {
        return static_cast<std::size_t>(std::count_if(
            lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }
    std::vector<std::string> lines;
};

// The tracks view as a clip renderer calls it (a display container, so that tracks find it as their owner's
// owner): each call is recorded, and a trim candidate is applied to
// the clip and the renderer placed again, as the tracks view does (left: in point and start time).
class RecordingTracksView : public platform::display::Sprite,
                            public applications::cinefold::timeline::ITimelineResourceViewer {
public:
    struct Call {
        std::string name;
        int32_t position = 0;
        int32_t value = 0;  // direction, or the old point
        bool ctrl = false;
    };

    std::shared_ptr<kernel::transitions::ITransitionManager> transitionManager() const override { return nullptr; }
    double viewerWidth() const override { return width; }
    void updateTrackBar(const MediaClipPtr& clip, int32_t position, int32_t direction) override
    {
        calls.push_back({"updateTrackBar", position, direction, false});
        if (direction < 0) {
            // Moves the start by as much as the in point moves, so the right edge stays put: start
            // 1000, in point 0 and position 480 give 1480. The old in point is needed here, so
            // this comes before setInPoint(). The signed 64-bit type lets the sum drop below zero,
            // to be clamped on the next line, where unsigned arithmetic would wrap.
            const int64_t start = static_cast<int64_t>(clip->startTime()) + position - clip->inPoint();
            clip->setStartTime(static_cast<uint32_t>(std::max<int64_t>(0, start)));
            clip->setInPoint(static_cast<uint32_t>(position));
        } else {
            clip->setOutPoint(static_cast<uint32_t>(position));
        }
        // Null until place() has run, and null in a view that a test makes for itself; then the
        // clip changes but nothing is laid out again.
        if (renderer) {
            renderer->setX(renderer->homeX());
            renderer->invalidateSize();
            renderer->validateNow();
        }
    }
    void trimIn(const MediaClipPtr& clip, int32_t position, uint32_t oldInPoint, bool ctrlKey) override
    {
        calls.push_back({"trimIn", position, static_cast<int32_t>(oldInPoint), ctrlKey});
        // Taken at the moment of the commit, because the renderer may have set the start time back
        // after the last updateTrackBar().
        startAtCommit = clip->startTime();
    }
    void trimOut(const MediaClipPtr&, int32_t position, uint32_t oldOutPoint, bool ctrlKey) override
    {
        calls.push_back({"trimOut", position, static_cast<int32_t>(oldOutPoint), ctrlKey});
    }
    void updateItems() override { calls.push_back({"updateItems"}); }

    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (const auto& call : calls)
            out.push_back(call.name);
        return out;
    }
    // Holds the trim candidates alone; the position of the commit is left out and has to be read
    // from calls.
    std::vector<int32_t> positions() const
    {
        std::vector<int32_t> out;
        for (const auto& call : calls)
            if (call.name == "updateTrackBar")
                out.push_back(call.position);
        return out;
    }

    double width = 800;
    // Not owned. place() points it at the renderer placed last, so with several on the track only
    // that one follows a trim.
    SMILItemRenderer* renderer = nullptr;
    std::vector<Call> calls;
    uint32_t startAtCommit = 0;
};

// The editor's handles on the clip renderer, as the editor's own renderer makes them.
class TrimRenderer : public SMILItemRenderer {
public:
    // Opens the protected step to the tests; it is worked out for a trim, so read it while a
    // handle is pressed.
    double trimStep() const { return m_trimStep; }

protected:
    ArrowButtonPtr createArrowButton(const std::string& orientation) override
    {
        return std::make_shared<applications::cinefold::gui::SimpleArrowButton>(orientation);
    }
};

// A stage with the application root and its workspace, a track holding renderers at y = TRACK_Y, and the
// tracks view 800 px wide, so that 1 ms is zoom / 1000 px.
class RendererFixture : public nettest::LoopbackTest {
protected:
    static constexpr double TRACK_Y = 20;
    static constexpr double HEIGHT = 50;

    void SetUp() override
    {
        LoopbackTest::SetUp();
        root->factory = nullptr;
        root->setContext(context);
        context->initialize();
        m_previousRoot = applications::cms::CMSApplication::setRoot(root);
        // Dropping the shared logger first gives the test a new one, without targets or a level
        // left by earlier tests.
        foundation::utils::logging::CustomLogger::setInstance(nullptr);
        auto& logger = foundation::utils::logging::CustomLogger::getInstance();
        logger.setLogLevel(foundation::utils::logging::CustomLogger::DEBUG);
        logger.addTarget(log);
        setZoom(100);
        stage->addChild(track);
        track->setY(TRACK_Y);
        ::gui::utils::AdvancedCursorManager::setInstance(nullptr);
    }
    void TearDown() override
    {
        stage->removeChild(track);
        setZoom(100);
        // Has to follow setZoom(), which writes this same value from the view's width.
        ModelLocator::getInstance().setNumMiliSeconds(344);
        applications::cms::CMSApplication::setRoot(m_previousRoot);
        foundation::utils::logging::CustomLogger::setInstance(nullptr);
        ::gui::utils::AdvancedCursorManager::setInstance(nullptr);
        LoopbackTest::TearDown();
    }

    void setZoom(double zoom)
    {
        auto& model = ModelLocator::getInstance();
        // Ties the time span to the width of the view, which makes the scale depend on the zoom
        // alone: at zoom 400, 1000 ms take 400 px; at zoom 100, 1 px is 10 ms.
        model.setNumMiliSeconds(static_cast<uint32_t>(view->width * model.resolution()));
        model.setZoom(zoom);
    }

    // A clip of a 10 s medium with no model behind it (so it keeps the duration limit).
    static MediaClipPtr clip(uint32_t start, uint32_t in, uint32_t out, const std::string& layerType = "VIDEO_LAYER")
    {
        // The id comes from the start time, so clips with the same start share an id, and log
        // lines can be matched by it, as with clip_1000.
        auto c = std::make_shared<MediaClip>("clip_" + std::to_string(start));
        c->setDuration(10000);
        c->setLabel("Beach");
        c->setLayerType(layerType);
        c->setStartTime(start);
        c->setOutPoint(out);
        c->setInPoint(in);
        return c;
    }

    // Made, added to the track, given its data and laid out where the track puts it.
    template <class Renderer = TrimRenderer>
    std::shared_ptr<Renderer> place(const MediaClipPtr& c, bool selected = true)
    {
        auto renderer = std::make_shared<Renderer>();
        renderer->setHeight(HEIGHT);
        track->addChild(renderer);
        // The data item receives the view as a plain pointer, so it does not keep the view alive.
        renderer->setData(platform::core::Variant::native(std::make_shared<kernel::dataModel::DataItem>(view.get(), c)));
        // homeX() is worked out from the clip's start time, so the data must be set before this.
        renderer->setX(renderer->homeX());
        renderer->setSelected(selected);
        // Set before any pointer input, since updateTrackBar() reaches the renderer through it.
        view->renderer = renderer.get();
        settle();
        return renderer;
    }

    // Runs the deferred validation and a few frames.
    void settle()
    {
        // The frame in between can queue new validation, hence the second run.
        clock.runDeferred();
        clock.advanceFrames(1);
        clock.runDeferred();
    }

    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(800, 120);
    std::shared_ptr<platform::display::Sprite> track = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<RecordingTracksView> view = std::make_shared<RecordingTracksView>();
    std::shared_ptr<cmstest::TestCMSRoot> root = std::make_shared<cmstest::TestCMSRoot>();
    std::shared_ptr<cmstest::Workspace> context = std::make_shared<cmstest::Workspace>();
    std::shared_ptr<LogLines> log = std::make_shared<LogLines>();
    // Built from stage, so it must stay declared after it: members are initialised in order of
    // declaration.
    test::InputInjector input{stage};
    test::RegistryScope registry;
    platform::runtime::Services::Scoped<platform::net::IPictureDecoder> decoder{
        std::make_shared<platform::display::PictureDecoder>()};

private:
    // Handed back in TearDown(), so the root that was set before the test is in force again after
    // it.
    applications::cms::ICMSApplicationPtr m_previousRoot;
};

}  // namespace renderertest
