// Rows of timeline_peer_bench on the tracks view (`BaseResourceViewer` naming `ClipItemRenderer`), one project of
// 500 clips on 20 layers (a video layer of thumbnailed videos, 19 sound layers), opened from its project document
// with the media models already registered:
//  (2) a clip dragged across the 20 tracks with injected pointer moves (the drag manager, the tracks' feedback,
//      the drag handler): every frame (one move, one frame, one redraw) within 8 ms;
//  (3) a zoom step (zoom, `onZoom`, the layout tween to its end, one redraw) within 16 ms median and a 10 px scroll
//      step within 2 ms median, each at most 2x a QGraphicsView of the same clips re-placing its items for the zoom
//      or moving its scroll bar, and repainting; both frames equal full redraws, and the bare QPainter drawing of
//      the same frame is printed beside them; the zoom step of 10,000 clips on the 20 tracks within 16 ms median;
//  (4) the project opened to "renderersCreated" (the document read with the view's `createInstances` as its hook,
//      the rebuild and the renderers made) within 1.5 s, printed beside the plain document read of the same text.

#include "TimelineBenchRows.h"
#include "StageRedraw.h"

#include "applications/cinefold/controls/timeline/TimelineContainer.h"
#include "applications/cinefold/data/LayerData.h"
#include "applications/cinefold/data/MediaClipCollection.h"
#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/itemRenderer/ClipItemRenderer.h"
#include "applications/cinefold/managers/LayerManager.h"
#include "applications/cinefold/managers/SMILManagerBase.h"
#include "applications/cinefold/managers/SMILManagerRegistry.h"
#include "applications/cinefold/serialization/Serializer.h"
#include "applications/cinefold/views/timeline/BaseResourceViewer.h"
#include "gui/controls/layout/LayoutEngine.h"
#include "kernel/content/MediaClip.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/DragManager.h"

#include "support/display/InputInjector.h"

#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace timeline_bench;
using applications::cinefold::data::LayerData;
using applications::cinefold::data::ModelLocator;
using applications::cinefold::itemRenderer::ClipItemRenderer;
using applications::cinefold::itemRenderer::SMILItemRenderer;
using applications::cinefold::managers::LayerManager;
using applications::cinefold::timeline::TimelineContainer;
using applications::cinefold::views::BaseResourceViewer;

volatile std::size_t g_sink;

constexpr int LAYERS = 20;
constexpr int CLIPS = 500;
constexpr int MANY_CLIPS = 10000;
constexpr double FRAME_MS = 8;
constexpr double SCROLL_MS = 2;
constexpr double ZOOM_MS = 16;
constexpr double ROW = 50;           // the header column's rows
constexpr double TRACK_HEIGHT = 48;

// The host's tracks view: its clip renderer class.
class BenchTracksView : public BaseResourceViewer {
protected:
    std::shared_ptr<platform::ui::ClassFactory> itemRenderer() const override
    {
        static const auto factory = std::make_shared<platform::ui::ClassFactory>(
            "ClipItemRenderer", [] { return std::make_shared<ClipItemRenderer>(); });
        return factory;
    }
};

