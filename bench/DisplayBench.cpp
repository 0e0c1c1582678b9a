// Frames of a 1280 x 720 stage with a few hundred display objects, drawn by the stage's renderer.

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/geom/Matrix.h"
#include "platform/runtime/EventLoop.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

using namespace platform::display;

namespace {

constexpr int STAGE_WIDTH = 1280;
constexpr int STAGE_HEIGHT = 720;

// A fixed pseudo-random sequence, so that every run draws the same stage.
class Sequence {
public:
    double next(double limit)
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(m_state >> 40) / static_cast<double>(1ULL << 24) * limit;
    }
    uint32_t color() { return static_cast<uint32_t>(next(16777216.0)); }

private:
    uint64_t m_state = 42;
};

std::shared_ptr<Stage> makeStage()
{
    auto stage = std::make_shared<Stage>(STAGE_WIDTH, STAGE_HEIGHT);
    stage->setColor(0x202020);
    return stage;
}

// Anti-aliased, semi-transparent circles and rounded rectangles, half of them with an outline.
std::shared_ptr<Stage> softShapes(int count)
{
    auto stage = makeStage();
    Sequence random;
    for (int i = 0; i < count; ++i) {
        auto shape = std::make_shared<Shape>();
        auto& g = shape->graphics();
        if (i % 2 == 0)
            g.lineStyle(2, random.color(), 0.8);
        g.beginFill(random.color(), 0.3 + random.next(0.6));
        if (i % 3 == 0)
            g.drawCircle(0, 0, 10 + random.next(30));
        else
            g.drawRoundRect(0, 0, 20 + random.next(80), 20 + random.next(60), 12);
        g.endFill();
        shape->setX(random.next(STAGE_WIDTH));
        shape->setY(random.next(STAGE_HEIGHT));
        stage->addChild(shape);
    }
    return stage;
}

// Opaque axis-aligned rectangles.
std::shared_ptr<Stage> plainRectangles(int count)
{
    auto stage = makeStage();
    Sequence random;
    for (int i = 0; i < count; ++i) {
        auto shape = std::make_shared<Shape>();
        shape->graphics().beginFill(random.color());
        shape->graphics().drawRect(0, 0, 20 + random.next(80), 20 + random.next(60));
        shape->graphics().endFill();
        shape->setX(random.next(STAGE_WIDTH));
        shape->setY(random.next(STAGE_HEIGHT));
        stage->addChild(shape);
    }
    return stage;
}

// A screen's worth of nested sprites: panels with a gradient, rotated and scaled items, thumbnails
// (bitmaps) and alpha at several levels; a quarter of the items lie outside the stage.
std::shared_ptr<Stage> mixedScreen(int count)
{
    auto stage = makeStage();
    Sequence random;
    auto thumb = BitmapData::create(64, 48, false, 0xFF336699);
    thumb->fillRect({8, 8, 48, 32}, 0xFFCC9933);
    const int panels = 10;
    for (int p = 0; p < panels; ++p) {
        auto panel = std::make_shared<Sprite>();
        auto& g = panel->graphics();
        geom::Matrix box;
        box.createGradientBox(300, 200, 1.2, 0, 0);
        g.beginGradientFill("linear", {0x334455, 0x667788}, {1, 0.8}, {0, 255}, box);
        g.drawRoundRect(0, 0, 300, 200, 16);
        g.endFill();
        panel->setX((p % 5) * 260 - 20);
        panel->setY((p / 5) * 380 - 10);
        panel->setAlpha(0.9);
        for (int i = 0; i < count / panels; ++i) {
            std::shared_ptr<DisplayObject> item;
            if (i % 4 == 0) {
                auto bitmap = std::make_shared<Bitmap>(thumb, Bitmap::SNAP_AUTO, true);
                item = bitmap;
            } else {
                auto shape = std::make_shared<Shape>();
                shape->graphics().lineStyle(1, 0xFFFFFF, 0.5);
                shape->graphics().beginFill(random.color(), 0.7);
                if (i % 4 == 1)
                    shape->graphics().drawCircle(0, 0, 8 + random.next(16));
                else
                    shape->graphics().drawRoundRect(0, 0, 30 + random.next(40), 20 + random.next(20), 8);
                shape->graphics().endFill();
                item = shape;
            }
            item->setX(random.next(420) - 60);
            item->setY(random.next(300) - 50);
            item->setRotation(random.next(40) - 20);
            item->setScaleX(0.8 + random.next(0.4));
            item->setScaleY(item->scaleX());
            panel->addChild(item);
        }
        stage->addChild(panel);
    }
    return stage;
}

void renderFrames(benchmark::State& state, const std::shared_ptr<Stage>& stage)
{
    stage->render();  // the first frame allocates the frame buffer
    for (auto _ : state) {
        auto frame = stage->render();
        benchmark::DoNotOptimize(frame.get());
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_SoftShapes(benchmark::State& state)
{
    renderFrames(state, softShapes(static_cast<int>(state.range(0))));
}

void BM_PlainRectangles(benchmark::State& state)
{
    renderFrames(state, plainRectangles(static_cast<int>(state.range(0))));
}

void BM_MixedScreen(benchmark::State& state)
{
    renderFrames(state, mixedScreen(static_cast<int>(state.range(0))));
}

BENCHMARK(BM_SoftShapes)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainRectangles)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MixedScreen)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::runtime::EventLoop loop(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
