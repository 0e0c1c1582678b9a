/*
 * Reads a drawing document into shapes and canvas properties. loadShapes parses the text, stores
 * the version, the document size and a pointer to the top-level list in members, and lets
 * switchElements send child elements to the parse methods; groups call it again for their own
 * children. Gradients are collected in a dictionary as they are met, so a gradient has to stand
 * before the shapes that refer to it. Unreadable or overflowing numbers travel as NaN, and the
 * parse methods choose the defaults. A malformed document or too deep a nesting ends the load with
 * a DocumentReadError.
 */
#include "riaFramework/serialization/RiaFrameworkParser10.h"

#include "platform/core/Text.h"
#include "platform/vector/SolidFill.h"
#include "platform/vector/SolidStroke.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"
#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/data/ShapeCharacter.h"
#include "riaFramework/data/ShapeEllipse.h"
#include "riaFramework/data/ShapeFreehand.h"
#include "riaFramework/data/ShapeGroup.h"
#include "riaFramework/data/ShapeImage.h"
#include "riaFramework/data/ShapeLine.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/data/ShapeTextBox.h"
#include "riaFramework/data/ShapeVideo.h"
#include "riaFramework/data/bubbles/ShapeScreamBubble.h"
#include "riaFramework/data/bubbles/ShapeSpeakBubble.h"
#include "riaFramework/data/bubbles/ShapeThoughtBubble.h"
#include "riaFramework/enums/PlayerMode.h"
#include "riaFramework/interaction/Action.h"
#include "riaFramework/interaction/ActionRegistry.h"
#include "riaFramework/serialization/CanvasProperties.h"
#include "riaFramework/serialization/DocumentAddress.h"
#include "riaFramework/serialization/DocumentReadError.h"
#include "riaFramework/serialization/SVGNamespaces.h"
#include "riaFramework/utils/Defaults.h"
#include "riaFramework/utils/FormattingUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace riaFramework::serialization {

using data::ShapeBasic;
using interaction::Action;
using interaction::ActionRegistry;
using utils::Defaults;
using utils::FormattingUtils;
namespace core = platform::core;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// ToInt32: cut toward zero, wrapped into 32 bits; NaN and the infinities give 0.
int32_t toInt32(double value)
{
    // Casting a double outside the target's range is undefined in C++, so the value is first
    // brought within 32 bits. For example 4294967297.5 is cut to 4294967297 and wraps to 1, while
    // -1 becomes 4294967295 and comes out as -1 again.
    if (!std::isfinite(value))
        return 0;
    const double wrapped = std::fmod(std::trunc(value), 4294967296.0);
    const double unsignedValue = wrapped < 0 ? wrapped + 4294967296.0 : wrapped;
    return static_cast<int32_t>(static_cast<uint32_t>(unsignedValue));
}

// A value worked out from numbers of the document: an overflow is no number, never an infinity.
double finite(double value)
{
    return std::isfinite(value) ? value : NaN;
}

// The text split at every `separator`; an empty text gives one empty item.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    // The items are views into `text`, so the string behind it has to outlive them. Neighbouring
    // separators give empty items: "a,,b" yields "a", "" and "b". The result has at least one
    // item, which lets callers read the first without a check.
    std::vector<std::string_view> items;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            items.push_back(text.substr(start));
            return items;
        }
        items.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

void appendAction(data::IShape& shape, std::shared_ptr<Action> action)
{
    // `auto` makes a copy of the list, which is extended and handed back whole through the setter;
    // the order of calls is therefore the order of the shape's actions.
    auto actions = shape.actions();
    actions.push_back(std::move(action));
    shape.setActions(std::move(actions));
}

std::shared_ptr<Action> actionOnProperty(int32_t trigger, int32_t type, const std::string& property, std::string value)
{
    auto action = std::make_shared<Action>(trigger, type);
    action->setTargetProperty(property);
    action->setTargetPropertyValue(std::move(value));
    return action;
}

// The uniform scale and shift of a rectangle kind's transform: tx, ty and the size times a and d.
void placeBox(ShapeBasic& shape, double width, double height, double a, double d, double tx, double ty)
{
    // The shift replaces the position read from the element and is not added to it. A box of 100
    // by 50 with a = 2, d = 0.5 and a shift of (10, 20) ends at (10, 20) with a size of 200 by 25.
    // A negative scale gives a negative size here.
    shape.setX(tx);
    shape.setY(ty);
    shape.setWidth(finite(width * a));
    shape.setHeight(finite(height * d));
}

// The same box with its size made positive, as text boxes and bubbles take it.
void placeNormalisedBox(ShapeBasic& shape, double width, double height, double a, double d, double tx, double ty)
{
    // A negative scale extends the box to the left of or above the shift, so the smaller edge
    // becomes the position. With width 100, a = -1 and tx = 300, w is -100, x becomes 200 and the
    // width 100. If w is NaN, std::min returns its first argument and x stays tx.
    const double w = finite(width * a);
    const double h = finite(height * d);
    shape.setX(finite(std::min(tx, tx + w)));
    shape.setY(finite(std::min(ty, ty + h)));
    shape.setWidth(std::abs(w));
    shape.setHeight(std::abs(h));
}

}  // namespace

