// Frames of a 1280 x 720 stage with a few hundred display objects, drawn by the stage's renderer.

#include "DisplayScenes.h"

#include "platform/runtime/EventLoop.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

using namespace display_scenes;

namespace {

void renderFrames(benchmark::State& state, const std::shared_ptr<platform::display::Stage>& stage)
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
