// The drawing document beside its peers on the same drawing in one run: a write and a read-back of a
// 10,000-shape slide (rectangles, ellipses, paths and flow-text boxes) against plain code doing the same
// (the same shapes as plain structs, written with pugixml into a document of the same elements and attributes
// and read back into plain structs), at most 1.5x; and the read alone against Qt's SVG renderer loading the
// project's document, at most 1.0x. Prints one ratio line each.

#include "DrawingSlides.h"
#include "PeerRounds.h"

#include "platform/runtime/Driver.h"
#include "platform/runtime/ManualDriver.h"
#include "platform/runtime/Services.h"
#include "platform/vector/LinearGradient.h"
#include "platform/vector/SolidFill.h"
#include "platform/vector/SolidStroke.h"
#include "riaFramework/serialization/RiaFrameworkParser30.h"
#include "riaFramework/serialization/Serializer.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QSvgRenderer>

#include <pugixml.hpp>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Every timed body stores a result size or status here. Because the variable is volatile, the
// compiler must perform the store and so cannot drop the work that produced the value.
volatile std::size_t g_sink;

// Used to build the slide and to check both read-backs. The printed labels spell out 10,000 as
// text, so they have to be changed along with this value.
constexpr int SHAPES = 10000;

using riaFramework::data::SlideData;

// ---- the peer: the same drawing as plain structs, written with pugixml and read back into plain structs

struct PlainPoint {
    double x = 0, y = 0;
};

// Filled from two sides: plainOf copies the slide's shapes into it, and peerRead rebuilds it from
// text. The defaults matter to both, since a field that a branch does not set keeps the value
// given here.
struct PlainShape {
    // Rectangle is the fallback: plainOf keeps it for a shape that is no text box, ellipse or
    // freehand path, and peerRead keeps it for a top-level rect.
    enum class Kind { Rectangle, Ellipse, Path, TextBox } kind = Kind::Rectangle;
    std::string id, uid, name;
    int tabIndex = 0, z = 0;
    bool inBackground = false;
    double x = 0, y = 0, width = 0, height = 0;
    int fillType = 0;                 // 0 solid, else a gradient of `stops`
    std::vector<uint32_t> stops;      // the solid colour, or the gradient's colours
    double fillOpacity = 1;
    // False makes writePaint emit fill="none" and ignore the stops and the opacity; readPaint
    // turns "none" back into false.
    bool filled = true;
    uint32_t stroke = 0;
    double strokeWidth = 0, strokeOpacity = 1;
    std::vector<PlainPoint> points;
    std::string text;
    bool wrap = false, overflow = false, oneLine = false;
};

