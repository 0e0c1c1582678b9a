// The slide canvas beside Qt on the same slide in one run:
//  (a) a slide of 300 views (rectangles, flow-text boxes, pictures) filled from its drawing document, on a stage,
//      one view moved and the changes redrawn, beside a QGraphicsScene in a QGraphicsView holding the same
//      rectangles, pictures and already laid-out text lines, one rectangle item moved and the view repainted: at
//      most 2x; both frames equal full redraws;
//  (b) a 200-shape document populated to "populateFinished" (the font and the pictures served on the loopback
//      interface, the font loaded once) within 150 ms, beside QSvgRenderer loading and rendering the same text
//      (it fetches no pictures): at most 3x.
// Rows of other files join through CanvasBenchRows.h. Prints the ratios; exits with 1 when a target is missed.

#include "CanvasBenchRows.h"
#include "ScenePeer.h"
#include "StageRedraw.h"

#include "foundation/utils/BasicEvent.h"
#include "kernel/assets/AssetManager.h"
#include "kernel/contentModels/SVGModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/media/MovieDecoder.h"
#include "platform/net/IPictureDecoder.h"
#include "platform/resources/ResourceManager.h"
#include "platform/runtime/Driver.h"
#include "platform/runtime/Services.h"
#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/data/ShapeTLFBox.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/factories/FrameworkFactory.h"
#include "riaFramework/loaders/ContentDrawingLoader.h"
#include "riaFramework/managers/FontManager.h"
#include "riaFramework/serialization/Serializer.h"
#include "riaFramework/utils/FormattingUtils.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/IShapeView.h"
#include "support/riaFramework/CanvasDouble.h"
#include "support/server/LoopbackServer.h"

#include <QByteArray>
#include <QFont>
#include <QApplication>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QTextLayout>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace canvas_bench {

namespace {
std::shared_ptr<platform::runtime::ManualDriver> g_driver;
}

platform::runtime::ManualDriver& driver()
{
    return *g_driver;
}

}  // namespace canvas_bench

namespace {

using namespace riaFramework;
using canvas_bench::driver;
using utils::FormattingUtils;

volatile std::size_t g_sink;
test::LoopbackServer* g_server = nullptr;
std::string g_fontFolder;

constexpr int WIDTH = 800;
constexpr int HEIGHT = 600;
constexpr int COLUMNS = 20;
constexpr double CELL = 40;
constexpr int PICTURES = 10;   // distinct pictures; the picture shapes take them in turn
constexpr int PICTURE_SIZE = 64;
constexpr double FONT_SIZE = 9;

enum class Kind { Rectangle, Text, Picture };

// One shape of the slide, in a grid of 40 x 40 cells: a third each of rectangles, flow-text boxes and pictures.
struct Item {
    Kind kind;
    double x, y, width, height;
    uint32_t color;
    std::string text;
    int picture;
};

std::vector<Item> items(int count)
{
    std::vector<Item> out;
    for (int i = 0; i < count; ++i) {
        const double x = (i % COLUMNS) * CELL + 2, y = (i / COLUMNS) * CELL + 3;
        const auto kind = static_cast<Kind>(i % 3);
        out.push_back({kind, x, y, 36, 34, 0x203040u * static_cast<uint32_t>(i % 7 + 1) & 0xFFFFFF,
            "Box " + std::to_string(i) + " and text", i / 3 % PICTURES});
    }
    return out;
}

uint32_t pictureColor(int n)
{
    return 0xFF000000u | (0x1F3F5Fu * static_cast<uint32_t>(n + 1) & 0xFFFFFF);
}

// A picture of two halves, so that scaling shows.
std::shared_ptr<platform::display::BitmapData> picture(int n)
{
    auto data = platform::display::BitmapData::create(PICTURE_SIZE, PICTURE_SIZE, false, pictureColor(n));
    data->fillRect({PICTURE_SIZE / 2.0, 0, PICTURE_SIZE / 2.0, double(PICTURE_SIZE)}, 0xFFFFFFFF ^ pictureColor(n) | 0xFF000000u);
    return data;
}

std::string flowMarkup(const std::string& text)
{
    return "<TextFlow xmlns='http://ns.adobe.com/textLayout/2008'><p><span fontFamily=\"Liberation Sans\" fontSize=\""
        + std::to_string(static_cast<int>(FONT_SIZE)) + "\">" + text + "</span></p></TextFlow>";
}

std::string hex(uint32_t color)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", color & 0xFFFFFF);
    return text;
}

