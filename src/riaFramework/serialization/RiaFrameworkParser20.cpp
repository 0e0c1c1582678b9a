/*
 * Turns the text of an SVG-based drawing document into shape objects, followed by one record of
 * canvas properties. loadShapes parses the text and hands the root to switchElements, which picks
 * a reader for a child by its element name and, for images, paths and groups, its class name. Most
 * readers build their shape from the element's own geometry and then call parseBaseAndPaints for
 * the common attributes, fill and stroke. Groups and nested canvases lead back into
 * switchElements, sharing one depth counter and one gradient table. Gradients must be read before
 * the shapes that name them, because a fill is resolved while its shape is being read.
 */
#include "riaFramework/serialization/RiaFrameworkParser20.h"

#include "foundation/utils/StringTools.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/core/Text.h"
#include "platform/vector/DashDecorator.h"
#include "platform/vector/SolidFill.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/QualifiedName.h"
#include "platform/xml/XMLParseResult.h"
#include "riaFramework/Branchet/ShapeBranchet.h"
#include "riaFramework/data/ShapeAudio.h"
#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/data/ShapeButton.h"
#include "riaFramework/data/ShapeCanvas.h"
#include "riaFramework/data/ShapeCharacter.h"
#include "riaFramework/data/ShapeCurve.h"
#include "riaFramework/data/ShapeEllipse.h"
#include "riaFramework/data/ShapeFeedbackResults.h"
#include "riaFramework/data/ShapeFreehand.h"
#include "riaFramework/data/ShapeGroup.h"
#include "riaFramework/data/ShapeImage.h"
#include "riaFramework/data/ShapeLine.h"
#include "riaFramework/data/ShapeMpcInline.h"
#include "riaFramework/data/ShapeMpcMpr.h"
#include "riaFramework/data/ShapeMultiLineText.h"
#include "riaFramework/data/ShapePolyLine.h"
#include "riaFramework/data/ShapeRTEBox.h"
#include "riaFramework/data/ShapeRandomizing.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/data/ShapeSWF.h"
#include "riaFramework/data/ShapeTLFBox.h"
#include "riaFramework/data/ShapeTextBox.h"
#include "riaFramework/data/ShapeVideo.h"
#include "riaFramework/data/bubbles/ShapeScreamBubble.h"
#include "riaFramework/data/bubbles/ShapeSpeakBubble.h"
#include "riaFramework/data/bubbles/ShapeThoughtBubble.h"
#include "riaFramework/data/bubbles/tlf/ShapeScreamBubbleTLF.h"
#include "riaFramework/data/bubbles/tlf/ShapeSpeakBubbleTLF.h"
#include "riaFramework/data/bubbles/tlf/ShapeThoughtBubbleTLF.h"
#include "riaFramework/enums/BranchetSlideTypes.h"
#include "riaFramework/interaction/Action.h"
#include "riaFramework/interaction/ActionRegistry.h"
#include "riaFramework/serialization/DocumentAddress.h"
#include "riaFramework/serialization/DocumentReadError.h"
#include "riaFramework/serialization/PlayerModeCaptions.h"
#include "riaFramework/serialization/SVGEncoding.h"
#include "riaFramework/serialization/DocumentValues.h"
#include "riaFramework/utils/FormattingUtils.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory_resource>
#include <unordered_set>
#include <utility>

