// Rows of canvas_peer_bench for the editor controller, on the real stage with pointer input, beside a
// QGraphicsScene in a QGraphicsView holding the same boxes as selectable, movable rectangle items, driven by
// mouse events on its viewport and repainted after each:
//  (a) 50 selected shapes dragged by 200 px in 20 moves: every frame (the move's handling and the redraw of
//      what changed) within 8 ms; the scene's drag of its 50 selected items is printed beside it;
//  (b) a rubber band over 300 views ending in the selection of those it holds (the painted-pixel test on every
//      view), press to release with a redraw after each step: at most 2x the scene's rubber-band gesture, its
//      slowest frame within 8 ms.
// Both sides' last frames equal full redraws. EDITOR_BENCH_SPLIT=1 prints each frame of the project.

#include "CanvasBenchRows.h"
#include "ScenePeer.h"
#include "StageRedraw.h"

#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/display/StageInput.h"
#include "platform/vector/SolidFill.h"
#include "riaFramework/controllers/EditorController.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/factories/EditorFrameworkFactory.h"
#include "riaFramework/factories/Visitor.h"
#include "riaFramework/managers/DrawingManager.h"
#include "riaFramework/managers/SelectionManager.h"
#include "riaFramework/managers/SlideManager.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/IShapeView.h"

#include <QGraphicsRectItem>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using namespace riaFramework;
using Clock = std::chrono::steady_clock;

// Takes the size of each redraw's result, so that the value is used and the call cannot be
// optimised away.
volatile std::size_t g_sink;

// The stage and the scene's view both take this size, so the two sides redraw equal areas and
// pointer positions mean the same on each.
constexpr int WIDTH = 800;
constexpr int HEIGHT = 600;
constexpr double FRAME_MS = 8;
constexpr double BAND_FRAME_MS = 8;
constexpr double BAND_RATIO = 2;

// Overrides one factory method so that the editor under test gets a real DrawingManager.
class DrawingFactory : public factories::EditorFrameworkFactory {
protected:
    std::shared_ptr<managers::IDrawingManager> createDrawingManager(FrameworkFactory& factory) override
    {
        return std::make_shared<managers::DrawingManager>(factory);
    }
};

// One list of these builds both sides, which keeps their positions, sizes and 0xRRGGBB colours
// equal.
struct Box {
    double x, y, width, height;
    uint32_t color;
};

// A slide of boxes on a stage of its size, with its editor controller.
struct Editor {
    explicit Editor(const std::vector<Box>& boxes)
    {
        factory->slideManager()->addSlide(slide);
        factory->slideManager()->setCurrentSlide(slide);
        canvas = slide->view();
        stage->addChild(canvas);
        for (const auto& box : boxes) {
            auto shape = std::make_shared<data::ShapeRectangle>(box.x, box.y, box.width, box.height);
            shape->setFill(std::make_shared<platform::vector::SolidFill>(box.color));
            // No stroke, to match the scene's rectangles, which are added with Qt::NoPen.
            shape->setStroke(nullptr);
            shape->accept(*factories::Visitor::instance());
            // The visitor is one shared instance, so the view has to be taken right after this
            // shape's accept() and before the next shape visits it.
            auto view = factories::Visitor::instance()->view();
            canvas->addShape(view);
            auto update = std::make_shared<events::ShapeEvent>(events::ShapeEvent::SHAPE_UPDATED);
            update->shape = shape;
            update->quickDraw = true;
            shape->dispatchEvent(update);
        }
        // Runs what the whole loop deferred in one go, before the first full render. The rows then
        // time renderChanges() on a stage that has already been drawn.
        canvas_bench::driver().runDeferred();
        controller = std::dynamic_pointer_cast<controllers::EditorController>(slide->controller());
        stage->render();
    }
    // The slide manager is emptied in the destructor's body, while the stage, canvas and
    // controller members still exist.
    ~Editor() { factory->slideManager()->clear(); }