double elapsedMs(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

// With TIMELINE_BENCH_SPLIT set, a step's median time in the view's layout (properties, sizes, tween frames)
// and in the stage's redraw (its record of the frame and the areas drawn again).
struct Split {
    std::vector<double> layout, redraw;

    void add(std::chrono::steady_clock::time_point start, std::chrono::steady_clock::time_point laidOut)
    {
        layout.push_back(std::chrono::duration<double, std::milli>(laidOut - start).count());
        redraw.push_back(elapsedMs(laidOut));
    }
    void print(const char* what) const
    {
        if (std::getenv("TIMELINE_BENCH_SPLIT"))
            std::printf("  (%s: layout %.3f ms, redraw %.3f ms median)\n", what, peer_rounds::median(layout),
                peer_rounds::median(redraw));
    }
};

// The project on its stage, opened once and shared by the rows.
struct Scene {
    int count;
    std::vector<Clip> clips;
    std::shared_ptr<applications::cinefold::managers::SMILManagerBase> sequence =
        std::make_shared<applications::cinefold::managers::SMILManagerBase>();
    std::string text;
    std::shared_ptr<platform::display::Stage> stage =
        std::make_shared<platform::display::Stage>(VIEW_WIDTH, static_cast<int>(LAYERS * ROW));
    std::shared_ptr<BenchTracksView> view;
    applications::cinefold::serialization::Serializer reader;
    applications::cinefold::serialization::Serializer plainReader;
    int renderersCreated = 0;

    explicit Scene(int clipCount, const std::string& prefix) : count(clipCount), clips(clipsOn(clipCount, LAYERS, prefix))
    {
        applications::cinefold::managers::SMILManagerRegistry::instance().setSmil(sequence);
        registerMedia(clips);
        for (const auto& clip : clips)
            if (auto model = kernel::dataModel::ObjectFactory::getObjectByLogicalName(clip.name))
                if (auto media = std::dynamic_pointer_cast<kernel::dataModel::AbstractModel>(model))
                    media->setTitle(clip.label);
        text = documentOf(clips);
        view = std::make_shared<BenchTracksView>();
        view->setHorizontalScrollPolicy("off");
        view->setVerticalScrollPolicy("off");
        view->setSyncType("timeSync");
        // Off-screen renderers leave the display, as the editor's host sets it.
        view->setUseVirtualLayout(!std::getenv("TIMELINE_BENCH_NO_VIRTUAL"));
        view->setWidth(VIEW_WIDTH);
        view->setHeight(LAYERS * ROW);
        view->addEventListener(BaseResourceViewer::RENDERERS_CREATED, [this](platform::core::Event&) { ++renderersCreated; });
        stage->addChild(view);
        auto& locator = ModelLocator::getInstance();
        locator.setZoom(100);
        driver().runDeferred();
        reader.createInstances = [this](const kernel::content::MediaClipPtr& clip) { view->createInstances(clip); };
    }

    // The document of the clips as the writer gives it: layer 0 the videos, the others the sounds.
    std::string documentOf(const std::vector<Clip>& list)
    {
        kernel::content::MediaClip::CORRECT_POSITION = false;
        std::vector<std::shared_ptr<LayerData>> layers;
        for (int l = 0; l < LAYERS; ++l) {
            const bool video = l == 0;
            auto layer = std::make_shared<LayerData>(video ? "VIDEO_LAYER" : "AUDIO_LAYER",
                video ? "Video" : "Sound " + std::to_string(l), !video && l % 2 == 1, true, std::vector<std::string>{},
                layerColor(l), false);
            layers.push_back(layer);
        }
        LayerManager::getInstance().setLayers(layers);
        std::vector<kernel::content::MediaClipPtr> made;
        for (const auto& c : list) {
            auto clip = std::make_shared<kernel::content::MediaClip>(c.name);
            clip->setDuration(60000);
            clip->setOutPoint(c.length);
            clip->setInPoint(0);
            clip->setStartTime(c.start);
            clip->setLayerId(layers[static_cast<std::size_t>(c.layer)]->id());
            clip->setLayerType(layers[static_cast<std::size_t>(c.layer)]->type());
            made.push_back(clip);
        }
        sequence->setDataProvider(std::make_shared<applications::cinefold::data::MediaClipCollection>(made));
        applications::cinefold::serialization::Serializer writer;
        return writer.serialize();
    }

    // Reads the document into the view and lets it rebuild its tracks; the renderers made.
    void open()
    {
        view->clear();
        reader.deSerialize(text);
        view->invalidateData();
        driver().runDeferred();
    }

    int renderers() const
    {
        int n = 0;
        for (const auto& track : view->timelines())
            n += track->numRenderers();
        return n;
    }

    // After an open: the tracks at the header column's rows, every clip showing its label, the layout at rest.
    void arrange()
    {
        const auto tracks = view->timelines();
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            tracks[i]->setHeight(TRACK_HEIGHT);
            tracks[i]->setY(static_cast<double>(i) * ROW);
        }
        view->onZoom();
        settle();
        for (const auto& track : tracks)
            for (int i = 0; i < track->numRenderers(); ++i)
                if (auto* renderer = dynamic_cast<SMILItemRenderer*>(track->rendererForItem(i).get()))
                    renderer->setSelected(true);
        settle();
        stage->render();
    }
};

