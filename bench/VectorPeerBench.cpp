// 1,000 shapes (rectangles, ellipses, dashed turned paths, gradient fills) drawn through the vector
// module into an 800 x 600 bitmap, beside cairo drawing the same paths, paints and transforms into an
// ARGB32 image surface, side by side in one run. Also prints the share of the frame that the vector
// layer spends building the drawing commands. VECTOR_BENCH_HINTED=1 snaps the vector side's strokes to
// whole pixels, as the shapes' strokes are drawn.

#include "PeerRounds.h"

#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/runtime/EventLoop.h"
#include "platform/vector/DashDecorator.h"
#include "platform/vector/Geometry.h"
#include "platform/vector/LinearGradient.h"
#include "platform/vector/Path.h"
#include "platform/vector/RenderTransform.h"
#include "platform/vector/SolidFill.h"
#include "platform/vector/SolidStroke.h"

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace platform;
using namespace platform::vector;

// Draws one fixed scene through two renderers and times them against each other. A constant-seeded
// generator yields a list of shape records; one class turns them into geometry objects that
// rebuild their commands every frame, the other copies those geometries' commands, bounds and
// matrices once and replays them through a cairo context it keeps. The geometry side must
// therefore be built first, and the records must outlive the cairo side, which holds them by
// reference. The pictures match only while both sides use the same fill alpha, gradient angle and
// dash lengths, which are written out separately for each.
constexpr int WIDTH = 800;
constexpr int HEIGHT = 600;
constexpr int SHAPES = 1000;
constexpr uint32_t BACKGROUND = 0xFFFFFFFF;

// One shape of the scene, as both sides draw it.
struct Spec {
    // makeScene casts i % 4 to this type, so the order here decides which shape an index gets: 0,
    // 4, 8 are rectangles and 2, 6, 10 dashed paths. With 1,000 shapes each kind comes up 250
    // times.
    enum Kind { RECTANGLE, ELLIPSE, DASHED_PATH, GRADIENT } kind;
    double x, y, width, height, angle;
    // Colours are 0xRRGGBB with a zero top byte; opacity is passed separately where they are used.
    // Only gradients use secondColor, and dashed paths are stroked but not filled.
    uint32_t fillColor, secondColor, strokeColor;
    double weight;
    std::string pathData;  // dashed paths
};

// Rebuilds its box path at every draw, as the box shapes do.
class Box : public Geometry {
    PLATFORM_CLASS_NAME("bench.vector::Box", Geometry)
public:
    // clear() has to come first, because the same object is drawn frame after frame and each
    // outline would otherwise be added to the last. The fifth point returns to the first, so the
    // stroke runs around all four sides.
    void preDraw() override
    {
        clear();
        moveTo(x(), y());
        lineTo(x() + width(), y());
        lineTo(x() + width(), y() + height());
        lineTo(x(), y() + height());
        lineTo(x(), y());
    }
};

// An ellipse of eight quadratic arcs in its box, rebuilt at every draw.
class Oval : public Geometry {
    PLATFORM_CLASS_NAME("bench.vector::Oval", Geometry)
public:
    void preDraw() override
    {
        clear();
        const double rx = width() / 2, ry = height() / 2, cx = x() + rx, cy = y() + ry;
        constexpr double STEP = std::numbers::pi / 4;
        // Places each control point where the tangents at the two ends of a 45 degree arc meet, 1
        // / cos(22.5°) = 1.0824 radii from the centre. The middle of the curve then lies at 1.0031
        // radii, about 0.13 pixels outside the true ellipse for a radius of 40.
        const double k = 1 / std::cos(STEP / 2);
        moveTo(cx + rx, cy);
        for (int i = 1; i <= 8; ++i) {
            const double end = i * STEP, middle = end - STEP / 2;
            curveTo(cx + k * rx * std::cos(middle), cy + k * ry * std::sin(middle), cx + rx * std::cos(end),
                cy + ry * std::sin(end));
        }
    }
};