    // Members are initialised in the order of declaration: the factory has to stay ahead of the
    // slide, which it creates. The canvas and controller are filled in by the constructor.
    std::shared_ptr<DrawingFactory> factory = factories::FrameworkFactory::create<DrawingFactory>();
    std::shared_ptr<data::SlideData> slide = factory->createSlideData();
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(WIDTH, HEIGHT);
    std::shared_ptr<views::ArtCanvas> canvas;
    std::shared_ptr<controllers::EditorController> controller;
};

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The scene peer's boxes: selectable, movable rectangle items; the view selects by a rubber band.
struct SceneBoxes {
    scene_peer::SceneView view{WIDTH, HEIGHT};
    // Plain pointers: the scene owns the items, so they are valid only as long as `view` lives.
    std::vector<QGraphicsRectItem*> items;

    explicit SceneBoxes(const std::vector<Box>& boxes)
    {
        // In this mode a press on empty ground starts a band, while a press on a movable item
        // drags it, so one view serves both rows.
        view.view().setDragMode(QGraphicsView::RubberBandDrag);
        for (const auto& box : boxes) {
            // The rectangle starts at 0, 0 in its own coordinates and is placed with setPos().
            // That makes item->x() the box's x, which the drag's check compares with.
            auto* item = view.scene().addRect(QRectF(0, 0, box.width, box.height), Qt::NoPen, QColor::fromRgb(box.color));
            item->setPos(box.x, box.y);
            item->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);
            items.push_back(item);
        }
        view.repaint();
    }
};

// Each side's frame is what a full redraw draws.
bool redrawsWhole(platform::display::Stage& stage, const SceneBoxes& peer, const char* what)
{
    const int ours = bench_rows::differencesFromFullRender(stage), theirs = peer.view.differencesFromFullRedraw();
    if (ours == 0 && theirs == 0)
        return true;
    std::printf("%s: the last frame is not a full redraw's: %d pixels differ, the scene's %d\n", what, ours, theirs);
    return false;
}

