// Frames of the benchmark scenes drawn by the stage's renderer and by cairo (an ARGB32 image surface, the
// same shapes, colours and transforms), side by side in one run; prints the ratio of their frame times.

#include "DisplayScenes.h"
#include "PeerRounds.h"

#include "platform/runtime/EventLoop.h"

#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

namespace {

using namespace display_scenes;

// Splits 0xRRGGBB into the 0 to 1 channels cairo takes: 0x336699 becomes 0.2, 0.4, 0.6.
void setColor(cairo_t* cr, uint32_t rgb, double alpha)
{
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
}

// Adds the outline to the current path and leaves filling to the caller. The corner radius is half
// of ellipseWidth. Cairo joins the four arcs with straight lines, which form the sides, and the
// new sub-path keeps a line from an earlier point out of the shape.
void roundRect(cairo_t* cr, double w, double h, double ellipseWidth)
{
    const double r = ellipseWidth / 2;
    constexpr double QUARTER = std::numbers::pi / 2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, w - r, r, r, -QUARTER, 0);
    cairo_arc(cr, w - r, h - r, r, 0, QUARTER);
    cairo_arc(cr, r, h - r, r, QUARTER, 2 * QUARTER);
    cairo_arc(cr, r, r, r, 2 * QUARTER, 3 * QUARTER);
    cairo_close_path(cr);
}

// Keeps the surfaces and the context from frame to frame, so the timed render() holds drawing
// only. The scene is held by reference and must outlive this object.
class CairoScene {
public:
    explicit CairoScene(const Scene& scene) : m_scene(scene)
    {
        m_frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, STAGE_WIDTH, STAGE_HEIGHT);
        m_cr = cairo_create(m_frame);
        // An opaque 64 x 48 picture with an 8-pixel border around a 48 x 32 middle, drawn once and
        // shared by every PICTURE item.
        m_thumb = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 64, 48);
        cairo_t* t = cairo_create(m_thumb);
        setColor(t, 0x336699, 1);
        cairo_paint(t);
        setColor(t, 0xCC9933, 1);
        cairo_rectangle(t, 8, 8, 48, 32);
        cairo_fill(t);
        cairo_destroy(t);
    }
    ~CairoScene()
    {
        cairo_destroy(m_cr);
        cairo_surface_destroy(m_frame);
        cairo_surface_destroy(m_thumb);
    }
    // A copy would destroy the same cairo objects a second time.
    CairoScene(const CairoScene&) = delete;
    CairoScene& operator=(const CairoScene&) = delete;

    void render()
    {
        cairo_t* cr = m_cr;
        cairo_identity_matrix(cr);
        // SOURCE overwrites the pixels instead of blending, so nothing of the frame before shows
        // through. OVER is then set back for the shapes, which may be translucent.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        setColor(cr, STAGE_COLOR, 1);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        for (const auto& item : m_scene.items)
            draw(item, 0, 0, 1);
        for (const auto& p : m_scene.panels) {
            cairo_identity_matrix(cr);
            cairo_translate(cr, p.x, p.y);
            geom().createGradientBox(p.width, p.height, p.gradientRotation, 0, 0);
            // The box matrix maps the gradient's standard span onto the panel. Its two ends,
            // carried through the matrix, give cairo the start and end of the line in the panel's
            // own coordinates.
            const auto from = m_box.transformPoint({-platform::display::geom::Matrix::GRADIENT_HALF_SPAN, 0});
            const auto to = m_box.transformPoint({platform::display::geom::Matrix::GRADIENT_HALF_SPAN, 0});
            cairo_pattern_t* g = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
            // The first colour sits at offset 0 and a later one at 1. Each stop's alpha is
            // multiplied by the panel's, since the fill has no alpha of its own.
            for (std::size_t i = 0; i < p.colors.size(); ++i) {
                const uint32_t c = p.colors[i];
                cairo_pattern_add_color_stop_rgba(g, i == 0 ? 0 : 1, ((c >> 16) & 0xFF) / 255.0,
                    ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0, p.alphas[i] * p.alpha);
            }
            cairo_set_source(cr, g);
            cairo_new_path(cr);
            roundRect(cr, p.width, p.height, PANEL_CORNER);
            cairo_fill(cr);
            // The context holds its own reference to the pattern, so this drops only the one taken
            // at creation.
            cairo_pattern_destroy(g);
            // draw() resets the matrix, so the panel's position and alpha are passed on rather
            // than inherited.
            for (const auto& item : p.items)
                draw(item, p.x, p.y, p.alpha);
        }
        cairo_surface_flush(m_frame);
    }