RiaFrameworkParser10::RiaFrameworkParser10() = default;
RiaFrameworkParser10::~RiaFrameworkParser10() = default;

// Empty text counts as true, so a flag that reads as empty is on. Callers for whom a missing
// attribute must mean "off" have to test for its presence first, as parseActionFamily does for
// stopPreviousSound.
bool RiaFrameworkParser10::strToBoolean(std::string_view text)
{
    return text.empty() || core::toLowerCase(text) == "true";
}

// Infinity is folded into NaN, so that one std::isnan test in a caller covers both unreadable and
// overflowing text.
double RiaFrameworkParser10::number(std::string_view text)
{
    const double value = core::parseNumber(text);
    return std::isfinite(value) ? value : NaN;
}

// The result is an integer in every case: NaN becomes 0 and fractions are cut, so "10.7" gives 10.
// A caller can't tell an unreadable text from a written "0".
int32_t RiaFrameworkParser10::wholeNumber(std::string_view text)
{
    return toInt32(number(text));
}

// The first hash is replaced by "0x" so that the digits are read as hexadecimal: "#ff0000" becomes
// "0xff0000", which is 16711680. Text without a hash is read as a plain number, and unreadable
// text gives 0, which is black.
uint32_t RiaFrameworkParser10::color(std::string_view text)
{
    const std::size_t hash = text.find('#');
    if (hash == std::string_view::npos)
        return static_cast<uint32_t>(wholeNumber(text));
    std::string replaced(text.substr(0, hash));
    replaced += "0x";
    replaced += text.substr(hash + 1);
    return static_cast<uint32_t>(wholeNumber(replaced));
}

// Takes the number as written and does not translate a hash, unlike color. Gradient stops and
// freehand strokes are read this way.
uint32_t RiaFrameworkParser10::plainColor(std::string_view text)
{
    return static_cast<uint32_t>(wholeNumber(text));
}

// Reads an attribute in the application's own namespace, while plain reads one without a
// namespace. The same local name can occur in both with different uses: a freehand path takes its
// offset from the namespaced x and y. Callers treat an empty result as "not given".
std::string RiaFrameworkParser10::attr(const Element& element, std::string_view localName) const
{
    return element.attribute(SVGNamespaces::NS_TOVRAND, localName).value();
}

std::string RiaFrameworkParser10::plain(const Element& element, std::string_view name)
{
    return element.attribute(name).value();
}

DocumentEntries RiaFrameworkParser10::loadShapes(const std::string& text)
{
    // Works on a copy because the declaration is cut out before parsing. Only its first occurrence
    // is removed, and a text without it is parsed as it stands.
    std::string source = text;
    const std::size_t declaration = source.find(SVGNamespaces::SVG_DEFAULT_DECLARATION);
    if (declaration != std::string::npos)
        source.erase(declaration, SVGNamespaces::SVG_DEFAULT_DECLARATION.size());
    platform::xml::XMLParseOptions options;
    options.dropWhitespaceText = true;
    options.ignoreComments = true;
    options.ignoreProcessingInstructions = true;
    auto parsed = platform::xml::XMLDocument::parse(source, options);
    if (!parsed)
        throw DocumentReadError("The drawing document is not well-formed: " + parsed.error());
    const Element root = parsed.document().root();

    // These members have to be set before switchElements runs: readBubble chooses the meaning of
    // the control point by the version, and parseBackground takes the document size as its own.
    m_version = attr(root, "version");
    m_documentWidth = number(plain(root, "width"));
    m_documentHeight = number(plain(root, "height"));
    m_linGradDictionary.clear();
    // parseGroup leaves the depth raised when it throws, so the count has to start again with each
    // load. The dictionary is emptied for the same reason, or gradients of an earlier document
    // would be found in this one.
    m_depth = 0;
    Shapes shapes;
    // Gives the parse steps inside a group a way to reach the top-level list. It points to a local
    // variable, so it has to be reset on both ways out, after a normal end and in the handler,
    // before that list is destroyed.
    m_shapes = &shapes;
    try {
        switchElements(shapes, root);
    } catch (...) {
        m_shapes = nullptr;
        m_linGradDictionary.clear();
        throw;
    }
    m_shapes = nullptr;

    // Shapes of the top-level list without a tab index are numbered from 1 in list order, and
    // indexes already given stay: 0, 5, 0 becomes 1, 5, 2. Backgrounds are passed over, and
    // members of a group are not visited because they are in the group's own list.
    int32_t tabIndex = 1;
    for (const auto& shape : shapes) {
        if (shape && !std::dynamic_pointer_cast<data::ShapeBackground>(shape) && shape->tabIndex() == 0)
            shape->setTabIndex(tabIndex++);
    }

    auto properties = std::make_shared<CanvasProperties>();
    properties->set("id", plain(root, "id"));
    properties->set("width", plain(root, "width"));
    properties->set("height", plain(root, "height"));
    // Only the literal "none" is turned into the normal mode's text; other text goes through
    // unchanged, empty text included.
    const std::string playerMode = attr(root, "playerModus");
    properties->set("playerMode", playerMode == "none" ? enums::PlayerMode::NORMAL() : playerMode);
    properties->set("slideUID", attr(root, "slideUID"));
    // The test ignores case but the value is kept as written: "Wide" stays "Wide", while "4:3" or
    // an empty text becomes "normal".
    const std::string aspectRatio = attr(root, "aspectRatio");
    const std::string lowerAspectRatio = core::toLowerCase(aspectRatio);
    properties->set("aspectRatio", lowerAspectRatio == "normal" || lowerAspectRatio == "wide" ? aspectRatio : "normal");
    // Kept in a local variable because the fields are views into it. "10 20 800 600" gives x "10"
    // and y "20"; with a single field y is not set at all.
    const std::string viewBox = plain(root, "viewBox");
    const auto fields = split(viewBox, ' ');
    properties->set("x", std::string(fields[0]));
    if (fields.size() >= 2)
        properties->set("y", std::string(fields[1]));

    // The result holds the shapes in list order, then a background if the root names one, and the
    // properties last. An entry carries either a shape or properties, with the other pointer null.
    // Room for the two extra entries is reserved up front.
    DocumentEntries entries;
    entries.reserve(shapes.size() + 2);
    for (auto& shape : shapes)
        entries.push_back({std::move(shape), nullptr});
    // A logical name on the root element describes a background without an element of its own. It
    // gets the document's size and the default stroke and fill, and is added after the tab
    // numbering, so it takes no number.
    const std::string logicalName = attr(root, "logicalName");
    if (!logicalName.empty()) {
        auto background = std::make_shared<data::ShapeBackground>(m_documentWidth, m_documentHeight);
        background->setLogicalName(logicalName);
        background->setStroke(FormattingUtils::createStroke(Defaults::STROKE_COLOR, Defaults::STROKE_STYLE,
            Defaults::STROKE_WEIGHT));
        background->setFill(FormattingUtils::createFill(Defaults::FILL_STYLE, Defaults::FILL_COLORS, Defaults::FILL_ALPHA));
        entries.push_back({background, nullptr});
    }
    entries.push_back({nullptr, properties});
    return entries;
}