// The drawing document of the items as the editor writes it: rectangles and flow-text boxes through the
// writer, the pictures as picture elements naming their address on the server.
std::string documentOf(const std::vector<Item>& list, test::LoopbackServer& server)
{
    auto canvas = std::make_shared<test::CanvasDouble>(WIDTH, HEIGHT);
    canvas->canvasId = "canvas-bench";
    std::string pictures;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Item& item = list[i];
        const std::string n = std::to_string(i);
        if (item.kind == Kind::Picture) {
            const auto number = [](double v) { return std::to_string(static_cast<int>(v)) + ".00"; };
            pictures += "  <image tovrand:className=\"Image\" tovrand:logicalName=\"bench-picture-" + std::to_string(item.picture)
                + "\" tovrand:imageType=\"image\" id=\"s" + n + "\" x=\"" + number(item.x) + "\" y=\"" + number(item.y)
                + "\" width=\"" + number(item.width) + "\" height=\"" + number(item.height) + "\" xlink:href=\""
                + server.url("/pictures/" + std::to_string(item.picture) + ".png") + "\" tovrand:uid=\"s" + n
                + "\" tovrand:shapeName=\"s" + n + "\" tovrand:tabIndex=\"" + std::to_string(i + 1)
                + "\" tovrand:Z=\"0\" tovrand:isInBackground=\"false\" tovrand:filters=\"0\" fill=\"none\" stroke=\"#000000\""
                  " stroke-width=\"1.00\" stroke-opacity=\"0.00\"><tovrand:actions/></image>\n";
            continue;
        }
        std::shared_ptr<data::ShapeBasic> shape;
        if (item.kind == Kind::Rectangle) {
            shape = std::make_shared<data::ShapeRectangle>(item.x, item.y, item.width, item.height);
        } else {
            auto box = std::make_shared<data::ShapeTLFBox>(item.x, item.y, item.width, item.height);
            box->setHtmlText(flowMarkup(item.text));
            shape = box;
        }
        shape->setId("s" + n);
        shape->setUid("s" + n);
        shape->setShapeName("s" + n);
        shape->setTabIndex(static_cast<int32_t>(i) + 1);
        shape->setFill(FormattingUtils::createFill(0, {item.kind == Kind::Text ? 0xFFFFEEu : item.color}, 1));
        shape->setStroke(FormattingUtils::createStroke(0x000080, 1, 1));
        canvas->addShape(shape);
    }
    auto slide = std::make_shared<data::SlideData>(canvas);
    slide->setUid("slide-bench");
    riaFramework::serialization::Serializer writer;
    std::string text = writer.serialize(slide);
    const auto end = text.rfind("</svg>");
    return text.substr(0, end) + pictures + text.substr(end);
}

// The framework as a host has it, with one loader; every load fills a new slide.
struct Framework {
    std::shared_ptr<factories::FrameworkFactory> factory = factories::FrameworkFactory::create<factories::FrameworkFactory>();
    int loads = 0;

    // The factory's font manager loads from the server's resource folder.
    Framework() { managers::FontManager::instance().setResourceFolder(g_fontFolder); }

