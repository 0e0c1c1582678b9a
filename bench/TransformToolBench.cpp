// Pointer moves of a drag on a selection of 1,000 boxes: the dragged object, every other selected one,
// their handles and the geometry handed back to each object. Prints the processor time per move for the
// tools' update alone (the move event handed to the stage's listeners), for the whole input path (hit
// test and roll-over first), and for the input path followed by the validation pass of a frame; then
// times whole gestures of the input path beside a peer that does the same hit tests and matrix updates
// on the same 1,000 boxes and their handles with plain QTransform and QRectF calls, in alternating
// rounds, and prints the median of the rounds' ratios. Exits 1 when a ratio is above TARGET_RATIO.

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

#include "PeerRounds.h"

#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <functional>
#include <string>
#include <memory>
#include <vector>

namespace {

constexpr int SHAPES = 1000;
constexpr int MOVES = 240;  // a gesture ends where it began, so that the next one finds the same handle
// Each measure is taken this many times and the quietest run reported: the machine may be shared.
constexpr int RUNS = 5;
// The peer does the arithmetic alone: per box and move one translation, one mapped rectangle, eight
// mapped handle points and one inverse for the hit test. The tool does that through display objects:
// per box it sets the box's position, builds its transform data and control points and moves its
// handles, each a display object with its own matrix, bounds and change events, which is some ten
// times the objects and calls; a ratio of 80 allows that and about eight times the peer's cost per
// object touched.
constexpr double TARGET_RATIO = 80;

// A box placed at its position that redraws itself when its size changes, as a shape view does.
class BenchBox : public platform::display::Sprite, public TransformTool::ITransformable {
public:
    BenchBox(double x, double y, double w, double h) : m_w(w), m_h(h)
    {
        setX(x);
        setY(y);
        redraw();
    }

    TransformTool::TransformDataPtr transformData() override
    {
        return std::make_shared<TransformTool::Types::RectangularTransformData>(
            std::make_shared<TransformTool::ControlPoint>(x(), y()),
            std::make_shared<TransformTool::ControlPoint>(x() + m_w, y() + m_h), 255, 0);
    }
    void setTransformData(const TransformTool::TransformDataPtr& data) override
    {
        const auto b = static_cast<TransformTool::Types::RectangularTransformData&>(*data).boundsCorrected();
        setX(b.x);
        setY(b.y);
        if (b.width != m_w || b.height != m_h) {
            m_w = b.width;
            m_h = b.height;
            redraw();
        }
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
        graphics().drawRect(0, 0, m_w, m_h);
        graphics().endFill();
    }

    double m_w, m_h;
    std::shared_ptr<TransformTool::Types::TransformToolBase> m_tool;
};

// Processor time of this thread, so that other work on a shared machine counts less.
double cpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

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
    std::printf("%-44s median %7.3f ms  p95 %7.3f ms  worst %7.3f ms\n", name, t.median, t.p95, t.worst);
}

enum class Path {
    INPUT,       // the stage's input: hit test, roll-over, then the move event
    LISTENERS,   // the move event straight to the stage's listeners: the tools' update alone
    WITH_LAYOUT  // the input path and the validation pass after it
};

// Times each pointer move of a gesture.
Times runOnce(const std::function<void(platform::display::StageInput&)>& press, double fromX, double fromY,
    platform::display::Stage& stage, platform::runtime::ManualDriver& driver, Path path)
{
    auto& input = stage.input();
    input.pointerMove(fromX, fromY);
    press(input);
    std::vector<double> times;
    for (int i = 1; i <= MOVES; ++i) {
        const double x = fromX + (i % 40) * 0.5;
        const double y = fromY + (i % 30) * 0.5;
        const double begin = cpuMs();
        if (path == Path::LISTENERS) {
            auto event = platform::display::PointerEvent::make(platform::display::PointerEvent::POINTER_MOVE, x, y);
            event->setStagePosition(x, y);
            stage.dispatchEvent(event);
        } else {
            input.pointerMove(x, y);
        }
        if (path == Path::WITH_LAYOUT)
            driver.runDeferred();
        times.push_back(cpuMs() - begin);
    }
    input.pointerUp(fromX, fromY);
    driver.runDeferred();
    return summarize(times);
}

Times run(const std::function<void(platform::display::StageInput&)>& press, double fromX, double fromY,
    platform::display::Stage& stage, platform::runtime::ManualDriver& driver, Path path)
{
    Times best{};
    for (int i = 0; i < RUNS; ++i) {
        const Times t = runOnce(press, fromX, fromY, stage, driver, path);
        if (i == 0 || t.median < best.median)
            best = t;
    }
    return best;
}

// The same gesture done with plain Qt geometry: each move finds the topmost box under the pointer
// through its inverse transform, then moves every box (or resizes the dragged one) and maps its
// rectangle and the centres of its eight handles to the stage.
class PeerGesture {
public:
    PeerGesture()
    {
        for (int i = 0; i < SHAPES; ++i) {
            m_boxes.push_back({QTransform::fromTranslate(20 + (i % 40) * 30, 20 + (i / 40) * 26), QRectF(0, 0, 24, 18)});
            m_handles.emplace_back(8);
        }
    }