// Walks the direct children in document order; names that match no branch are skipped together
// with their content. Images, groups, lines, ellipses, rectangles and paths go to the caller's
// `list`. Videos, text areas, characters and backgrounds go to the top-level list, even from
// inside a group, and then stand before that group, because the group is appended only once its
// children have been read.
void RiaFrameworkParser10::switchElements(Shapes& list, const Element& parent)
{
    for (const Element& child : parent.elements()) {
        const std::string name = child.localName();
        if (name == "image") {
            // Images of the class "background" produce no shape.
            if (plain(child, "class") != "background")
                list.push_back(parseImage(child));
        } else if (name == "video") {
            m_shapes->push_back(parseVideo(child));
        } else if (name == "g") {
            list.push_back(parseGroup(child));
        } else if (name == "line") {
            list.push_back(parseLine(child));
        } else if (name == "ellipse") {
            list.push_back(parseEllipse(child));
        } else if (name == "rect") {
            list.push_back(parseRectangle(child));
        } else if (name == "path") {
            list.push_back(parseFreehand(child));
        } else if (name == "linearGradient") {
            parseLinearGradient(child);
        } else if (name == "textArea") {
            m_shapes->push_back(parseGraphicText(child));
        } else if (name == "character") {
            m_shapes->push_back(parseCharacter(child));
        } else if (name == "background") {
            m_shapes->push_back(parseBackground(child));
        }
    }
}

// An empty uid or shape name leaves the value the shape already has. A tab index that can't be
// read becomes 0, which loadShapes later takes as "not numbered".
void RiaFrameworkParser10::parseCommon(ShapeBasic& shape, const Element& element)
{
    shape.setIsLocked(strToBoolean(attr(element, "isLocked")));
    shape.setTabIndex(wholeNumber(attr(element, "tabIndex")));
    shape.setIsVisible(strToBoolean(attr(element, "isVisible")));
    const std::string uid = attr(element, "uid");
    if (!uid.empty())
        shape.setUid(uid);
    const std::string shapeName = attr(element, "shapeName");
    if (!shapeName.empty())
        shape.setShapeName(shapeName);
}

// The empty text is tested separately, so the default of 1 doesn't depend on what the number
// reader makes of it. A written "0" stays 0, "abc" gives 1, and values are not limited to the
// range from 0 to 1.
double RiaFrameworkParser10::opacityOr1(const Element& element, const char* name)
{
    const std::string text = plain(element, name);
    const double value = number(text);
    return text.empty() || std::isnan(value) ? 1 : value;
}

// No transform gives nullopt, and the shape keeps its own position. A transform that can't be read
// still gives a matrix, with NaN in the unreadable places, so callers will apply it.
std::optional<RiaFrameworkParser10::Matrix> RiaFrameworkParser10::matrix(const Element& element)
{
    const std::string text = plain(element, "transform");
    if (text.empty())
        return std::nullopt;
    double values[6] = {NaN, NaN, NaN, NaN, NaN, NaN};
    // The size test keeps the unsigned subtraction below from wrapping round. The seven characters
    // of "matrix(" and the closing bracket are cut off: "matrix(1 0 0 1 10 20)" has 21 characters,
    // of which the 13 of "1 0 0 1 10 20" remain. Fields are parted by single blanks; a missing
    // field stays NaN and surplus ones are ignored.
    if (text.size() >= 8) {
        const auto fields = split(std::string_view(text).substr(7, text.size() - 8), ' ');
        for (std::size_t i = 0; i < 6 && i < fields.size(); ++i)
            values[i] = number(fields[i]);
    }
    return Matrix{values[0], values[1], values[2], values[3], values[4], values[5]};
}

