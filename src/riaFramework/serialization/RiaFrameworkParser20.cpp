#include "riaFramework/serialization/RiaFrameworkParser20.h"

#include "riaFramework/serialization/DocumentReadError.h"

namespace riaFramework::serialization {

RiaFrameworkParser20::RiaFrameworkParser20() = default;
RiaFrameworkParser20::~RiaFrameworkParser20() = default;

DocumentEntries RiaFrameworkParser20::loadShapes(const std::string& text)
{ throw DocumentReadError("not read yet"); }

void RiaFrameworkParser20::switchElements(Shapes& list, const Element& parent)
{ throw DocumentReadError("not read yet"); }

std::shared_ptr<data::ShapeGroup> RiaFrameworkParser20::parseGroup(const Element& element)
{ throw DocumentReadError("not read yet"); }

std::shared_ptr<data::ShapeLine> RiaFrameworkParser20::parseLine(const Element& element)
{ throw DocumentReadError("not read yet"); }

std::shared_ptr<data::ShapeCurve> RiaFrameworkParser20::parseCurve(const Element& element)
{ throw DocumentReadError("not read yet"); }

std::shared_ptr<data::ShapeRectangle> RiaFrameworkParser20::parseRectangle(const Element& element)
{ throw DocumentReadError("not read yet"); }

std::shared_ptr<data::ShapeEllipse> RiaFrameworkParser20::parseEllipse(const Element& element)
{ throw DocumentReadError("not read yet"); }

std::shared_ptr<data::ShapeTextBox> RiaFrameworkParser20::parseText(const Element& element)
{ throw DocumentReadError("not read yet"); }

std::shared_ptr<data::ShapeTLFBox> RiaFrameworkParser20::parseTLF(const Element& element)
{ throw DocumentReadError("not read yet"); }

std::shared_ptr<data::ShapeMultiLineText> RiaFrameworkParser20::parseMultiLineShape(const Element& element)
{ throw DocumentReadError("not read yet"); }

std::shared_ptr<data::ShapeRTEBox> RiaFrameworkParser20::parseRTEBox(const Element& element)
{ throw DocumentReadError("not read yet"); }

std::shared_ptr<data::ShapeButton> RiaFrameworkParser20::parseButton(const Element& element)
{ throw DocumentReadError("not read yet"); }

std::shared_ptr<Branchet::ShapeBranchet> RiaFrameworkParser20::parseBranchet(const Element& element)
{ throw DocumentReadError("not read yet"); }

void RiaFrameworkParser20::parseBranchetOptions(Branchet::ShapeBranchet& box, const Element& element)
{ throw DocumentReadError("not read yet"); }

std::shared_ptr<data::ShapeButton> RiaFrameworkParser20::parseBranchetOption(const Element& element)
{ throw DocumentReadError("not read yet"); }

std::shared_ptr<data::ShapeCanvas> RiaFrameworkParser20::parseShapeCanvas(const Element& element)
{ throw DocumentReadError("not read yet"); }

std::shared_ptr<data::ShapeRandomizing> RiaFrameworkParser20::parseShapeRandomizing(const Element& element)
{ throw DocumentReadError("not read yet"); }

std::shared_ptr<data::ShapeFreehand> RiaFrameworkParser20::parseFreehand(const Element& element)
{ throw DocumentReadError("not read yet"); }

std::shared_ptr<data::ShapePolyLine> RiaFrameworkParser20::parsePolyLine(const Element& element)
{ throw DocumentReadError("not read yet"); }

std::shared_ptr<data::ShapeImage> RiaFrameworkParser20::parseImage(const Element& element)
{ throw DocumentReadError("not read yet"); }

std::shared_ptr<data::ShapeCharacter> RiaFrameworkParser20::parseCharacter(const Element& element)
{ throw DocumentReadError("not read yet"); }

std::shared_ptr<data::ShapeVideo> RiaFrameworkParser20::parseVideo(const Element& element)
{ throw DocumentReadError("not read yet"); }

std::shared_ptr<data::ShapeAudio> RiaFrameworkParser20::parseAudio(const Element& element)
{ throw DocumentReadError("not read yet"); }

std::shared_ptr<data::ShapeBackground> RiaFrameworkParser20::parseBackground(const Element& element)
{ throw DocumentReadError("not read yet"); }

std::shared_ptr<data::ShapeMpcInline> RiaFrameworkParser20::parseMpcInline(const Element& element)
{ throw DocumentReadError("not read yet"); }

std::shared_ptr<data::ShapeMpcMpr> RiaFrameworkParser20::parseMpcMpr(const Element& element)
{ throw DocumentReadError("not read yet"); }

std::shared_ptr<data::ShapeFeedbackResults> RiaFrameworkParser20::parseFeedbackResults(const Element& element)
{ throw DocumentReadError("not read yet"); }

data::IShapePtr RiaFrameworkParser20::parseBubble(const Element& element)
{ throw DocumentReadError("not read yet"); }

data::IShapePtr RiaFrameworkParser20::parseTLFBubble(const Element& element)
{ throw DocumentReadError("not read yet"); }

void RiaFrameworkParser20::parseDefs(const Element& defs)
{ throw DocumentReadError("not read yet"); }

void RiaFrameworkParser20::parseLinearGradient(const Element& gradient)
{ throw DocumentReadError("not read yet"); }

void RiaFrameworkParser20::parseShapeBase(data::ShapeBasic& shape, const Element& element)
{ throw DocumentReadError("not read yet"); }

void RiaFrameworkParser20::parseActions(data::IActionable& holder, const Element& actions)
{ throw DocumentReadError("not read yet"); }

void RiaFrameworkParser20::parseAction(data::IActionable& holder, const Element& action)
{ throw DocumentReadError("not read yet"); }

void RiaFrameworkParser20::parseFill(data::ShapeBasic& shape, const Element& element)
{ throw DocumentReadError("not read yet"); }

void RiaFrameworkParser20::parseStroke(data::ShapeBasic& shape, const Element& element)
{ throw DocumentReadError("not read yet"); }

std::string RiaFrameworkParser20::getHtmlText(const Element& textArea)
{ throw DocumentReadError("not read yet"); }

std::string RiaFrameworkParser20::correctHTMLFont(const std::string& html)
{ throw DocumentReadError("not read yet"); }

RiaFrameworkParser20::Shapes RiaFrameworkParser20::loadShapesFromACanvasShape(const std::string&)
{ throw DocumentReadError("not read yet"); }

std::string RiaFrameworkParser20::removeDefaultNamespace(std::string_view text) { return std::string(text); }

void RiaFrameworkParser20::finishRead(DocumentEntries&) {}

}  // namespace riaFramework::serialization