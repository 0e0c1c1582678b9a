// The drawing document beside its peers on the same text in one run: a write and a read-back of a
// 10,000-shape slide (rectangles, ellipses, paths and flow-text boxes) against a bare pugixml parse of the
// document the write gives, and the read alone against Qt's SVG renderer loading that document. Prints
// one ratio line each.

#include "PeerRounds.h"

#include "platform/runtime/Driver.h"
#include "platform/runtime/ManualDriver.h"
#include "platform/runtime/Services.h"
#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/data/ShapeEllipse.h"
#include "riaFramework/data/ShapePolyLine.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/data/ShapeTLFBox.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/enums/SlideLayerTypes.h"
#include "riaFramework/serialization/RiaFrameworkParser30.h"
#include "riaFramework/serialization/Serializer.h"
#include "riaFramework/utils/FormattingUtils.h"
#include "support/riaFramework/CanvasDouble.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QSvgRenderer>

#include <pugixml.hpp>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace riaFramework::data;
using riaFramework::utils::FormattingUtils;

volatile std::size_t g_sink;

constexpr int SHAPES = 10000;

template <class T>
std::shared_ptr<T> identified(std::shared_ptr<T> shape, int i)
{
    shape->setId("shape" + std::to_string(i));
    shape->setUid("uid-" + std::to_string(i));
    shape->setShapeName("Shape " + std::to_string(i));
    shape->setTabIndex(i + 1);
    shape->setZ(i);
    return shape;
}

// A quarter each of rectangles, ellipses, eight-point paths and flow-text boxes, painted as the editor
// paints them, on a canvas with its background.
std::shared_ptr<SlideData> buildSlide(const std::shared_ptr<test::CanvasDouble>& canvas)
{
    auto background = std::make_shared<ShapeBackground>(800, 600);
    background->setId("background");
    background->setFill(FormattingUtils::createFill(0, {0xFFFFFF}, 1));
    background->setStroke(FormattingUtils::createStroke(0, 1, 2));
    canvas->addShape(background, riaFramework::enums::SlideLayerTypes::CONTENT, true);
    for (int i = 0; i < SHAPES; ++i) {
        const double x = (i * 37) % 700, y = (i * 53) % 500;
        const uint32_t color = 0x102030u * (i % 7 + 1);
        std::shared_ptr<IShape> shape;
        switch (i % 4) {
        case 0: {
            auto rectangle = identified(std::make_shared<ShapeRectangle>(x, y, 80, 40), i);
            rectangle->setFill(FormattingUtils::createFill(0, {color}, 1));
            rectangle->setStroke(FormattingUtils::createStroke(0x000080, 1, 2));
            shape = rectangle;
            break;
        }
        case 1: {
            auto ellipse = identified(std::make_shared<ShapeEllipse>(x, y, 60, 30), i);
            ellipse->setFill(FormattingUtils::createFill(5, {color, 0xFFFFFF}, 1));
            ellipse->setStroke(FormattingUtils::createStroke(0x008080, 0.5, 1));
            shape = ellipse;
            break;
        }
        case 2: {
            auto path = identified(std::make_shared<ShapePolyLine>(), i);
            ShapeFreehand::Points points;
            for (int k = 0; k < 8; ++k)
                points.push_back({x + k * 10.25, y + (k % 2) * 15.5});
            path->setPoints(std::move(points));
            path->setStroke(FormattingUtils::createStroke(color, 1, 3));
            shape = path;
            break;
        }
        default: {
            auto box = identified(std::make_shared<ShapeTLFBox>(x, y, 150, 40), i);
            box->setFill(FormattingUtils::createFill(0, {0xFFFFEE}, 1));
            box->setStroke(FormattingUtils::createStroke(0, 1, 1));
            box->setHtmlText("<TextFlow xmlns='http://ns.adobe.com/textLayout/2008'><p><span fontFamily=\"Arial\" "
                             "fontLookup=\"embeddedCFF\" fontSize=\"17\">Box " + std::to_string(i) + " &amp; text</span></p></TextFlow>");
            shape = box;
        }
        }
        canvas->addShape(shape);
    }
    auto slide = std::make_shared<SlideData>(canvas);
    slide->setUid("slide-bench");
    return slide;
}

}  // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The background's picture has no address: the renderer would warn about it on every load.
    if (!std::getenv("QT_LOGGING_RULES"))
        setenv("QT_LOGGING_RULES", "qt.svg=false", 1);
    QGuiApplication app(argc, argv);
    auto driver = platform::runtime::ManualDriver::create();
    platform::runtime::Services::set<platform::runtime::Driver>(driver);

    auto canvas = std::make_shared<test::CanvasDouble>(800, 600);
    canvas->canvasId = "canvas-bench";
    auto slide = buildSlide(canvas);
    riaFramework::serialization::Serializer writer;
    riaFramework::serialization::RiaFrameworkParser30 reader;
    const std::string text = writer.serialize(slide);
    const QByteArray bytes(text.data(), static_cast<int>(text.size()));
    const auto entries = reader.loadShapes(text);
    std::printf("10,000-shape slide: %zu bytes, %zu entries read\n", text.size(), entries.size());
    if (entries.size() != SHAPES + 2) {
        std::printf("the read-back lost shapes\n");
        return 2;
    }

    if (std::getenv("DRAWING_BENCH_SPLIT")) {
        using peer_rounds::secondsOf;
        std::printf("write %.3f ms\n", 1e3 * secondsOf([&] { g_sink = writer.serialize(slide).size(); }, 5));
        std::printf("read %.3f ms\n", 1e3 * secondsOf([&] { g_sink = reader.loadShapes(text).size(); }, 5));
        std::printf("pugixml %.3f ms\n", 1e3 * secondsOf([&] { pugi::xml_document doc; g_sink = doc.load_buffer(text.data(), text.size()).status; }, 5));
        std::printf("QSvgRenderer::load %.3f ms\n", 1e3 * secondsOf([&] { QSvgRenderer renderer; g_sink = renderer.load(bytes); }, 5));
    }
    // For a time profile (perf record) of the reader alone: 20 reads.
    if (std::getenv("DRAWING_BENCH_READS")) {
        for (int i = 0; i < 20; ++i)
            g_sink = reader.loadShapes(text).size();
        return 0;
    }
    // For a time profile of both: 20 writes, each read back.
    if (std::getenv("DRAWING_BENCH_CYCLES")) {
        for (int i = 0; i < 20; ++i)
            g_sink = reader.loadShapes(writer.serialize(slide)).size();
        return 0;
    }

    using namespace peer_rounds;
    const bool roundTrip = report("Drawing: write + read, 10,000 shapes", "pugixml parse",
        compare(
            [&] {
                const std::string written = writer.serialize(slide);
                g_sink = written.size() + reader.loadShapes(written).size();
            },
            [&] {
                pugi::xml_document doc;
                doc.load_buffer(text.data(), text.size());
                g_sink = doc.document_element() ? 1 : 0;
            },
            7, 2),
        3.0);
    const bool read = report("Drawing: read, 10,000 shapes", "QSvgRenderer::load",
        compare([&] { g_sink = reader.loadShapes(text).size(); },
            [&] {
                QSvgRenderer renderer;
                g_sink = renderer.load(bytes) ? 1 : 0;
            },
            7, 2),
        1.0);
    return roundTrip && read ? 0 : 1;
}