    // Reads the text into a new model and populates a new slide with it; the slide once its load has finished.
    std::shared_ptr<data::SlideData> populate(const std::string& text)
    {
        kernel::assets::AssetManager::getInstance().clearAllAssets();
        auto model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::SVGModel>(
            "", "bench-document-" + std::to_string(++loads));
        model->setData(platform::core::Variant::bytes(platform::core::Variant::Bytes(text.begin(), text.end())));
        auto& loader = *factory->slideLoader();
        loader.deserializeSVGModel(model);
        auto slide = factory->createSlideData("", "", "");
        bool finished = false;
        auto handle = slide->addEventListener(loaders::ContentDrawingLoader::POPULATE_FINISHED,
            [&finished](platform::core::Event&) { finished = true; });
        loader.populateSlide(slide, model, false, true, "ContentLayer");
        if (!driver().runUntil([&] { return finished; }, 20000)) {
            std::printf("the slide never finished loading (%zu views, %zu requests)\n",
                slide->view()->shapeViewList().size(), g_server ? g_server->requestCount() : 0);
            std::exit(2);
        }
        slide->removeEventListener(loaders::ContentDrawingLoader::POPULATE_FINISHED, handle);
        driver().runDeferred();
        return slide;
    }
};

// Serves the pictures as PNG files; returns the decoded pictures for the peer.
std::vector<QImage> servePictures(test::LoopbackServer& server)
{
    std::vector<QImage> decoded;
    for (int n = 0; n < PICTURES; ++n) {
        const auto png = picture(n)->encodePNG();
        server.answer("GET", "/pictures/" + std::to_string(n) + ".png",
            test::Response::text(200, std::string(png.begin(), png.end()), "image/png"));
        decoded.push_back(QImage::fromData(png.data(), static_cast<int>(png.size()), "PNG")
                              .convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    return decoded;
}

QFont benchFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(static_cast<int>(FONT_SIZE));
    return font;
}

// The peer's slide: the same rectangles, pictures and flow-text boxes, their text laid out once.
struct PeerSlide {
    std::vector<Item> list;
    std::vector<QImage> pictures;
    std::vector<std::unique_ptr<QTextLayout>> layouts;

    PeerSlide(std::vector<Item> items, std::vector<QImage> decoded) : list(std::move(items)), pictures(std::move(decoded))
    {
        const QFont font = benchFont();
        for (const auto& item : list) {
            if (item.kind != Kind::Text) {
                layouts.emplace_back();
                continue;
            }
            auto layout = std::make_unique<QTextLayout>(QString::fromStdString(item.text), font);
            layout->beginLayout();
            double y = 0;
            for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
                line.setLineWidth(item.width - 4);
                line.setPosition(QPointF(0, y));
                y += line.height();
            }
            layout->endLayout();
            layouts.push_back(std::move(layout));
        }
    }
};

// The scene peer's slide: the peer slide's shapes as scene items, each text box's laid-out lines as simple text
// items in its rectangle.
struct SceneSlide {
    scene_peer::SceneView view{WIDTH, HEIGHT};
    std::vector<QGraphicsRectItem*> rectangles;

    explicit SceneSlide(const PeerSlide& slide)
    {
        const QPen border(QColor(0, 0, 0x80), 1);
        const QFont font = benchFont();
        for (std::size_t i = 0; i < slide.list.size(); ++i) {
            const Item& item = slide.list[i];
            if (item.kind == Kind::Picture) {
                auto* picture = view.scene().addPixmap(QPixmap::fromImage(slide.pictures[static_cast<std::size_t>(item.picture)]));
                picture->setTransformationMode(Qt::SmoothTransformation);
                picture->setTransform(QTransform::fromScale(item.width / PICTURE_SIZE, item.height / PICTURE_SIZE));
                picture->setPos(item.x, item.y);
                continue;
            }
            auto* box = view.scene().addRect(QRectF(0, 0, item.width, item.height), border,
                QColor::fromRgb(item.kind == Kind::Text ? 0xFFFFEE : item.color));
            box->setPos(item.x, item.y);
            if (item.kind == Kind::Rectangle) {
                rectangles.push_back(box);
                continue;
            }
            const QTextLayout& layout = *slide.layouts[i];
            for (int l = 0; l < layout.lineCount(); ++l) {
                const QTextLine line = layout.lineAt(l);
                auto* text = new QGraphicsSimpleTextItem(layout.text().mid(line.textStart(), line.textLength()), box);
                text->setFont(font);
                text->setBrush(Qt::black);
                text->setPos(2 + line.x(), 2 + line.y());
            }
        }
        view.repaint();
    }
};

