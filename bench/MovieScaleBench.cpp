// The movie editor program on movies of many clips, each written by the project's own writer: 20 tracks (one of
// videos and pictures, nineteen of sounds), their media answered by a loopback server as the content server
// answers them. For 1,000, 2,000, 4,000, 8,000 and 16,000 clips it times, in one process:
//  - the open: the file read to the first complete frame (every clip on the tracks, the stage drawn);
//  - one edit (a clip deleted through the tracks view, laid out and drawn), its undo, and a save;
// and prints each per clip. Target: the time per clip at 16,000 at most 1.5x the time per clip at 1,000, for
// each of the four; 8,000 clips open within 2 s. Then 100,000 clips (MOVIE_BENCH_LARGE=0 leaves them out): the
// open within 20 s, the preloader on the stage while it runs, and no turn of the event loop longer than
// 200 ms (the window answers, and a close would be handled). Beside each open, a bare pugixml parse of the same
// text. MOVIE_BENCH_TURNS=1 prints the turns of 50 ms or more of each open. Exits with 1 when a target is missed.

#include "EditorTestSupport.h"

#include "app/editor/EditorRoot.h"
#include "app/editor/EditorScreen.h"
#include "app/editor/EditorTimeline.h"
#include "app/editor/EditorWorkspace.h"
#include "app/editor/MovieEditor.h"
#include "app/editor/ProjectFiles.h"
#include "applications/cinefold/data/LayerData.h"
#include "applications/cinefold/data/MediaClipCollection.h"
#include "applications/cinefold/factory/CinefoldFactory.h"
#include "applications/cinefold/managers/LayerManager.h"
#include "applications/cinefold/managers/SMILManagerBase.h"
#include "applications/cinefold/managers/SMILManagerRegistry.h"
#include "applications/cinefold/serialization/Serializer.h"
#include "applications/cinefold/views/timeline/BaseResourceViewer.h"
#include "foundation/riaFramework/commands/CommandManager.h"
#include "kernel/content/MediaClip.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "support/main/ManualClock.h"
#include "support/server/LoopbackServer.h"

#include "platform/display/Stage.h"
#include "platform/runtime/ManualDriver.h"

#include <QGuiApplication>

#include <pugixml.hpp>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int TRACKS = 20;
constexpr int MEDIA = 60;  // distinct media of each kind

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string mediumName(const char* kind, int n)
{
    return std::string("bench_") + kind + "_" + std::to_string(n % MEDIA);
}

// The movie of `count` clips as the project's writer gives it: track 0 videos and pictures in turn, the
// others sounds, each clip 1 to 3 s on the 40 ms grid, end to end. The media models are registered for the
// writer only: the editor asks the server for them, as a fresh program does.
std::string movieOf(int count)
{
    using applications::cinefold::data::LayerData;
    using applications::cinefold::managers::LayerManager;
    using kernel::dataModel::ObjectFactory;
    kernel::content::MediaClip::CORRECT_POSITION = false;
    auto sequence = std::make_shared<applications::cinefold::managers::SMILManagerBase>();
    auto& registry = applications::cinefold::managers::SMILManagerRegistry::instance();
    registry.setSmil(sequence);
    std::vector<std::shared_ptr<LayerData>> layers;
    for (int l = 0; l < TRACKS; ++l) {
        const bool video = l == 0;
        layers.push_back(std::make_shared<LayerData>(video ? "VIDEO_LAYER" : "AUDIO_LAYER",
            video ? "Video" : "Sound " + std::to_string(l), false, true, std::vector<std::string>{},
            0x4477AA + l * 0x101010, false));
    }
    LayerManager::getInstance().setLayers(layers);
    std::vector<std::shared_ptr<kernel::dataModel::BaseObject>> models;
    for (int n = 0; n < MEDIA; ++n) {
        auto video = ObjectFactory::create<kernel::contentModels::VideoModel>("", mediumName("video", n), "", "", "content_video_h264");
        video->setDuration(60000);
        auto picture = ObjectFactory::create<kernel::contentModels::ImageModel>("", mediumName("picture", n), "", "", "content_image");
        auto sound = ObjectFactory::create<kernel::contentModels::SoundModel>("", mediumName("sound", n), "", "", "content_sound");
        sound->setDuration(60000);
        models.insert(models.end(), {video, picture, sound});
    }
    std::vector<uint32_t> ends(TRACKS, 0);
    std::vector<kernel::content::MediaClipPtr> clips;
    clips.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int track = i % TRACKS;
        const char* kind = track != 0 ? "sound" : (i / TRACKS) % 2 ? "picture" : "video";
        auto clip = std::make_shared<kernel::content::MediaClip>(mediumName(kind, i / TRACKS));
        uint32_t length = 1000 + static_cast<uint32_t>(i * 7 % 21) * 100;
        length -= length % 40;
        clip->setDuration(60000);
        clip->setOutPoint(length);
        clip->setInPoint(0);
        clip->setStartTime(ends[static_cast<std::size_t>(track)]);
        ends[static_cast<std::size_t>(track)] += length;
        clip->setLayerId(layers[static_cast<std::size_t>(track)]->id());
        clip->setLayerType(layers[static_cast<std::size_t>(track)]->type());
        clips.push_back(clip);
    }
    sequence->setDataProvider(std::make_shared<applications::cinefold::data::MediaClipCollection>(clips));
    applications::cinefold::serialization::Serializer writer;
    std::string text = writer.serialize();
    sequence->setDataProvider(nullptr);
    registry.setSmil(nullptr);
    LayerManager::getInstance().setLayers({});
    for (const auto& model : models)
        ObjectFactory::removeObject(model->uid());
    kernel::content::MediaClip::CORRECT_POSITION = true;
    return text;
}