std::string RiaFrameworkParser10::decodedHref(const Element& element)
{
    // The address is decoded before it is checked, so the check sees exactly the text that the
    // shape will store. An address that is not allowed becomes empty, and the shape itself is
    // still created.
    std::string href = core::unescape(element.attribute(SVGNamespaces::NS_XLINK, "href").value());
    return DocumentAddress::isAllowed(href) ? href : std::string();
}

// Only a stroke opacity of exactly 0 has an effect, making the stroke invisible; 0.5 leaves the
// alpha at 1. The unchecked cast relies on createStroke returning a SolidStroke. A shape that
// doesn't implement IStrokeable is left as it is.
void RiaFrameworkParser10::applyStandardStroke(ShapeBasic& shape, const Element& element)
{
    auto stroke = FormattingUtils::createStroke(color(plain(element, "stroke")), 1, number(plain(element, "stroke-width")));
    if (number(plain(element, "stroke-opacity")) == 0)
        std::static_pointer_cast<platform::vector::SolidStroke>(stroke)->setAlpha(0);
    if (auto* strokeable = dynamic_cast<data::IStrokeable*>(&shape))
        strokeable->setStroke(stroke);
}

// Sets the paint and tells the caller which kind it was. For a plain colour the shape's opacity is
// set here and the result is nullopt. For a gradient the id is returned and the opacity is left to
// the caller, since the shape kinds take it from different places.
std::optional<std::string> RiaFrameworkParser10::applyFill(
    data::ShapeRectangular& shape, const Element& element, double gradientAlpha)
{
    const std::string fill = plain(element, "fill");
    const int32_t fillType = wholeNumber(attr(element, "fillType"));
    shape.setFillType(fillType);
    std::optional<std::string> gradientId;
    std::shared_ptr<platform::vector::IFill> paint;
    // A reference such as "url(#g1)" has its hash at index 4, so the id starts at index 5 and ends
    // before the bracket: "g1". Without a closing bracket the rest of the text is the id. The size
    // test guards the access to index 4.
    if (fill.size() >= 5 && fill[4] == '#') {
        const std::size_t close = fill.find(')', 5);
        gradientId = fill.substr(5, close == std::string::npos ? std::string::npos : close - 5);
        paint = FormattingUtils::createFill(fillType, getColors(*gradientId), gradientAlpha);
    } else {
        paint = FormattingUtils::createFill(0, {color(fill)});
        shape.setOpacity(opacityOr1(element, "fill-opacity"));
    }
    // With type 9 a solid paint keeps its colour but gets alpha 0; a paint of another kind is not
    // changed.
    if (fillType == 9) {
        if (auto solid = std::dynamic_pointer_cast<platform::vector::SolidFill>(paint))
            solid->setAlpha(0);
    }
    shape.setFill(paint);
    return gradientId;
}

void RiaFrameworkParser10::parseLinearGradient(const Element& element)
{
    Gradient gradient;
    for (const Element& stop : element.elements("stop")) {
        gradient.colors.push_back(plainColor(plain(stop, "stop-color")));
        const auto opacity = stop.attribute("fill-opacity");
        const double value = number(opacity.value());
        // A stop without the attribute gets alpha 0, while one whose value can't be read gets 1.
        // An alpha is added for each colour, so both lists have the same length.
        gradient.alphas.push_back(!opacity ? 0 : std::isnan(value) ? 1 : value);
    }
    // A later gradient with the same id replaces the earlier one, for the shapes that follow it.
    m_linGradDictionary[plain(element, "id")] = std::move(gradient);
}

std::vector<uint32_t> RiaFrameworkParser10::getColors(const std::string& id) const
{
    const auto found = m_linGradDictionary.find(id);
    return found == m_linGradDictionary.end() ? std::vector<uint32_t>{} : found->second.colors;
}

// Only the first stop counts. An unknown id or a gradient without stops gives 0, so a shape that
// takes its opacity from here becomes fully transparent.
double RiaFrameworkParser10::getAlpha(const std::string& id) const
{
    const auto found = m_linGradDictionary.find(id);
    return found == m_linGradDictionary.end() || found->second.alphas.empty() ? 0 : found->second.alphas.front();
}

std::shared_ptr<data::ShapeImage> RiaFrameworkParser10::parseImage(const Element& element)
{
    const double width = number(plain(element, "width"));
    const double height = number(plain(element, "height"));
    auto image = std::make_shared<data::ShapeImage>(
        number(plain(element, "x")), number(plain(element, "y")), width, height);
    image->setId(plain(element, "id"));
    image->setLogicalName(attr(element, "logicalName"));
    image->setSource(decodedHref(element));
    parseCommon(*image, element);
    parseActions(element, *image);
    const double strokeOpacity = number(plain(element, "stroke-opacity"));
    image->setStroke(FormattingUtils::createStroke(color(plain(element, "stroke")),
        std::isnan(strokeOpacity) ? 1 : strokeOpacity, number(plain(element, "stroke-width"))));
    image->setOpacity(opacityOr1(element, "fill-opacity"));
    // The box is placed with the scale made positive, and a negative sign then moves it by its
    // scaled size, so this must come after placeBox. With width 100, a = -2 and tx = 300, the
    // width becomes 200 and x goes from 300 to 100. The sign affects only the position; the
    // mirroring itself is not stored.
    if (const auto m = matrix(element)) {
        placeBox(*image, width, height, std::abs(m->a), std::abs(m->d), m->tx, m->ty);
        if (m->a < 0)
            image->setX(finite(image->x() - image->width()));
        if (m->d < 0)
            image->setY(finite(image->y() - image->height()));
    }
    return image;
}