bool redrawAfterMove(test::LoopbackServer& server, const std::vector<QImage>& decoded)
{
    const auto list = items(300);
    Framework framework;
    auto slide = framework.populate(documentOf(list, server));
    auto canvas = slide->view();
    auto stage = std::make_shared<platform::display::Stage>(WIDTH, HEIGHT);
    stage->addChild(canvas);
    driver().runDeferred();
    stage->render();

    // What moves: the rectangles in turn, one step right and back.
    std::vector<std::shared_ptr<data::IShape>> rectangles;
    for (const auto& view : canvas->shapeViewList())
        if (std::dynamic_pointer_cast<data::ShapeRectangle>(view->shape())
            && !std::dynamic_pointer_cast<data::ShapeTLFBox>(view->shape())
            && !std::dynamic_pointer_cast<data::ShapeBackground>(view->shape()))
            rectangles.push_back(view->shape());
    if (canvas->shapeViewList().size() != list.size() + 1 || rectangles.size() != 100) {
        std::printf("the slide shows %zu views, %zu rectangles\n", canvas->shapeViewList().size(), rectangles.size());
        return false;
    }
    int moves = 0;
    auto project = [&] {
        auto shape = std::dynamic_pointer_cast<data::ShapeBasic>(rectangles[static_cast<std::size_t>(moves / 2 % 100)]);
        shape->setX(shape->x() + (moves % 2 == 0 ? 3 : -3));
        ++moves;
        auto event = std::make_shared<events::ShapeEvent>(events::ShapeEvent::SHAPE_UPDATED);
        event->quickDraw = true;
        shape->dispatchEvent(event);
        driver().runDeferred();
        g_sink = stage->renderChanges().size();
    };
    PeerSlide peerSlide(list, decoded);
    SceneSlide sceneSlide(peerSlide);
    int peerMoves = 0;
    auto peer = [&] {
        sceneSlide.rectangles[static_cast<std::size_t>(peerMoves / 2 % 100)]->moveBy(peerMoves % 2 == 0 ? 3 : -3, 0);
        ++peerMoves;
        sceneSlide.view.repaint();
    };
    const auto outcome = peer_rounds::compare(project, peer, 15, 20);
    // Each drew what a full redraw draws, and no more than the move's area.
    const QRect painted = sceneSlide.view.lastPainted();
    const int projectDiffers = bench_rows::differencesFromFullRender(*stage);
    const int peerDiffers = sceneSlide.view.differencesFromFullRedraw();
    if (projectDiffers != 0 || peerDiffers != 0 || painted.width() * painted.height() > 100 * 100) {
        std::printf("a redraw is not a full one's: %d pixels differ, the scene's %d (it painted %d x %d)\n",
            projectDiffers, peerDiffers, painted.width(), painted.height());
        return false;
    }
    const QImage image = sceneSlide.view.shown();

    // Both drew the slide: a rectangle's fill, a picture's left half and ink in a text box.
    const auto& frame = *stage->frame();
    const auto& first = list[0];
    const auto& firstPicture = list[2];
    const bool rectangleShown = (frame.getPixel32(int(first.x + 18), int(first.y + 17)) & 0xFFFFFF) == first.color;
    const bool pictureShown = frame.getPixel32(int(firstPicture.x + 8), int(firstPicture.y + 17)) == pictureColor(firstPicture.picture);
    int ink = 0;
    for (int y = 4; y < 36; ++y)
        for (int x = 44; x < 78; ++x)
            ink += (frame.getPixel32(x, y) & 0xFFFFFF) < 0x808080;
    const bool peerShown = (image.pixel(int(first.x + 18), int(first.y + 17)) & 0xFFFFFF) == first.color;
    if (!rectangleShown || !pictureShown || ink == 0 || !peerShown) {
        std::printf("the slide was not drawn: rectangle %d picture %d text ink %d peer %d\n", rectangleShown,
            pictureShown, ink, peerShown);
        return false;
    }
    return peer_rounds::report("Canvas: redraw after a move, 300 views", "QGraphicsView", outcome, 2.0);
}

