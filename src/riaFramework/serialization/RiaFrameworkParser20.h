#pragma once

#include "platform/core/ClassName.h"
#include "platform/xml/XMLNode.h"
#include "riaFramework/data/IActionable.h"
#include "riaFramework/serialization/CanvasProperties.h"
#include "riaFramework/serialization/DocumentEntry.h"
#include "riaFramework/serialization/DocumentLimits.h"
#include "riaFramework/serialization/DocumentValues.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform::xml {
class XMLDocument;
}
namespace riaFramework::data {
class IShape;
class ShapeBasic;
class ShapeAudio;
class ShapeBackground;
class ShapeButton;
class ShapeCanvas;
class ShapeCharacter;
class ShapeCurve;
class ShapeEllipse;
class ShapeFeedbackResults;
class ShapeFreehand;
class ShapeGroup;
class ShapeImage;
class ShapeLine;
class ShapeMpcInline;
class ShapeMpcMpr;
class ShapeMultiLineText;
class ShapePolyLine;
class ShapeRandomizing;
class ShapeRectangle;
class ShapeRTEBox;
class ShapeTextBox;
class ShapeTLFBox;
class ShapeVideo;
}
namespace riaFramework::Branchet {
class ShapeBranchet;
}

namespace riaFramework::serialization {

// Reads a drawing document of version 2.0 into shapes, and holds the element readers that the 3.0 reader
// shares. One instance serves one read at a time; the state of a read is replaced by the next.
// A document that cannot be read raises DocumentReadError, and the reader's state stays as it was.
class RiaFrameworkParser20 {
    PLATFORM_CLASS_NAME("riaFramework.serialization::RiaFrameworkParser20")
public:
    using Element = platform::xml::XMLNode;
    using Shapes = std::vector<data::IShapePtr>;
    using Points = std::vector<platform::display::geom::Point>;

    // Groups and nested documents inside each other, counted from the root's children: as deep as the
    // writer writes them.
    static constexpr int DEFAULT_MAX_DEPTH = DocumentLimits::MAX_NESTING_DEPTH;
    // Bubbles are made as the flow-text kinds while on (from the start), as the legacy kinds while off; the
    // document does not tell them apart. Set once at start, as the canvas visitor makes its bubbles.
    static inline bool USE_TLF_BUBBLE = true;

    RiaFrameworkParser20();
    virtual ~RiaFrameworkParser20();

    // The top-level shapes in document order (empty entries for unknown groups), then the
    // canvas-properties record.
    virtual DocumentEntries loadShapes(const std::string& text);
    // The shapes of a drawing document held inside a shape of the document being read; no properties
    // record. It shares the gradients and the document size of the outer read.
    Shapes loadShapesFromACanvasShape(const std::string& text);
    // The text without the declarations of the SVG namespace as default namespace.
    static std::string removeDefaultNamespace(std::string_view text);
    static void removeDefaultNamespace(std::string_view text, std::string& out);

    int maxDepth() const { return m_maxDepth; }
    void setMaxDepth(int value) { m_maxDepth = value; }

protected:
    // One element kind each; a step takes the element and returns the new shape.
    virtual void switchElements(Shapes& list, const Element& parent);
    virtual std::shared_ptr<data::ShapeGroup> parseGroup(const Element& element);
    virtual std::shared_ptr<data::ShapeLine> parseLine(const Element& element);
    virtual std::shared_ptr<data::ShapeCurve> parseCurve(const Element& element);
    virtual std::shared_ptr<data::ShapeRectangle> parseRectangle(const Element& element);
    virtual std::shared_ptr<data::ShapeEllipse> parseEllipse(const Element& element);
    virtual std::shared_ptr<data::ShapeTextBox> parseText(const Element& element);
    virtual std::shared_ptr<data::ShapeTLFBox> parseTLF(const Element& element);
    virtual std::shared_ptr<data::ShapeMultiLineText> parseMultiLineShape(const Element& element);
    virtual std::shared_ptr<data::ShapeRTEBox> parseRTEBox(const Element& element);
    virtual std::shared_ptr<data::ShapeButton> parseButton(const Element& element);
    virtual std::shared_ptr<Branchet::ShapeBranchet> parseBranchet(const Element& element);
    virtual void parseBranchetOptions(Branchet::ShapeBranchet& box, const Element& element);
    // One option of a branching-menu box: a textArea in version 2.0.
    virtual std::shared_ptr<data::ShapeButton> parseBranchetOption(const Element& element);
    virtual std::shared_ptr<data::ShapeCanvas> parseShapeCanvas(const Element& element);
    virtual std::shared_ptr<data::ShapeRandomizing> parseShapeRandomizing(const Element& element);
    virtual std::shared_ptr<data::ShapeFreehand> parseFreehand(const Element& element);
    virtual std::shared_ptr<data::ShapePolyLine> parsePolyLine(const Element& element);
    virtual std::shared_ptr<data::ShapeImage> parseImage(const Element& element);
    virtual std::shared_ptr<data::ShapeCharacter> parseCharacter(const Element& element);
    virtual std::shared_ptr<data::ShapeVideo> parseVideo(const Element& element);
    virtual std::shared_ptr<data::ShapeAudio> parseAudio(const Element& element);
    virtual std::shared_ptr<data::ShapeBackground> parseBackground(const Element& element);
    virtual std::shared_ptr<data::ShapeMpcInline> parseMpcInline(const Element& element);
    virtual std::shared_ptr<data::ShapeMpcMpr> parseMpcMpr(const Element& element);
    virtual std::shared_ptr<data::ShapeFeedbackResults> parseFeedbackResults(const Element& element);
    // A bubble of the generation the canvas visitor makes, read through parseTLFBubble for flow text.
    virtual data::IShapePtr parseBubble(const Element& element);
    virtual data::IShapePtr parseTLFBubble(const Element& element);