// The seed is a constant, so each run draws the same scene and timings can be compared between
// runs.
std::vector<Spec> makeScene()
{
    uint32_t seed = 12345;
    auto next = [&seed] {
        // The product wraps modulo 2^32 by design of such a generator. The low bits of the state
        // vary least, so the top 24 are kept and divided by 2^24, which gives a value from 0 up to
        // but not including 1.
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / double(1u << 24);
    };
    std::vector<Spec> specs;
    for (int i = 0; i < SHAPES; ++i) {
        Spec s{};
        s.kind = static_cast<Spec::Kind>(i % 4);
        s.width = 20 + 60 * next();
        s.height = 20 + 60 * next();
        // The range shrinks by the shape's own width, so the unturned box stays inside the bitmap:
        // a width of 50 gives x from 0 to just under 750. Turning and the stroke may still reach
        // past the edge.
        s.x = next() * (WIDTH - s.width);
        s.y = next() * (HEIGHT - s.height);
        // Dashed paths and gradients take nine numbers from the generator, the other kinds eight.
        // Adding, removing or moving a call to next() therefore changes the rest of this shape and
        // every shape after it.
        s.angle = s.kind == Spec::DASHED_PATH || s.kind == Spec::GRADIENT ? 360 * next() : 0;
        s.fillColor = static_cast<uint32_t>(next() * 0xFFFFFF);
        s.secondColor = static_cast<uint32_t>(next() * 0xFFFFFF);
        s.strokeColor = static_cast<uint32_t>(next() * 0xFFFFFF);
        s.weight = 1 + 3 * next();
        if (s.kind == Spec::DASHED_PATH) {
            // A closed, bent outline of lines and curves.
            const double x = s.x, y = s.y, w = s.width, h = s.height;
            // For x = 10, y = 20, w = 40 and h = 50 this gives M10,20 L50,30 Q54,70 26,70 L10,50
            // Z, each number written with six decimals. The control point lies a tenth of the
            // width beyond the right side.
            s.pathData = "M" + std::to_string(x) + "," + std::to_string(y) + " L" + std::to_string(x + w) + ","
                + std::to_string(y + h * 0.2) + " Q" + std::to_string(x + w * 1.1) + "," + std::to_string(y + h)
                + " " + std::to_string(x + w * 0.4) + "," + std::to_string(y + h) + " L" + std::to_string(x) + ","
                + std::to_string(y + h * 0.6) + " Z";
        }
        specs.push_back(s);
    }
    return specs;
}

// The project: one geometry per shape, drawn into one surface, rendered into bitmap data.
class VectorScene {
public:
    explicit VectorScene(const std::vector<Spec>& specs)
    {
        for (const auto& s : specs) {
            std::shared_ptr<Geometry> g;
            if (s.kind == Spec::ELLIPSE)
                g = std::make_shared<Oval>();
            else if (s.kind == Spec::DASHED_PATH)
                g = std::make_shared<Path>(s.pathData);
            else
                g = std::make_shared<Box>();
            g->setX(s.x);
            g->setY(s.y);
            g->setWidth(s.width);
            g->setHeight(s.height);
            auto stroke = std::make_shared<SolidStroke>(s.strokeColor, 1, s.weight);
            // Only the presence of the variable counts, so setting it to 0 turns hinting on as
            // well.
            stroke->setPixelHinting(std::getenv("VECTOR_BENCH_HINTED") != nullptr);
            g->setStroke(stroke);
            if (s.kind == Spec::GRADIENT)
                g->setFill(std::make_shared<LinearGradient>(
                    std::vector<GradientStop>{{s.fillColor, 0, 1}, {s.secondColor, 1, 1}}, 45));
            else if (s.kind != Spec::DASHED_PATH)
                g->setFill(std::make_shared<SolidFill>(s.fillColor, 0.8));
            if (s.kind == Spec::DASHED_PATH)
                g->decorators().push_back(std::make_shared<DashDecorator>("8,4"));
            if (s.angle != 0) {
                auto turn = std::make_shared<RenderTransform>(s.angle);
                // The mirroring makes the matrix more than a plain rotation; the peer receives it
                // through renderMatrix() and needs no case of its own.
                if (s.kind == Spec::DASHED_PATH)
                    turn->setScaleX(-1);
                g->setTransform(turn);
            }
            m_geometry.push_back(g);
        }
        m_frame = display::BitmapData::create(WIDTH, HEIGHT, false, BACKGROUND);
    }

    // The surface is kept between frames, so its commands are cleared before the 1,000 shapes are
    // recorded again. preDraw() must precede draw(), since the boxes and ovals make their path
    // there.
    void build()
    {
        auto& graphics = m_surface.graphics();
        graphics.clear();
        for (const auto& g : m_geometry) {
            g->preDraw();
            g->draw(graphics);
        }
    }

