// How the drawing editor scales with the size of a drawing: for drawings of 1,000 to 16,000 shapes
// (rectangles, ellipses, paths and flow-text boxes as the editors write them), the document is opened as
// the editor opens one (read, populated onto the current slide of an editing framework, its canvas on a
// stage) up to the first complete frame, then one shape is dragged by the pointer, the drag undone and the
// drawing saved. Prints each step's time and its time per shape; a step's time per shape at 16,000 may be
// at most 1.5x its time per shape at 1,000. Then a drawing of 10,000 shapes opens within 2 s.
// `drawing_scale_bench N` times one size only (for a profile). Exits with 1 when a target is missed.

#include "DrawingSlides.h"
#include "PeerRounds.h"

#include "foundation/riaFramework/commands/CommandManager.h"
#include "kernel/assets/AssetManager.h"
#include "kernel/contentModels/SVGModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/display/BitmapData.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/Stage.h"
#include "platform/display/StageInput.h"
#include "platform/resources/ResourceManager.h"
#include "platform/runtime/ManualDriver.h"
#include "platform/runtime/Services.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/factories/EditorFrameworkFactory.h"
#include "riaFramework/factories/ViewFactory.h"
#include "riaFramework/factories/Visitor.h"
#include "riaFramework/loaders/ContentDrawingLoader.h"
#include "riaFramework/managers/DrawingManager.h"
#include "riaFramework/managers/FontManager.h"
#include "riaFramework/managers/SlideManager.h"
#include "riaFramework/serialization/RiaFrameworkParser30.h"
#include "riaFramework/serialization/Serializer.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/IShapeView.h"
#include "riaFramework/views/shapes/ShapeViewBasic.h"
#include "support/server/LoopbackServer.h"

#include <QGuiApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace riaFramework;
using Clock = std::chrono::steady_clock;

constexpr int WIDTH = 800;
constexpr int HEIGHT = 600;
constexpr double DRAG = 20;
constexpr double PER_SHAPE_GROWTH = 1.5;
constexpr int OPEN_SHAPES = 10000;
constexpr double OPEN_SECONDS = 2.0;

std::shared_ptr<platform::runtime::ManualDriver> g_driver;
std::string g_fontFolder;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

class DrawingFactory : public factories::EditorFrameworkFactory {
protected:
    std::shared_ptr<managers::IDrawingManager> createDrawingManager(FrameworkFactory& factory) override
    {
        return std::make_shared<managers::DrawingManager>(factory);
    }
};

// The editors' views of ellipses and paths: basic shape views, drawn through the vector module.
class DrawingViewFactory : public factories::ViewFactory {
public:
    ShapeView createEllipseView(const std::shared_ptr<data::ShapeEllipse>& shape) override { return basic(shape); }
    ShapeView createPolyLineView(const std::shared_ptr<data::ShapePolyLine>& shape) override { return basic(shape); }

private:
    ShapeView basic(const std::shared_ptr<data::IShape>& shape)
    {
        auto view = std::make_shared<views::shapes::ShapeViewBasic>();
        addShape(view, shape);
        return view;
    }
};

// The document of a drawing of `count` shapes as the serializer writes it.
std::string documentOf(int count)
{
    auto canvas = std::make_shared<test::CanvasDouble>(WIDTH, HEIGHT);
    canvas->canvasId = "canvas-bench";
    return serialization::Serializer().serialize(drawing_slides::buildSlide(canvas, count));
}

struct Times {
    double open = 0, edit = 0, undo = 0, save = 0;
};

// An editing framework with its current slide on a stage; opens one document, edits it and saves it.
struct Editor {
    Editor()
    {
        managers::FontManager::instance().setResourceFolder(g_fontFolder);
        factory->slideManager()->addSlide(slide);
        factory->slideManager()->setCurrentSlide(slide);
        stage->addChild(slide->view());
        g_driver->runDeferred();
        stage->render();
    }
    ~Editor() { factory->slideManager()->clear(); }