// The same shapes as the slide's, field for field.
std::vector<PlainShape> plainOf(const std::shared_ptr<SlideData>& slide)
{
    using namespace riaFramework::data;
    std::vector<PlainShape> plain;
    for (const auto& shape : slide->view()->shapeDataList()) {
        // The background is left out because peerWrite emits a fixed group for it. Counting it
        // here would make the peer write one element more than the number of shapes checked in
        // main.
        auto* basic = dynamic_cast<ShapeBasic*>(shape.get());
        if (!basic || dynamic_cast<ShapeBackground*>(basic))
            continue;
        PlainShape p;
        p.id = basic->id();
        p.uid = basic->uid();
        p.name = basic->shapeName();
        p.tabIndex = basic->tabIndex();
        p.z = basic->Z();
        p.inBackground = basic->isInBackground();
        p.x = basic->x();
        p.y = basic->y();
        p.width = basic->width();
        p.height = basic->height();
        if (auto* fillable = dynamic_cast<IFillable*>(basic)) {
            // fillType stays 0 for a solid fill, and that 0 is what sends writePaint down its
            // single-colour branch.
            if (auto solid = std::dynamic_pointer_cast<platform::vector::SolidFill>(fillable->fill())) {
                p.stops = {solid->color()};
                p.fillOpacity = solid->alpha();
            } else if (auto gradient = std::dynamic_pointer_cast<platform::vector::LinearGradient>(fillable->fill())) {
                // The type must be nonzero for writePaint to emit a gradient; with 0 it would
                // write only the first stop as a solid colour.
                p.fillType = fillable->fillType();
                for (const auto& stop : gradient->stops())
                    p.stops.push_back(stop.color);
            } else {
                // A null fill ends up here as well, because both pointer casts yield null for it.
                p.filled = false;
            }
        } else {
            p.filled = false;
        }
        // A shape without a solid stroke keeps colour 0, width 0 and opacity 1, so writePaint
        // still gives it stroke="#000000" with a width of 0.00. The stroke attributes are
        // therefore present on every shape the peer writes.
        if (auto* strokeable = dynamic_cast<IStrokeable*>(basic))
            if (auto stroke = std::dynamic_pointer_cast<platform::vector::SolidStroke>(strokeable->stroke())) {
                p.stroke = stroke->color();
                p.strokeWidth = stroke->weight();
                p.strokeOpacity = stroke->alpha();
            }
        if (auto* box = dynamic_cast<ShapeTLFBox*>(basic)) {
            p.kind = PlainShape::Kind::TextBox;
            p.text = box->htmlText();
            p.wrap = box->textWrapsAroundShapes();
            p.overflow = box->useOverflow();
            p.oneLine = box->isOneLineShape;
        } else if (dynamic_cast<ShapeEllipse*>(basic)) {
            p.kind = PlainShape::Kind::Ellipse;
        } else if (auto* path = dynamic_cast<ShapeFreehand*>(basic)) {
            p.kind = PlainShape::Kind::Path;
            for (const auto& point : path->points())
                p.points.push_back({point.x, point.y});
        }
        plain.push_back(std::move(p));
    }
    return plain;
}

// Returns the caller's own buffer, which must hold at least 32 bytes. The next call with the same
// buffer overwrites the text, so a caller has to copy the result first; pugixml's attribute
// assignment and std::string's += both do. Values are rounded to two decimals, so 3.14159 becomes
// "3.14" and a read-back can differ slightly from the original.
const char* fixed(char* buffer, double value)
{
    std::snprintf(buffer, 32, "%.2f", value);
    return buffer;
}

// Follows the same buffer rule as fixed. The number is padded to six hex digits, so 0xff becomes
// "#0000ff"; a value above 0xffffff would print more than six.
const char* colour(char* buffer, uint32_t value)
{
    std::snprintf(buffer, 32, "#%06x", static_cast<unsigned>(value));
    return buffer;
}