// The place and size come from the plain attributes alone, because no transform is read for a
// video. As with images, the stroke opacity becomes the stroke's alpha, with 1 for an unreadable
// value.
std::shared_ptr<data::ShapeVideo> RiaFrameworkParser10::parseVideo(const Element& element)
{
    auto video = std::make_shared<data::ShapeVideo>();
    video->setX(number(plain(element, "x")));
    video->setY(number(plain(element, "y")));
    video->setWidth(number(plain(element, "width")));
    video->setHeight(number(plain(element, "height")));
    video->setId(plain(element, "id"));
    video->setLogicalName(attr(element, "logicalName"));
    video->setSource(decodedHref(element));
    parseCommon(*video, element);
    parseActions(element, *video);
    const double strokeOpacity = number(plain(element, "stroke-opacity"));
    video->setStroke(FormattingUtils::createStroke(color(plain(element, "stroke")),
        std::isnan(strokeOpacity) ? 1 : strokeOpacity, number(plain(element, "stroke-width"))));
    video->setOpacity(opacityOr1(element, "fill-opacity"));
    return video;
}

std::shared_ptr<data::ShapeLine> RiaFrameworkParser10::parseLine(const Element& element)
{
    auto line = std::make_shared<data::ShapeLine>(number(plain(element, "x1")), number(plain(element, "y1")),
        number(plain(element, "x2")), number(plain(element, "y2")));
    parseCommon(*line, element);
    parseActions(element, *line);
    // The stroke itself stays at alpha 1, and the opacity of the line element goes to the shape as
    // a whole.
    line->setStroke(FormattingUtils::createStroke(color(plain(element, "stroke")), 1, number(plain(element, "stroke-width"))));
    line->setOpacity(number(plain(element, "stroke-opacity")));
    return line;
}

std::shared_ptr<data::ShapeEllipse> RiaFrameworkParser10::parseEllipse(const Element& element)
{
    // The document gives radii and the shape takes full sizes, so rx = 50 becomes width 100.
    // Doubling can overflow even when the radius was finite, hence the second check.
    const double width = finite(2 * number(plain(element, "rx")));
    const double height = finite(2 * number(plain(element, "ry")));
    auto ellipse = std::make_shared<data::ShapeEllipse>(
        number(plain(element, "cx")), number(plain(element, "cy")), width, height);
    parseCommon(*ellipse, element);
    parseActions(element, *ellipse);
    applyStandardStroke(*ellipse, element);
    if (applyFill(*ellipse, element, 1))
        ellipse->setOpacity(number(plain(element, "fill-opacity")));
    if (const auto m = matrix(element))
        placeBox(*ellipse, width, height, m->a, m->d, m->tx, m->ty);
    return ellipse;
}

std::shared_ptr<data::ShapeRectangle> RiaFrameworkParser10::parseRectangle(const Element& element)
{
    const double width = number(plain(element, "width"));
    const double height = number(plain(element, "height"));
    auto rectangle = std::make_shared<data::ShapeRectangle>(
        number(plain(element, "x")), number(plain(element, "y")), width, height);
    parseCommon(*rectangle, element);
    parseActions(element, *rectangle);
    applyStandardStroke(*rectangle, element);
    if (const auto gradientId = applyFill(*rectangle, element, 1)) {
        // When a gradient rectangle gives no usable fill opacity, the alpha of the gradient's
        // first stop is used in its place. applyFill has already dealt with the opacity of a plain
        // colour.
        const std::string text = plain(element, "fill-opacity");
        const double value = number(text);
        rectangle->setOpacity(text.empty() || std::isnan(value) ? getAlpha(*gradientId) : value);
    }
    if (const auto m = matrix(element))
        placeBox(*rectangle, width, height, m->a, m->d, m->tx, m->ty);
    return rectangle;
}