    // One gesture of MOVES moves from (fromX, fromY): every box moves, or with `resize` every box's
    // corner moves (as the tool resizes each selected box with the one whose handle is dragged).
    void run(double fromX, double fromY, bool resize)
    {
        double lastX = fromX, lastY = fromY;
        for (int i = 1; i <= MOVES; ++i) {
            const double x = fromX + (i % 40) * 0.5;
            const double y = fromY + (i % 30) * 0.5;
            m_hit = hitTest(QPointF(x, y));
            const double dx = x - lastX, dy = y - lastY;
            for (std::size_t k = 0; k < m_boxes.size(); ++k) {
                if (resize)
                    m_boxes[k].rect.setBottomRight(m_boxes[k].rect.bottomRight() + QPointF(dx, dy));
                else
                    m_boxes[k].transform.translate(dx, dy);
                update(m_boxes[k], m_handles[k]);
            }
            lastX = x;
            lastY = y;
        }
    }

    int hit() const { return m_hit; }

private:
    struct Box {
        QTransform transform;
        QRectF rect;
        QRectF onStage;
    };

    int hitTest(const QPointF& p) const
    {
        for (int i = static_cast<int>(m_boxes.size()) - 1; i >= 0; --i) {
            bool invertible = false;
            const QTransform inverse = m_boxes[static_cast<std::size_t>(i)].transform.inverted(&invertible);
            if (invertible && m_boxes[static_cast<std::size_t>(i)].rect.contains(inverse.map(p)))
                return i;
        }
        return -1;
    }

    static void update(Box& box, std::vector<QPointF>& handles)
    {
        box.onStage = box.transform.mapRect(box.rect);
        const QRectF& r = box.rect;
        const QPointF points[8] = {r.topLeft(), QPointF(r.center().x(), r.top()), r.topRight(),
            QPointF(r.right(), r.center().y()), r.bottomRight(), QPointF(r.center().x(), r.bottom()), r.bottomLeft(),
            QPointF(r.left(), r.center().y())};
        for (int h = 0; h < 8; ++h)
            handles[static_cast<std::size_t>(h)] = box.transform.map(points[h]);
    }

    std::vector<Box> m_boxes;
    std::vector<std::vector<QPointF>> m_handles;
    int m_hit = -1;
};

}  // namespace

int main(int argc, char** argv)
{
    // A scenario name ("input" or "resize") runs that one alone, for profiling.
    const std::string only = argc > 1 ? argv[1] : "";
    const bool quick = !only.empty();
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
    std::printf("%d selected boxes, %d pointer moves per gesture, quietest of %d gestures\n", SHAPES, MOVES, RUNS);
    if (only == "input") {
        report("body drag: input path", run(body, 30, 30, *stage, *driver, Path::INPUT));
        return 0;
    }
    if (!quick) {
        report("body drag: tools' update", run(body, 30, 30, *stage, *driver, Path::LISTENERS));
        report("body drag: input path", run(body, 30, 30, *stage, *driver, Path::INPUT));
        report("body drag: input path and layout pass", run(body, 30, 30, *stage, *driver, Path::WITH_LAYOUT));
    }

    auto corner = first.transformTool()->handle("br");
    const auto at = corner->localToGlobal({corner->width() / 2, corner->height() / 2});
    const auto resize = [&](platform::display::StageInput& input) { input.pointerDown(at.x, at.y); };
    if (only == "resize") {
        report("corner resize: input path", run(resize, at.x, at.y, *stage, *driver, Path::INPUT));
        return 0;
    }
    report("corner resize: tools' update", run(resize, at.x, at.y, *stage, *driver, Path::LISTENERS));
    report("corner resize: input path", run(resize, at.x, at.y, *stage, *driver, Path::INPUT));
    std::printf("records sent: %d (one per gesture)\n", records);

    // Whole gestures beside the peer, in alternating rounds.
    PeerGesture peer;
    constexpr int ROUNDS = 9;
    const auto dragRounds = peer_rounds::compare([&] { runOnce(body, 30, 30, *stage, *driver, Path::INPUT); },
        [&] { peer.run(30, 30, false); }, ROUNDS, 1);
    const bool dragHeld = peer_rounds::report("body drag gesture", "plain Qt geometry", dragRounds, TARGET_RATIO);
    const auto resizeRounds = peer_rounds::compare([&] { runOnce(resize, at.x, at.y, *stage, *driver, Path::INPUT); },
        [&] { peer.run(at.x, at.y, true); }, ROUNDS, 1);
    const bool resizeHeld
        = peer_rounds::report("corner resize gesture", "plain Qt geometry", resizeRounds, TARGET_RATIO);
    std::printf("peer hit: %d\n", peer.hit());
    coordinator->clear();
    return dragHeld && resizeHeld ? 0 : 1;
}
