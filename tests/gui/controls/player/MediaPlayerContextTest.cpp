/*
 * Checks the player context through its setters and the traces they leave: counted events, flags
 * sent to a time tracker, command arguments and log entries. Small recorders stand in for the
 * listeners, the tracker and the log target, so a test assigns a value and then reads what was
 * heard. Tracker registry and logger are process-wide, so the tests that use them put them back to
 * null at the end.
 */
#include "foundation/applications/cms/logging/ITimeTracker.h"
#include "foundation/applications/cms/logging/TimeTrackerRegistry.h"
#include "foundation/kernel/commands/CommandFactory.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "gui/controls/MediaPlayerContext.h"
#include "kernel/content/MediaClip.h"
#include "platform/core/PropertyChangeEvent.h"
#include "platform/logging/ILogTarget.h"
#include "platform/logging/LogEvent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

using foundation::utils::logging::CustomLogger;
using gui::controls::MediaPlayerContext;
using platform::core::Variant;

namespace {

struct Tracker : foundation::applications::cms::logging::ITimeTracker {
    // Keeps the full history of assignments, so repeated equal values can be told from a single
    // one; playback() reports the latest, or false before the first.
    std::vector<bool> flags;
    bool uploading() const override { return false; }
    void setUploading(bool) override {}
    bool playback() const override { return !flags.empty() && flags.back(); }
    void setPlayback(bool value) override { flags.push_back(value); }
};

// Counts events by type name. The listeners point back to this object, so it must stay in place
// while the context can still dispatch. Reading a type that never fired yields 0, because the map
// creates the missing entry.
struct Heard {
    std::map<std::string, int> counts;
    void listen(MediaPlayerContext& context)
    {
        for (const auto* type : {"outPointPercentageChanged", "inPointPercentageChanged", "playheadChanged",
                 "currentStateChanged", "playStateChanged", "muteEnabled", "volumeChanged", "propertyChange",
                 "panChanged", "timeChanged", "enabledChanged", "updatePreloader", "videoChanged"})
            context.addEventListener(type, [this](platform::core::Event& event) { ++counts[event.type()]; });
    }
};

class RecordingTarget : public platform::logging::ILogTarget {
public:
    std::vector<platform::logging::LogEvent> events;
    // Stores a copy, so the entries can be examined after the logging call has returned.
    void logEvent(const platform::logging::LogEvent& event) override { events.push_back(event); }
};

}  // namespace

TEST(MediaPlayerContext, InitialValues)
{
    MediaPlayerContext context;
    EXPECT_EQ(context.fps(), 25u);
    EXPECT_EQ(context.percentageInPoint(), 0);
    EXPECT_EQ(context.percentageOutPoint(), 100);
    EXPECT_EQ(context.oldPlayhead(), 0);
    EXPECT_EQ(context.oldDownhead(), 0);
    for (bool flag : {context.dontDispatchProgress(), context.useMultipleModels(), context.mute(),
             context.muteEnabled(), context.overridePlay(), context.enabled(), context.usePreloader(),
             context.closeStreamOnStop(), context.updateProgressWhileLoading(), context.useDefaultSoundPreview(),
             context.isPlaying()})
        EXPECT_FALSE(flag);
    // NaN marks these numbers as not set yet. It is unequal to itself, so isnan is needed in place
    // of an equality check.
    for (double value : {context.duration(), context.volValue(), context.panValue(), context.canvasWidth(),
             context.canvasHeight(), context.oldSeekPosition()})
        EXPECT_TRUE(std::isnan(value));
    EXPECT_EQ(context.syncTimerUpdateInterval(), 0u);
    // The frame rate is unsigned: -1 wraps round to 2^32 - 1 and is not rejected or clamped.
    context.setFps(-1);
    EXPECT_EQ(context.fps(), 4294967295u);
}

TEST(MediaPlayerContext, ClampedAndBindableProperties)
{
    MediaPlayerContext context;
    Heard heard;
    heard.listen(context);

    // -5 is raised to 0, which differs from the initial 100, so both kinds of event fire.
    context.setPercentageOutPoint(-5);
    EXPECT_EQ(context.percentageOutPoint(), 0);
    EXPECT_EQ(heard.counts["outPointPercentageChanged"], 1);
    EXPECT_EQ(heard.counts["propertyChange"], 1);
    // The property-change notice compares the raw -5 with the stored 0, whereas the specific event
    // depends on the clamped value, which has not changed.
    context.setPercentageOutPoint(-5);  // differs from 0: only the property-change notice
    EXPECT_EQ(heard.counts["outPointPercentageChanged"], 1);
    EXPECT_EQ(heard.counts["propertyChange"], 2);
    // NaN leaves the in point at 0 and raises no event of its own.
    context.setPercentageInPoint(std::nan(""));
    EXPECT_EQ(context.percentageInPoint(), 0);
    EXPECT_EQ(heard.counts["inPointPercentageChanged"], 0);

    // The old playhead has no upper bound of 100, unlike the percentages above.
    context.setOldPlayhead(150);
    EXPECT_EQ(context.oldPlayhead(), 150);
    EXPECT_EQ(heard.counts["playheadChanged"], 1);
    context.setOldDownhead(40);
    EXPECT_EQ(context.oldDownhead(), 40);

    context.setCurrentState("Advanced");
    // An equal state is swallowed, whereas the pan and time setters below fire on both equal
    // assignments.
    context.setCurrentState("Advanced");
    EXPECT_EQ(heard.counts["currentStateChanged"], 1);

    context.setPanValue(0.5);
    context.setPanValue(0.5);
    context.setTime("00:01:00");
    context.setTime("00:01:00");
    // The context starts out disabled, so this assigns the value it already has and the event is
    // still expected.
    context.setEnabled(false);
    EXPECT_EQ(heard.counts["panChanged"], 2);
    EXPECT_EQ(heard.counts["timeChanged"], 2);
    EXPECT_EQ(heard.counts["enabledChanged"], 1);
}