std::shared_ptr<data::ShapeFreehand> RiaFrameworkParser10::parseFreehand(const Element& element)
{
    auto freehand = std::make_shared<data::ShapeFreehand>();
    freehand->setStroke(FormattingUtils::createStroke(
        plainColor(plain(element, "stroke")), 1, number(plain(element, "stroke-width"))));
    const double offsetX = number(attr(element, "x"));
    const double offsetY = number(attr(element, "y"));
    parseCommon(*freehand, element);

    // The first pair stands between the command letter and the first "L"; each "L" starts the next.
    const std::string d = plain(element, "d");
    data::ShapeFreehand::Points points;
    // "M10,20L30,40" has its first "L" at index 6, so the loop takes "10,20" from index 1 and then
    // "30,40". Data without an "L" gives the single point (0, 0), whatever else it holds.
    // Coordinates lose their fraction, and a pair without a comma gets y = 0.
    const std::size_t firstL = d.find('L');
    if (firstL == std::string::npos) {
        points.push_back({0, 0});
    } else {
        std::string_view rest(d);
        std::size_t start = std::min<std::size_t>(1, rest.size());
        while (true) {
            const std::size_t end = rest.find('L', start);
            const std::string_view pair = rest.substr(start, end == std::string_view::npos ? end : end - start);
            const std::size_t comma = pair.find(',');
            const double px = wholeNumber(pair.substr(0, comma));
            const double py = comma == std::string_view::npos ? 0 : wholeNumber(pair.substr(comma + 1));
            points.push_back({px, py});
            if (end == std::string_view::npos)
                break;
            start = end + 1;
        }
    }
    parseActions(element, *freehand);
    // Only the scale of the transform is used, and the shift comes from the namespaced x and y,
    // which apply even without a transform. The point (10, 20) with a = 2, d = 1 and an offset of
    // (5, 5) becomes (25, 25).
    const auto m = matrix(element);
    const double a = m ? m->a : 1;
    const double scaleD = m ? m->d : 1;
    for (auto& point : points)
        point = {finite(point.x * a + offsetX), finite(point.y * scaleD + offsetY)};
    freehand->setPoints(std::move(points));
    freehand->preDraw();
    const std::string opacity = plain(element, "stroke-opacity");
    freehand->setOpacity(opacity.empty() ? 1 : number(opacity));
    return freehand;
}

std::shared_ptr<data::ShapeTextBox> RiaFrameworkParser10::parseGraphicText(const Element& element)
{
    const double width = number(plain(element, "width"));
    const double height = number(plain(element, "height"));
    auto text = std::make_shared<data::ShapeTextBox>(
        number(plain(element, "x")), number(plain(element, "y")), width, height);
    text->setId(plain(element, "id"));
    parseCommon(*text, element);
    parseActions(element, *text);
    applyStandardStroke(*text, element);
    const double fillOpacity = number(plain(element, "fill-opacity"));
    if (applyFill(*text, element, fillOpacity))
        text->setOpacity(fillOpacity);
    text->setHtmlText(core::trim(element.stringValue()));
    if (const auto m = matrix(element))
        placeNormalisedBox(*text, width, height, m->a, m->d, m->tx, m->ty);
    return text;
}

// The three bubble class names are drawn as groups but read as single shapes. They return before
// the depth is counted, since their children are not read through switchElements.
data::IShapePtr RiaFrameworkParser10::parseGroup(const Element& element)
{
    const std::string className = attr(element, "className");
    if (className == "SpeakBubble")
        return parseSpeakBubble(element);
    if (className == "ScreamBubble")
        return parseScreamBubble(element);
    if (className == "ThoughtBubble")
        return parseThoughtBubble(element);
    auto group = std::make_shared<data::ShapeGroup>();
    group->setId(className);
    // A group with some other class name keeps that name as its id and stays empty: its children
    // are not read.
    if (!className.empty())
        return group;
    // Bounds the recursion between this method and switchElements, which would otherwise go as
    // deep as the document does. The group at the limit is still read, and the next one inside it
    // throws.
    if (++m_depth > m_maxDepth)
        throw DocumentReadError("Groups of the drawing document are nested deeper than " + std::to_string(m_maxDepth));
    Shapes children;
    switchElements(children, element);
    --m_depth;
    group->setGroupedShapes(std::move(children));
    return group;
}

// Shared by the three bubble kinds, which differ here only in the object passed in and in whether
// the font is read. Place and size are set first because the tail may be worked out from them;
// initialize comes last, when fill, text and tail are in place.
void RiaFrameworkParser10::readBubble(data::bubbles::ShapeSpeakBubble& bubble, const Element& element, bool readsFont)
{
    const double x = number(plain(element, "x"));
    const double y = number(plain(element, "y"));
    const double width = number(plain(element, "width"));
    const double height = number(plain(element, "height"));
    bubble.setId(plain(element, "id"));
    bubble.setX(x);
    bubble.setY(y);
    bubble.setWidth(width);
    bubble.setHeight(height);
    parseCommon(bubble, element);
    parseActions(element, bubble);

    const double controlX = number(attr(element, "controlPointX"));
    const double controlY = number(attr(element, "controlPointY"));
    // Without a version the control point is relative to the bubble, otherwise it is a position in
    // the document. With the bubble at x = 100 and a controlPointX of 30, the tail lies at 130 in
    // the first case and at 30 in the second.
    data::IShape::Point tail = m_version.empty() ? data::IShape::Point{finite(bubble.x() + controlX), finite(bubble.y() + controlY)}
                                                 : data::IShape::Point{controlX, controlY};

    // Children are told apart by position and not by name: the first carries stroke and fill, the
    // second the text and its font. A bubble without children reads its stroke and fill from an
    // empty element and gets no text.
    const auto children = element.elements();
    const Element outline = children.empty() ? Element() : children[0];
    applyStandardStroke(bubble, outline);
    if (const auto gradientId = applyFill(bubble, outline, 1)) {
        const std::string text = plain(outline, "fill-opacity");
        const double value = number(text);
        bubble.setOpacity(text.empty() || std::isnan(value) ? getAlpha(*gradientId) : value);
    }
    if (children.size() >= 2) {
        const Element& textElement = children[1];
        bubble.setHtmlText(core::trim(textElement.stringValue()));
        if (readsFont) {
            bubble.fontFamily = plain(textElement, "font-family");
            bubble.fontSize = wholeNumber(plain(textElement, "font-size"));
            bubble.fontWeight = plain(textElement, "font-weight");
        }
    }
    if (const auto m = matrix(element)) {
        placeNormalisedBox(bubble, width, height, m->a, m->d, m->tx, m->ty);
        // The tail is mapped through the whole matrix from the control point as written, replacing
        // the value above whatever the version is. With a = d = 2, b = c = 0 and a shift of (10,
        // 20), the point (30, 40) goes to (70, 100).
        tail = {finite(m->a * controlX + m->c * controlY + m->tx), finite(m->b * controlX + m->d * controlY + m->ty)};
    }
    bubble.setControlPoint(tail);
    bubble.initialize();
}