Scene*& sharedScene()
{
    static Scene* made = nullptr;
    return made;
}

Scene& scene()
{
    Scene*& made = sharedScene();
    if (!made) {
        made = new Scene(CLIPS, "bench_");
        made->open();
        made->arrange();
    }
    return *made;
}

PeerTracks peerOf(const Scene& s)
{
    return PeerTracks(s.clips, 0, ROW, TRACK_HEIGHT, true);
}

SceneTracks sceneOf(const Scene& s)
{
    return SceneTracks(s.clips, ROW, TRACK_HEIGHT, s.stage->stageHeight());
}

// Each side's frame is what a full redraw draws; the view's scroll by copy may leave a few antialiased edge
// pixels at the border of the area it exposed off by a step (at most one in 2,000).
bool redrawsWhole(Scene& s, SceneTracks& peer, const char* what)
{
    const int ours = bench_rows::differencesFromFullRender(*s.stage);
    const int theirs = peer.view().differencesFromFullRedraw();
    if (theirs > 0)
        std::printf("  (%s: %d pixels of the scene's frame differ from its full redraw)\n", what, theirs);
    if (std::getenv("TIMELINE_BENCH_SHOTS")) {
        peer.view().shown().save(QString::fromStdString(std::string("timeline-scene-") + what + ".png"));
        peer.view().fullRedraw().save(QString::fromStdString(std::string("timeline-scene-full-") + what + ".png"));
    }
    if (ours == 0 && theirs <= s.stage->stageWidth() * s.stage->stageHeight() / 2000)
        return true;
    std::printf("%s: the frame is not a full redraw's: %d pixels differ, the scene's %d\n", what, ours, theirs);
    return false;
}

bool drawnAlike(Scene& s, const QImage& image, const char* what)
{
    // The first video clip in view shows its thumbnail in both frames, and the tracks hold every clip.
    const double scroll = s.view->horizontalScrollPosition();
    const double perMs = ModelLocator::getInstance().zoom() / 1000.0;
    for (const auto& clip : s.clips) {
        if (clip.layer != 0)
            continue;
        const double left = clip.start * perMs - scroll, width = clip.length * perMs;
        if (left < 0 || left + width > VIEW_WIDTH || width < 120)
            continue;
        const int x = static_cast<int>(left + width / 2) - 25, y = static_cast<int>(TRACK_HEIGHT - 5);  // below the texts
        const uint32_t color = pictureColor(clip.picture);
        const bool project = showsClip(*s.stage->frame(), x, y, color), peer = showsClip(image, x, y, color);
        if (std::getenv("TIMELINE_BENCH_SHOTS")) {
            image.save(QString::fromStdString(std::string("timeline-peer-") + what + ".png"));
            const auto png = s.stage->frame()->encodePNG();
            QImage::fromData(png.data(), static_cast<int>(png.size()), "PNG")
                .save(QString::fromStdString(std::string("timeline-project-") + what + ".png"));
        }
        if (!project || !peer || s.renderers() != s.count) {
            std::printf("%s: the tracks were not drawn: thumbnail %d peer %d, %d renderers\n", what, project, peer,
                s.renderers());
            return false;
        }
        return true;
    }
    std::printf("%s: no video clip in view\n", what);
    return false;
}