private:
    // Starts from a fresh matrix each time, so one panel's gradient box does not build on the last
    // one's.
    platform::display::geom::Matrix& geom()
    {
        m_box = platform::display::geom::Matrix();
        return m_box;
    }

    // The latest cairo transform applies to a point first: it is scaled, then rotated about the
    // item's origin, then moved. With scale 2 and no rotation, x = 5 of an item at 10 on a panel
    // at 100 lands at 120.
    void draw(const Item& item, double dx, double dy, double alpha)
    {
        cairo_t* cr = m_cr;
        cairo_identity_matrix(cr);
        cairo_translate(cr, dx + item.x, dy + item.y);
        if (item.rotation != 0)
            cairo_rotate(cr, item.rotation * std::numbers::pi / 180);
        if (item.scale != 1)
            cairo_scale(cr, item.scale, item.scale);
        if (item.kind == Item::PICTURE) {
            cairo_set_source_surface(cr, m_thumb, 0, 0);
            // The filter belongs to the pattern that cairo_set_source_surface has just installed,
            // so it has to be set after that call.
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint_with_alpha(cr, alpha);
            return;
        }
        cairo_new_path(cr);
        if (item.kind == Item::RECT)
            cairo_rectangle(cr, 0, 0, item.width, item.height);
        else if (item.kind == Item::ROUND_RECT)
            roundRect(cr, item.width, item.height, item.corner);
        else
            cairo_arc(cr, 0, 0, item.radius, 0, 2 * std::numbers::pi);
        // Alphas multiply: a fill of 0.5 on a panel of 0.8 is drawn at 0.4.
        setColor(cr, item.fillColor, item.fillAlpha * alpha);
        if (!item.outlined) {
            cairo_fill(cr);
            return;
        }
        // Keeps the path for the outline; a plain fill would clear it and the stroke would draw
        // nothing.
        cairo_fill_preserve(cr);
        // The width is in the item's units, so its scale applies: 2 at scale 3 strokes 6 pixels
        // wide.
        cairo_set_line_width(cr, item.lineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColor(cr, item.lineColor, item.lineAlpha * alpha);
        cairo_stroke(cr);
    }

    const Scene& m_scene;
    cairo_surface_t* m_frame = nullptr;
    cairo_surface_t* m_thumb = nullptr;
    cairo_t* m_cr = nullptr;
    platform::display::geom::Matrix m_box;
};

bool run(const char* name, const Scene& scene, double target)
{
    auto stage = makeStage(scene);
    CairoScene peer(scene);
    // Fifteen rounds of ten frames a side; both sides draw from the same scene.
    const auto outcome = peer_rounds::compare(
        [&] { stage->render(); }, [&] { peer.render(); }, 15, 10);
    return peer_rounds::report(name, "cairo", outcome, target);
}

}  // namespace

int main(int argc, char** argv)
{
    // Set before the event loop is built. The final 0 keeps a platform already chosen in the
    // environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::runtime::EventLoop loop(argc, argv);
    // An argument picks the scenes whose name holds it.
    const std::string only = argc > 1 ? argv[1] : "";
    bool held = true;
    // Builds a scene only when its name matches. A missed target clears `held` but does not stop
    // the later scenes.
    auto scene = [&](const std::string& name, Scene (*make)(int), double target) {
        if (name.find(only) != std::string::npos)
            held &= run(name.c_str(), make(300), target);
    };
    // The targets are upper limits on stage time over cairo time: 1.0 allows equal time, 0.6 three
    // fifths of it.
    scene("display: 300 plain rectangles", plainRectangles, 1.0);
    scene("display: 300 soft shapes", softShapes, 0.6);
    scene("display: mixed screen", mixedScreen, 0.6);
    return held ? 0 : 1;
}