TEST(MediaPlayerContext, PlayStateFiresOnEveryAssignmentAndTellsTheTracker)
{
    auto tracker = std::make_shared<Tracker>();
    // Installed before the context is used, since the play state is reported through this
    // registry.
    foundation::applications::cms::logging::TimeTrackerRegistry::setInstance(tracker);
    MediaPlayerContext context;
    Heard heard;
    heard.listen(context);
    context.setPlayState("State_Play");
    // The repeat is deliberate: neither the event nor the tracker call is suppressed for an equal
    // state, and the tracker therefore holds true twice.
    context.setPlayState("State_Play");
    EXPECT_EQ(heard.counts["playStateChanged"], 2);
    EXPECT_EQ(tracker->flags, (std::vector<bool>{true, true}));
    EXPECT_TRUE(context.isPlaying());
    context.setPlayState("State_Pause");
    EXPECT_FALSE(tracker->flags.back());
    foundation::applications::cms::logging::TimeTrackerRegistry::setInstance(nullptr);
}

TEST(MediaPlayerContext, TheModelSetsDurationMuteStateAndVolume)
{
    MediaPlayerContext context;
    auto image = std::make_shared<kernel::content::MediaClip>("pic");
    image->setContentType("content_image");
    image->setDuration(10000);
    image->setVolume(0.3);
    // An image passes on its duration, but its volume of 0.3 is not taken: the context's value
    // remains NaN and muting stays disabled.
    context.setModel(image);
    EXPECT_EQ(context.duration(), 10000);
    EXPECT_FALSE(context.muteEnabled());
    EXPECT_TRUE(std::isnan(context.volValue()));

    auto video = std::make_shared<kernel::content::MediaClip>("movie");
    video->setContentType("content_video");
    video->setDuration(8000);
    video->setVolume(0.6);
    // The video, by contrast, enables muting and hands over its volume along with the new
    // duration.
    context.setModel(video);
    EXPECT_TRUE(context.muteEnabled());
    EXPECT_DOUBLE_EQ(context.volValue(), 0.6);

    context.setUseMultipleModels(true);
    // With several models in use, a null model leaves the duration at 8000. Without that mode the
    // same call sets it to 0.
    context.setModel(nullptr);
    EXPECT_EQ(context.duration(), 8000);
    context.setUseMultipleModels(false);
    context.setModel(nullptr);
    EXPECT_EQ(context.duration(), 0);
}

TEST(MediaPlayerContext, CommandsPassTheirArgumentAndUnknownNamesLogFatal)
{
    // Starts from a reset logger, so the exact count of one entry below is not disturbed by
    // targets or state of other tests.
    CustomLogger::setInstance(nullptr);
    auto target = std::make_shared<RecordingTarget>();
    CustomLogger::getInstance().addTarget(target);

    MediaPlayerContext context;
    std::vector<std::string> calls;
    using Factory = foundation::kernel::commands::CommandFactory;
    context.commandManager().registerCommand(Factory::create("mute", nullptr,
        [&](const std::optional<Variant>& argument) { calls.push_back(argument ? argument->toString() : "none"); }));
    context.commandManager().registerCommand(Factory::create("stop", nullptr,
        [&](const std::optional<Variant>& argument) { calls.push_back(argument ? argument->toString() : "none"); }));
    context.commandManager().execute("mute", false);
    context.commandManager().execute("stop");
    EXPECT_EQ(calls, (std::vector<std::string>{"false", "none"}));

    // An unknown name does not throw. It leaves one fatal entry that carries the name and runs no
    // registered command; the count of one also shows that the two valid calls logged nothing.
    context.commandManager().execute("x");
    ASSERT_EQ(target->events.size(), 1u);
    EXPECT_EQ(target->events[0].level, CustomLogger::FATAL);
    EXPECT_NE(target->events[0].message.find("{UNREGISTERED_COMMAND_x}"), std::string::npos);
    EXPECT_EQ(calls.size(), 2u);
    CustomLogger::setInstance(nullptr);
}