bool dragAcrossTracks()
{
    Scene& s = scene();
    s.view->setHorizontalScrollPosition(0);
    settle();
    s.stage->renderChanges();
    test::InputInjector input(s.stage);
    // A sound clip of layer 1 in the middle of the view.
    const auto tracks = s.view->timelines();
    const auto& track = tracks[1];
    double grabX = 0;
    for (int i = 0; i < track->numRenderers(); ++i) {
        auto renderer = track->rendererForItem(i);
        if (renderer->x() > 400) {
            grabX = renderer->x() + renderer->width() / 2;
            break;
        }
    }
    const double grabY = ROW + TRACK_HEIGHT / 2;
    input.move(grabX, grabY);
    driver().advanceFrames(1);
    s.stage->renderChanges();
    // The press selects the clip (and takes the selection from the others): a frame of its own.
    const auto press = std::chrono::steady_clock::now();
    input.press(grabX, grabY);
    driver().advanceFrames(1);
    g_sink = s.stage->renderChanges().size();
    const double pressMs = elapsedMs(press);
    std::vector<double> frames;
    int proxyFrames = 0;
    // Down across the tracks and back up, swaying left and right; one pointer move a frame.
    const int steps = 240;
    for (int k = 0; k <= steps; ++k) {
        const double t = static_cast<double>(k) / steps;
        const double down = t < 0.5 ? 2 * t : 2 - 2 * t;
        const double y = grabY + down * (LAYERS - 1.5) * ROW;
        const double x = grabX + 300 * std::sin(t * 6 * M_PI);
        const auto start = std::chrono::steady_clock::now();
        input.move(x, y);
        driver().advanceFrames(1);
        const auto moved = std::chrono::steady_clock::now();
        const uint64_t drawnBefore = s.stage->layerCache().drawn();
        const auto areas = s.stage->renderChanges();
        g_sink = areas.size();
        frames.push_back(elapsedMs(start));
        if (std::getenv("TIMELINE_BENCH_DEBUG") && frames.back() > 16.7) {
            double pixels = 0;
            for (const auto& a : areas)
                pixels += a.width * a.height;
            std::printf("  frame %d: move and frame %.3f ms, redraw %.3f ms (%zu areas, %.0f pixels, %llu buffers "
                        "drawn again)\n",
                k, std::chrono::duration<double, std::milli>(moved - start).count(), elapsedMs(moved), areas.size(),
                pixels, static_cast<unsigned long long>(s.stage->layerCache().drawn() - drawnBefore));
        }
        proxyFrames += platform::ui::DragManager::instance().isDragging() ? 1 : 0;
    }
    const auto release = std::chrono::steady_clock::now();
    input.release(grabX, grabY + ROW);
    driver().advanceFrames(1);
    g_sink = s.stage->renderChanges().size();
    const double releaseMs = elapsedMs(release);
    settle();
    s.stage->renderChanges();
    if (proxyFrames < steps / 2) {
        std::printf("the clip was not dragged: %d of %d frames dragging\n", proxyFrames, steps);
        return false;
    }
    // The peer's frame: the same tracks and the dragged clip's picture following the pointer.
    auto peerTracks = peerOf(s);
    QImage image(s.stage->stageWidth(), s.stage->stageHeight(), QImage::Format_ARGB32_Premultiplied);
    const double peerMs = 1e3 * peer_rounds::secondsOf([&] {
        peerTracks.draw(image, 0, 100);
        QPainter painter(&image);
        painter.setOpacity(0.6);
        painter.fillRect(QRectF(grabX - 100, grabY + 300, 200, TRACK_HEIGHT), QColor(0x70, 0xB0, 0x5C));
    }, 50);
    std::vector<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    const double worst = std::max(sorted.back(), releaseMs);
    const double median = peer_rounds::median(frames);
    const bool held = worst <= FRAME_MS;
    std::printf("%-40s median %9.3f ms  slowest move %6.3f ms, drop %6.3f ms over %zu frames (press %.3f ms); "
                "QPainter frame %6.3f ms, median ratio %.2fx (target every frame <= %.0f ms) %s\n",
        "Tracks: drag a clip across 20 tracks", median, sorted.back(), releaseMs, frames.size(), pressMs, peerMs,
        median / peerMs, FRAME_MS, held ? "ok" : "MISSED");
    std::fflush(stdout);
    return held;
}
const bool dragAdded = addRow("Tracks: drag across 20 tracks", dragAcrossTracks);

