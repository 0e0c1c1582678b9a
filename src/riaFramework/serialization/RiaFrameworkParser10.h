#pragma once

#include "platform/core/ClassName.h"
#include "platform/xml/XMLNode.h"
#include "riaFramework/data/IShape.h"
#include "riaFramework/serialization/DocumentEntry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace riaFramework::data {
class ShapeBackground;
class ShapeBasic;
class ShapeCharacter;
class ShapeEllipse;
class ShapeFreehand;
class ShapeGroup;
class ShapeImage;
class ShapeLine;
class ShapeRectangle;
class ShapeRectangular;
class ShapeTextBox;
class ShapeVideo;
}
namespace riaFramework::data::bubbles {
class ShapeSpeakBubble;
}

namespace riaFramework::serialization {

// Reads the oldest drawing documents (no version, or "1.0") into shapes. Bad values take the value of
// their rule and unknown elements are skipped; only groups nested deeper than the depth limit make the
// read fail (DocumentReadError). Every read starts from empty state.
class RiaFrameworkParser10 {
    PLATFORM_CLASS_NAME("riaFramework.serialization::RiaFrameworkParser10")
public:
    using Element = platform::xml::XMLNode;
    using Shapes = std::vector<data::IShapePtr>;

    // Groups inside each other, the root's children counting as the first level.
    static constexpr int DEFAULT_MAX_DEPTH = 64;

    RiaFrameworkParser10();
    virtual ~RiaFrameworkParser10();

    // The shapes in document order, a background made from the root's logical name when it has one,
    // then the canvas-properties record.
    DocumentEntries loadShapes(const std::string& text);

    int maxDepth() const { return m_maxDepth; }
    void setMaxDepth(int value) { m_maxDepth = value; }

    // The value rules of this form; an absent attribute reads as the empty text.
    // "true" in any case, and the empty text, are true.
    static bool strToBoolean(std::string_view text);
    // A decimal or "0x" number; the empty text is 0, anything else that is no finite number NaN.
    static double number(std::string_view text);
    // The number cut toward zero as a 32-bit integer; NaN gives 0.
    static int32_t wholeNumber(std::string_view text);
    // "#RRGGBB" (or a number); anything else black.
    static uint32_t color(std::string_view text);
    // A decimal or "0x" number only; a value with a hash sign is black.
    static uint32_t plainColor(std::string_view text);

protected:
    // Reads the child elements of `parent` into `list` (video, text boxes, characters and backgrounds go
    // to the top-level list wherever they stand).
    virtual void switchElements(Shapes& list, const Element& parent);
    // Appends the actions of the BUILD, CLICK and OVER attribute families of the element.
    virtual void parseNewActions(data::IShape& shape, const Element& element);

private:
    struct Gradient {
        std::vector<uint32_t> colors;
        std::vector<double> alphas;
    };
    // a, b, c, d, tx, ty of a transform "matrix(a b c d tx ty)".
    struct Matrix {
        double a, b, c, d, tx, ty;
    };

    std::shared_ptr<data::ShapeImage> parseImage(const Element& element);
    std::shared_ptr<data::ShapeVideo> parseVideo(const Element& element);
    std::shared_ptr<data::ShapeLine> parseLine(const Element& element);
    std::shared_ptr<data::ShapeEllipse> parseEllipse(const Element& element);
    std::shared_ptr<data::ShapeRectangle> parseRectangle(const Element& element);
    std::shared_ptr<data::ShapeFreehand> parseFreehand(const Element& element);
    std::shared_ptr<data::ShapeTextBox> parseGraphicText(const Element& element);
    data::IShapePtr parseGroup(const Element& element);
    std::shared_ptr<data::bubbles::ShapeSpeakBubble> parseSpeakBubble(const Element& element);
    std::shared_ptr<data::bubbles::ShapeSpeakBubble> parseScreamBubble(const Element& element);
    std::shared_ptr<data::bubbles::ShapeSpeakBubble> parseThoughtBubble(const Element& element);
    std::shared_ptr<data::ShapeCharacter> parseCharacter(const Element& element);
    std::shared_ptr<data::ShapeBackground> parseBackground(const Element& element);

    // The box, tail, paints and text of a bubble already made; `readsFont` for the speech bubble alone.
    void readBubble(data::bubbles::ShapeSpeakBubble& bubble, const Element& element, bool readsFont);
    void parseLinearGradient(const Element& element);
    void parseActions(const Element& element, data::IShape& shape);
    void parseBuildAction(data::IShape& shape, const Element& element);
    void parseClickAction(data::IShape& shape, const Element& element);
    void parseOverAction(data::IShape& shape, const Element& element);
    void parseActionFamily(data::IShape& shape, const Element& element, const std::string& prefix,
        const std::string& gate, int32_t trigger);

    // Lock, tab index, visibility, uid and name.
    void parseCommon(data::ShapeBasic& shape, const Element& element);
    // createStroke of the stroke colour, opacity 1 and the width; a stroke-opacity of 0 (or none) makes it invisible.
    void applyStandardStroke(data::ShapeBasic& shape, const Element& element);
    // The fill of the fill rule with its fill type; returns the gradient id when the fill names one.
    // `gradientAlpha` is the opacity given to a gradient's fill (1 unless the kind passes another).
    std::optional<std::string> applyFill(data::ShapeRectangular& shape, const Element& element, double gradientAlpha);
    // The shape's opacity after a solid fill: fill-opacity, 1 when it is absent or no number.
    static double opacityOr1(const Element& element, const char* name);
    static std::optional<Matrix> matrix(const Element& element);
    // A picture's, character's or background's address, decoded; empty where it is no address a shape may load.
    static std::string decodedHref(const Element& element);

    std::vector<uint32_t> getColors(const std::string& id) const;
    double getAlpha(const std::string& id) const;

    std::string attr(const Element& element, std::string_view localName) const;
    static std::string plain(const Element& element, std::string_view name);

    int m_maxDepth = DEFAULT_MAX_DEPTH;
    int m_depth = 0;
    // The state of one read.
    Shapes* m_shapes = nullptr;
    std::unordered_map<std::string, Gradient> m_linGradDictionary;
    double m_documentWidth = 0;
    double m_documentHeight = 0;
    std::string m_version;
};

}  // namespace riaFramework::serialization