    // One full frame: record the commands, wipe the bitmap, then render. The wipe is needed
    // because the fills at 0.8 alpha would otherwise blend with the previous frame.
    void frame()
    {
        build();
        m_frame->fillRect({0, 0, WIDTH, HEIGHT}, BACKGROUND);
        m_frame->draw(m_surface);
    }

    const std::vector<std::shared_ptr<Geometry>>& geometry() const { return m_geometry; }
    const display::BitmapData& picture() const { return *m_frame; }

private:
    std::vector<std::shared_ptr<Geometry>> m_geometry;
    display::Shape m_surface;
    std::shared_ptr<display::BitmapData> m_frame;
};

// Splits 0xRRGGBB into the fractions cairo expects: 0x336699 becomes 0.2, 0.4, 0.6. Bits above the
// low 24 are ignored.
void setColor(cairo_t* cr, uint32_t rgb, double alpha)
{
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
}

// The peer: the same paths (taken once from the geometries), paints and transforms through cairo.
class CairoScene {
public:
    // preDraw() runs before the reads because the box and oval geometries have no commands until
    // then. The results are copied, so the timed cairo frame replays finished paths and, unlike
    // the vector side, spends no time building them.
    CairoScene(const std::vector<Spec>& specs, const std::vector<std::shared_ptr<Geometry>>& geometry) : m_specs(specs)
    {
        for (const auto& g : geometry) {
            g->preDraw();
            m_paths.push_back(g->commands());
            m_bounds.push_back(g->bounds());
            m_matrices.push_back(g->renderMatrix());
        }
        m_frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, WIDTH, HEIGHT);
        m_cr = cairo_create(m_frame);
    }
    // The context holds its own reference to the surface, so the surface is freed once both have
    // been released.
    ~CairoScene()
    {
        cairo_destroy(m_cr);
        cairo_surface_destroy(m_frame);
    }
    // A copy would hold the same two raw pointers and release them a second time.
    CairoScene(const CairoScene&) = delete;
    CairoScene& operator=(const CairoScene&) = delete;

    void frame()
    {
        cairo_t* cr = m_cr;
        cairo_identity_matrix(cr);
        // SOURCE replaces the old pixels with the background. OVER has to be back before the
        // shapes, or the 0.8 alpha fills would overwrite what lies beneath instead of blending
        // with it.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        setColor(cr, BACKGROUND & 0xFFFFFF, 1);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        // The recorded outlines return to their start without a close command, so that corner gets
        // two caps and no join. With round caps and joins it looks like the other corners.
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (std::size_t i = 0; i < m_specs.size(); ++i)
            draw(i);
        // Finishes any pending drawing, so that its cost falls inside the timed frame.
        cairo_surface_flush(m_frame);
    }

    void save(const std::string& file) const { cairo_surface_write_to_png(m_frame, file.c_str()); }