    // Reads the text and fills the slide with it, up to the first frame that shows it all.
    bool open(const std::string& text, int count)
    {
        kernel::assets::AssetManager::getInstance().clearAllAssets();
        static int loads = 0;
        auto model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::SVGModel>(
            "", "scale-document-" + std::to_string(++loads));
        model->setData(platform::core::Variant::bytes(platform::core::Variant::Bytes(text.begin(), text.end())));
        auto& loader = *factory->slideLoader();
        const auto start = Clock::now();
        loader.deserializeSVGModel(model);
        const double read = secondsSince(start);
        bool finished = false;
        auto handle = slide->addEventListener(loaders::ContentDrawingLoader::POPULATE_FINISHED,
            [&finished](platform::core::Event&) { finished = true; });
        loader.populateSlide(slide, model, false, true, "ContentLayer");
        const bool loaded = g_driver->runUntil([&] { return finished; }, 60000);
        slide->removeEventListener(loaders::ContentDrawingLoader::POPULATE_FINISHED, handle);
        const double populated = secondsSince(start);
        g_driver->runDeferred();
        const double deferred = secondsSince(start);
        stage->render();
        if (std::getenv("DRAWING_SCALE_SPLIT"))
            std::printf("read %.1f ms, populated %.1f ms, deferred calls %.1f ms, first frame %.1f ms\n", read * 1e3,
                (populated - read) * 1e3, (deferred - populated) * 1e3, (secondsSince(start) - deferred) * 1e3);
        const auto views = slide->view()->shapeViewList().size();
        if (!loaded || views != static_cast<std::size_t>(count) + 1) {
            std::printf("the drawing of %d shapes opened %s with %zu views\n", count, loaded ? "" : "unfinished", views);
            return false;
        }
        return true;
    }

    // The last rectangle of the drawing (shapes over it excepted) and a point of the stage where it takes the
    // pointer.
    bool findTarget(int count)
    {
        auto canvas = slide->view();
        const int last = (count - 1) / 4 * 4;
        auto shape = canvas->getShapeByUID("uid-" + std::to_string(last));
        target = std::dynamic_pointer_cast<data::ShapeBasic>(shape);
        auto view = shape ? canvas->getViewForShape(shape) : nullptr;
        auto display = std::dynamic_pointer_cast<platform::display::DisplayObject>(view);
        if (!target || !display)
            return false;
        for (double dy = 4; dy < target->height(); dy += 8)
            for (double dx = 4; dx < target->width(); dx += 8) {
                const double x = target->x() + dx, y = target->y() + dy;
                const auto hit = stage->objectUnderPoint(x, y);
                for (const platform::display::DisplayObject* over = hit.get(); over; over = over->parent())
                    if (over == display.get()) {
                        at = {x, y};
                        return true;
                    }
            }
        return false;
    }

    // Drags the target by the pointer and draws what changed.
    void drag()
    {
        auto& input = stage->input();
        input.pointerMove(at.first, at.second);
        input.pointerDown(at.first, at.second);
        input.pointerMove(at.first + DRAG / 2, at.second);
        input.pointerMove(at.first + DRAG, at.second);
        input.pointerUp(at.first + DRAG, at.second);
        g_driver->runDeferred();
        stage->renderChanges();
    }

    bool undo()
    {
        const bool undone = factory->commandManager()->undo();
        g_driver->runDeferred();
        stage->renderChanges();
        return undone;
    }

    std::shared_ptr<DrawingFactory> factory = factories::FrameworkFactory::create<DrawingFactory>();
    std::shared_ptr<data::SlideData> slide = factory->createSlideData();
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(WIDTH, HEIGHT);
    std::shared_ptr<data::ShapeBasic> target;
    std::pair<double, double> at;
};

// One round at one size: open, edit, undo, save; false (with a line) when a step did not do its work.
bool round(const std::string& text, int count, Times& times)
{
    Editor editor;
    auto start = Clock::now();
    if (!editor.open(text, count))
        return false;
    times.open = secondsSince(start);
    // The frame shows the drawing: the background and, over it, the shapes' ink.
    const auto& frame = *editor.stage->frame();
    int ink = 0;
    for (int y = 0; y < HEIGHT; y += 7)
        for (int x = 0; x < WIDTH; x += 7)
            ink += (frame.getPixel32(x, y) & 0xFFFFFF) != 0xFFFFFF;
    if (ink < 1000) {
        std::printf("the first frame of %d shapes shows %d inked points\n", count, ink);
        return false;
    }
    if (!editor.findTarget(count)) {
        std::printf("no rectangle of the %d shapes takes the pointer\n", count);
        return false;
    }
    const double x = editor.target->x();
    start = Clock::now();
    editor.drag();
    times.edit = secondsSince(start);
    if (editor.target->x() != x + DRAG) {
        std::printf("the drag moved the rectangle from %g to %g\n", x, editor.target->x());
        return false;
    }
    start = Clock::now();
    const bool undone = editor.undo();
    times.undo = secondsSince(start);
    if (!undone || editor.target->x() != x) {
        std::printf("the undo left the rectangle at %g (it was at %g)\n", editor.target->x(), x);
        return false;
    }
    start = Clock::now();
    const std::string saved = editor.factory->serializer()->serialize(editor.slide);
    times.save = secondsSince(start);
    const auto entries = serialization::RiaFrameworkParser30().loadShapes(saved);
    if (entries.size() != static_cast<std::size_t>(count) + 2) {
        std::printf("the saved drawing of %d shapes reads back %zu entries\n", count, entries.size());
        return false;
    }
    return true;
}