struct StringWriter : pugi::xml_writer {
    std::string text;
    // pugixml may deliver the document in several chunks, so each call has to append rather than
    // assign.
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

void writeBox(pugi::xml_node element, const PlainShape& s)
{
    char b[32];
    element.append_attribute("x") = fixed(b, s.x);
    element.append_attribute("y") = fixed(b, s.y);
    element.append_attribute("width") = fixed(b, s.width);
    element.append_attribute("height") = fixed(b, s.height);
}

// Called with the element that carries the shape's identity: the rect, ellipse or path itself, but
// the outer group for a text box. readBase has to be given the same element.
void writeBase(pugi::xml_node element, const PlainShape& s)
{
    element.append_attribute("tovrand:uid") = s.uid.c_str();
    element.append_attribute("tovrand:shapeName") = s.name.c_str();
    element.append_attribute("tovrand:tabIndex") = s.tabIndex;
    element.append_attribute("tovrand:Z") = s.z;
    element.append_attribute("tovrand:isInBackground") = s.inBackground ? "true" : "false";
    // peerRead does not look at the actions child or the filters attribute; they are written so
    // that the peer's document carries the same markup.
    element.append_child("tovrand:actions");
    element.append_attribute("tovrand:filters") = 0;
}

// The defs handle is passed by value but refers to the one node in the tree, so gradients added
// here land in the shared defs section. The counter is passed by reference and runs across the
// whole document, which keeps the gradient ids unique.
void writePaint(pugi::xml_node element, pugi::xml_node defs, const PlainShape& s, int& gradients)
{
    char b[32];
    if (!s.filled) {
        element.append_attribute("fill") = "none";
    } else if (s.fillType == 0) {
        // A filled shape with no recorded colour is written as black instead of calling front() on
        // an empty vector.
        element.append_attribute("fill") = colour(b, s.stops.empty() ? 0 : s.stops.front());
        element.append_attribute("fill-opacity") = fixed(b, s.fillOpacity);
    } else {
        const std::string id = "gradient" + std::to_string(gradients++);
        auto gradient = defs.append_child("linearGradient");
        gradient.append_attribute("id") = id.c_str();
        for (const char* name : {"x1", "y1", "x2", "y2"})
            gradient.append_attribute(name) = "0%";
        for (std::size_t i = 0; i < s.stops.size(); ++i) {
            auto stop = gradient.append_child("stop");
            stop.append_attribute("offset") = i == 0 ? "0%" : "100%";
            stop.append_attribute("stop-color") = colour(b, s.stops[i]);
        }
        // With id "gradient7" the attribute reads "url(#gradient7)", the form readPaint takes
        // apart again. The temporary string lives until the end of the statement, by which time
        // pugixml has copied it.
        element.append_attribute("fill") = ("url(#" + id + ")").c_str();
        element.append_attribute("tovrand:fillType") = s.fillType;
    }
    element.append_attribute("stroke") = colour(b, s.stroke);
    element.append_attribute("stroke-width") = fixed(b, s.strokeWidth);
    element.append_attribute("stroke-opacity") = fixed(b, s.strokeOpacity);
}

// Builds the whole tree first and turns it into text at the end, so gradients can still be added
// to defs while later shapes are being written. The canvas id and the 800 by 600 size repeat the
// values main gives its canvas, so change them together.
std::string peerWrite(const std::vector<PlainShape>& shapes)
{
    char b[32];
    pugi::xml_document doc;
    auto svg = doc.append_child("svg");
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    svg.append_attribute("xmlns:tovrand") = "http://www.tovrand.com/smil";
    svg.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
    svg.append_attribute("id") = "canvas-bench";
    svg.append_attribute("tovrand:version") = "3.0";
    svg.append_attribute("width") = 800;
    svg.append_attribute("height") = 600;
    // Appended ahead of the shapes, so it also comes first in the text even though writePaint
    // fills it during the loop below.
    auto defs = svg.append_child("defs");
    svg.append_child("tovrand:actions");
    // This group stands in for the background that plainOf skips. Its class name is not "TLFBox",
    // so peerRead passes over it and it does not add to the shape count.
    auto background = svg.append_child("g");
    background.append_attribute("tovrand:className") = "Background";
    background.append_attribute("id") = "background";
    int gradients = 0;
    for (const auto& s : shapes) {
        pugi::xml_node element;
        switch (s.kind) {
        case PlainShape::Kind::Rectangle:
            element = svg.append_child("rect");
            element.append_attribute("id") = s.id.c_str();
            writeBox(element, s);
            writeBase(element, s);
            writePaint(element, defs, s, gradients);
            break;
        case PlainShape::Kind::Ellipse:
            element = svg.append_child("ellipse");
            element.append_attribute("id") = s.id.c_str();
            // The box is converted to a centre and radii: x 10 and width 40 give cx 30 and rx 20.
            // peerRead reverses this with 30 - 20 = 10 and 2 * 20 = 40.
            element.append_attribute("cx") = fixed(b, s.x + s.width / 2);
            element.append_attribute("cy") = fixed(b, s.y + s.height / 2);
            element.append_attribute("rx") = fixed(b, s.width / 2);
            element.append_attribute("ry") = fixed(b, s.height / 2);
            writeBase(element, s);
            writePaint(element, defs, s, gradients);
            break;
        case PlainShape::Kind::Path: {
            element = svg.append_child("path");
            element.append_attribute("tovrand:className") = "PolyLine";
            element.append_attribute("id") = s.id.c_str();
            std::string d;
            // Points (1,2) and (3,4) become "M1.00,2.00L3.00,4.00". The shared buffer can serve
            // both coordinates because each += copies the text before the next call to fixed.
            for (std::size_t i = 0; i < s.points.size(); ++i) {
                d += i == 0 ? 'M' : 'L';
                d += fixed(b, s.points[i].x);
                d += ',';
                d += fixed(b, s.points[i].y);
            }
            element.append_attribute("d") = d.c_str();
            writeBase(element, s);
            writePaint(element, defs, s, gradients);
            break;
        }
        // A text box is spread over three elements: the group takes the flags and the base
        // attributes, the inner rect takes the box and the paint, and the textArea takes the id,
        // the box again and the text. peerRead collects them from the same places.
        case PlainShape::Kind::TextBox: {
            element = svg.append_child("g");
            element.append_attribute("tovrand:className") = "TLFBox";
            auto rect = element.append_child("rect");
            writeBox(rect, s);
            auto area = element.append_child("textArea");
            area.append_attribute("id") = s.id.c_str();
            writeBox(area, s);
            // The HTML is stored as character data, so pugixml escapes its markup on saving and
            // restores it on loading; it does not become child elements.
            area.text() = s.text.c_str();
            element.append_attribute("tovrand:textWrap") = s.wrap ? "true" : "false";
            element.append_attribute("tovrand:useOverflow") = s.overflow ? "true" : "false";
            element.append_attribute("tovrand:isOneLineShape") = s.oneLine ? "true" : "false";
            writeBase(element, s);
            writePaint(rect, defs, s, gradients);
        }
        }
    }
    StringWriter out;
    doc.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
    // The explicit move is needed because a member of a local object is not moved implicitly on
    // return; without it the whole document text would be copied inside the timed write.
    return std::move(out.text);
}

// "#ff8000" gives 0xff8000. Text without a leading '#' gives 0, including the empty string pugixml
// returns for a missing attribute.
uint32_t colourOf(const char* text)
{
    return text[0] == '#' ? static_cast<uint32_t>(std::strtoul(text + 1, nullptr, 16)) : 0;
}

void readBox(pugi::xml_node element, PlainShape& s)
{
    s.x = element.attribute("x").as_double();
    s.y = element.attribute("y").as_double();
    s.width = element.attribute("width").as_double();
    s.height = element.attribute("height").as_double();
}

void readBase(pugi::xml_node element, PlainShape& s)
{
    s.uid = element.attribute("tovrand:uid").value();
    s.name = element.attribute("tovrand:shapeName").value();
    s.tabIndex = element.attribute("tovrand:tabIndex").as_int();
    s.z = element.attribute("tovrand:Z").as_int();
    s.inBackground = element.attribute("tovrand:isInBackground").as_bool();
}

// The gradient map must be complete before the first call, since fills refer to gradients by id
// only.
void readPaint(pugi::xml_node element, const std::unordered_map<std::string, std::vector<uint32_t>>& gradients,
    PlainShape& s)
{
    const char* fill = element.attribute("fill").value();
    if (std::strncmp(fill, "url(#", 5) == 0) {
        // Skipping five characters of "url(#gradient7)" leaves "gradient7)", and dropping the last
        // one leaves the map's key. An id that is not in the map leaves the stops empty.
        std::string id(fill + 5);
        id.pop_back();
        if (auto found = gradients.find(id); found != gradients.end())
            s.stops = found->second;
        s.fillType = element.attribute("tovrand:fillType").as_int();
    } else if (std::strcmp(fill, "none") == 0) {
        s.filled = false;
    } else {
        s.stops = {colourOf(fill)};
        // The argument 1 is the value for a missing attribute, so absent opacity means fully
        // opaque, matching the default in PlainShape.
        s.fillOpacity = element.attribute("fill-opacity").as_double(1);
    }
    s.stroke = colourOf(element.attribute("stroke").value());
    s.strokeWidth = element.attribute("stroke-width").as_double();
    s.strokeOpacity = element.attribute("stroke-opacity").as_double(1);
}

std::vector<PlainShape> peerRead(const std::string& text)
{
    pugi::xml_document doc;
    // load_buffer parses a copy of its own, so the caller's text stays unchanged and can be read
    // again in later rounds.
    doc.load_buffer(text.data(), text.size());
    auto svg = doc.document_element();
    std::unordered_map<std::string, std::vector<uint32_t>> gradients;
    // A separate first pass over defs, so that a shape's gradient is found by one hash lookup
    // instead of a search through the tree. Only the stop colours are kept, as PlainShape has no
    // field for offsets.
    for (auto gradient : svg.child("defs").children("linearGradient")) {
        auto& stops = gradients[gradient.attribute("id").value()];
        for (auto stop : gradient.children("stop"))
            stops.push_back(colourOf(stop.attribute("stop-color").value()));
    }
    std::vector<PlainShape> shapes;
    for (auto element : svg.children()) {
        const char* name = element.name();
        PlainShape s;
        if (std::strcmp(name, "rect") == 0) {
            readBox(element, s);
            readPaint(element, gradients, s);
        } else if (std::strcmp(name, "ellipse") == 0) {
            s.kind = PlainShape::Kind::Ellipse;
            const double rx = element.attribute("rx").as_double(), ry = element.attribute("ry").as_double();
            s.x = element.attribute("cx").as_double() - rx;
            s.y = element.attribute("cy").as_double() - ry;
            s.width = 2 * rx;
            s.height = 2 * ry;
            readPaint(element, gradients, s);
        } else if (std::strcmp(name, "path") == 0) {
            s.kind = PlainShape::Kind::Path;
            // strtod leaves end on the first character it did not use. For "M1.00,2.00L3.00,4.00"
            // that is the comma after x, which end + 1 steps over, and then the 'L' after y, where
            // the next turn starts. The terminating zero, or a missing d attribute, ends the loop.
            for (const char* at = element.attribute("d").value(); *at == 'M' || *at == 'L';) {
                char* end;
                PlainPoint point;
                point.x = std::strtod(at + 1, &end);
                point.y = std::strtod(end + 1, &end);
                s.points.push_back(point);
                at = end;
            }
            readPaint(element, gradients, s);
        } else if (std::strcmp(name, "g") == 0
                   && std::strcmp(element.attribute("tovrand:className").value(), "TLFBox") == 0) {
            s.kind = PlainShape::Kind::TextBox;
            auto rect = element.child("rect");
            readBox(rect, s);
            readPaint(rect, gradients, s);
            s.text = element.child("textArea").text().get();
            s.wrap = element.attribute("tovrand:textWrap").as_bool();
            s.overflow = element.attribute("tovrand:useOverflow").as_bool();
            s.oneLine = element.attribute("tovrand:isOneLineShape").as_bool();
        } else {
            // Skips defs, the actions element and the background group before anything is pushed,
            // so the result holds drawing shapes only.
            continue;
        }
        // Has to come after the branches above, because it depends on the kind they set: a text
        // box keeps its id on the textArea, the other kinds on the element itself.
        s.id = (s.kind == PlainShape::Kind::TextBox ? element.child("textArea") : element).attribute("id").value();
        readBase(element, s);
        shapes.push_back(std::move(s));
    }
    return shapes;
}

}  // namespace