    virtual void parseDefs(const Element& defs);
    virtual void parseLinearGradient(const Element& gradient);
    // The attributes every shape but the background carries, and its actions.
    virtual void parseShapeBase(data::ShapeBasic& shape, const Element& element);
    // The action elements of an actions container, in order.
    virtual void parseActions(data::IActionable& holder, const Element& actions);
    // One action element; appends what it gives to the holder.
    virtual void parseAction(data::IActionable& holder, const Element& action);
    virtual void parseFill(data::ShapeBasic& shape, const Element& element);
    virtual void parseStroke(data::ShapeBasic& shape, const Element& element);
    // The text of a text area, decoded.
    virtual std::string getHtmlText(const Element& textArea);
    virtual std::string correctHTMLFont(const std::string& html);

    // "M x,y L x,y ..." and "M x,y Q cx,cy,x,y ...".
    Points dataToPoints(std::string_view data);
    Points dataToToughtpoints(std::string_view data);
    // The stop colours of a gradient of the current read; empty when there is none of that id.
    const std::vector<uint32_t>& getColors(const std::string& gradientId) const;

    // The root of the document being read; null outside a read.
    const Element& documentRoot() const { return m_root; }
    // Called at the end of a read, while the document is still at hand, with the entries about to be
    // returned.
    virtual void finishRead(DocumentEntries& entries);
    // The top-level entries without a tab index get 1, 2, ... in order; backgrounds keep theirs.
    static void renumber(Shapes& list);
    // The attributes of an element, read once for the several steps that read one element.
    DocumentValues::Attributes attributesOf(const Element& element);
    // The common attributes from the element, the fill and stroke from the one painted.
    void parseBaseAndPaints(data::ShapeBasic& shape, const Element& element, const Element& painted);
    // The text of a text area decoded, trimmed and font-corrected.
    std::string getCorrectedText(const Element& textArea);
    // One option per child of that name, appended to the box's options.
    void appendBranchetOptions(Branchet::ShapeBranchet& box, const Element& element, std::string_view childName);
    // The name the element gives its shape, where it gives one (the writer writes each shape's); a shape
    // without keeps its made-up name.
    static void readId(data::ShapeBasic& shape, const DocumentValues::Attributes& attributes);
    // One more level of groups or nested documents while it lives; beyond the limit the read fails.
    class NestingLevel {
    public:
        explicit NestingLevel(RiaFrameworkParser20& reader);
        ~NestingLevel() { --m_reader.m_depth; }
        NestingLevel(const NestingLevel&) = delete;
        NestingLevel& operator=(const NestingLevel&) = delete;

    private:
        RiaFrameworkParser20& m_reader;
    };

private:
    struct ReadState;

    std::unique_ptr<platform::xml::XMLDocument> parseDocument(const std::string& text);
    CanvasPropertiesPtr readCanvasProperties(const Element& root);
    data::IShapePtr readGroupElement(const Element& element, const DocumentValues::Attributes& attributes);
    template <class Box>
    std::shared_ptr<Box> readTextBox(const Element& element, bool correctFont);
    template <class Box>
    std::shared_ptr<Box> readFlowTextBox(const Element& element);
    template <class Canvas>
    std::shared_ptr<Canvas> readCanvas(const Element& element);
    template <class Line>
    std::shared_ptr<Line> readPointLine(const Element& element);
    template <class Shape>
    std::shared_ptr<Shape> readBoxShape(const Element& element);
    template <class Bubble>
    std::shared_ptr<Bubble> readBubble(const Element& element, bool quadratic);

    // The last elements whose attributes were read; emptied whenever a document comes or goes, so that a
    // node of a new document is never taken for one of an old.
    static constexpr std::size_t RECENT_ELEMENTS = 4;
    std::pair<Element, DocumentValues::Attributes> m_recent[RECENT_ELEMENTS];
    std::size_t m_nextRecent = 0;
    void forgetRecentElements();

    int m_maxDepth = DEFAULT_MAX_DEPTH;
    int m_depth = 0;
    Element m_root;
    Shapes m_shapes;
    std::unordered_map<std::string, std::vector<uint32_t>> m_gradients;
    double m_documentWidth = 0;
    double m_documentHeight = 0;
    std::string m_uidText;
    std::string m_documentText;
    std::vector<int32_t> m_effects;
};

}  // namespace riaFramework::serialization