std::shared_ptr<data::bubbles::ShapeSpeakBubble> RiaFrameworkParser10::parseSpeakBubble(const Element& element)
{
    auto bubble = std::make_shared<data::bubbles::ShapeSpeakBubble>();
    readBubble(*bubble, element, true);
    return bubble;
}

std::shared_ptr<data::bubbles::ShapeSpeakBubble> RiaFrameworkParser10::parseScreamBubble(const Element& element)
{
    auto bubble = std::make_shared<data::bubbles::ShapeScreamBubble>();
    readBubble(*bubble, element, false);
    return bubble;
}

std::shared_ptr<data::bubbles::ShapeSpeakBubble> RiaFrameworkParser10::parseThoughtBubble(const Element& element)
{
    auto bubble = std::make_shared<data::bubbles::ShapeThoughtBubble>();
    readBubble(*bubble, element, false);
    return bubble;
}

std::shared_ptr<data::ShapeCharacter> RiaFrameworkParser10::parseCharacter(const Element& element)
{
    const double width = number(plain(element, "width"));
    double height = 0;
    // The second spelling is looked up only when "height" is absent; an unreadable "height" does
    // not fall back to it. With neither present the height is 0.
    if (const auto attribute = element.attribute("height"))
        height = number(attribute.value());
    else if (const auto misspelt = element.attribute("heigth"))
        height = number(misspelt.value());
    auto character = std::make_shared<data::ShapeCharacter>(
        number(plain(element, "x")), number(plain(element, "y")), width, height);
    character->setId(plain(element, "id"));
    character->setLogicalName(attr(element, "logicalName"));
    character->setFrameLabel(attr(element, "frameLabel"));
    character->setSource(decodedHref(element));
    parseCommon(*character, element);
    parseActions(element, *character);
    character->setOpacity(opacityOr1(element, "fill-opacity"));
    // Negative scales are handled as for images: positive size first, then a move by the scaled
    // width or height.
    if (const auto m = matrix(element)) {
        placeBox(*character, width, height, std::abs(m->a), std::abs(m->d), m->tx, m->ty);
        if (m->a < 0)
            character->setX(finite(character->x() - character->width()));
        if (m->d < 0)
            character->setY(finite(character->y() - character->height()));
    }
    return character;
}

// Takes its size from the document and not from the element. The common attributes are read here
// one by one and not through parseCommon, so visibility is not read, and neither are actions.
// Empty texts leave the values the background was created with.
std::shared_ptr<data::ShapeBackground> RiaFrameworkParser10::parseBackground(const Element& element)
{
    auto background = std::make_shared<data::ShapeBackground>(m_documentWidth, m_documentHeight);
    if (const std::string id = plain(element, "id"); !id.empty())
        background->setId(id);
    if (const std::string logicalName = attr(element, "logicalName"); !logicalName.empty())
        background->setLogicalName(logicalName);
    if (const std::string frameLabel = attr(element, "frameLabel"); !frameLabel.empty())
        background->setFrameLabel(frameLabel);
    background->setSource(decodedHref(element));
    background->setIsLocked(strToBoolean(attr(element, "isLocked")));
    background->setTabIndex(wholeNumber(attr(element, "tabIndex")));
    if (const std::string uid = attr(element, "uid"); !uid.empty())
        background->setUid(uid);
    if (const std::string shapeName = attr(element, "shapeName"); !shapeName.empty())
        background->setShapeName(shapeName);

    // Hot spots may stand in a wrapper element or directly below the background; with a wrapper,
    // only those inside it are looked at. The shape holds a single hot spot, so the last one is
    // used.
    Element wrapper = element.firstElement(SVGNamespaces::NS_TOVRAND, "hotSpots");
    const auto hotSpots = (wrapper ? wrapper : element).elements(SVGNamespaces::NS_TOVRAND, "hotSpot");
    if (!hotSpots.empty()) {
        const Element& last = hotSpots.back();
        background->setHotSpot(data::IShape::Rectangle(number(plain(last, "x")), number(plain(last, "y")),
            number(plain(last, "width")), number(plain(last, "height"))));
    }

    const double strokeOpacity = number(plain(element, "stroke-opacity"));
    background->setStroke(FormattingUtils::createStroke(color(plain(element, "stroke")),
        std::isnan(strokeOpacity) ? 1 : strokeOpacity, number(plain(element, "stroke-width"))));
    const int32_t fillType = wholeNumber(attr(element, "fillType"));
    background->setFillType(fillType);
    const double opacity = opacityOr1(element, "fill-opacity");
    const std::string fill = plain(element, "fill");
    // The empty text is handled first, which makes the access to the first character further down
    // valid. Text that is neither a gradient reference nor begins with a hash sets no fill, so the
    // background keeps the one it had.
    if (fill.empty())
        background->setFill(FormattingUtils::createFill(9, {}, NaN));
    else if (fill.size() >= 5 && fill[4] == '#') {
        const std::size_t close = fill.find(')', 5);
        const std::string id = fill.substr(5, close == std::string::npos ? std::string::npos : close - 5);
        background->setFill(FormattingUtils::createFill(fillType, getColors(id), opacity));
    } else if (fill[0] == '#')
        background->setFill(FormattingUtils::createFill(fillType, {color(fill)}, opacity));
    background->setOpacity(opacity);
    return background;
}