bool populateDocument(test::LoopbackServer& server)
{
    const auto list = items(200);
    const std::string text = documentOf(list, server);
    const QByteArray bytes(text.data(), static_cast<int>(text.size()));
    Framework framework;
    std::vector<double> times;
    auto project = [&] {
        const auto start = std::chrono::steady_clock::now();
        auto slide = framework.populate(text);
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        g_sink = slide->view()->shapeViewList().size();
        if (g_sink != list.size() + 1) {
            std::printf("the slide shows %zu views\n", static_cast<std::size_t>(g_sink));
            std::exit(2);
        }
    };
    QImage image(WIDTH, HEIGHT, QImage::Format_ARGB32_Premultiplied);
    auto peer = [&] {
        QSvgRenderer renderer;
        renderer.load(bytes);
        image.fill(Qt::white);
        QPainter painter(&image);
        renderer.render(&painter);
    };
    const auto outcome = peer_rounds::compare(project, peer, 9, 3);
    bool held = peer_rounds::report("Canvas: populate a 200-shape document", "QSvgRenderer load+render", outcome, 3.0);
    std::sort(times.begin(), times.end());
    const double worst = times.back();
    const bool inTime = peer_rounds::median(times) <= 0.150;
    std::printf("%-40s median %9.3f ms  slowest %9.3f ms over %zu loads (target median <= 150 ms) %s\n",
        "Canvas: populate time", peer_rounds::median(times) * 1e3, worst * 1e3, times.size(), inTime ? "ok" : "MISSED");
    return held && inTime;
}

}  // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The peer cannot fetch the pictures' addresses: its renderer would warn about each on every load.
    if (!std::getenv("QT_LOGGING_RULES"))
        setenv("QT_LOGGING_RULES", "qt.svg=false", 1);
    QApplication app(argc, argv);
    canvas_bench::g_driver = platform::runtime::ManualDriver::create();
    platform::runtime::Services::set<platform::runtime::Driver>(canvas_bench::g_driver);
    platform::runtime::Services::set<platform::net::IPictureDecoder>(std::make_shared<platform::media::MovieDecoder>());
    const auto bundles = std::filesystem::path(APP_SOURCE_DIR) / "resources/locale";
    platform::resources::ResourceManager::getInstance().loadBundles(bundles.string());
    kernel::assets::AssetManager::setInstance(std::make_shared<kernel::assets::AssetManager>());

    const std::string filter = argc > 1 ? argv[1] : "";
    test::LoopbackServer server;
    g_server = &server;
    const auto decoded = servePictures(server);
    // The fonts the texts name come from the server's resource folder once; later loads find them registered.
    std::ifstream fontFile("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf", std::ios::binary);
    const std::string fontBytes((std::istreambuf_iterator<char>(fontFile)), std::istreambuf_iterator<char>());
    server.answerPrefix("GET", "/resources/", test::Response::text(200, fontBytes, "font/ttf"));
    g_fontFolder = server.url("/resources/");
    std::vector<canvas_bench::Row> all{
        {"Canvas: redraw after a move", [&] { return redrawAfterMove(server, decoded); }},
        {"Canvas: populate a document", [&] { return populateDocument(server); }},
    };
    all.insert(all.end(), canvas_bench::rows().begin(), canvas_bench::rows().end());
    bool held = true;
    for (const auto& row : all)
        if (row.name.find(filter) != std::string::npos)
            held &= row.run();
    kernel::assets::AssetManager::setInstance(nullptr);
    return held ? 0 : 1;
}