// One zoom step of the project: zoom, `onZoom`, the tween's frames to its end, one redraw.
struct ZoomSteps {
    explicit ZoomSteps(Scene& scene) : s(scene) {}

    Scene& s;
    const double zooms[2] = {100, 125};
    int step = 0, frames = 0;
    Split split;

    void operator()()
    {
        auto& engine = gui::controls::layout::LayoutEngine::getInstance();
        const auto start = std::chrono::steady_clock::now();
        ModelLocator::getInstance().setZoom(zooms[++step % 2]);
        s.view->onZoom();
        // The tween runs its frames to the end; the screen shows the end.
        for (int f = 0; f < 200 && (f == 0 || engine.animating()); ++f) {
            driver().advanceFrames(1);
            ++frames;
        }
        driver().runDeferred();
        const auto laidOut = std::chrono::steady_clock::now();
        g_sink = s.stage->renderChanges().size();
        split.add(start, laidOut);
    }

    // Back to zoom 100, at rest.
    void end()
    {
        if (ModelLocator::getInstance().zoom() != 100)
            (*this)();
        settle();
        s.stage->renderChanges();
    }
};

bool zoomStep()
{
    Scene& s = scene();
    s.view->setHorizontalScrollPosition(0);
    settle();
    s.stage->renderChanges();
    ZoomSteps project{s};
    auto sceneTracks = sceneOf(s);
    int peerStep = 0;
    auto peer = [&] {
        sceneTracks.setZoom(project.zooms[++peerStep % 2]);
        sceneTracks.view().repaint();
    };
    const auto outcome = peer_rounds::compare([&] { project(); }, peer, 9, 4);
    // End on zoom 100 at rest, and check that both drew that.
    project.end();
    if (peerStep % 2)
        peer();
    if (!redrawsWhole(s, sceneTracks, "zoom") || !drawnAlike(s, sceneTracks.view().shown(), "zoom"))
        return false;
    auto peerTracks = peerOf(s);
    QImage image(s.stage->stageWidth(), s.stage->stageHeight(), QImage::Format_ARGB32_Premultiplied);
    const double painter = peer_rounds::secondsOf([&] { peerTracks.draw(image, 0, 125); }, 10);
    std::printf("  (%.1f tween frames a zoom step; bare QPainter frame %.3f ms)\n",
        static_cast<double>(project.frames) / project.step, painter * 1e3);
    project.split.print("zoom step");
    const bool ratio = peer_rounds::report("Tracks: zoom step, 500 clips on 20", "QGraphicsView", outcome, 2.0);
    const bool inTime = outcome.project * 1e3 <= ZOOM_MS;
    std::printf("%-40s median %9.3f ms (target <= %.0f ms) %s\n", "Tracks: zoom step time", outcome.project * 1e3,
        ZOOM_MS, inTime ? "ok" : "MISSED");
    return ratio && inTime;
}
const bool zoomAdded = addRow("Tracks: zoom step", zoomStep);