int main(int argc, char** argv)
{
    // Must run before QGuiApplication is constructed, since that is when Qt picks its platform
    // plugin. A value already set by the caller is kept.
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
    auto slide = drawing_slides::buildSlide(canvas, SHAPES);
    riaFramework::serialization::Serializer writer;
    riaFramework::serialization::RiaFrameworkParser30 reader;
    const std::string text = writer.serialize(slide);
    // This constructor copies the text, so the renderer gets the same document as the project's
    // reader but from its own bytes. The copy is made once here, outside the timed code.
    const QByteArray bytes(text.data(), static_cast<int>(text.size()));
    const auto entries = reader.loadShapes(text);
    std::printf("10,000-shape slide: %zu bytes, %zu entries read\n", text.size(), entries.size());
    // The reader is expected to return two entries beyond the drawn shapes, 10,002 in total. Exit
    // code 2 marks a failed read-back, as opposed to 1 for a missed target, so a fast but
    // incomplete read cannot pass as a good result.
    if (entries.size() != SHAPES + 2) {
        std::printf("the read-back lost shapes\n");
        return 2;
    }
    const auto plain = plainOf(slide);
    const std::string peerText = peerWrite(plain);
    const auto peerShapes = peerRead(peerText);
    std::printf("the peer's document: %zu bytes, %zu shapes read\n", peerText.size(), peerShapes.size());
    // The size is compared first, so back() is not reached when the peer read nothing. Comparing
    // the last shape's uid and text also shows that the order and the content survived, not just
    // the count.
    if (peerShapes.size() != SHAPES || peerShapes.back().uid != plain.back().uid
        || peerShapes.back().text != plain.back().text) {
        std::printf("the peer's read-back lost shapes\n");
        return 2;
    }

    // Prints the separate steps and then goes on to the comparisons, unlike the two profiling
    // modes below, which return before them.
    if (std::getenv("DRAWING_BENCH_SPLIT")) {
        using peer_rounds::secondsOf;
        std::printf("write %.3f ms\n", 1e3 * secondsOf([&] { g_sink = writer.serialize(slide).size(); }, 5));
        std::printf("read %.3f ms\n", 1e3 * secondsOf([&] { g_sink = reader.loadShapes(text).size(); }, 5));
        // Parses the project's document without extracting shapes, which gives the cost of the XML
        // parsing alone to set beside the full read.
        std::printf("pugixml %.3f ms\n", 1e3 * secondsOf([&] { pugi::xml_document doc; g_sink = doc.load_buffer(text.data(), text.size()).status; }, 5));
        std::printf("peer write %.3f ms\n", 1e3 * secondsOf([&] { g_sink = peerWrite(plain).size(); }, 5));
        std::printf("peer read %.3f ms\n", 1e3 * secondsOf([&] { g_sink = peerRead(peerText).size(); }, 5));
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
    const bool roundTrip = report("Drawing: write + read, 10,000 shapes", "pugixml structs",
        compare(
            [&] {
                // Each side reads back the text it has just written in the same round, so one
                // figure covers the full round trip. Adding both sizes makes the stored value
                // depend on the write as well as the read.
                const std::string written = writer.serialize(slide);
                g_sink = written.size() + reader.loadShapes(written).size();
            },
            [&] {
                const std::string written = peerWrite(plain);
                g_sink = written.size() + peerRead(written).size();
            },
            7, 2),
        1.5);
    const bool read = report("Drawing: read, 10,000 shapes", "QSvgRenderer::load",
        compare([&] { g_sink = reader.loadShapes(text).size(); },
            [&] {
                // A fresh renderer for each call keeps state from an earlier load out of the
                // timing; its construction and destruction are counted as part of the load.
                QSvgRenderer renderer;
                g_sink = renderer.load(bytes) ? 1 : 0;
            },
            7, 2),
        1.0);
    // Both comparisons have already run and printed by now. Putting the calls directly into this
    // && would skip the second one whenever the first missed its target.
    return roundTrip && read ? 0 : 1;
}