// Each round builds a fresh editor and scene and adds 20 frames a side, 180 in all. The medians
// are only printed; the row holds or fails by the project's single slowest frame, and fails at
// once when a side moved too little or drew wrongly.
bool dragFifty()
{
    std::vector<Box> boxes;
    // Ten columns by five rows, 50 px apart. Box 0 covers 40 to 80 both ways, so the press at 60,
    // 60 hits its middle. Box 49 starts at x = 490 and ends at 530, so a drag of 200 px still
    // keeps it inside the 800 px stage.
    for (int i = 0; i < 50; ++i)
        boxes.push_back({40.0 + (i % 10) * 50, 40.0 + (i / 10) * 50, 40, 40, 0x204080u + 0x030507u * i});
    std::vector<double> ours, theirs, ratios;
    double worst = 0;
    constexpr int ROUNDS = 9;
    for (int round = 0; round < ROUNDS; ++round) {
        Editor editor(boxes);
        // Selecting and drawing the selection come before the clock starts, so the frames below
        // hold the drag alone.
        editor.controller->selection()->selectAll();
        editor.stage->render();
        SceneBoxes peer(boxes);
        // The items are selected before the press: pressing an unselected item would make it the
        // only selected one, and just that one would move.
        for (auto* item : peer.items)
            item->setSelected(true);
        peer.view.repaint();
        auto& input = editor.stage->input();
        input.pointerMove(60, 60);
        input.pointerDown(60, 60);
        peer.view.press({60, 60});
        peer.view.repaint();
        for (int step = 1; step <= 20; ++step) {
            // Step 1 goes to x = 70 and step 20 to 260, where the button is released, so the
            // release adds no distance.
            const double x = 60 + 10.0 * step;
            auto start = Clock::now();
            input.pointerMove(x, 60);
            // Deferred work belongs to the move's cost and must run before the redraw, which would
            // otherwise not show its results.
            canvas_bench::driver().runDeferred();
            g_sink = editor.stage->renderChanges().size();
            const double frame = msSince(start);
            start = Clock::now();
            peer.view.move({x, 60});
            peer.view.repaint();
            const double scene = msSince(start);
            worst = std::max(worst, frame);
            // Printing happens after both spans are measured, so it adds to neither time.
            if (std::getenv("EDITOR_BENCH_SPLIT"))
                std::printf("step %d %.3f ms\n", step, frame);
            ours.push_back(frame);
            theirs.push_back(scene);
            // Each ratio pairs two frames of the same step, and the median is taken over these
            // pairs; it can differ from the ratio of the two medians.
            ratios.push_back(frame / scene);
        }
        // The release and its redraw are not timed, but they have to finish before the positions
        // and the last frame are checked.
        input.pointerUp(260, 60);
        peer.view.release({260, 60});
        canvas_bench::driver().runDeferred();
        editor.stage->renderChanges();
        peer.view.repaint();
        // Every shape went along (less the few pixels the drag needs to start), on both sides.
        const auto& views = editor.canvas->unlockedShapeViews();
        long moved = 0, peerMoved = 0;
        // Views and boxes are paired by index, so this relies on the canvas listing its views in
        // the order they were added.
        for (std::size_t i = 0; i < views.size() && i < boxes.size(); ++i) {
            // A view whose shape is not a ShapeBasic gives null here and counts as not moved.
            auto* shape = dynamic_cast<data::ShapeBasic*>(views[i]->shape().get());
            // Box 0 starts at x = 40 and passes from 220 on, where the full 200 px would bring it
            // to 240.
            moved += shape && shape->x() >= boxes[i].x + 180;
        }
        for (std::size_t i = 0; i < peer.items.size(); ++i)
            peerMoved += peer.items[i]->x() >= boxes[i].x + 180;
        if (moved != 50 || peerMoved != 50) {
            std::printf("the drag moved %ld of the 50 shapes, the scene's %ld\n", moved, peerMoved);
            return false;
        }
        // The full redraw is compared in the first round only, after that round's timings are
        // complete.
        if (round == 0 && !redrawsWhole(*editor.stage, peer, "drag"))
            return false;
    }
    // Samples are in milliseconds and an Outcome holds seconds, hence the division; the printing
    // below multiplies back.
    const peer_rounds::Outcome outcome{
        peer_rounds::median(ours) / 1e3, peer_rounds::median(theirs) / 1e3, peer_rounds::median(ratios)};
    std::printf("%-40s project %9.3f ms  QGraphicsView %9.3f ms  ratio %.2fx per frame\n", "Editor: drag 50 shapes",
        outcome.project * 1e3, outcome.peer * 1e3, outcome.ratio);
    const bool held = worst <= FRAME_MS;
    std::printf("%-40s slowest %9.3f ms of %zu frames (target every frame <= %.1f ms) %s\n", "Editor: drag frames",
        worst, ours.size(), FRAME_MS, held ? "ok" : "MISSED");
    std::fflush(stdout);
    return held;
}

