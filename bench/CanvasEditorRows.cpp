// Rows of canvas_peer_bench for the editor controller, on the real stage with pointer input:
//  (a) 50 selected shapes dragged by 200 px in 20 moves: every frame (the move's handling and the redraw of
//      what changed) within 16.7 ms, beside a bare QPainter redraw of the same 50 boxes at the same place;
//  (b) a rubber band over 300 views ending in the selection of those it holds (the painted-pixel test on every
//      view) within 16 ms, beside a bare QImage pixel test of the same boxes.

#include "CanvasBenchRows.h"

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

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using namespace riaFramework;
using Clock = std::chrono::steady_clock;

volatile std::size_t g_sink;

constexpr int WIDTH = 800;
constexpr int HEIGHT = 600;
constexpr double FRAME_MS = 16.7;
constexpr double BAND_MS = 16;

class DrawingFactory : public factories::EditorFrameworkFactory {
protected:
    std::shared_ptr<managers::IDrawingManager> createDrawingManager(FrameworkFactory& factory) override
    {
        return std::make_shared<managers::DrawingManager>(factory);
    }
};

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
            shape->setStroke(nullptr);
            shape->accept(*factories::Visitor::instance());
            auto view = factories::Visitor::instance()->view();
            canvas->addShape(view);
            auto update = std::make_shared<events::ShapeEvent>(events::ShapeEvent::SHAPE_UPDATED);
            update->shape = shape;
            update->quickDraw = true;
            shape->dispatchEvent(update);
        }
        canvas_bench::driver().runDeferred();
        controller = std::dynamic_pointer_cast<controllers::EditorController>(slide->controller());
        stage->render();
    }
    ~Editor() { factory->slideManager()->clear(); }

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

void paint(QImage& image, const std::vector<Box>& boxes, double dx)
{
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const auto& box : boxes)
        painter.fillRect(QRectF(box.x + dx, box.y, box.width, box.height), QColor::fromRgb(box.color));
}

bool dragFifty()
{
    std::vector<Box> boxes;
    for (int i = 0; i < 50; ++i)
        boxes.push_back({40.0 + (i % 10) * 50, 40.0 + (i / 10) * 50, 40, 40, 0x204080u + 0x030507u * i});
    QImage image(WIDTH, HEIGHT, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> ours, theirs, ratios;
    double worst = 0;
    constexpr int ROUNDS = 9;
    for (int round = 0; round < ROUNDS; ++round) {
        Editor editor(boxes);
        editor.controller->selection()->selectAll();
        editor.stage->render();
        auto& input = editor.stage->input();
        input.pointerMove(60, 60);
        input.pointerDown(60, 60);
        for (int step = 1; step <= 20; ++step) {
            const double x = 60 + 10.0 * step;
            auto start = Clock::now();
            input.pointerMove(x, 60);
            g_sink = editor.stage->renderChanges().size();
            canvas_bench::driver().runDeferred();
            const double frame = msSince(start);
            start = Clock::now();
            paint(image, boxes, 10.0 * step);
            const double peer = msSince(start);
            worst = std::max(worst, frame);
            if (std::getenv("EDITOR_BENCH_SPLIT"))
                std::printf("step %d %.3f ms\n", step, frame);
            ours.push_back(frame);
            theirs.push_back(peer);
            ratios.push_back(frame / peer);
        }
        input.pointerUp(260, 60);
        // Every shape went along (less the few pixels the drag needs to start).
        const auto& views = editor.canvas->unlockedShapeViews();
        long moved = 0;
        for (std::size_t i = 0; i < views.size() && i < boxes.size(); ++i) {
            auto* shape = dynamic_cast<data::ShapeBasic*>(views[i]->shape().get());
            moved += shape && shape->x() >= boxes[i].x + 180;
        }
        if (moved != 50) {
            std::printf("the drag moved %ld of the 50 shapes\n", moved);
            return false;
        }
    }
    const peer_rounds::Outcome outcome{
        peer_rounds::median(ours) / 1e3, peer_rounds::median(theirs) / 1e3, peer_rounds::median(ratios)};
    std::printf("%-40s project %9.3f ms  QPainter %9.3f ms  ratio %.2fx per frame\n", "Editor: drag 50 shapes",
        outcome.project * 1e3, outcome.peer * 1e3, outcome.ratio);
    const bool held = worst <= FRAME_MS;
    std::printf("%-40s slowest %9.3f ms of %zu frames (target every frame <= %.1f ms) %s\n", "Editor: drag frames",
        worst, ours.size(), FRAME_MS, held ? "ok" : "MISSED");
    std::fflush(stdout);
    return held;
}

bool rubberBand()
{
    std::vector<Box> boxes;
    for (int i = 0; i < 300; ++i)
        boxes.push_back({8.0 + (i % 20) * 39, 8.0 + (i / 20) * 39, 30, 30, 0x408020u + 0x050301u * i});
    std::vector<double> ours, theirs;
    double worst = 0;
    for (int round = 0; round < 9; ++round) {
        Editor editor(boxes);
        auto& input = editor.stage->input();
        input.pointerMove(2, 2);
        input.pointerDown(2, 2);
        input.pointerMove(400, 300);
        input.pointerMove(795, 595);
        const auto start = Clock::now();
        input.pointerUp(795, 595);
        const double band = msSince(start);
        if (std::getenv("EDITOR_BENCH_SPLIT")) {
            auto views = editor.controller->selection()->selectedShapeViews();
            editor.controller->selection()->clearSelection();
            auto t = Clock::now();
            editor.controller->selection()->processSelection(views);
            std::printf("band %.3f ms; the same views handed to the transform tool alone %.3f ms\n", band, msSince(t));
        }
        if (editor.controller->selection()->selectedShapeViews().size() != boxes.size()) {
            std::printf("the band caught %zu of %zu views\n", editor.controller->selection()->selectedShapeViews().size(),
                boxes.size());
            return false;
        }
        // The peer: each box drawn into a picture of its own and its pixels searched for one that is painted.
        const auto peerStart = Clock::now();
        std::size_t caught = 0;
        for (const auto& box : boxes) {
            QImage picture(int(box.width), int(box.height), QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            painter.fillRect(QRectF(0, 0, box.width, box.height), QColor::fromRgb(box.color));
            painter.end();
            bool painted = false;
            for (int y = 0; y < picture.height() && !painted; ++y)
                for (int x = 0; x < picture.width() && !painted; ++x)
                    painted = qAlpha(picture.pixel(x, y)) > 0;
            caught += painted;
        }
        g_sink = caught;
        theirs.push_back(msSince(peerStart));
        ours.push_back(band);
        worst = std::max(worst, band);
    }
    const double ours_ = peer_rounds::median(ours), theirs_ = peer_rounds::median(theirs);
    std::printf("%-40s project %9.3f ms  QImage alpha test %9.3f ms  ratio %.2fx\n", "Editor: rubber band, 300 views",
        ours_, theirs_, ours_ / theirs_);
    const bool held = worst <= BAND_MS;
    std::printf("%-40s slowest %9.3f ms of %zu bands (target <= %.1f ms) %s\n", "Editor: rubber band time", worst,
        ours.size(), BAND_MS, held ? "ok" : "MISSED");
    std::fflush(stdout);
    return held;
}

const bool g_drag = canvas_bench::addRow("Editor: drag 50 selected shapes", dragFifty);
const bool g_band = canvas_bench::addRow("Editor: rubber band over 300 views", rubberBand);

}  // namespace
