// The text flow engine beside bare Qt text layout and a bare pugixml parse on the same input: a flow of
// 50 paragraphs of 200 characters (10,000 in all) in one 400-wide container, in Liberation Sans.
//  (a) import and composition of the flow markup, against a pugixml parse of the same markup plus a
//      QTextLayout layout of the same 50 paragraphs at the same width: at most 3x;
//  (b) one typed character (damage, composition, drawing of the container), against a QTextLayout
//      relayout of that paragraph plus a drawing of all the container's lines into an image of the
//      same size: at most 2x, with the 99th percentile of the typed characters within a 40 ms frame;
//  (c) one character typed into a wrapping flow-text box view with 5 shapes lying over it (the key
//      through the view, re-float around the shapes, the stage's redraw of what changed), against a
//      QTextLayout of the same text laid into the same strips and drawn into an image of the same size: at
//      most 2x, with the 99th percentile within a 40 ms frame; the stage's frame is a full render's.
// Prints the ratios; exits with 1 when a target is missed.
#include "PeerRounds.h"

#include "support/main/ManualClock.h"
#include "support/riaFramework/CanvasDouble.h"
#include "support/riaFramework/FrameworkFactoryDouble.h"

#include "foundation/utils/StringTools.h"
#include "kernel/text/tlf/FloatingTLFEditor.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/vector/SolidFill.h"
#include "riaFramework/controllers/ShapeViewTLFController.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/data/ShapeTLFBox.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/managers/SlideManager.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/views/shapes/ShapeViewBasic.h"
#include "riaFramework/views/shapes/ShapeViewTLFEditor.h"

#include "platform/display/Sprite.h"
#include "platform/text/FontRegistry.h"
#include "platform/text/flow/ContainerController.h"
#include "platform/text/flow/EditManager.h"
#include "platform/text/flow/FlowComposer.h"
#include "platform/text/flow/TextConverter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <pugixml.hpp>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace flow = platform::text::flow;