// The median of three rounds, each step apart.
bool measure(int count, Times& median)
{
    const std::string text = documentOf(count);
    std::vector<double> open, edit, undo, save;
    for (int r = 0; r < 3; ++r) {
        Times times;
        if (!round(text, count, times))
            return false;
        open.push_back(times.open);
        edit.push_back(times.edit);
        undo.push_back(times.undo);
        save.push_back(times.save);
    }
    median = {peer_rounds::median(open), peer_rounds::median(edit), peer_rounds::median(undo), peer_rounds::median(save)};
    std::printf("%6d shapes: open %9.1f ms  edit %7.2f ms  undo %7.2f ms  save %7.1f ms   per shape: open %6.1f us"
                "  edit %6.3f us  undo %6.3f us  save %6.2f us\n",
        count, median.open * 1e3, median.edit * 1e3, median.undo * 1e3, median.save * 1e3, median.open * 1e6 / count,
        median.edit * 1e6 / count, median.undo * 1e6 / count, median.save * 1e6 / count);
    std::fflush(stdout);
    return true;
}

bool scaling()
{
    const std::vector<int> sizes{1000, 2000, 4000, 8000, 16000};
    std::vector<Times> all;
    for (int count : sizes) {
        Times times;
        if (!measure(count, times))
            return false;
        all.push_back(times);
    }
    const Times& small = all.front();
    const Times& large = all.back();
    const double scale = double(sizes.front()) / sizes.back();
    bool held = true;
    auto step = [&](const char* name, double first, double last) {
        const double growth = last * scale / first;
        const bool ok = growth <= PER_SHAPE_GROWTH;
        std::printf("%-40s per shape at 16,000 / at 1,000: %.2fx (target <= %.2fx) %s\n", name, growth,
            PER_SHAPE_GROWTH, ok ? "ok" : "MISSED");
        held &= ok;
    };
    step("Drawing scale: open to the first frame", small.open, large.open);
    step("Drawing scale: drag one shape", small.edit, large.edit);
    step("Drawing scale: undo the drag", small.undo, large.undo);
    step("Drawing scale: save", small.save, large.save);
    std::fflush(stdout);
    return held;
}

bool openInTime()
{
    Times times;
    if (!measure(OPEN_SHAPES, times))
        return false;
    const bool held = times.open <= OPEN_SECONDS;
    std::printf("%-40s median %9.1f ms (target <= %.0f ms) %s\n", "Drawing scale: open 10,000 shapes",
        times.open * 1e3, OPEN_SECONDS * 1e3, held ? "ok" : "MISSED");
    std::fflush(stdout);
    return held;
}

}  // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    g_driver = platform::runtime::ManualDriver::create();
    platform::runtime::Services::set<platform::runtime::Driver>(g_driver);
    const auto bundles = std::filesystem::path(APP_SOURCE_DIR) / "resources/locale";
    platform::resources::ResourceManager::getInstance().loadBundles(bundles.string());
    kernel::assets::AssetManager::setInstance(std::make_shared<kernel::assets::AssetManager>());
    factories::Visitor::instance()->setFactory(std::make_shared<DrawingViewFactory>());
    // The flow-text boxes' font comes from the server's resource folder once; later opens find it registered.
    test::LoopbackServer server;
    std::ifstream fontFile("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf", std::ios::binary);
    const std::string fontBytes((std::istreambuf_iterator<char>(fontFile)), std::istreambuf_iterator<char>());
    server.answerPrefix("GET", "/resources/", test::Response::text(200, fontBytes, "font/ttf"));
    g_fontFolder = server.url("/resources/");

    bool held = true;
    if (argc > 1) {
        Times times;
        held = measure(std::atoi(argv[1]), times);
    } else {
        held = scaling() && openInTime();
    }
    kernel::assets::AssetManager::setInstance(nullptr);
    return held ? 0 : 1;
}