// The content server's answers for the media by logical name.
void answerMedia(test::LoopbackServer& server)
{
    server.handle("GET", "/content/xml", [](const test::Request& request) {
        std::string name;
        for (const auto& [key, value] : request.queryItems)
            if (key == "logicalName")
                name = value;
        const std::string type = name.find("_video_") != std::string::npos ? "content_video_h264"
            : name.find("_picture_") != std::string::npos                    ? "content_image"
            : name.find("_sound_") != std::string::npos                      ? "content_sound"
                                                                             : "";
        if (type.empty())
            return test::Response::notFound();
        return test::Response::text(200, "<item><objectType>" + type + "</objectType><title>" + name +
                "</title><logicalTitle>" + name + "</logicalTitle><duration>60000</duration></item>", "text/xml");
    });
}

// The editor program's window: the root on a 1280x720 stage, the editor on it, as the program builds them.
struct Window {
    test::ManualClock& clock;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(1280, 720);
    std::shared_ptr<app::editor::EditorRoot> root = std::make_shared<app::editor::EditorRoot>();
    std::shared_ptr<app::editor::EditorWorkspace> workspace = std::make_shared<app::editor::EditorWorkspace>();
    applications::cms::ICMSApplicationPtr previousRoot;
    std::shared_ptr<app::editor::MovieEditor> editor;
    int opened = 0;
    // The longest turn of the loop while opening, and whether the preloader was seen on the stage.
    double longestTurnMs = 0;
    bool preloaderSeen = false;

    Window(test::ManualClock& c, const std::string& host, const fs::path& out) : clock(c)
    {
        editortest::prepareEditorSingletons(host);
        auto made = editortest::buildEditorOnStage(*stage, root, workspace, out, opened);
        editor = made.editor;
        previousRoot = made.previousRoot;
    }
    ~Window()
    {
        editor.reset();
        stage->removeChild(root);
        editortest::restoreEditorSingletons(previousRoot);
    }

    std::size_t clipsOnTracks() const
    {
        auto clips = editor->screen()->timeline()->dataProvider();
        return clips ? clips->source().size() : 0;
    }
    // Deferred validation, a frame and a drawing of the stage: what a turn of the window does.
    void frame()
    {
        clock.runDeferred();
        clock.advanceFrames(1);
        stage->render();
    }
    // Opens the file to its first complete frame. The loop turns as the program's does: the server's answers,
    // then the timers, slices and frames due, virtual time moved on by the real time the turn before took, the
    // stage drawn after each frame; each turn timed.
    bool open(const fs::path& file)
    {
        const int before = opened;
        const bool traced = std::getenv("MOVIE_BENCH_TURNS") != nullptr;
        auto turn = Clock::now();
        auto project = app::editor::ProjectFiles::readFile(file);
        const double readMs = msSince(turn);
        editor->open(std::move(project));
        double last = msSince(turn);
        if (traced)
            std::printf("  turn 0: %.1f ms (the file read %.1f ms)\n", last, readMs);
        longestTurnMs = std::max(longestTurnMs, last);
        for (int i = 0; i < 10000000 && opened == before; ++i) {
            turn = Clock::now();
            QCoreApplication::processEvents();
            const auto frames = clock.driver().frameCount();
            clock.advance(std::max(1.0, std::floor(last)));
            if (clock.driver().frameCount() != frames)
                stage->render();
            preloaderSeen |= editor->opening() && editor->preloaderShown();
            last = msSince(turn);
            if (traced && last >= 50)
                std::printf("  turn %d: %.1f ms\n", i + 1, last);
            longestTurnMs = std::max(longestTurnMs, last);
        }
        // The frames that lay the tracks out and draw them are turns too.
        for (int i = 0; i < 2; ++i) {
            turn = Clock::now();
            frame();
            if (traced)
                std::printf("  frame %d: %.1f ms\n", i, msSince(turn));
            longestTurnMs = std::max(longestTurnMs, msSince(turn));
        }
        return opened > before;
    }
};

struct Row {
    int clips = 0;
    double open = 0, edit = 0, undo = 0, save = 0, parse = 0;
    double longestTurn = 0;
    bool complete = false, preloader = false;
};