namespace {

constexpr double WIDTH = 400;
constexpr int PARAGRAPHS = 50;

std::string paragraphText(int i)
{
    static const std::string words = "lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod tempor "
                                     "incididunt ut labore et dolore magna aliqua ut enim ad minim veniam quis nostrud "
                                     "exercitation ullamco laboris nisi ut aliquip ex ea commodo consequat duis aute ";
    std::string text = std::to_string(i) + " " + words;
    return text.substr(0, 200);
}

std::string markup()
{
    std::string out = "<TextFlow fontFamily=\"Liberation Sans\" fontSize=\"14\" xmlns=\"urn:bench\">";
    for (int i = 0; i < PARAGRAPHS; ++i)
        out += "<p><span>" + paragraphText(i) + "</span></p>";
    return out + "</TextFlow>";
}

QFont benchFont()
{
    auto face = platform::text::FontRegistry::instance().deviceFace("Liberation Sans", false, false);
    QFont font;
    if (face)
        font.setFamilies({QString::fromStdString(face->family)});
    font.setPixelSize(14);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The peer's layout of one paragraph: lines at the width, stacked.
double layOut(QTextLayout& layout, double y)
{
    layout.beginLayout();
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(WIDTH);
        line.setPosition(QPointF(0, y));
        y += (line.ascent() + line.descent()) * 1.2;
    }
    layout.endLayout();
    return y;
}

struct Composed {
    flow::TextFlowPtr f;
    flow::ContainerControllerPtr container;
};

Composed importAndCompose(const std::string& text)
{
    Composed out;
    out.f = flow::TextConverter::importToFlow(text, flow::TextConverter::TEXT_LAYOUT_FORMAT);
    auto composer = std::make_shared<flow::FlowComposer>();
    out.f->setFlowComposer(composer);
    out.container = std::make_shared<flow::ContainerController>(std::make_shared<platform::display::Sprite>(), WIDTH, NAN);
    composer->addController(out.container);
    composer->compose();
    return out;
}

// One paragraph of about 1,500 characters for the box.
std::string boxText()
{
    std::string text;
    for (int i = 0; text.size() < 1500; ++i)
        text += paragraphText(i).substr(0, 150) + " ";
    return text;
}

void attach(const std::shared_ptr<riaFramework::data::ShapeBasic>& shape,
    const std::shared_ptr<riaFramework::views::shapes::ShapeViewBasic>& view)
{
    shape->setGraphicsTargets({view});
    view->setShape(shape);
}

class Slides : public riaFramework::managers::SlideManager {};

// A framework factory whose slide manager shows one ordinary slide.
class Factory : public test::FrameworkFactoryDouble {
public:
    std::shared_ptr<riaFramework::managers::SlideManager> slideManager() const override { return slides; }
    std::shared_ptr<Slides> slides = std::make_shared<Slides>();
};

// The box row: a slide with a 440 by 420 wrapping box and 5 rectangles over it, typed into at the
// middle of its text.
bool typingAroundShapes(const QFont& font)
{
    using namespace riaFramework;
    test::ManualClock clock;
    auto stage = std::make_shared<platform::display::Stage>(480, 460);
    auto canvas = std::make_shared<test::CanvasDouble>(480, 460);
    stage->addChild(canvas);
    auto factory = std::make_shared<Factory>();
    factory->slides->setCurrentSlide(std::make_shared<data::SlideData>());
    canvas->setFactory(factory);
    auto box = std::make_shared<data::ShapeTLFBox>(20, 20, 440, 420);
    box->setTextWrapsAroundShapes(true);
    auto view = views::shapes::ShapeViewTLFEditor::create();
    canvas->addChild(view);
    attach(box, view);
    const std::string text = boxText();
    view->setHtmlText("<TextFlow xmlns='" + foundation::utils::StringTools::TEXT_FLOW_NS
        + "'><p><span fontFamily=\"Liberation Sans\" fontSize=\"14\">" + text + "</span></p></TextFlow>");
    const double rectangles[5][4] = {{60, 60, 80, 50}, {300, 90, 100, 60}, {150, 200, 120, 70}, {40, 320, 90, 60},
        {330, 330, 80, 80}};
    for (const auto& r : rectangles) {
        auto shape = std::make_shared<data::ShapeRectangle>(r[0], r[1], r[2], r[3]);
        shape->setFill(std::make_shared<platform::vector::SolidFill>(0x3366CC));
        auto rect = std::make_shared<views::shapes::ShapeViewBasic>();
        canvas->addChild(rect);
        attach(shape, rect);
        auto event = std::make_shared<events::ShapeEvent>(events::ShapeEvent::SHAPE_UPDATED);
        event->quickDraw = true;
        shape->dispatchEvent(event);
    }
    view->floatText();
    auto* controller = view->tlfController();
    controller->startEditing(-1, -1);
    const auto& flow = view->ftr()->flow();
    auto manager = controller->interactionManager();
    const int32_t at = flow->textLength() / 2;
    manager->selectRange(at, at);
    if (!view->ftr()->hasObstacles())
        std::abort();

    // The strips the text runs in around the shapes, in the editor's frame, for the peer.
    std::vector<QRectF> strips;
    {
        const auto& composer = *flow->flowComposer();
        for (int i = 0; i < composer.numControllers(); ++i) {
            const auto& c = composer.getControllerAt(i);
            strips.emplace_back(c->container()->x(), c->container()->y(), c->compositionWidth(), c->compositionHeight());
        }
    }
    stage->render();
    std::vector<double> typed;
    auto project = [&] {
        const auto start = std::chrono::steady_clock::now();
        const auto& container = flow->flowComposer()->getControllerAt(0)->container();
        container->dispatchEvent(std::make_shared<platform::runtime::KeyboardEvent>(
            platform::runtime::KeyboardEvent::KEY_DOWN, 'X', 'x'));
        std::static_pointer_cast<platform::text::flow::EditManager>(manager)->flushPendingOperations();
        view->floatText();
        stage->renderChanges();
        typed.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    };
    QString changed = QString::fromStdString(text);
    int peerAt = changed.size() / 2;
    QImage peerImage(480, 460, QImage::Format_ARGB32_Premultiplied);
    const QFontMetricsF metrics(font);
    const double lineHeight = (metrics.ascent() + metrics.descent()) * 1.2;
    auto peer = [&] {
        changed.insert(peerAt++, QChar('x'));
        QTextLayout layout(changed, font);
        layout.beginLayout();
        bool more = true;
        for (std::size_t i = 0; i < strips.size() && more; ++i) {
            const QRectF& strip = strips[i];
            // Lines while they fit the strip (the last strip takes the rest).
            for (double y = strip.y(); more && (y + lineHeight <= strip.bottom() || i + 1 == strips.size()); y += lineHeight) {
                QTextLine line = layout.createLine();
                if (!(more = line.isValid()))
                    break;
                line.setLineWidth(strip.width());
                line.setPosition(QPointF(strip.x(), y));
            }
        }
        layout.endLayout();
        peerImage.fill(Qt::white);
        QPainter painter(&peerImage);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        layout.draw(&painter, QPointF(28, 30));
    };
    const int32_t lengthBefore = flow->textLength();
    auto outcome = peer_rounds::compare(project, peer, 15, 10);
    // Every character went in, the text was drawn beside the shapes, and the frame is a full render's.
    const auto& drawn = *stage->frame();
    int ink = 0;
    for (int y = 30; y < 60; ++y)
        for (int x = 160; x < 290; ++x)
            ink += (drawn.getPixel32(x, y) & 0xFFFFFF) != 0xFFFFFF;
    const std::vector<uint32_t> shown = std::as_const(drawn).pixels().pixels;
    stage->render();
    if (view->ftr()->flow() != flow || flow->textLength() != lengthBefore + static_cast<int32_t>(typed.size()) || ink == 0
        || shown != std::as_const(*stage->frame()).pixels().pixels) {
        std::printf("typing around shapes: %d of the characters went in, ink %d, the frame a full render's %d\n",
            flow->textLength() - lengthBefore, ink, shown == std::as_const(*stage->frame()).pixels().pixels);
        return false;
    }
    bool held = peer_rounds::report("typed character around 5 shapes", "QTextLayout strips+redraw", outcome, 2.0);
    std::sort(typed.begin(), typed.end());
    const double p99 = typed[static_cast<std::size_t>(0.99 * static_cast<double>(typed.size() - 1))];
    const bool frame = p99 <= 0.040;
    std::printf("%-40s p99 %9.3f ms over %zu characters in %zu strips (target <= 40 ms) %s\n",
        "typed character around shapes frame", p99 * 1e3, typed.size(), strips.size(), frame ? "ok" : "MISSED");
    controller->finishEditing();
    return held && frame;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    const std::string text = markup();
    const QFont font = benchFont();
    bool held = true;

    // (a) import and composition
    {
        auto project = [&] {
            auto composed = importAndCompose(text);
            if (composed.f->flowComposer()->numLines() < PARAGRAPHS)
                std::abort();
        };
        auto peer = [&] {
            pugi::xml_document doc;
            doc.load_buffer(text.data(), text.size());
            std::vector<std::unique_ptr<QTextLayout>> layouts;
            double y = 0;
            for (pugi::xml_node p : doc.first_child().children("p")) {
                layouts.push_back(std::make_unique<QTextLayout>(QString::fromUtf8(p.first_child().child_value()), font));
                y = layOut(*layouts.back(), y);
            }
            if (layouts.size() != PARAGRAPHS)
                std::abort();
        };
        auto outcome = peer_rounds::compare(project, peer, 15, 5);
        held &= peer_rounds::report("import and composition", "pugixml+QTextLayout", outcome, 3.0);
    }

    // (b) one typed character
    {
        auto composed = importAndCompose(text);
        auto editor = std::make_shared<flow::EditManager>();
        composed.f->setInteractionManager(editor);
        editor->setFocus();
        composed.f->flowComposer()->updateAllControllers();
        const auto bounds = composed.container->getContentBounds();
        const int w = static_cast<int>(std::ceil(WIDTH)), h = static_cast<int>(std::ceil(bounds.height));
        // Where the typing goes: the middle of paragraph 25.
        int32_t at = 0;
        for (int i = 0; i < 25; ++i)
            at += composed.f->getChildAt(i)->textLength();
        at += 100;
        std::vector<double> typed;
        auto project = [&] {
            const auto start = std::chrono::steady_clock::now();
            editor->selectRange(at, at);
            editor->insertText(std::u16string(u"x"), true);
            editor->flushPendingOperations();
            typed.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        };
        // The peer: the 50 paragraphs laid out once, then per character a relayout of the changed one
        // and a drawing of every line into an image of the container's size.
        std::vector<std::unique_ptr<QTextLayout>> layouts;
        {
            double y = 0;
            for (int i = 0; i < PARAGRAPHS; ++i) {
                layouts.push_back(std::make_unique<QTextLayout>(QString::fromStdString(paragraphText(i)), font));
                y = layOut(*layouts.back(), y);
            }
        }
        QString changed = QString::fromStdString(paragraphText(25));
        QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
        auto peer = [&] {
            changed.insert(100, QChar('x'));
            const double y = layouts[25]->lineCount() ? layouts[25]->lineAt(0).y() : 0;
            layouts[25] = std::make_unique<QTextLayout>(changed, font);
            const double end = layOut(*layouts[25], y);
            (void)end;
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setRenderHint(QPainter::TextAntialiasing, true);
            for (const auto& layout : layouts)
                for (int i = 0; i < layout->lineCount(); ++i)
                    layout->lineAt(i).draw(&painter, QPointF(0, 0));
        };
        auto outcome = peer_rounds::compare(project, peer, 15, 10);
        held &= peer_rounds::report("typed character", "QTextLayout+redraw", outcome, 2.0);
        std::sort(typed.begin(), typed.end());
        const double p99 = typed[static_cast<std::size_t>(0.99 * static_cast<double>(typed.size() - 1))];
        const bool frame = p99 <= 0.040;
        std::printf("%-40s p99 %9.3f ms over %zu characters (target <= 40 ms) %s\n", "typed character frame",
            p99 * 1e3, typed.size(), frame ? "ok" : "MISSED");
        held &= frame;
    }

    // (c) typing into a box that wraps around shapes
    held &= typingAroundShapes(font);
    return held ? 0 : 1;
}
