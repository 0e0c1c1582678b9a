/*
 * Reads an XML layer structure into an ordered list of layer uids and a map from shape uid to
 * layer uid, and carries both into copies. Each new structure replaces the previous one
 * completely. Bad input is logged rather than thrown, and repeated layers are merged into their
 * first mention.
 */
#include "riaFramework/data/ShapeRandomizing.h"

#include "riaFramework/common/gui/controls/randomizingContainer/IRandomizingArtCanvas.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/xml/XMLAttribute.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/data/IShapeVisitor.h"
#include "riaFramework/views/ArtCanvas.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>

namespace riaFramework::data {

using applications::common::gui::controls::randomizingContainer::IRandomizingArtCanvas;
using foundation::utils::logging::CustomLogger;

namespace {

// The uid attribute of an element; empty when it has none.
std::string_view uidOf(const platform::xml::XMLNode& element)
{
    std::string_view uid;
    // The first non-empty uid wins. The result is a view of the attribute's text, so callers that
    // keep it make a string of it.
    element.forEachAttribute([&](std::string_view name, std::string_view value) {
        if (uid.empty() && name == "uid")
            uid = value;
    });
    return uid;
}

}  // namespace

ShapeRandomizing::ShapeRandomizing(double x, double y, double width, double height)
    : ShapeCanvas(x, y, width, height)
{
}

void ShapeRandomizing::accept(IShapeVisitor& visitor)
{
    visitor.visitShapeRandomizing(std::static_pointer_cast<ShapeRandomizing>(shared_from_this()));
}

std::shared_ptr<IShape> ShapeRandomizing::clone(const std::shared_ptr<ShapeBasic>& target)
{
    auto copy = targetOr<ShapeRandomizing>(target, x(), y(), width(), height());
    copyCanvasInto(*copy);
    // A pasted stack keeps its layers, or it would show nothing.
    copy->m_showControlBar = m_showControlBar;
    copy->m_layersOrder = m_layersOrder;
    copy->m_layersContent = m_layersContent;
    // Comes last, when the copy already holds its layers. A copy without slide data, or whose view
    // is no randomizing canvas, skips this step.
    if (const auto& record = copy->slideData())
        if (auto canvas = std::dynamic_pointer_cast<IRandomizingArtCanvas>(record->view()))
            canvas->showFirstLayer();
    return copy;
}

void ShapeRandomizing::setLayersStructure(std::string_view text)
{
    // Emptied first: a structure set twice lists each layer once.
    m_layersContent.clear();
    m_layersOrder.clear();
    // Empty text passes this test too, so blank input means no layers and logs nothing. The
    // unsigned char matters because isspace is undefined for most negative values.
    if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); }))
        return;

    auto parsed = platform::xml::XMLDocument::parse(text);
    if (!parsed.ok()) {
        CustomLogger::getInstance(this).warn("Layer structure not read, no layers kept: " + parsed.error()
            + " at offset " + std::to_string(parsed.offset()));
        return;
    }
    const auto root = parsed.document().root();
    std::unordered_set<std::string> seen;
    std::string firstRepeated;
    std::size_t repeats = 0;
    // Element names are not checked, neither the root's nor those below it; only the depth and the
    // uid count.
    root.forEachChild([&](const platform::xml::XMLNode& layer) {
        if (!layer.isElement())
            return;
        const std::string layerUid(uidOf(layer));
        if (layerUid.empty())
            return;
        // The set decides whether a uid is new, so the order vector holds each layer once, at its
        // first position. For A, B, A the order is A, B with one repeat counted.
        if (seen.insert(layerUid).second) {
            m_layersOrder.push_back(layerUid);
        } else if (repeats++ == 0) {
            // Only the first repeated uid is kept for the log, cut to 64 bytes so that a huge
            // attribute cannot flood the line.
            firstRepeated = layerUid.substr(0, 64);
        }
        // Runs for repeated layers as well, so their shapes join the layer already listed.
        layer.forEachChild([&](const platform::xml::XMLNode& shape) {
            if (!shape.isElement())
                return;
            // Overwrites an earlier entry: a shape s listed under A and then under B maps to B.
            if (auto shapeUid = uidOf(shape); !shapeUid.empty())
                m_layersContent.insert_or_assign(std::string(shapeUid), layerUid);
        });
    });

    if (m_layersOrder.empty()) {
        m_layersContent.clear();
        CustomLogger::getInstance(this).warn("Layer structure names no layer, no layers kept");
    } else if (repeats > 0) {
        CustomLogger::getInstance(this).warn("Layer structure names layers more than once (" + std::to_string(repeats)
            + " repeats, first \"" + firstRepeated + "\"), each kept once");
    }
}

}  // namespace riaFramework::data