private:
    void draw(std::size_t i)
    {
        cairo_t* cr = m_cr;
        const Spec& s = m_specs[i];
        const auto& m = m_matrices[i];
        cairo_matrix_t matrix;
        cairo_matrix_init(&matrix, m.a, m.b, m.c, m.d, m.tx, m.ty);
        // Set before the path is added and kept until the stroke, so points, gradient, line width
        // and dashes all follow the shape's transform.
        cairo_set_matrix(cr, &matrix);
        cairo_new_path(cr);
        // The current point is tracked because a quadratic needs its start to become a cubic.
        // Along one axis, start 0, control 30 and end 60 give cubic controls at 20 and 40.
        double lastX = 0, lastY = 0;
        for (const auto& c : m_paths[i]) {
            if (c.kind == PathCommand::MOVE_TO) {
                cairo_move_to(cr, c.x, c.y);
            } else if (c.kind == PathCommand::LINE_TO) {
                cairo_line_to(cr, c.x, c.y);
            } else {
                // The quadratic as the cubic with the same curve.
                cairo_curve_to(cr, lastX + 2.0 / 3 * (c.controlX - lastX), lastY + 2.0 / 3 * (c.controlY - lastY),
                    c.x + 2.0 / 3 * (c.controlX - c.x), c.y + 2.0 / 3 * (c.controlY - c.y), c.x, c.y);
            }
            lastX = c.x;
            lastY = c.y;
        }
        if (s.kind == Spec::GRADIENT) {
            // This gradient has no stops and serves only to compute the matrix; its 45 must equal
            // the angle given in VectorScene. The two ends of the gradient's span are mapped
            // through it to get cairo's start and end points.
            const auto box = LinearGradient({}, 45).gradientMatrix(m_bounds[i]);
            const auto from = box.transformPoint({-display::geom::Matrix::GRADIENT_HALF_SPAN, 0});
            const auto to = box.transformPoint({display::geom::Matrix::GRADIENT_HALF_SPAN, 0});
            cairo_pattern_t* g = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
            for (auto [offset, c] : {std::pair{0.0, s.fillColor}, std::pair{1.0, s.secondColor}})
                cairo_pattern_add_color_stop_rgb(
                    g, offset, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
            cairo_pattern_set_extend(g, CAIRO_EXTEND_PAD);
            cairo_set_source(cr, g);
            // Keeps the path for the stroke below. The context has its own reference to the
            // pattern, so the pattern can be released right after.
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(g);
        } else if (s.kind != Spec::DASHED_PATH) {
            setColor(cr, s.fillColor, 0.8);
            cairo_fill_preserve(cr);
        }
        cairo_set_line_width(cr, s.weight);
        if (s.kind == Spec::DASHED_PATH) {
            static const double DASHES[] = {8, 4};
            // Dashes stay set in the shared context, so they are switched off after the stroke;
            // otherwise the gradient shape that follows would be dashed too.
            cairo_set_dash(cr, DASHES, 2, 0);
        }
        setColor(cr, s.strokeColor, 1);
        cairo_stroke(cr);
        if (s.kind == Spec::DASHED_PATH)
            cairo_set_dash(cr, nullptr, 0, 0);
    }

    // A reference, not a copy: the list passed to the constructor must live as long as this
    // object.
    const std::vector<Spec>& m_specs;
    std::vector<std::vector<PathCommand>> m_paths;
    std::vector<display::geom::Rectangle> m_bounds;
    std::vector<display::geom::Matrix> m_matrices;
    cairo_surface_t* m_frame = nullptr;
    cairo_t* m_cr = nullptr;
};

}  // namespace

int main(int argc, char** argv)
{
    // The last argument 0 leaves a value already in the environment alone. Set before the loop is
    // constructed, since Qt picks its platform at application start.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::runtime::EventLoop loop(argc, argv);
    const auto specs = makeScene();
    VectorScene project(specs);
    CairoScene peer(specs, project.geometry());

    // VECTOR_BENCH_PNG=<prefix> writes both frames, <prefix>-vector.png and <prefix>-cairo.png, to compare.
    if (const char* prefix = std::getenv("VECTOR_BENCH_PNG")) {
        project.frame();
        peer.frame();
        peer.save(std::string(prefix) + "-cairo.png");
        cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, WIDTH, HEIGHT);
        // ARGB32 holds each pixel as one native 32-bit word, so rows can be filled by word once
        // the stride is turned from bytes into pixels.
        auto* pixels = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(copy));
        const int stride = cairo_image_surface_get_stride(copy) / 4;
        for (int y = 0; y < HEIGHT; ++y)
            for (int x = 0; x < WIDTH; ++x)
                pixels[y * stride + x] = project.picture().getPixel32(x, y);  // opaque: no premultiplying
        // Tells cairo that the pixels were changed directly, behind its back, before it reads them
        // for the file.
        cairo_surface_mark_dirty(copy);
        cairo_surface_write_to_png(copy, (std::string(prefix) + "-vector.png").c_str());
        cairo_surface_destroy(copy);
    }

    bool held = true;
    const auto frame = peer_rounds::compare([&] { project.frame(); }, [&] { peer.frame(); }, 15, 5);
    held &= peer_rounds::report("vector: 1,000 shapes frame", "cairo", frame, 1.0);
    // frame() itself calls build(), so this compares the recording step with the whole that
    // contains it. The &= does not short-circuit, so this comparison runs even if the first did
    // not hold.
    const auto share = peer_rounds::compare([&] { project.build(); }, [&] { project.frame(); }, 15, 5);
    held &= peer_rounds::report("vector: building the commands", "frame", share, 0.2);
    return held ? 0 : 1;
}
