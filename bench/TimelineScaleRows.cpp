// Rows of timeline_peer_bench on the tracks view at the sizes of long movies (`BaseResourceViewer` naming
// `ClipItemRenderer`, virtual layout on, 20 layers of 48 px rows, the clips handed to `createInstances` as a
// project read hands them over):
//  (5) the tracks made and laid out for 1,000, 4,000 and 16,000 clips (clear, the clips handed over, the rebuild,
//      the layout tween to its end, one redraw): the time a clip must not grow by more than 1.5x from one size to
//      the next (four times the clips);
//  (6) a zoom step of 10,000 clips on 20 tracks (zoom, `onZoom`, the layout tween to its end, one redraw) within
//      16 ms median, printed beside the bare QPainter peer drawing the same clips at the new zoom.

#include "TimelineBenchRows.h"

#include "applications/cinefold/controls/timeline/TimelineContainer.h"
#include "applications/cinefold/data/LayerData.h"
#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/itemRenderer/ClipItemRenderer.h"
#include "applications/cinefold/managers/LayerManager.h"
#include "applications/cinefold/managers/SMILManagerBase.h"
#include "applications/cinefold/managers/SMILManagerRegistry.h"
#include "applications/cinefold/views/timeline/BaseResourceViewer.h"
#include "gui/controls/layout/LayoutEngine.h"
#include "kernel/content/MediaClip.h"
#include "platform/display/Stage.h"
#include "platform/ui/ClassFactory.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// 20 layers, each a 48 px track on a 50 px row of the header column.
constexpr int LAYERS = 20;
constexpr double ROW = 50;
constexpr double TRACK_HEIGHT = 48;

using namespace timeline_bench;
using applications::cinefold::data::ModelLocator;
using applications::cinefold::views::BaseResourceViewer;
using LayerPtr = std::shared_ptr<applications::cinefold::data::LayerData>;

std::size_t g_drawn = 0;

class ScaleTracksView : public BaseResourceViewer {
protected:
    std::shared_ptr<platform::ui::ClassFactory> itemRenderer() const override
    {
        static const auto factory = std::make_shared<platform::ui::ClassFactory>("ClipItemRenderer",
            [] { return std::make_shared<applications::cinefold::itemRenderer::ClipItemRenderer>(); });
        return factory;
    }
};

// A movie of `count` clips in a tracks view of its own stage; media of their own names ("scale_<count>_...").
struct LongMovie {
    std::vector<Clip> clips;
    std::vector<LayerPtr> layers;
    std::shared_ptr<applications::cinefold::managers::SMILManagerBase> sequence =
        std::make_shared<applications::cinefold::managers::SMILManagerBase>();
    std::shared_ptr<platform::display::Stage> stage =
        std::make_shared<platform::display::Stage>(VIEW_WIDTH, static_cast<int>(LAYERS * ROW));
    std::shared_ptr<ScaleTracksView> view;

    explicit LongMovie(int count) : clips(clipsOn(count, LAYERS))
    {
        for (auto& clip : clips)
            clip.name = "scale_" + std::to_string(count) + "_" + clip.name;
        registerMedia(clips);
        applications::cinefold::managers::SMILManagerRegistry::instance().setSmil(sequence);
        for (int l = 0; l < LAYERS; ++l) {
            const bool video = l == 0;
            auto layer = std::make_shared<applications::cinefold::data::LayerData>(video ? "VIDEO_LAYER" : "AUDIO_LAYER",
                video ? "Video" : "Sound " + std::to_string(l), !video && l % 2 == 1, true,
                std::vector<std::string>{}, layerColor(l), false);
            layer->setId("scale_layer_" + std::to_string(l));
            layers.push_back(layer);
        }
        view = std::make_shared<ScaleTracksView>();
        view->setHorizontalScrollPolicy("off");
        view->setVerticalScrollPolicy("off");
        view->setSyncType("timeSync");
        view->setUseVirtualLayout(true);
        view->setWidth(VIEW_WIDTH);
        view->setHeight(LAYERS * ROW);
        stage->addChild(view);
        ModelLocator::getInstance().setZoom(100);
        driver().runDeferred();
    }

    ~LongMovie()
    {
        view->clear();
        stage->removeChild(view);
        applications::cinefold::managers::SMILManagerRegistry::instance().setSmil(nullptr);
    }