Row runRow(test::ManualClock& clock, test::LoopbackServer& server, const fs::path& folder, int clips)
{
    Row row;
    row.clips = clips;
    const std::string text = movieOf(clips);
    const fs::path file = folder / ("movie" + std::to_string(clips) + ".smil");
    std::ofstream(file, std::ios::binary) << text;
    {
        const auto start = Clock::now();
        pugi::xml_document peer;
        peer.load_buffer(text.data(), text.size());
        row.parse = msSince(start);
    }
    Window window(clock, server.url(""), folder / "out");
    auto start = Clock::now();
    const bool opened = window.open(file);
    row.open = msSince(start);
    row.longestTurn = window.longestTurnMs;
    row.preloader = window.preloaderSeen;
    row.complete = opened && window.editor->problems().empty() && window.clipsOnTracks() == static_cast<std::size_t>(clips);
    if (!row.complete)
        return row;

    auto tracks = window.editor->screen()->timeline()->baseResourceViewer();
    auto history = window.editor->factory()->commandManager();
    const auto middle = window.editor->screen()->timeline()->dataProvider()->source()[static_cast<std::size_t>(clips / 2)];
    start = Clock::now();
    tracks->deleteClip(middle, true, nullptr);
    window.frame();
    row.edit = msSince(start);
    row.complete &= window.clipsOnTracks() == static_cast<std::size_t>(clips - 1);

    start = Clock::now();
    row.complete &= history->undo();
    window.frame();
    row.undo = msSince(start);
    row.complete &= window.clipsOnTracks() == static_cast<std::size_t>(clips);

    start = Clock::now();
    row.complete &= window.editor->save().empty();
    row.save = msSince(start);
    return row;
}

void print(const Row& row)
{
    const double n = row.clips;
    std::printf("%7d clips  open %9.1f ms (%6.1f us/clip, pugixml parse %7.1f ms)  edit %8.2f ms  undo %8.2f ms  "
                "save %8.1f ms (%5.1f us/clip)  longest turn %7.1f ms%s%s\n",
        row.clips, row.open, row.open * 1e3 / n, row.parse, row.edit, row.undo, row.save, row.save * 1e3 / n,
        row.longestTurn, row.preloader ? "  preloader shown" : "", row.complete ? "" : "  INCOMPLETE");
    std::fflush(stdout);
}

bool perClip(const char* what, double small, int smallCount, double large, int largeCount)
{
    const double ratio = (large / largeCount) / (small / smallCount);
    const bool held = ratio <= 1.5;
    std::printf("  %-5s per clip at %d / at %d: %.2fx (target <= 1.50x) %s\n", what, largeCount, smallCount, ratio,
        held ? "ok" : "MISSED");
    return held;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    test::ManualClock clock;
    test::LoopbackServer server;
    answerMedia(server);
    const fs::path folder = fs::temp_directory_path() / ("movie-scale-bench-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "out");

    bool held = true;
    std::vector<Row> rows;
    std::vector<int> sizes = {1000, 2000, 4000, 8000, 16000};
    if (const char* only = std::getenv("MOVIE_BENCH_CLIPS"))
        sizes = {std::atoi(only)};
    for (const int clips : sizes) {
        rows.push_back(runRow(clock, server, folder, clips));
        print(rows.back());
        held &= rows.back().complete;
    }
    const auto find = [&](int clips) -> const Row* {
        for (const auto& row : rows)
            if (row.clips == clips)
                return &row;
        return nullptr;
    };
    if (const Row *small = find(1000), *large = find(16000); small && large) {
        held &= perClip("open", small->open, 1000, large->open, 16000);
        held &= perClip("edit", small->edit, 1000, large->edit, 16000);
        held &= perClip("undo", small->undo, 1000, large->undo, 16000);
        held &= perClip("save", small->save, 1000, large->save, 16000);
    }
    if (const Row* eight = find(8000)) {
        const bool ok = eight->open <= 2000;
        std::printf("  8,000 clips open in %.0f ms (target <= 2000 ms) %s\n", eight->open, ok ? "ok" : "MISSED");
        held &= ok;
    }
    const char* large = std::getenv("MOVIE_BENCH_LARGE");
    if (!std::getenv("MOVIE_BENCH_CLIPS") && !(large && std::string(large) == "0")) {
        const Row row = runRow(clock, server, folder, 100000);
        print(row);
        const bool ok = row.complete && row.open <= 20000 && row.preloader && row.longestTurn <= 200;
        std::printf("  100,000 clips open in %.0f ms (target <= 20000 ms), preloader %s, longest turn %.0f ms "
                    "(target <= 200 ms) %s\n",
            row.open, row.preloader ? "shown" : "NOT shown", row.longestTurn, ok ? "ok" : "MISSED");
        held &= ok;
    }
    fs::remove_all(folder);
    return held ? 0 : 1;
}
