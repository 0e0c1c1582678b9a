// Pointer moves of a drag on a selection of 1,000 boxes: the dragged object, every other selected one,
// their handles and the geometry handed back to each object. The budget is 2 ms per pointer move; the
// program prints the measured times and their ratio to the budget.

#include "TransformTool/Handles/TransformHandle.h"
#include "TransformTool/ITransformable.h"
#include "TransformTool/TransformTool.h"
#include "TransformTool/Types/RectangularTransformData.h"
#include "TransformTool/Types/RectangularTransformTool.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/StageInput.h"
#include "platform/runtime/ManualDriver.h"
#include "platform/runtime/Services.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int SHAPES = 1000;
constexpr int MOVES = 400;
constexpr double BUDGET_MS = 2.0;

// A box that draws itself from the geometry it is given.
class BenchBox : public platform::display::Sprite, public TransformTool::ITransformable {
public:
    BenchBox(double x, double y, double w, double h) : m_x(x), m_y(y), m_w(w), m_h(h) { redraw(); }

    TransformTool::TransformDataPtr transformData() override
    {
        return std::make_shared<TransformTool::Types::RectangularTransformData>(
            std::make_shared<TransformTool::ControlPoint>(m_x, m_y),
            std::make_shared<TransformTool::ControlPoint>(m_x + m_w, m_y + m_h), 255, 0);
    }
    void setTransformData(const TransformTool::TransformDataPtr& data) override
    {
        const auto b = static_cast<TransformTool::Types::RectangularTransformData&>(*data).boundsCorrected();
        m_x = b.x;
        m_y = b.y;
        m_w = b.width;
        m_h = b.height;
        redraw();
    }
    std::shared_ptr<TransformTool::Types::TransformToolBase> transformTool() override
    {
        if (!m_tool)
            m_tool = std::make_shared<TransformTool::Types::RectangularTransformTool>();
        return m_tool;
    }

private:
    void redraw()
    {
        graphics().clear();
        graphics().beginFill(0x8090A0);
        graphics().drawRect(m_x, m_y, m_w, m_h);
        graphics().endFill();
    }

    double m_x, m_y, m_w, m_h;
    std::shared_ptr<TransformTool::Types::TransformToolBase> m_tool;
};

struct Times {
    double median;
    double p95;
    double worst;
};

Times summarize(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[ms.size() * 95 / 100], ms.back()};
}

void report(const char* name, const Times& t)
{
    std::printf("%-44s median %7.3f ms  p95 %7.3f ms  worst %7.3f ms  median/budget %.2f\n", name, t.median, t.p95,
        t.worst, t.median / BUDGET_MS);
}

enum class Path {
    INPUT,       // the stage's input: hit test, roll-over, then the move event
    LISTENERS,   // the move event straight to the stage's listeners: the tools' update alone
    WITH_LAYOUT  // the input path and the validation pass after it
};

// Times each pointer move of a gesture.
Times run(const std::function<void(platform::display::StageInput&)>& press, double fromX, double fromY,
    platform::display::Stage& stage, platform::runtime::ManualDriver& driver, Path path)
{
    auto& input = stage.input();
    input.pointerMove(fromX, fromY);
    press(input);
    std::vector<double> times;
    for (int i = 1; i <= MOVES; ++i) {
        const double x = fromX + (i % 40) * 0.5;
        const double y = fromY + (i % 30) * 0.5;
        const auto begin = std::chrono::steady_clock::now();
        if (path == Path::LISTENERS) {
            auto event = platform::display::PointerEvent::make(platform::display::PointerEvent::POINTER_MOVE, x, y);
            event->setStagePosition(x, y);
            stage.dispatchEvent(event);
        } else {
            input.pointerMove(x, y);
        }
        if (path == Path::WITH_LAYOUT)
            driver.runDeferred();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    }
    input.pointerUp(fromX, fromY);
    driver.runDeferred();
    return summarize(times);
}

}  // namespace

int main(int argc, char** argv)
{
    const bool quick = argc > 1;  // one gesture only, for profiling
    auto driver = platform::runtime::ManualDriver::create();
    platform::runtime::Services::Scoped<platform::runtime::Driver> scope(driver);
    auto stage = std::make_shared<platform::display::Stage>(1280, 720);
    auto canvas = std::make_shared<platform::display::Sprite>();
    stage->addChild(canvas);
    auto coordinator = std::make_shared<TransformTool::TransformTool>(canvas);
    std::vector<std::shared_ptr<BenchBox>> boxes;
    for (int i = 0; i < SHAPES; ++i) {
        auto box = std::make_shared<BenchBox>(20 + (i % 40) * 30, 20 + (i / 40) * 26, 24, 18);
        canvas->addChildAt(box, 0);
        coordinator->addTransformable(box);
        boxes.push_back(box);
    }
    driver->runDeferred();
    if (quick)
        std::fprintf(stderr, "set up\n");
    int records = 0;
    coordinator->addEventListener(
        TransformTool::Events::TransformCommandEvent::ON_TRANSFORM_COMMAND, [&](platform::core::Event&) { ++records; });

    auto& first = *boxes.front();
    const auto body = [&](platform::display::StageInput& input) {
        input.pointerDown(30, 30);
        coordinator->startDrag(boxes.front());
    };
    std::printf("%d selected boxes, %d pointer moves each, budget %.1f ms per move\n", SHAPES, MOVES, BUDGET_MS);
    report("body drag: tools' update", run(body, 30, 30, *stage, *driver, Path::LISTENERS));
    if (quick)
        return 0;
    report("body drag: input path", run(body, 30, 30, *stage, *driver, Path::INPUT));
    report("body drag: input path and layout pass", run(body, 30, 30, *stage, *driver, Path::WITH_LAYOUT));

    auto corner = first.transformTool()->handle("br");
    const auto at = corner->localToGlobal({corner->width() / 2, corner->height() / 2});
    const auto resize = [&](platform::display::StageInput& input) { input.pointerDown(at.x, at.y); };
    report("corner resize: tools' update", run(resize, at.x, at.y, *stage, *driver, Path::LISTENERS));
    report("corner resize: input path", run(resize, at.x, at.y, *stage, *driver, Path::INPUT));
    std::printf("records sent: %d (one per gesture)\n", records);
    coordinator->clear();
    return 0;
}