void RiaFrameworkParser10::parseActions(const Element& element, data::IShape& shape)
{
    parseNewActions(shape, element);
}

// The order of these calls fixes the order in the shape's action list: build, then click, then
// mouse over.
void RiaFrameworkParser10::parseNewActions(data::IShape& shape, const Element& element)
{
    parseBuildAction(shape, element);
    parseClickAction(shape, element);
    parseOverAction(shape, element);
}

void RiaFrameworkParser10::parseBuildAction(data::IShape& shape, const Element& element)
{
    parseActionFamily(shape, element, "BUILD", "onbuild", ActionRegistry::TRIGGER_ENTER);
}

void RiaFrameworkParser10::parseClickAction(data::IShape& shape, const Element& element)
{
    parseActionFamily(shape, element, "CLICK", "onclick", ActionRegistry::TRIGGER_MOUSE_CLICK);
}

void RiaFrameworkParser10::parseOverAction(data::IShape& shape, const Element& element)
{
    parseActionFamily(shape, element, "OVER", "onmouseover", ActionRegistry::TRIGGER_MOUSE_OVER);
}

// Reads one trigger's attributes, whose names are the prefix joined to a field name: "CLICK" and
// "address" give "CLICKaddress". The fields are independent of each other, so one element can add
// several actions, in the order of the steps below. When the gate attribute is empty, the other
// attributes of that trigger are ignored.
void RiaFrameworkParser10::parseActionFamily(data::IShape& shape, const Element& element, const std::string& prefix,
    const std::string& gate, int32_t trigger)
{
    if (attr(element, gate).empty())
        return;
    const auto field = [&](const char* name) { return attr(element, prefix + name); };
    const int32_t type = wholeNumber(field("actionType"));
    // These four types need no target, so the type alone makes the action; other types take effect
    // only through the fields that follow.
    if (type == ActionRegistry::ACTION_NEXT_SLIDE || type == ActionRegistry::ACTION_PREVIOUS_SLIDE ||
        type == ActionRegistry::ACTION_FIRST_SLIDE || type == ActionRegistry::ACTION_LAST_SLIDE)
        appendAction(shape, std::make_shared<Action>(trigger, type));
    if (std::string name = field("subaddressLogicalName"); !name.empty())
        appendAction(shape, actionOnProperty(trigger, type, "logicalName", std::move(name)));
    // Only addresses the player may open: http, https or a path on the same server.
    if (std::string address = field("address"); !address.empty() && DocumentAddress::isAllowed(address)) {
        // The action type is fixed here and for the sound below, whatever the actionType attribute
        // says.
        auto action = std::make_shared<Action>(trigger, ActionRegistry::ACTION_OPEN_URL);
        action->setTargetText(std::move(address));
        appendAction(shape, std::move(action));
    }
    if (std::string sound = field("soundLogicalName"); !sound.empty())
        appendAction(shape, actionOnProperty(trigger, ActionRegistry::ACTION_MEDIA_PLAY, "logicalName", std::move(sound)));
    const auto stop = element.attribute(SVGNamespaces::NS_TOVRAND, prefix + "stopPreviousSound");
    // The presence test is needed because strToBoolean takes empty text as true; without it,
    // shapes lacking the attribute could get a stop action.
    if (stop && strToBoolean(stop.value()))
        appendAction(shape, std::make_shared<Action>(trigger, ActionRegistry::ACTION_STOP_ALL_SOUNDS));
    if (const std::string list = field("visibleShapeList"); !list.empty()) {
        // Each uid in the list gets an action of its own: "a,b" adds two. The item is copied into
        // a string because it is only a view into `list`, which ends with this block.
        for (const auto item : split(list, ','))
            appendAction(shape, actionOnProperty(trigger, ActionRegistry::ACTION_HIDE, "uid", std::string(item)));
    }
    if (const std::string list = field("invisibleShapeList"); !list.empty()) {
        for (const auto item : split(list, ','))
            appendAction(shape, actionOnProperty(trigger, ActionRegistry::ACTION_SHOW, "uid", std::string(item)));
    }
}

}  // namespace riaFramework::serialization
