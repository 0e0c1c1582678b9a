// Frames of a 1280 x 720 stage with a few hundred display objects, drawn by the stage's renderer.

#include "DisplayScenes.h"

#include "platform/runtime/EventLoop.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

using namespace display_scenes;

namespace {

// Callers build the stage in the argument, so its construction stays outside the timed loop and
// the same unchanged scene is drawn in each iteration.
void renderFrames(benchmark::State& state, const std::shared_ptr<platform::display::Stage>& stage)
{
    stage->render();  // the first frame allocates the frame buffer
    for (auto _ : state) {
        auto frame = stage->render();
        benchmark::DoNotOptimize(frame.get());
    }
    // One item is one frame, so the reported items per second read as frames per second.
    state.SetItemsProcessed(state.iterations());
}

void BM_SoftShapes(benchmark::State& state)
{
    renderFrames(state, makeStage(softShapes(static_cast<int>(state.range(0)))));
}

void BM_PlainRectangles(benchmark::State& state)
{
    renderFrames(state, makeStage(plainRectangles(static_cast<int>(state.range(0)))));
}

void BM_MixedScreen(benchmark::State& state)
{
    renderFrames(state, makeStage(mixedScreen(static_cast<int>(state.range(0)))));
}

// One of 300 views in a canvas clipped by a box mask moved a step, and the frame brought up to date: views of a
// filled, outlined rectangle in a sprite, every third with a picture.
void BM_MoveOneOf300(benchmark::State& state)
{
    using namespace platform::display;
    auto stage = std::make_shared<Stage>(STAGE_WIDTH, STAGE_HEIGHT);
    stage->setColor(STAGE_COLOR);
    auto canvas = std::make_shared<Sprite>();
    auto mask = std::make_shared<Sprite>();
    // A unit square scaled to 800 x 600. As a child of the canvas it shares the canvas's
    // coordinates, and the last column of views ends at 762 + 36 = 798, just inside it.
    mask->graphics().beginFill(0xFFFFFF);
    mask->graphics().drawRect(0, 0, 1, 1);
    mask->setScaleX(800);
    mask->setScaleY(600);
    canvas->addChild(mask);
    canvas->setMask(mask);
    canvas->setX(40);
    canvas->setY(20);
    stage->addChild(canvas);
    const auto thumb = thumbnail();
    std::vector<std::shared_ptr<Sprite>> views;
    for (int i = 0; i < 300; ++i) {
        auto view = std::make_shared<Sprite>();
        auto face = std::make_shared<Shape>();
        face->graphics().lineStyle(1, 0x000080);
        face->graphics().beginFill(0x203040u * static_cast<uint32_t>(i % 7 + 1) & 0xFFFFFF);
        face->graphics().drawRect(0, 0, 36, 34);
        view->addChild(face);
        if (i % 3 == 2) {
            // The 64 x 48 thumbnail at half size is 32 x 24, so it stays within the 36 x 34 face.
            auto picture = std::make_shared<Bitmap>(thumb, Bitmap::SNAP_AUTO, true);
            picture->setScaleX(0.5);
            picture->setScaleY(0.5);
            view->addChild(picture);
        }
        view->setX((i % 20) * 40 + 2);
        view->setY((i / 20) * 40 + 3);
        canvas->addChild(view);
        views.push_back(view);
    }
    // The whole stage is drawn once before timing, so the loop measures updates and not the first
    // frame.
    stage->render();
    int moves = 0;
    for (auto _ : state) {
        // Moves come in pairs on one view: move 0 shifts view 0 right by 3, move 1 shifts it back,
        // move 2 goes on to view 1. Positions therefore don't drift, however many iterations run.
        auto& view = views[static_cast<std::size_t>(moves / 2 % 300)];
        view->setX(view->x() + (moves % 2 == 0 ? 3 : -3));
        ++moves;
        auto changed = stage->renderChanges();
        benchmark::DoNotOptimize(changed.data());
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_MoveOneOf300)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_SoftShapes)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainRectangles)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MixedScreen)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    // Set before the event loop exists, because Qt reads it when its application starts. The final
    // 0 keeps a value already in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::runtime::EventLoop loop(argc, argv);
    // Removes the flags it knows from argv, so whatever is left counts as unrecognized and ends
    // the run with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