// Unlike the drag, a sample here is a whole gesture: the sum of its four frames, one sum per round
// and side. Slowest single frames are kept separately, since the ratio target applies to gestures
// and the time limit to frames.
bool rubberBand()
{
    // Twenty columns by fifteen rows, 39 px apart. The first box starts at 8, 8, so the press at
    // 2, 2 lands on empty ground and opens a band. The last one ends at 779, 584, inside the
    // band's far corner at 795, 595, so all 300 must be caught.
    std::vector<Box> boxes;
    for (int i = 0; i < 300; ++i)
        boxes.push_back({8.0 + (i % 20) * 39, 8.0 + (i / 20) * 39, 30, 30, 0x408020u + 0x050301u * i});
    // The gesture's steps: press, two moves, release.
    const double steps[][2] = {{2, 2}, {400, 300}, {795, 595}, {795, 595}};
    std::vector<double> ours, theirs, ratios;
    double worst = 0, peerWorst = 0;
    for (int round = 0; round < 9; ++round) {
        Editor editor(boxes);
        SceneBoxes peer(boxes);
        auto& input = editor.stage->input();
        // Brings the pointer to the start and draws any effect of that beforehand, so the first
        // timed frame is the press alone.
        input.pointerMove(2, 2);
        canvas_bench::driver().runDeferred();
        editor.stage->renderChanges();
        double band = 0, peerBand = 0;
        // Step 0 presses, 1 and 2 move, 3 releases where step 2 ended. The release frame therefore
        // carries the final selection without any further growth of the band.
        auto projectGesture = [&] {
            for (int k = 0; k < 4; ++k) {
                const auto start = Clock::now();
                if (k == 0)
                    input.pointerDown(steps[k][0], steps[k][1]);
                else if (k < 3)
                    input.pointerMove(steps[k][0], steps[k][1]);
                else
                    input.pointerUp(steps[k][0], steps[k][1]);
                canvas_bench::driver().runDeferred();
                // Splits the frame at the point where input and deferred calls are done; the rest
                // up to `frame` is drawing.
                const double handled = msSince(start);
                g_sink = editor.stage->renderChanges().size();
                const double frame = msSince(start);
                if (std::getenv("EDITOR_BENCH_SPLIT"))
                    std::printf("band step %d %.3f ms (%.3f ms handling, %.3f ms drawing)\n", k, frame, handled,
                        frame - handled);
                worst = std::max(worst, frame);
                band += frame;
            }
        };
        auto peerGesture = [&] {
            for (int k = 0; k < 4; ++k) {
                const auto start = Clock::now();
                const QPointF at(steps[k][0], steps[k][1]);
                if (k == 0)
                    peer.view.press(at);
                else if (k < 3)
                    peer.view.move(at);
                else
                    peer.view.release(at);
                peer.view.repaint();
                const double frame = msSince(start);
                peerWorst = std::max(peerWorst, frame);
                peerBand += frame;
            }
        };
        // Alternate which side goes first.
        if (round % 2 == 0) {
            projectGesture();
            peerGesture();
        } else {
            peerGesture();
            projectGesture();
        }
        // Clears the selection and hands the same views back to time that step by itself. It runs
        // after both gestures, so it does not enter `band`, and it leaves the views selected again
        // for the count below.
        if (std::getenv("EDITOR_BENCH_SPLIT")) {
            auto views = editor.controller->selection()->selectedShapeViews();
            editor.controller->selection()->clearSelection();
            auto t = Clock::now();
            editor.controller->selection()->processSelection(views);
            std::printf("band %.3f ms; the same views handed to the transform tool alone %.3f ms\n", band, msSince(t));
            canvas_bench::driver().runDeferred();
            editor.stage->renderChanges();
        }
        // Timings are kept only if both sides selected every box; otherwise the two gestures would
        // not have done the same work.
        const std::size_t caught = editor.controller->selection()->selectedShapeViews().size();
        const auto peerCaught = static_cast<std::size_t>(peer.view.scene().selectedItems().size());
        if (caught != boxes.size() || peerCaught != boxes.size()) {
            std::printf("the band caught %zu of %zu views, the scene's %zu\n", caught, boxes.size(), peerCaught);
            return false;
        }
        if (round == 0 && !redrawsWhole(*editor.stage, peer, "rubber band"))
            return false;
        ours.push_back(band);
        theirs.push_back(peerBand);
        ratios.push_back(band / peerBand);
    }
    const peer_rounds::Outcome outcome{
        peer_rounds::median(ours) / 1e3, peer_rounds::median(theirs) / 1e3, peer_rounds::median(ratios)};
    // Both results are stored before they are combined, so the frame line is printed even when the
    // ratio misses its target.
    const bool ratio = peer_rounds::report("Editor: rubber band, 300 views", "QGraphicsView", outcome, BAND_RATIO);
    const bool inTime = worst <= BAND_FRAME_MS;
    std::printf("%-40s slowest frame %6.3f ms (the scene's %.3f ms) over %zu bands (target <= %.1f ms) %s\n",
        "Editor: rubber band frames", worst, peerWorst, ours.size(), BAND_FRAME_MS, inTime ? "ok" : "MISSED");
    std::fflush(stdout);
    return ratio && inTime;
}

// Initialising these constants registers the rows before main() reads the list. Within this file
// they run in the order written, drag first; the list itself is created on first use, so the order
// in which files start up cannot find it unready.
const bool g_drag = canvas_bench::addRow("Editor: drag 50 selected shapes", dragFifty);
const bool g_band = canvas_bench::addRow("Editor: rubber band over 300 views", rubberBand);

}  // namespace