namespace riaFramework::serialization {

using data::IShapePtr;
using platform::xml::XMLNode;
using V = DocumentValues;
using Codes = interaction::ActionRegistry;

namespace {


// How far from the origin a bubble's box and tail may reach, 125 times the default canvas width.
constexpr double BUBBLE_EXTENT = 100000;

// Matched byte for byte, so a declaration with a prefix, with single quotes or with blanks around
// the equals sign stays in the text.
const std::string SVG_NAMESPACE_DECLARATION = "xmlns=\"http://www.w3.org/2000/svg\"";

// Leaves by exception, which is why the callers use the checked value or child right after the
// test without a second guard.
void fail(const std::string& message)
{
    throw DocumentReadError(message);
}

// The attribute, or the read error naming it.
std::string_view required(const V::Attributes& attributes, std::string_view name, const XMLNode& element)
{
    // Presence is what counts here: an attribute written with an empty value passes, and its
    // reader has to deal with the empty text.
    auto value = attributes.find(name);
    if (!value)
        fail("The " + element.localName() + " element has no " + std::string(name));
    return *value;
}

XMLNode requiredChild(const XMLNode& element, std::string_view localName)
{
    // Where several children share the name, the first one in the element is taken.
    XMLNode child = element.firstElement(localName);
    if (!child)
        fail("The " + element.localName() + " element has no " + std::string(localName));
    return child;
}

// The text without the white space around it; itself where it has none.
std::string trimmed(std::string text)
{
    const std::string_view kept = platform::core::trimView(text);
    // Trimming can only shorten the text, so equal sizes mean nothing was cut and the string can
    // be handed back without building a new one.
    if (kept.size() == text.size())
        return text;
    return std::string(kept);
}

// Box values read as numbers: absent is not a number.
struct Box {
    double x, y, width, height;
};

// Does not fail on a missing side: that side becomes NaN and is passed on to the shape as it is. A
// reader that needs real numbers has to test for NaN itself.
Box readBox(const V::Attributes& attributes)
{
    return {V::number(attributes.find("x")), V::number(attributes.find("y")), V::number(attributes.find("width")),
        V::number(attributes.find("height"))};
}

// Each item of a comma-separated list, the empty list giving one empty item.
template <class F>
void forEachItem(std::string_view list, F&& f)
{
    // The last item is the one with no comma behind it, so a trailing comma gives a final empty
    // item: "a,b," calls f with "a", "b" and "".
    while (true) {
        std::size_t comma = list.find(',');
        f(list.substr(0, comma));
        if (comma == std::string_view::npos)
            return;
        list = list.substr(comma + 1);
    }
}

// Works on any type with these four setters. The readers that already pass the box to a
// constructor call it as well, so the setters run for those shapes too.
template <class Shape>
void setBox(Shape& shape, const Box& box)
{
    shape.setX(box.x);
    shape.setY(box.y);
    shape.setWidth(box.width);
    shape.setHeight(box.height);
}

// Flips are switched on but not off: an absent attribute, or one that is not true, leaves the
// value the shape was constructed with.
template <class Shape>
void readFlips(Shape& shape, const V::Attributes& attributes)
{
    if (V::isTrue(attributes.find("tovrand:isHorizontalFlip")))
        shape.setIsHorizontalFlip(true);
    if (V::isTrue(attributes.find("tovrand:isVerticalFlip")))
        shape.setIsVerticalFlip(true);
}

// A source address; one the document may not carry is left out, with a warning.
template <class Caller>
std::optional<std::string> readAddress(const Caller* caller, std::optional<std::string_view> value)
{
    if (!value)
        return std::nullopt;
    // A refused address does not end the read. The caller gets the same empty result as for an
    // absent one, leaves the source unset and still delivers the shape, so one bad address does
    // not cost the user the drawing.
    if (!DocumentAddress::isAllowed(*value)) {
        foundation::utils::logging::CustomLogger::getInstance(caller).warn(
            "Refusing the address " + std::string(*value));
        return std::nullopt;
    }
    return std::string(*value);
}

// The id that a "content_item_" logical name carries, when above 0.
std::optional<double> idFromLogicalName(const std::string& logicalName)
{
    // The comparison with 0 also turns away NaN, since a comparison with NaN is false; the caller
    // then gets no id rather than an unusable one.
    double id = foundation::utils::StringTools::getContentItemIdFromLogicalName(logicalName);
    if (id > 0)
        return id;
    return std::nullopt;
}

// A picture or character names its content by logical name, by content item id or by both.
void requireContent(const V::Attributes& attributes, const XMLNode& element)
{
    if (!attributes.find("tovrand:logicalName") && !attributes.find("tovrand:contentItemId"))
        fail("The " + element.localName() + " element has neither tovrand:logicalName nor tovrand:contentItemId");
}

// An attribute that is present wins, whatever number it holds; the logical name is consulted only
// without one. Since that name is taken from the shape, setLogicalName has to come before this
// call, or the fallback looks at a name the document did not give.
template <class Shape>
void readContentItemId(Shape& shape, const V::Attributes& attributes)
{
    if (auto value = attributes.find("tovrand:contentItemId"))
        shape.setContentItemId(V::number(value));
    else if (auto id = idFromLogicalName(shape.logicalName()))
        shape.setContentItemId(*id);
}

}  // namespace

// The state of one read, put back as it was when the read fails.
struct RiaFrameworkParser20::ReadState {
    Element root;
    Shapes shapes;
    std::unordered_map<std::string, std::vector<uint32_t>> gradients;
    double documentWidth = 0;
    double documentHeight = 0;
    int depth = 0;
};

RiaFrameworkParser20::RiaFrameworkParser20() = default;
RiaFrameworkParser20::~RiaFrameworkParser20() = default;

// Convenience form that returns a new string; parseDocument uses the two-argument form to reuse
// its buffer.
std::string RiaFrameworkParser20::removeDefaultNamespace(std::string_view text)
{
    std::string out;
    removeDefaultNamespace(text, out);
    return out;
}

// Copies the text without any occurrence of the declaration, keeping everything around it: a tag
// with a blank on either side of the declaration ends up with two blanks. The output is cleared
// first, so `text` must not be a view into `out`.
void RiaFrameworkParser20::removeDefaultNamespace(std::string_view text, std::string& out)
{
    out.clear();
    out.reserve(text.size());
    const std::string_view declaration = SVG_NAMESPACE_DECLARATION;
    std::size_t from = 0;
    // `from` is the first byte not yet copied. Each hit copies the piece before it and moves
    // `from` past the declaration; the append after the loop adds the tail, which is the whole
    // text when nothing was found.
    while (const void* found = memmem(text.data() + from, text.size() - from, declaration.data(), declaration.size())) {
        const auto at = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
        out.append(text.substr(from, at - from));
        from = at + declaration.size();
    }
    out.append(text.substr(from));
}

// Gives the caller a document that surely has a root; text that is not well-formed and a document
// without a root both end in a DocumentReadError. The caller owns the document and must keep it
// alive for as long as it uses the nodes.
std::unique_ptr<platform::xml::XMLDocument> RiaFrameworkParser20::parseDocument(const std::string& text)
{
    platform::xml::XMLParseOptions options;
    options.dropWhitespaceText = true;
    // Into a buffer the reader keeps: a large document's text is not laid out in fresh memory each read.
    removeDefaultNamespace(text, m_documentText);
    auto parsed = platform::xml::XMLDocument::parse(m_documentText, options);
    // The buffer holds text just for the length of the parse. A nested canvas fills it again while
    // the outer document is still being read, so nothing may depend on its content after this
    // point.
    m_documentText.clear();
    if (!parsed)
        fail("The drawing document is not well-formed: " + parsed.error() + " at byte " + std::to_string(parsed.offset()));
    auto document = std::make_unique<platform::xml::XMLDocument>(std::move(parsed).document());
    // The cache is keyed by node, and what it holds so far belongs to another document; it has to
    // be empty before the first element of this one is looked up.
    forgetRecentElements();
    if (!document->root())
        fail("The drawing document has no root element");
    return document;
}

// A small ring of recently read elements spares the repeated parsing of attributes when several
// readers ask about the same element. The result is returned by value, so a caller's copy stays
// whole when its slot is overwritten or the cache is emptied during nested reading.
DocumentValues::Attributes RiaFrameworkParser20::attributesOf(const Element& element)
{
    // The latest first: a shape's readers mostly ask for the element read last.
    for (std::size_t i = 1; i <= RECENT_ELEMENTS; ++i) {
        // m_nextRecent is the slot to be written next, so one step back is the newest entry.
        // Adding RECENT_ELEMENTS before subtracting keeps the unsigned value from wrapping below
        // zero. With a ring of 4 and m_nextRecent at 0, i = 1 looks at (0 + 4 - 1) % 4 = 3, then
        // at 2, 1 and 0.
        const auto& [node, attributes] = m_recent[(m_nextRecent + RECENT_ELEMENTS - i) % RECENT_ELEMENTS];
        if (node == element)
            return attributes;
    }
    // Not found: the oldest slot is overwritten. The index moves on before the read, and the slot
    // is addressed through the reference taken beforehand.
    auto& slot = m_recent[m_nextRecent];
    m_nextRecent = (m_nextRecent + 1) % RECENT_ELEMENTS;
    slot.first = element;
    slot.second.read(element);
    return slot.second;
}

void RiaFrameworkParser20::forgetRecentElements()
{
    for (auto& slot : m_recent)
        slot = {};
    m_nextRecent = 0;
}

// Reads one whole document and returns its top-level shapes in document order, with the canvas
// properties as the last entry. On failure the exception is passed on after the reader's fields
// are put back. On success they are not: root and shape list are emptied, while the gradients and
// the document size stay as read until the next load.
DocumentEntries RiaFrameworkParser20::loadShapes(const std::string& text)
{
    // Whatever way the read ends, its document goes and its elements are forgotten.
    struct Forget {
        RiaFrameworkParser20& reader;
        ~Forget() { reader.forgetRecentElements(); }
    } forget{*this};
    // Every shape but the background is given its uid by the document.
    const data::ShapeBasic::UidsFromDocument uids;
    // Stands before the state is saved and outside the try block, so malformed text throws while
    // the fields of the previous state are still untouched.
    auto document = parseDocument(text);
    const XMLNode root = document->root();

    // The list and the gradient table are moved out rather than copied. A moved-from container has
    // unspecified content, which is why both are cleared explicitly below before anything is read
    // into them.
    ReadState saved{m_root, std::move(m_shapes), std::move(m_gradients), m_documentWidth, m_documentHeight, m_depth};
    try {
        m_root = root;
        m_shapes.clear();
        m_gradients.clear();
        m_depth = 0;
        const V::Attributes attributes = attributesOf(root);
        // Kept for parseBackground, which constructs its shape with the size of the document; both
        // must be set before switchElements runs. A missing width or height is NaN.
        m_documentWidth = V::number(attributes.find("width"));
        m_documentHeight = V::number(attributes.find("height"));

        switchElements(m_shapes, root);
        // Has to wait until the list is complete, since the numbers follow the position among the
        // shapes that came without a tab index.
        renumber(m_shapes);

        DocumentEntries entries;
        entries.reserve(m_shapes.size() + 1);
        for (auto& shape : m_shapes)
            entries.push_back({shape, nullptr});
        // An entry carries either a shape or the properties, with the other pointer null; the
        // properties record comes after the shapes.
        entries.push_back({nullptr, readCanvasProperties(root)});
        // Called while the root, the shape list and the gradients are still in place, and inside
        // the try block, so an exception from it rolls the state back like any other failure.
        finishRead(entries);
        m_root = {};
        m_shapes.clear();
        return entries;
    } catch (...) {
        m_root = saved.root;
        m_shapes = std::move(saved.shapes);
        m_gradients = std::move(saved.gradients);
        m_documentWidth = saved.documentWidth;
        m_documentHeight = saved.documentHeight;
        m_depth = saved.depth;
        throw;
    }
}

void RiaFrameworkParser20::finishRead(DocumentEntries&) {}

// An absent or empty id leaves the shape with the one it already has. Lines, curves and bubbles do
// not come through here: they demand the attribute with required.
void RiaFrameworkParser20::readId(data::ShapeBasic& shape, const DocumentValues::Attributes& attributes)
{
    if (auto id = attributes.find("id"); id && !id->empty())
        shape.setId(std::string(*id));
}

// Reads a document that is embedded in an attribute of a canvas, as part of the outer read. The
// gradient table is not cleared, so the nested drawing sees the outer gradients and adds its own,
// replacing any with the same id. The document size stays that of the outer drawing, and the
// nested root's canvas properties are not read.
RiaFrameworkParser20::Shapes RiaFrameworkParser20::loadShapesFromACanvasShape(const std::string& text)
{
    // Counts a nested canvas as one level, together with the groups around it, so canvases
    // embedded in canvases run into the same limit instead of recursing freely.
    const NestingLevel level(*this);
    const data::ShapeBasic::UidsFromDocument uids;
    Shapes list;
    {
        auto document = parseDocument(text);
        switchElements(list, document->root());
    }
    // The nested document has gone; the outer one's elements are read anew.
    forgetRecentElements();
    renumber(list);
    return list;
}

RiaFrameworkParser20::NestingLevel::NestingLevel(RiaFrameworkParser20& reader) : m_reader(reader)
{
    // Tested before the counter is raised: when a constructor throws, its destructor does not run,
    // so a refused level must leave the count as it was. With a maximum of 2, the first level
    // takes the count from 0 to 1, the second to 2, and the third fails.
    if (reader.m_depth >= reader.m_maxDepth)
        fail(DocumentLimits::nestingMessage(reader.m_maxDepth));
    ++reader.m_depth;
}

// Treats tab index 0 as "not given" and numbers those shapes from 1 in list order. Indices the
// document did give are left alone and do not move the counter: 0, 5, 0 becomes 1, 5, 2. It walks
// just the list it is handed, not the members of groups in it.
void RiaFrameworkParser20::renumber(Shapes& list)
{
    int32_t counter = 1;
    for (auto& shape : list) {
        // Empty places can occur because switchElements also appends the null that
        // readGroupElement returns for an unknown class name. Backgrounds take no number and use
        // none up.
        if (!shape || shape->tabIndex() != 0 || dynamic_cast<const data::ShapeBackground*>(shape.get()))
            continue;
        shape->setTabIndex(counter++);
    }
}

// Collects the root's attributes as texts, without converting numbers. Most keys are set even when
// the attribute is absent, with an empty value; x, y, logicalName and the keys tied to a slide
// type are set only when their condition holds.
CanvasPropertiesPtr RiaFrameworkParser20::readCanvasProperties(const Element& root)
{
    const V::Attributes attributes = attributesOf(root);
    auto text = [&](std::string_view name) { return std::string(attributes.find(name).value_or(std::string_view{})); };
    auto properties = std::make_shared<CanvasProperties>();
    properties->set("id", text("id"));
    properties->set("width", text("width"));
    properties->set("height", text("height"));
    properties->set("playerMode", PlayerModeCaptions::readText(text("tovrand:playerMode")));
    std::string aspectRatio = text("tovrand:aspectRatio");
    std::string lower = platform::core::toLowerCase(aspectRatio);
    // The comparison ignores case but the document's spelling is kept: "Wide" stays "Wide", while
    // "4:3" or an absent ratio becomes "normal".
    properties->set("aspectRatio", lower == "normal" || lower == "wide" ? aspectRatio : "normal");
    const std::string type = text("tovrand:type");
    properties->set("type", type);
    properties->set("frameRate", text("tovrand:frameRate"));
    if (type == enums::BranchetSlideTypes::TABLE_OF_CONTENTS_SLIDE) {
        for (const char* key : {"numberOfLevels", "numberingStyle", "lineSpacing", "indentation"})
            properties->set(key, text(std::string("tovrand:") + key));
    } else if (type == enums::BranchetSlideTypes::BRANCH_SLIDE) {
        for (const char* key : {"interactionScore", "easyBranchUid", "hardBranchUid"})
            properties->set(key, text(std::string("tovrand:") + key));
    } else if (type == enums::BranchetSlideTypes::RESULT_PAGE) {
        for (const char* key : {"numberOfLevels", "numberingStyle"})
            properties->set(key, text(std::string("tovrand:") + key));
    }
    properties->set("slideUID", text("tovrand:slideUID"));
    // The view box split at single blanks: its first two items.
    std::string_view viewBox = attributes.find("viewBox").value_or(std::string_view{});
    // "10 20 800 600" gives x "10" and y "20". A box with a single item sets x alone, and an empty
    // or absent one sets neither key. Because the split is at single blanks, two blanks in a row
    // make the item between them empty.
    std::size_t blank = viewBox.find(' ');
    if (blank != std::string_view::npos || !viewBox.empty()) {
        properties->set("x", std::string(viewBox.substr(0, blank)));
        if (blank != std::string_view::npos) {
            std::string_view rest = viewBox.substr(blank + 1);
            properties->set("y", std::string(rest.substr(0, rest.find(' '))));
        }
    }
    if (auto logicalName = text("tovrand:logicalName"); !logicalName.empty())
        properties->set("logicalName", logicalName);
    return properties;
}

// Reads the children of one parent in document order and appends their shapes to `list`;
// parseGroup calls it again for members. Unknown element names are passed over without an error,
// and any exception from a reader ends the whole read.
void RiaFrameworkParser20::switchElements(Shapes& list, const Element& parent)
{
    // The uids met so far under this parent, so that each child is tested once.
    // Its nodes come from one block, given back at once.
    std::size_t children = 0;
    parent.forEachChild([&](const XMLNode&) { ++children; });
    // The 64 bytes per child are an estimate, not a limit: the resource fetches more memory when
    // the block runs out. It must be declared before the set, so that the set is destroyed while
    // its memory still exists.
    std::pmr::monotonic_buffer_resource memory(64 * (children + 1));
    std::pmr::unordered_set<std::string_view> uids(&memory);
    uids.reserve(children);
    parent.forEachChild([&](const XMLNode& child) {
        if (!child.isElement())
            return;
        const V::Attributes attributes = attributesOf(child);
        if (auto uid = attributes.find("tovrand:uid")) {
            std::string_view key = *uid;
            // The first child with a uid wins; a later one with the same uid is dropped before
            // anything in it is read. The set lives for one call, so the same uid under two
            // different parents is accepted. Children without the attribute skip this test.
            if (!uids.insert(key).second) {
                foundation::utils::logging::CustomLogger::getInstance(this).warn("Removing " + child.localName());
                return;
            }
        }
        // The prefix is cut off, so "svg:rect" is handled like "rect".
        std::string_view name = platform::xml::QualifiedName::split(child.nameView()).localName;
        if (name == "defs") {
            // Adds no shape but fills the gradient table. Definitions must therefore stand before
            // the shapes that refer to them; a shape read earlier finds no colours under that id.
            parseDefs(child);
        } else if (name == "image") {
            // An image or path without a class name fails the read, whereas one with an unfamiliar
            // class name is silently skipped.
            auto className = required(attributes, "tovrand:className", child);
            if (className == "Image")
                list.push_back(parseImage(child));
            else if (className == "Character")
                list.push_back(parseCharacter(child));
        } else if (name == "path") {
            auto className = required(attributes, "tovrand:className", child);
            if (className == "Curve")
                list.push_back(parseCurve(child));
            else if (className == "Freehand")
                list.push_back(parseFreehand(child));
            else if (className == "PolyLine")
                list.push_back(parsePolyLine(child));
        } else if (name == "g") {
            // Unlike the branches above, this appends whatever comes back, including null for a
            // class name that readGroupElement does not know. Code that walks these lists has to
            // test the pointers.
            list.push_back(readGroupElement(child, attributes));
        } else if (name == "rect") {
            list.push_back(parseRectangle(child));
        } else if (name == "ellipse") {
            list.push_back(parseEllipse(child));
        } else if (name == "line") {
            list.push_back(parseLine(child));
        } else if (name == "video") {
            list.push_back(parseVideo(child));
        } else if (name == "audio") {
            list.push_back(parseAudio(child));
        } else if (name == "mpcInline") {
            list.push_back(parseMpcInline(child));
        } else if (name == "mpcMpr") {
            list.push_back(parseMpcMpr(child));
        } else if (name == "feedbackResults") {
            list.push_back(parseFeedbackResults(child));
        }
    });
}

// A "g" element stands for many kinds of shape, told apart by class name. Without a class name it
// is a plain group; with an unknown one the result is null, and the element's children are not
// read.
IShapePtr RiaFrameworkParser20::readGroupElement(const Element& element, const V::Attributes& attributes)
{
    auto className = attributes.find("tovrand:className");
    if (!className)
        return parseGroup(element);
    std::string_view name = *className;
    if (name == "TextBox")
        return parseText(element);
    if (name == "TLFBox")
        return parseTLF(element);
    if (name == "MultiLineBox")
        return parseMultiLineShape(element);
    if (name == "RTEBox")
        return parseRTEBox(element);
    if (name == "ShapeButton")
        return parseButton(element);
    if (name == "Branchet")
        return parseBranchet(element);
    if (name == "SpeakBubble" || name == "ScreamBubble" || name == "ThoughtBubble")
        return parseBubble(element);
    if (name == "Background")
        return parseBackground(element);
    if (name == "ShapeCanvas")
        return parseShapeCanvas(element);
    if (name == "ShapeRandomizing")
        return parseShapeRandomizing(element);
    if (name == "feedbackResults")
        return parseFeedbackResults(element);
    return nullptr;
}

// --- shapes --------------------------------------------------------------------------------------------

std::shared_ptr<data::ShapeGroup> RiaFrameworkParser20::parseGroup(const Element& element)
{
    // Taken before anything else, so that a document nested too deeply is refused before it costs
    // further stack through the recursion in switchElements.
    const NestingLevel level(*this);
    const V::Attributes attributes = attributesOf(element);
    auto group = std::make_shared<data::ShapeGroup>();
    setBox(*group, readBox(attributes));
    readId(*group, attributes);
    readFlips(*group, attributes);
    parseBaseAndPaints(*group, element, element);
    Shapes members;
    // The members are gathered in a local list, so they do not mix with the list the group itself
    // is going into, and they are attached after the group has its own box, flips and paints.
    switchElements(members, element);
    group->setIsClonedGroup(true);
    group->setGroupedShapes(std::move(members));
    return group;
}

// The id is mandatory here, while missing end points are passed on as NaN.
std::shared_ptr<data::ShapeLine> RiaFrameworkParser20::parseLine(const Element& element)
{
    const V::Attributes attributes = attributesOf(element);
    auto line = std::make_shared<data::ShapeLine>(V::number(attributes.find("x1")), V::number(attributes.find("y1")),
        V::number(attributes.find("x2")), V::number(attributes.find("y2")));
    line->setId(std::string(required(attributes, "id", element)));
    if (auto value = attributes.find("tovrand:percentX1"))
        line->setPercentX1(V::number(value));
    if (auto value = attributes.find("tovrand:percentY1"))
        line->setPercentY1(V::number(value));
    parseBaseAndPaints(*line, element, element);
    return line;
}

std::shared_ptr<data::ShapeCurve> RiaFrameworkParser20::parseCurve(const Element& element)
{
    const V::Attributes attributes = attributesOf(element);
    // The path data yields start, control point and end in this order: "M10,20Q30,40,50,60" gives
    // (10,20), (30,40) and (50,60). The constructor wants the end before the control point, so the
    // order changes in the call below.
    Points points = dataToToughtpoints(required(attributes, "d", element));
    // Path data without a "Q" yields a single point; the missing ones become NaN instead of an
    // access beyond the vector. Points from further segments are ignored.
    auto at = [&](std::size_t i) { return i < points.size() ? points[i] : platform::display::geom::Point{NAN, NAN}; };
    auto start = at(0), control = at(1), end = at(2);
    auto curve = std::make_shared<data::ShapeCurve>(start.x, start.y, end.x, end.y, control.x, control.y);
    curve->setId(std::string(required(attributes, "id", element)));
    if (auto value = attributes.find("tovrand:percentX1"))
        curve->setPercentX1(V::number(value));
    if (auto value = attributes.find("tovrand:percentY1"))
        curve->setPercentY1(V::number(value));
    if (auto value = attributes.find("tovrand:percentCPX"))
        curve->setPercentControlPointX(V::number(value));
    if (auto value = attributes.find("tovrand:percentCPY"))
        curve->setPercentControlPointY(V::number(value));
    parseBaseAndPaints(*curve, element, element);
    return curve;
}

std::shared_ptr<data::ShapeRectangle> RiaFrameworkParser20::parseRectangle(const Element& element)
{
    const V::Attributes attributes = attributesOf(element);
    Box box = readBox(attributes);
    auto rectangle = std::make_shared<data::ShapeRectangle>(box.x, box.y, box.width, box.height);
    setBox(*rectangle, box);
    readId(*rectangle, attributes);
    parseBaseAndPaints(*rectangle, element, element);
    return rectangle;
}

// SVG describes an ellipse by centre and radii, the shape by its box. With cx 50, cy 40, rx 30 and
// ry 10 the width is 60, the height 20, x = 50 - 30 = 20 and y = 40 - 10 = 30. One missing value
// makes the sides computed from it NaN.
std::shared_ptr<data::ShapeEllipse> RiaFrameworkParser20::parseEllipse(const Element& element)
{
    const V::Attributes attributes = attributesOf(element);
    double width = 2 * V::number(attributes.find("rx"));
    double height = 2 * V::number(attributes.find("ry"));
    double x = V::number(attributes.find("cx")) - width / 2;
    double y = V::number(attributes.find("cy")) - height / 2;
    auto ellipse = std::make_shared<data::ShapeEllipse>(x, y, width, height);
    setBox(*ellipse, {x, y, width, height});
    readId(*ellipse, attributes);
    parseBaseAndPaints(*ellipse, element, element);
    return ellipse;
}

// A text shape is spread over three elements: the "textArea" child gives box, id and text, the
// "rect" child the fill and stroke, and the outer element the common attributes. Both children
// must be there. `correctFont` decides whether the font name in the markup is rewritten by
// correctHTMLFont.
template <class Box_>
std::shared_ptr<Box_> RiaFrameworkParser20::readTextBox(const Element& element, bool correctFont)
{
    XMLNode textArea = requiredChild(element, "textArea");
    XMLNode rect = requiredChild(element, "rect");
    Box box = readBox(attributesOf(textArea));
    auto shape = std::make_shared<Box_>(box.x, box.y, box.width, box.height);
    setBox(*shape, box);
    readId(*shape, attributesOf(textArea));
    std::string html = trimmed(getHtmlText(textArea));
    shape->setHtmlText(correctFont ? correctHTMLFont(html) : html);
    parseBaseAndPaints(*shape, element, rect);
    return shape;
}

std::shared_ptr<data::ShapeTextBox> RiaFrameworkParser20::parseText(const Element& element)
{
    return readTextBox<data::ShapeTextBox>(element, true);
}

// Reads the flow-text options on top of readTextBox, leaving the font name in the markup as it
// stands. An absent or empty option keeps the shape's own default rather than being taken as a
// value.
template <class Box_>
std::shared_ptr<Box_> RiaFrameworkParser20::readFlowTextBox(const Element& element)
{
    auto shape = readTextBox<Box_>(element, false);
    const V::Attributes attributes = attributesOf(element);
    if (auto value = attributes.find("tovrand:textWrap"); value && !value->empty())
        shape->setTextWrapsAroundShapes(V::isTrue(value));
    if (auto value = attributes.find("tovrand:isOneLineShape"); value && !value->empty())
        shape->isOneLineShape = V::isTrue(value);
    if (auto value = attributes.find("tovrand:useOverflow"); value && !value->empty())
        shape->setUseOverflow(V::isTrue(value));
    return shape;
}

std::shared_ptr<data::ShapeTLFBox> RiaFrameworkParser20::parseTLF(const Element& element)
{
    return readFlowTextBox<data::ShapeTLFBox>(element);
}

std::shared_ptr<data::ShapeMultiLineText> RiaFrameworkParser20::parseMultiLineShape(const Element& element)
{
    return readFlowTextBox<data::ShapeMultiLineText>(element);
}

// Built like the other text boxes with one difference: the box comes from the "rect" child, while
// id and text still come from "textArea". That is why it does not go through readTextBox.
std::shared_ptr<data::ShapeRTEBox> RiaFrameworkParser20::parseRTEBox(const Element& element)
{
    XMLNode rect = requiredChild(element, "rect");
    XMLNode textArea = requiredChild(element, "textArea");
    Box box = readBox(attributesOf(rect));
    auto shape = std::make_shared<data::ShapeRTEBox>(box.x, box.y, box.width, box.height);
    setBox(*shape, box);
    readId(*shape, attributesOf(textArea));
    shape->setHtmlText(getCorrectedText(textArea));
    parseBaseAndPaints(*shape, element, rect);
    return shape;
}

std::shared_ptr<data::ShapeButton> RiaFrameworkParser20::parseButton(const Element& element)
{
    return readTextBox<data::ShapeButton>(element, true);
}

// Takes its box and paints from the "rect" child and its options from the "textArea" children. No
// id is read for it, and the guid is optional.
std::shared_ptr<Branchet::ShapeBranchet> RiaFrameworkParser20::parseBranchet(const Element& element)
{
    XMLNode rect = requiredChild(element, "rect");
    Box box = readBox(attributesOf(rect));
    auto shape = std::make_shared<Branchet::ShapeBranchet>(box.x, box.y, box.width, box.height);
    setBox(*shape, box);
    const V::Attributes attributes = attributesOf(element);
    if (auto guid = attributes.find("tovrand:guid"))
        shape->setGUID(std::string(*guid));
    parseBranchetOptions(*shape, element);
    parseBaseAndPaints(*shape, element, rect);
    return shape;
}

void RiaFrameworkParser20::parseBranchetOptions(Branchet::ShapeBranchet& box, const Element& element)
{
    appendBranchetOptions(box, element, "textArea");
}

// Works on a copy of the box's options and sets the extended list, so repeated calls add to what
// is there instead of replacing it. The child name is a parameter so that options under another
// element name can be appended in the same way.
void RiaFrameworkParser20::appendBranchetOptions(Branchet::ShapeBranchet& box, const Element& element, std::string_view childName)
{
    auto options = box.branchetOptions();
    for (const XMLNode& child : element.elements(childName))
        options.push_back(parseBranchetOption(child));
    box.setBranchetOptions(std::move(options));
}

// The two elements differ for composed shapes: the common attributes stand on the outer element,
// the paints on its "rect" or "path" child. Simple shapes pass the same element twice. `painted`
// must carry both a fill and a stroke attribute, even if they say "none".
void RiaFrameworkParser20::parseBaseAndPaints(data::ShapeBasic& shape, const Element& element, const Element& painted)
{
    parseShapeBase(shape, element);
    parseFill(shape, painted);
    parseStroke(shape, painted);
}

std::string RiaFrameworkParser20::getCorrectedText(const Element& textArea)
{
    return correctHTMLFont(trimmed(getHtmlText(textArea)));
}

// An option is a button with just a text and, where the document gives a guid, a uid. It skips
// parseBaseAndPaints, so its "textArea" needs none of the attributes that other shapes must have.
std::shared_ptr<data::ShapeButton> RiaFrameworkParser20::parseBranchetOption(const Element& textArea)
{
    auto button = std::make_shared<data::ShapeButton>();
    button->setHtmlText(getCorrectedText(textArea));
    if (auto guid = attributesOf(textArea).find("tovrand:guid"))
        button->setUid(std::string(*guid));
    return button;
}

// Shared by both canvas kinds, which hold a complete drawing as text in an attribute. Reading that
// text goes through loadShapesFromACanvasShape, so it can recurse into further canvases up to the
// depth limit.
template <class Canvas>
std::shared_ptr<Canvas> RiaFrameworkParser20::readCanvas(const Element& element)
{
    XMLNode rect = requiredChild(element, "rect");
    Box box = readBox(attributesOf(rect));
    auto canvas = std::make_shared<Canvas>(box.x, box.y, box.width, box.height);
    setBox(*canvas, box);
    // This copy matters: reading the nested drawing empties the attribute cache, and the
    // attributes after it are still taken from here.
    const V::Attributes attributes = attributesOf(element);
    // Any text containing "true" in lower case switches the flag on, and any other value that is
    // present switches it off; an absent attribute leaves the default.
    if (auto value = attributes.find("tovrand:isTableOfContents"))
        canvas->setIsTableOfContents(value->find("true") != std::string_view::npos);
    if (auto svg = attributes.find("tovrand:svg"); svg && !svg->empty())
        canvas->setShapes(loadShapesFromACanvasShape(std::string(*svg)));
    // The branch is compiled only for ShapeRandomizing, so a plain canvas type need not have these
    // two setters.
    if constexpr (std::is_same_v<Canvas, data::ShapeRandomizing>) {
        if (auto value = attributes.find("tovrand:showControlBar"))
            canvas->setShowControlBar(value->find("true") != std::string_view::npos);
        if (auto layers = attributes.find("tovrand:layers"))
            canvas->setLayersStructure(*layers);
    }
    parseBaseAndPaints(*canvas, element, rect);
    return canvas;
}

std::shared_ptr<data::ShapeCanvas> RiaFrameworkParser20::parseShapeCanvas(const Element& element)
{
    return readCanvas<data::ShapeCanvas>(element);
}

std::shared_ptr<data::ShapeRandomizing> RiaFrameworkParser20::parseShapeRandomizing(const Element& element)
{
    return readCanvas<data::ShapeRandomizing>(element);
}

// Freehand drawings and polylines differ in type alone; both take their points from path data of
// straight segments. The path data is mandatory, the id is not, and no box is read, since the
// points describe the geometry.
template <class Line>
std::shared_ptr<Line> RiaFrameworkParser20::readPointLine(const Element& element)
{
    const V::Attributes attributes = attributesOf(element);
    auto shape = std::make_shared<Line>();
    readId(*shape, attributes);
    shape->setPoints(dataToPoints(required(attributes, "d", element)));
    parseBaseAndPaints(*shape, element, element);
    return shape;
}

std::shared_ptr<data::ShapeFreehand> RiaFrameworkParser20::parseFreehand(const Element& element)
{
    return readPointLine<data::ShapeFreehand>(element);
}

std::shared_ptr<data::ShapePolyLine> RiaFrameworkParser20::parsePolyLine(const Element& element)
{
    return readPointLine<data::ShapePolyLine>(element);
}

std::shared_ptr<data::ShapeImage> RiaFrameworkParser20::parseImage(const Element& element)
{
    const V::Attributes attributes = attributesOf(element);
    Box box = readBox(attributes);
    requireContent(attributes, element);
    std::shared_ptr<data::ShapeImage> image;
    // Comparing with an optional makes an absent attribute simply unequal, so it falls through to
    // the plain image. The match is exact: "SWF" also gives a plain image.
    if (attributes.find("tovrand:imageType") == std::optional<std::string_view>("swf"))
        image = std::make_shared<data::ShapeSWF>(box.x, box.y, box.width, box.height);
    else
        image = std::make_shared<data::ShapeImage>(box.x, box.y, box.width, box.height);
    setBox(*image, box);
    readId(*image, attributes);
    // Must precede readContentItemId, which falls back to the shape's logical name when the
    // document gives no content item id.
    if (auto logicalName = attributes.find("tovrand:logicalName"))
        image->setLogicalName(std::string(*logicalName));
    if (auto source = readAddress(this, attributes.find("xlink:href")))
        image->setSource(*source);
    readContentItemId(*image, attributes);
    readFlips(*image, attributes);
    parseBaseAndPaints(*image, element, element);
    return image;
}

std::shared_ptr<data::ShapeCharacter> RiaFrameworkParser20::parseCharacter(const Element& element)
{
    const V::Attributes attributes = attributesOf(element);
    Box box = readBox(attributes);
    requireContent(attributes, element);
    auto character = std::make_shared<data::ShapeCharacter>(box.x, box.y, box.width, box.height);
    setBox(*character, box);
    readId(*character, attributes);
    if (auto logicalName = attributes.find("tovrand:logicalName"))
        character->setLogicalName(std::string(*logicalName));
    if (auto frameLabel = attributes.find("tovrand:frameLabel"))
        character->setFrameLabel(std::string(*frameLabel));
    // For a character the address attribute has to be present, though it may be refused by
    // readAddress; for an image it may be missing altogether.
    if (auto source = readAddress(this, required(attributes, "xlink:href", element)))
        character->setSource(*source);
    readContentItemId(*character, attributes);
    readFlips(*character, attributes);
    parseBaseAndPaints(*character, element, element);
    return character;
}

std::shared_ptr<data::ShapeVideo> RiaFrameworkParser20::parseVideo(const Element& element)
{
    const V::Attributes attributes = attributesOf(element);
    auto video = std::make_shared<data::ShapeVideo>();
    setBox(*video, readBox(attributes));
    readId(*video, attributes);
    video->setLogicalName(std::string(required(attributes, "tovrand:logicalName", element)));
    video->setInPoint(V::milliseconds(attributes.find("tovrand:inPoint")));
    video->setOutPoint(V::milliseconds(attributes.find("tovrand:outPoint")));
    readContentItemId(*video, attributes);
    if (auto value = attributes.find("tovrand:volume")) {
        double volume = V::number(value);
        // A volume that is no number is dropped, so the video keeps its default instead of being
        // given NaN.
        if (!std::isnan(volume))
            video->setVolume(volume);
    }
    // Compared exactly: a present value other than "true" sets mute to false, and an absent
    // attribute leaves the default.
    if (auto value = attributes.find("tovrand:mute"))
        video->setMute(*value == "true");
    if (auto source = readAddress(this, required(attributes, "xlink:href", element)))
        video->setSource(*source);
    readFlips(*video, attributes);
    parseBaseAndPaints(*video, element, element);
    return video;
}

std::shared_ptr<data::ShapeAudio> RiaFrameworkParser20::parseAudio(const Element& element)
{
    const V::Attributes attributes = attributesOf(element);
    Box box = readBox(attributes);
    auto audio = std::make_shared<data::ShapeAudio>(box.x, box.y, box.width, box.height);
    setBox(*audio, box);
    readId(*audio, attributes);
    audio->setLogicalName(std::string(required(attributes, "tovrand:logicalName", element)));
    double id = V::number(attributes.find("tovrand:contentItemId"));
    // Stricter than readContentItemId: an id that is present but below 1 is also replaced by the
    // one in the logical name. With "0" in the document and 42 in the name the result is 42; if
    // the name carries no id, the value read, 0 or NaN, is set as it is.
    if (std::isnan(id) || id < 1) {
        if (auto derived = idFromLogicalName(audio->logicalName()))
            id = *derived;
    }
    audio->setContentItemId(id);
    readFlips(*audio, attributes);
    parseBaseAndPaints(*audio, element, element);
    return audio;
}

// Does not use parseShapeBase, so the uid, shape name, tab index, rotation and actions that other
// shapes read from the document are not read here. The "g" element gives box, id and content item
// id, while its "image" child must name the logical name, frame label and address.
std::shared_ptr<data::ShapeBackground> RiaFrameworkParser20::parseBackground(const Element& element)
{
    const V::Attributes attributes = attributesOf(element);
    // Constructed with the document's size; the box set next comes from the element's own
    // attributes.
    auto background = std::make_shared<data::ShapeBackground>(m_documentWidth, m_documentHeight);
    setBox(*background, readBox(attributes));
    readId(*background, attributes);
    auto aspectRatio = attributes.find("tovrand:aspectRatio");
    background->setAspectRatio(aspectRatio && !aspectRatio->empty() ? std::string(*aspectRatio) : "normal");

    XMLNode image = requiredChild(element, "image");
    const V::Attributes imageAttributes = attributesOf(image);
    background->setLogicalName(std::string(required(imageAttributes, "tovrand:logicalName", image)));
    background->setFrameLabel(std::string(required(imageAttributes, "tovrand:frameLabel", image)));
    if (auto source = readAddress(this, required(imageAttributes, "xlink:href", image)))
        background->setSource(*source);
    readContentItemId(*background, attributes);
    if (XMLNode hotSpot = element.firstElement("hotSpot")) {
        const V::Attributes spot = attributesOf(hotSpot);
        background->setHotSpot(platform::display::geom::Rectangle(V::number(spot.find("tovrand:x")),
            V::number(spot.find("tovrand:y")), V::number(spot.find("tovrand:width")),
            V::number(spot.find("tovrand:height"))));
    }
    // The fill on the first rect, the stroke on the second.
    std::vector<XMLNode> rects = element.elements("rect");
    // The two rects are told apart by position alone, so their order in the document matters.
    // Rects beyond the second are ignored.
    if (rects.size() < 2)
        fail("The background element lacks its fill or stroke rect");
    parseFill(*background, rects[0]);
    parseStroke(*background, rects[1]);
    return background;
}

std::shared_ptr<data::ShapeMpcInline> RiaFrameworkParser20::parseMpcInline(const Element& element)
{
    return readBoxShape<data::ShapeMpcInline>(element);
}

std::shared_ptr<data::ShapeMpcMpr> RiaFrameworkParser20::parseMpcMpr(const Element& element)
{
    return readBoxShape<data::ShapeMpcMpr>(element);
}

// For shapes fully described by a box, an optional id and the common attributes on a single
// element.
template <class Shape>
std::shared_ptr<Shape> RiaFrameworkParser20::readBoxShape(const Element& element)
{
    const V::Attributes attributes = attributesOf(element);
    Box box = readBox(attributes);
    auto shape = std::make_shared<Shape>(box.x, box.y, box.width, box.height);
    setBox(*shape, box);
    readId(*shape, attributes);
    parseBaseAndPaints(*shape, element, element);
    return shape;
}

// Reached in two ways, through the element name and through the class name of a "g" element.
// Without any listed item the shape keeps its own uid list instead of receiving an empty one.
std::shared_ptr<data::ShapeFeedbackResults> RiaFrameworkParser20::parseFeedbackResults(const Element& element)
{
    auto results = readBoxShape<data::ShapeFeedbackResults>(element);
    if (XMLNode items = element.firstElement("feedbackResultItems")) {
        std::vector<std::string> uids;
        for (const XMLNode& item : items.elements("feedbackResultItem"))
            uids.push_back(item.text());
        if (!uids.empty())
            results->setUidDataProvider(std::move(uids));
    }
    return results;
}

IShapePtr RiaFrameworkParser20::parseBubble(const Element& element)
{
    if (USE_TLF_BUBBLE)
        return parseTLFBubble(element);
    // Dereferenced without a test because readGroupElement sends an element here only after
    // finding one of the three bubble class names. The same fact makes the last return below the
    // thought bubble and not a default for unknown names.
    std::string_view className = *attributesOf(element).find("tovrand:className");
    if (className == "SpeakBubble")
        return readBubble<data::bubbles::ShapeSpeakBubble>(element, false);
    if (className == "ScreamBubble")
        return readBubble<data::bubbles::ShapeScreamBubble>(element, false);
    return readBubble<data::bubbles::ShapeThoughtBubble>(element, true);
}

IShapePtr RiaFrameworkParser20::parseTLFBubble(const Element& element)
{
    std::string_view className = *attributesOf(element).find("tovrand:className");
    if (className == "SpeakBubble")
        return readBubble<data::bubbles::tlf::ShapeSpeakBubbleTLF>(element, false);
    if (className == "ScreamBubble")
        return readBubble<data::bubbles::tlf::ShapeScreamBubbleTLF>(element, false);
    // The flag asks for the quadratic form of the path data, which thought bubbles use; the other
    // two are outlined with straight segments.
    return readBubble<data::bubbles::tlf::ShapeThoughtBubbleTLF>(element, true);
}

// Builds a bubble from three places: tail, id and common attributes on the outer element, outline
// and paints on the "path" child, box and text on the "textArea" child. `quadratic` selects the
// reader for the path data.
template <class Bubble>
std::shared_ptr<Bubble> RiaFrameworkParser20::readBubble(const Element& element, bool quadratic)
{
    const V::Attributes attributes = attributesOf(element);
    XMLNode path = requiredChild(element, "path");
    XMLNode textArea = requiredChild(element, "textArea");
    const V::Attributes pathAttributes = attributesOf(path);
    std::string_view d = required(pathAttributes, "d", path);
    Points outline = quadratic ? dataToToughtpoints(d) : dataToPoints(d);

    Box box = readBox(attributesOf(textArea));
    // The outline is built in steps along the box and the tail: a box far beyond any drawing would take
    // without end.
    const platform::display::geom::Point tail{
        V::number(attributes.find("tovrand:controlPointX")), V::number(attributes.find("tovrand:controlPointY"))};
    // Has to come before the bubble is constructed. Exactly 100000 in either direction still
    // passes, 100001 fails the read. NaN passes as well, because a comparison with it is false, so
    // missing values are not stopped here.
    for (double value : {box.x, box.y, box.width, box.height, tail.x, tail.y})
        if (std::abs(value) > BUBBLE_EXTENT)
            fail("The bubble " + std::string(attributes.find("id").value_or("")) + " lies beyond the drawing");
    auto bubble = std::make_shared<Bubble>(box.x, box.y, box.width, box.height);
    // The bubble class names its own container of points, which is why the outline is copied point
    // by point instead of being moved in.
    typename Bubble::Points points;
    points.reserve(outline.size());
    for (const auto& point : outline)
        points.push_back(point);
    bubble->setPoints(std::move(points));
    bubble->setId(std::string(required(attributes, "id", element)));
    bubble->setControlPoint(tail);
    if (auto value = attributes.find("tovrand:percentCPX"))
        bubble->setPercentControlPointX(V::number(value));
    if (auto value = attributes.find("tovrand:percentCPY"))
        bubble->setPercentControlPointY(V::number(value));
    setBox(*bubble, box);
    bubble->setHtmlText(correctHTMLFont(getHtmlText(textArea)));
    parseBaseAndPaints(*bubble, element, path);
    // Kept last, after the outline, tail, box, text and paints are in place, so that it works on
    // the complete bubble.
    bubble->initialize();
    return bubble;
}

// --- shared readers ------------------------------------------------------------------------------------

void RiaFrameworkParser20::parseDefs(const Element& defs)
{
    for (const XMLNode& gradient : defs.elements("linearGradient"))
        parseLinearGradient(gradient);
}

// Stores the stop colours in document order under the gradient's id; a later gradient with the
// same id replaces the earlier one. Offsets and stop opacities are not kept, so a fill made from
// this knows the sequence of colours and nothing of their spacing.
void RiaFrameworkParser20::parseLinearGradient(const Element& gradient)
{
    std::vector<uint32_t> colors;
    for (const XMLNode& stop : gradient.elements("stop"))
        colors.push_back(V::color(attributesOf(stop).find("stop-color").value_or(std::string_view{})));
    m_gradients[gradient.attribute("id").value()] = std::move(colors);
}

// An unknown id gives an empty list rather than an error. The reference points into the gradient
// table or to the shared empty list, so it should be used at once and not held across further
// reading.
const std::vector<uint32_t>& RiaFrameworkParser20::getColors(const std::string& gradientId) const
{
    static const std::vector<uint32_t> NONE;
    auto found = m_gradients.find(gradientId);
    return found == m_gradients.end() ? NONE : found->second;
}

// Reads what shapes have in common; uid and shape name are mandatory. For most optional attributes
// an absent value leaves the shape's default, but tab index and Z are set in any case, and a tab
// index of 0 is what renumber later replaces.
void RiaFrameworkParser20::parseShapeBase(data::ShapeBasic& shape, const Element& element)
{
    const V::Attributes attributes = attributesOf(element);
    // Through buffers the reader keeps: the shape copies what it is given.
    m_uidText.assign(required(attributes, "tovrand:uid", element));
    shape.setUid(m_uidText);
    shape.setShapeName(std::string(required(attributes, "tovrand:shapeName", element)));
    shape.setTabIndex(V::wholeNumber(attributes.find("tovrand:tabIndex"), 0));
    shape.setZ(V::wholeNumber(attributes.find("tovrand:Z"), 0));
    if (auto value = attributes.find("tovrand:isInBackground"); value && !value->empty())
        shape.setIsInBackground(V::isTrue(value));
    if (auto value = attributes.find("tovrand:percentX"))
        shape.percentX = V::number(value);
    if (auto value = attributes.find("tovrand:percentY"))
        shape.percentY = V::number(value);
    if (auto value = attributes.find("tovrand:percentWidthShape"))
        shape.percentWidthShape = V::number(value);
    if (auto value = attributes.find("tovrand:percentHeightShape"))
        shape.percentHeightShape = V::number(value);
    if (auto value = attributes.find("tovrand:initialRotationOnGrouping"))
        shape.initialRotationOnGrouping = V::number(value);
    if (V::isTrue(attributes.find("tovrand:isLocked")))
        shape.setIsLocked(true);
    if (auto value = attributes.find("tovrand:isVisible"))
        shape.setIsVisible(V::isTrue(value));
    if (auto value = attributes.find("opacity")) {
        double opacity = V::number(value);
        // A negative opacity is ignored, and so is one that is no number, because NaN fails this
        // comparison too. There is no upper bound here.
        if (opacity >= 0)
            shape.setOpacity(opacity);
    }
    if (auto value = attributes.find("transform")) {
        // Only the first number counts, as the angle: "rotate(45 100 50)" turns the shape by 45
        // and the centre is disregarded. A transform without any number fails the read, while an
        // angle of 0 leaves the rotation unset.
        auto angle = V::firstNumber(*value);
        if (!angle)
            fail("The transform \"" + std::string(*value) + "\" holds no number");
        if (*angle != 0 && !std::isnan(*angle))
            shape.setRotation(*angle);
    }
    if (XMLNode actions = element.firstElement("actions"))
        parseActions(shape, actions);
    if (auto value = attributes.find("tovrand:filters")) {
        // The list is a member reused from shape to shape, so without clearing it a shape would
        // inherit the effects of the one before.
        m_effects.clear();
        forEachItem(*value, [&](std::string_view item) { m_effects.push_back(V::wholeNumber(item, 0)); });
        shape.setEffects(m_effects);
    }
}

void RiaFrameworkParser20::parseActions(data::IActionable& holder, const Element& actions)
{
    for (const XMLNode& action : actions.elements("action"))
        parseAction(holder, action);
}

// One "action" element can produce several actions, all with the same trigger: the child elements
// are tested one after another, not as alternatives. An unknown trigger word does not fail the
// read but becomes trigger 0.
void RiaFrameworkParser20::parseAction(data::IActionable& holder, const Element& element)
{
    using interaction::Action;
    const V::Attributes attributes = attributesOf(element);
    std::string_view word = required(attributes, "tovrand:trigger", element);
    int32_t trigger = word == "build" ? Codes::TRIGGER_ENTER
        : word == "over"              ? Codes::TRIGGER_MOUSE_OVER
        : word == "click"             ? Codes::TRIGGER_MOUSE_CLICK
                                      : 0;
    int32_t type = V::wholeNumber(attributes.find("tovrand:type"), 0);

    // A copy of the holder's actions, which the lambdas below extend through a reference and which
    // is set back at the end. Actions from earlier elements are therefore kept, and the order of
    // the tests below is the order in which new ones are added.
    auto actions = holder.actions();
    auto withTarget = [&](int32_t actionType, const char* property, std::string value) {
        auto action = std::make_shared<Action>(trigger, actionType);
        action->setTargetProperty(std::string(property));
        action->setTargetPropertyValue(std::move(value));
        actions.push_back(action);
    };
    if (type == Codes::ACTION_FIRST_SLIDE || type == Codes::ACTION_LAST_SLIDE || type == Codes::ACTION_NEXT_SLIDE
        || type == Codes::ACTION_PREVIOUS_SLIDE)
        actions.push_back(std::make_shared<Action>(trigger, type));
    if (XMLNode address = element.firstElement("address")) {
        // A refused address yields no action at all, and the remaining children of the element are
        // still read.
        if (auto target = readAddress(this, std::string_view(address.text()))) {
            auto action = std::make_shared<Action>(trigger, Codes::ACTION_OPEN_URL);
            action->setTargetText(*target);
            actions.push_back(action);
        }
    }
    if (XMLNode child = element.firstElement("subaddressLogicalName"))
        withTarget(type, "logicalName", child.text());
    if (XMLNode child = element.firstElement("subaddressUID"))
        withTarget(type, "uid", child.text());
    // The element name occurs in two spellings and both are accepted; an element that has both
    // gets two actions.
    if (XMLNode child = element.firstElement("subadressUID"))
        withTarget(type, "uid", child.text());
    if (XMLNode child = element.firstElement("soundLogicalName"))
        withTarget(Codes::ACTION_MEDIA_PLAY, "logicalName", child.text());
    if (XMLNode child = element.firstElement("stopPreviousSound"); child && V::isTrue(std::string_view(child.text())))
        actions.push_back(std::make_shared<Action>(trigger, Codes::ACTION_STOP_ALL_SOUNDS));
    // Makes one action per uid, so "a,b" gives two. An element that is present but empty still
    // gives one action, with an empty uid, because forEachItem reports an empty list as one empty
    // item.
    auto shapeList = [&](const char* name, int32_t actionType) {
        if (XMLNode child = element.firstElement(name))
            forEachItem(child.text(), [&](std::string_view uid) { withTarget(actionType, "uid", std::string(uid)); });
    };
    shapeList("visibleShapeList", Codes::ACTION_HIDE);
    shapeList("invisibleShapeList", Codes::ACTION_SHOW);
    holder.setActions(std::move(actions));
}

// The fill attribute is demanded before the shape is asked whether it can be filled, so even a
// shape without a fill must carry it. "none", an empty value and a shape that takes no fill leave
// everything as it was.
void RiaFrameworkParser20::parseFill(data::ShapeBasic& shape, const Element& element)
{
    const V::Attributes attributes = attributesOf(element);
    std::string_view fill = required(attributes, "fill", element);
    auto* fillable = shape.asFillable();
    if (fill.empty() || fill == "none" || !fillable)
        return;
    std::size_t reference = fill.find("SVGID_");
    if (reference == std::string_view::npos) {
        // A reference to anything but a gradient, or other text that is no colour, paints nothing new.
        auto color = SVGEncoding::colorFromText(fill);
        if (!color)
            return;
        double alpha = V::number(attributes.find("fill-opacity"));
        // A colour without an opacity is drawn opaque, as SVG draws it.
        fillable->setFill(std::make_shared<platform::vector::SolidFill>(*color, std::isnan(alpha) ? 1 : alpha));
        return;
    }
    // Rebuilds the table key from the first run of digits: "url(#SVGID_12_)" gives the digits "12"
    // and the key "SVGID_12_". The search starts at the beginning of the text, so no digit may
    // stand before the id.
    std::size_t digits = fill.find_first_of("0123456789");
    if (digits == std::string_view::npos)
        fail("The gradient reference \"" + std::string(fill) + "\" holds no number");
    std::size_t end = fill.find_first_not_of("0123456789", digits);
    std::string id = "SVGID_" + std::string(fill.substr(digits, end - digits)) + "_";
    int32_t fillType = V::wholeNumber(attributes.find("tovrand:fillType"), 0);
    // Only gradients set the fill type; a solid colour leaves the shape's own. An id missing from
    // the table passes an empty colour list to createFill.
    fillable->setFillType(fillType);
    fillable->setFill(utils::FormattingUtils::createFill(fillType, getColors(id), 1));
}

// Follows parseFill: the attribute must exist even for shapes without a stroke, and "none", an
// empty value or text that is no colour changes nothing.
void RiaFrameworkParser20::parseStroke(data::ShapeBasic& shape, const Element& element)
{
    const V::Attributes attributes = attributesOf(element);
    std::string_view stroke = required(attributes, "stroke", element);
    auto* strokeable = shape.asStrokeable();
    if (stroke.empty() || stroke == "none" || !strokeable)
        return;
    auto color = SVGEncoding::colorFromText(stroke);
    if (!color)
        return;
    strokeable->setStroke(utils::FormattingUtils::createStroke(*color,
        V::number(attributes.find("stroke-opacity")), V::number(attributes.find("stroke-width"))));
    // Reached only once a stroke has been set, so dashes on an invisible line are ignored. The
    // pattern type in turn is read only together with a dash list, and the shape's current type is
    // passed along as the value to fall back on.
    if (auto dashes = attributes.find("stroke-dasharray")) {
        shape.setDecorators({std::make_shared<platform::vector::DashDecorator>(std::string(*dashes))});
        if (auto pattern = attributes.find("tovrand:patternType"))
            strokeable->setPatternType(V::wholeNumber(pattern, strokeable->patternType()));
    }
}

std::string RiaFrameworkParser20::getHtmlText(const Element& textArea)
{
    // A text area written with one text is read in place.
    const XMLNode first = textArea.firstChild();
    if (first && first.isText() && !first.nextSibling())
        return SVGEncoding::unescapeMarkup(first.valueView());
    return SVGEncoding::unescapeMarkup(textArea.text());
}

// Takes the blanks out of one font name, wherever the markup has exactly this spelling. Lower-case
// tags or other attributes between FONT and FACE do not match and stay as they are.
std::string RiaFrameworkParser20::correctHTMLFont(const std::string& html)
{
    static const std::string FROM = "FONT FACE=\"Times New Roman\"";
    static const std::string TO = "FONT FACE=\"TimesNewRoman\"";
    std::string out;
    std::size_t from = 0;
    while (true) {
        std::size_t at = html.find(FROM, from);
        if (at == std::string::npos)
            break;
        out.append(html, from, at - from).append(TO);
        from = at + FROM.size();
    }
    // The searched text is not empty, so any hit moves `from` above 0; still 0 means nothing was
    // replaced and the input can be returned as it is.
    if (from == 0)
        return html;
    out.append(html, from);
    return out;
}

// Splits path data of straight segments: the first character, the move command, is dropped unseen
// and the rest is cut at each "L". "M10,20L30,40L50,60" gives (10,20), (30,40) and (50,60). Empty
// data gives no points, while a lone "M" gives one point read from empty text.
RiaFrameworkParser20::Points RiaFrameworkParser20::dataToPoints(std::string_view data)
{
    Points points;
    if (data.empty())
        return points;
    std::string_view rest = data.substr(1);
    // One point per "L" plus the starting point, so the vector is allocated once.
    points.reserve(static_cast<std::size_t>(std::count(rest.begin(), rest.end(), 'L')) + 1);
    while (true) {
        std::size_t next = rest.find('L');
        points.push_back(V::point(rest.substr(0, next)));
        if (next == std::string_view::npos)
            break;
        rest = rest.substr(next + 1);
    }
    return points;
}

// Reads the quadratic form: a starting point, then a control point and an end point for each "Q",
// which makes 1 + 2n points for n segments. Callers rely on this alternation, as parseCurve does
// with the first three.
RiaFrameworkParser20::Points RiaFrameworkParser20::dataToToughtpoints(std::string_view data)
{
    Points points;
    if (data.empty())
        return points;
    std::string_view rest = data.substr(1);
    std::size_t next = rest.find('Q');
    points.push_back(V::point(rest.substr(0, next)));
    while (next != std::string_view::npos) {
        rest = rest.substr(next + 1);
        next = rest.find('Q');
        std::string_view part = rest.substr(0, next);
        std::size_t comma = part.find(',');
        // The second comma separates the two points of a segment. In "10,20,30,40" the commas
        // stand at 2, 5 and 8, so the cut at 5 leaves "10,20" and "30,40". With fewer than two
        // commas the whole part becomes the first point and the second is read from empty text,
        // which keeps the count of two per segment.
        comma = comma == std::string_view::npos ? comma : part.find(',', comma + 1);
        points.push_back(V::point(part.substr(0, comma)));
        points.push_back(V::point(comma == std::string_view::npos ? std::string_view{} : part.substr(comma + 1)));
    }
    return points;
}

}  // namespace riaFramework::serialization