    // Clear, the clips handed over, the rebuild and the layout at rest, then one full redraw.
    void open()
    {
        applications::cinefold::managers::LayerManager::getInstance().setLayers(layers);
        view->clear();
        for (const auto& c : clips) {
            const auto& on = *layers[static_cast<std::size_t>(c.layer)];
            auto clip = std::make_shared<kernel::content::MediaClip>(c.name);
            clip->setLayerId(on.id());
            clip->setLayerType(on.type());
            clip->setDuration(60000);
            clip->setInPoint(0);
            clip->setOutPoint(c.length);
            clip->setStartTime(c.start);
            view->createInstances(clip);
        }
        view->invalidateData();
        driver().runDeferred();
        const auto tracks = view->timelines();
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            tracks[i]->setHeight(TRACK_HEIGHT);
            tracks[i]->setY(static_cast<double>(i) * ROW);
        }
        settle();
        g_drawn += stage->render()->width();
    }

    int renderers() const
    {
        int n = 0;
        for (const auto& track : view->timelines())
            n += track->numRenderers();
        return n;
    }
};

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

bool openAtSizes()
{
    const int sizes[] = {1000, 4000, 16000};
    double previous = 0;
    bool held = true;
    for (int size : sizes) {
        LongMovie movie(size);
        std::vector<double> times;
        for (int run = 0; run < (size > 4000 ? 2 : 3); ++run) {
            const auto start = std::chrono::steady_clock::now();
            movie.open();
            times.push_back(msSince(start));
        }
        if (movie.renderers() != size) {
            std::printf("the tracks show %d renderers of %d\n", movie.renderers(), size);
            return false;
        }
        const double ms = peer_rounds::median(times);
        const double perClip = ms * 1e3 / size;
        const double growth = previous > 0 ? perClip / previous : 1;
        const bool linear = growth <= 1.5;
        held &= linear;
        std::printf("%-40s %6d clips %9.3f ms  %7.2f us a clip  growth %.2fx (target <= 1.50x) %s\n",
            "Tracks: made and laid out", size, ms, perClip, growth, linear ? "ok" : "MISSED");
        std::fflush(stdout);
        previous = perClip;
    }
    return held;
}
const bool openAdded = addRow("Tracks: made and laid out at sizes", openAtSizes);

bool zoomStepOfLongMovie()
{
    LongMovie movie(10000);
    movie.open();
    auto& locator = ModelLocator::getInstance();
    auto& engine = gui::controls::layout::LayoutEngine::getInstance();
    const double zooms[] = {100, 125};
    int step = 0, peerStep = 0;
    // With TIMELINE_BENCH_SPLIT set: the median times of the zoom's layout, its tween frames, the validation after
    // them and the redraw.
    std::vector<double> parts[4];
    auto project = [&] {
        auto mark = std::chrono::steady_clock::now();
        auto lap = [&mark](std::vector<double>& into) {
            into.push_back(msSince(mark));
            mark = std::chrono::steady_clock::now();
        };
        locator.setZoom(zooms[++step % 2]);
        movie.view->onZoom();
        lap(parts[0]);
        for (int f = 0; f < 200 && (f == 0 || engine.animating()); ++f)
            driver().advanceFrames(1);
        lap(parts[1]);
        driver().runDeferred();
        lap(parts[2]);
        g_drawn += movie.stage->renderChanges().size();
        lap(parts[3]);
    };
    PeerTracks peerTracks(movie.clips, 0, ROW, TRACK_HEIGHT, true);
    QImage image(movie.stage->stageWidth(), movie.stage->stageHeight(), QImage::Format_ARGB32_Premultiplied);
    auto peer = [&] { peerTracks.draw(image, 0, zooms[++peerStep % 2]); };
    const auto outcome = peer_rounds::compare(project, peer, 9, 2);
    if (locator.zoom() != 100)
        project();
    settle();
    if (movie.renderers() != 10000) {
        std::printf("the tracks show %d renderers\n", movie.renderers());
        return false;
    }
    if (std::getenv("TIMELINE_BENCH_SPLIT"))
        std::printf("  (zoom step: layout %.3f ms, tween frames %.3f ms, validation %.3f ms, redraw %.3f ms median)\n",
            peer_rounds::median(parts[0]), peer_rounds::median(parts[1]), peer_rounds::median(parts[2]),
            peer_rounds::median(parts[3]));
    const bool inTime = outcome.project <= 0.016;
    std::printf("%-40s median %9.3f ms  QPainter %9.3f ms  ratio %.2fx (target <= 16 ms) %s\n",
        "Tracks: zoom step, 10,000 clips on 20", outcome.project * 1e3, outcome.peer * 1e3, outcome.ratio,
        inTime ? "ok" : "MISSED");
    std::fflush(stdout);
    return inTime;
}
const bool zoomAdded = addRow("Tracks: zoom step of 10,000 clips", zoomStepOfLongMovie);

}  // namespace