bool scrollStep()
{
    Scene& s = scene();
    const double start = 1000, span = 2000;
    s.view->setHorizontalScrollPosition(start);
    settle();
    s.stage->renderChanges();
    int steps = 0, peerSteps = 0;
    auto at = [start, span](int& counter) {
        const int n = static_cast<int>(span / 10);
        const int k = counter++ % (2 * n);
        return start + 10.0 * (k < n ? k + 1 : 2 * n - k - 1);
    };
    Split split;
    auto project = [&] {
        const auto begin = std::chrono::steady_clock::now();
        s.view->setHorizontalScrollPosition(at(steps));
        driver().runDeferred();
        const auto laidOut = std::chrono::steady_clock::now();
        g_sink = s.stage->renderChanges().size();
        split.add(begin, laidOut);
    };
    auto sceneTracks = sceneOf(s);
    sceneTracks.scrollTo(start);
    sceneTracks.view().repaint();
    auto peer = [&] {
        sceneTracks.scrollTo(at(peerSteps));
        sceneTracks.view().repaint();
    };
    const auto outcome = peer_rounds::compare(project, peer, 15, 10);
    if (!redrawsWhole(s, sceneTracks, "scroll") || !drawnAlike(s, sceneTracks.view().shown(), "scroll"))
        return false;
    auto peerTracks = peerOf(s);
    QImage image(s.stage->stageWidth(), s.stage->stageHeight(), QImage::Format_ARGB32_Premultiplied);
    const double painter = peer_rounds::secondsOf([&] { peerTracks.draw(image, start, 100); }, 10);
    std::printf("  (bare QPainter frame %.3f ms)\n", painter * 1e3);
    split.print("scroll step");
    const bool ratio = peer_rounds::report("Tracks: 10 px scroll step, 500 on 20", "QGraphicsView", outcome, 2.0);
    const bool inTime = outcome.project * 1e3 <= SCROLL_MS;
    std::printf("%-40s median %9.3f ms (target <= %.0f ms) %s\n", "Tracks: scroll step time", outcome.project * 1e3,
        SCROLL_MS, inTime ? "ok" : "MISSED");
    return ratio && inTime;
}
const bool scrollAdded = addRow("Tracks: scroll step", scrollStep);

bool openProject()
{
    Scene& s = scene();
    std::vector<double> opens;
    bool complete = true;
    auto project = [&] {
        const int before = s.renderersCreated;
        const auto start = std::chrono::steady_clock::now();
        s.open();
        opens.push_back(elapsedMs(start));
        complete &= s.renderersCreated == before + 1 && s.renderers() == s.count;
    };
    auto peer = [&] { s.plainReader.deSerialize(s.text); };
    const auto outcome = peer_rounds::compare(project, peer, 5, 1);
    s.open();
    s.arrange();
    if (!complete) {
        std::printf("an open did not make the renderers: %d of %d\n", s.renderers(), CLIPS);
        return false;
    }
    std::printf("  (%zu bytes of project document)\n", s.text.size());
    const double median = peer_rounds::median(opens);
    const bool inTime = median <= 1500;
    std::printf("%-40s project %9.3f ms  document read %9.3f ms  ratio %.2fx; slowest %.3f ms (target <= 1500 ms) %s\n",
        "Tracks: open to renderersCreated", median, outcome.peer * 1e3, outcome.ratio,
        *std::max_element(opens.begin(), opens.end()), inTime ? "ok" : "MISSED");
    std::fflush(stdout);
    return inTime;
}
const bool openAdded = addRow("Tracks: open the project", openProject);

// The zoom step on 10,000 clips: a project of its own, opened after the rows above have used theirs.
bool zoomStepOfMany()
{
    // The rows' project leaves the stage, so that it does not follow the zoom too.
    if (Scene* shared = sharedScene())
        shared->stage->removeChild(shared->view.get());
    Scene& s = *new Scene(MANY_CLIPS, "many_");
    s.open();
    s.arrange();
    s.view->setHorizontalScrollPosition(0);
    settle();
    s.stage->renderChanges();
    ZoomSteps project{s};
    std::vector<double> times;
    for (int i = 0; i < 9; ++i)
        times.push_back(peer_rounds::secondsOf([&] { project(); }, 2));
    project.end();
    if (bench_rows::differencesFromFullRender(*s.stage) != 0 || s.renderers() != s.count) {
        std::printf("the 10,000-clip tracks after a zoom: not a full redraw's frame, or %d renderers\n", s.renderers());
        return false;
    }
    project.split.print("zoom step of 10,000");
    const double median = peer_rounds::median(times) * 1e3;
    const bool inTime = median <= ZOOM_MS;
    std::printf("%-40s median %9.3f ms, slowest %.3f ms (target <= %.0f ms) %s\n", "Tracks: zoom step, 10,000 on 20",
        median, *std::max_element(times.begin(), times.end()) * 1e3, ZOOM_MS, inTime ? "ok" : "MISSED");
    std::fflush(stdout);
    return inTime;
}
const bool manyAdded = addRow("Tracks: zoom step of 10,000 clips", zoomStepOfMany);

}  // namespace
