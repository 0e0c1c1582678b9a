#pragma once

#include "platform/core/ClassName.h"
#include "platform/display/geom/Point.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLNode.h"
#include "riaFramework/data/IShapeVisitor.h"
#include "riaFramework/serialization/ISerializer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace applications::common::gui::controls::animation::data {
class Animation;
class AnimationTimeline;
}
namespace kernel::contentModels {
class AbstractMediaModel;
}
namespace riaFramework::data {
class IActionable;
class IShape;
class ISlideData;
class ShapeBasic;
class ShapeTextBox;
}
namespace riaFramework::interaction {
class Action;
}

namespace riaFramework::serialization {

// Writes one slide of the drawing canvas, or the top-level shapes of one of its layers, as a drawing document of
// version "3.0" and returns its text. Shapes are written through their accept: each calls the visit of its kind.
// One writer serves one call at a time; the gradient counter goes on from one document to the next.
class Serializer : public ISerializer, public data::IShapeVisitor {
    PLATFORM_CLASS_NAME("riaFramework.serialization::Serializer")
public:
    using XMLNode = platform::xml::XMLNode;
    using Animation = applications::common::gui::controls::animation::data::Animation;
    using AnimationTimeline = applications::common::gui::controls::animation::data::AnimationTimeline;

    // Markup texts of text shapes are stored escaped while on; the readers consult it too. Set once at start.
    static inline bool ESCAPE_TEXT_CONTENT = true;

    Serializer();
    ~Serializer() override;

    std::string serialize(const std::shared_ptr<data::ISlideData>& slide, const std::string& layerUID = "") override;

    // IShapeVisitor
    void visitLine(const std::shared_ptr<data::ShapeLine>& shape) override;
    void visitCurve(const std::shared_ptr<data::ShapeCurve>& shape) override;
    void visitEllipse(const std::shared_ptr<data::ShapeEllipse>& shape) override;
    void visitFreehand(const std::shared_ptr<data::ShapeFreehand>& shape) override;
    void visitPolyLine(const std::shared_ptr<data::ShapePolyLine>& shape) override;
    void visitRectangle(const std::shared_ptr<data::ShapeRectangle>& shape) override;
    void visitText(const std::shared_ptr<data::ShapeTextBox>& shape) override;
    void visitTLF(const std::shared_ptr<data::ShapeTLFBox>& shape) override;
    void visitGroup(const std::shared_ptr<data::ShapeGroup>& shape) override;
    void visitImage(const std::shared_ptr<data::ShapeImage>& shape) override;
    void visitSWF(const std::shared_ptr<data::ShapeSWF>& shape) override;
    void visitVideo(const std::shared_ptr<data::ShapeVideo>& shape) override;
    void visitAudio(const std::shared_ptr<data::ShapeAudio>& shape) override;
    void visitScreamBubble(const std::shared_ptr<data::bubbles::ShapeScreamBubble>& shape) override;
    void visitSpeakBubble(const std::shared_ptr<data::bubbles::ShapeSpeakBubble>& shape) override;
    void visitThoughtBubble(const std::shared_ptr<data::bubbles::ShapeThoughtBubble>& shape) override;
    void visitScreamBubbleTLF(const std::shared_ptr<data::bubbles::tlf::ShapeScreamBubbleTLF>& shape) override;
    void visitSpeakBubbleTLF(const std::shared_ptr<data::bubbles::tlf::ShapeSpeakBubbleTLF>& shape) override;
    void visitThoughtBubbleTLF(const std::shared_ptr<data::bubbles::tlf::ShapeThoughtBubbleTLF>& shape) override;
    void visitCharacter(const std::shared_ptr<data::ShapeCharacter>& shape) override;
    void visitBackground(const std::shared_ptr<data::ShapeBackground>& shape) override;
    void visitBranchet(const std::shared_ptr<Branchet::ShapeBranchet>& shape) override;
    void visitButton(const std::shared_ptr<data::ShapeButton>& shape) override;
    void visitShapeCanvas(const std::shared_ptr<data::ShapeCanvas>& shape) override;
    void visitShapeRandomizing(const std::shared_ptr<data::ShapeRandomizing>& shape) override;
    void visitMpcInline(const std::shared_ptr<data::ShapeMpcInline>& shape) override;
    void visitMpcMpr(const std::shared_ptr<data::ShapeMpcMpr>& shape) override;
    void visitRTE(const std::shared_ptr<data::ShapeRTEBox>& shape) override;
    void visitFeedbackResults(const std::shared_ptr<data::ShapeFeedbackResults>& shape) override;
    void visitMultiLineText(const std::shared_ptr<data::ShapeMultiLineText>& shape) override;

protected:
    // Steps an extension may replace.
    // The common attributes, the shape's actions container and its effects.
    virtual void visitShapeBase(data::ShapeBasic& shape, XMLNode& element);
    // Appends the actions container of a slide or shape to the element.
    virtual void visitActions(const data::IActionable& owner, XMLNode& element);
    // One action element, its target children and, for a timeline target, the timeline in defs.
    virtual XMLNode visitAction(const interaction::Action& action);
    virtual void visitBubble(data::ShapeTextBox& bubble, const std::string& className);
    virtual void visitTLFBubble(data::ShapeTextBox& bubble, const std::string& className);
    virtual void visitBranchetOptions(Branchet::ShapeBranchet& box, XMLNode& element);
    virtual void visitBranchetOption(data::ShapeButton& button, XMLNode& element);
    // The gradient vector of the fill type.
    virtual void visitLinearGradient(XMLNode& gradientElement, int32_t fillType);
    virtual void visitFill(data::ShapeBasic& shape, XMLNode& element);
    virtual void visitStroke(data::ShapeBasic& shape, XMLNode& element);
    virtual void visitEffects(data::ShapeBasic& shape, XMLNode& element);
    virtual void visitDropShadowFilter(XMLNode& defs);
    virtual void visitSilhouetteFilter(XMLNode& defs);
    virtual void visitAnimationTimeline(const AnimationTimeline& timeline, XMLNode& defs);
    virtual void visitAnimation(const Animation& animation, XMLNode& parent);
    // Files the current element: into the current group, or at the top level; inline-hidden shapes are dropped.
    virtual void addShapeXMLToCollection(data::IShape& shape);
    virtual void addGroupXMLToCollection(data::ShapeGroup& group, XMLNode& enclosingGroupElement);
    // Applied to the markup of flow-text and multi-line boxes before it is escaped; gives it unchanged.
    virtual std::string prepareHtmlString(const std::string& text);
    // The element of a canvas shape or randomizing stack that an extension builds (a `g` whose first `rect` takes
    // the fill and stroke); none here, which leaves such shapes out of the document.
    virtual XMLNode createCanvasShapeElement(data::ShapeCanvas& shape);

    // The media actions (play, pause, stop) name their target by the media model's logical name.
    static bool isLogicalNameAction(const interaction::Action& action);
    // The asset attributes of the media model registered under the shape's logical name.
    void visitAsset(const std::string& logicalName, XMLNode& element);
    static std::string pointsToData(const std::vector<platform::display::geom::Point>& points);
    static std::string toughtpointsToData(const std::vector<platform::display::geom::Point>& points);
    static std::string setColorFormat(uint32_t color);

    // A new element: SVG names in the SVG namespace, prefixed names in the framework's.
    XMLNode createElement(const std::string& name);
    XMLNode createTovrandElement(const std::string& localName);
    void setTovrand(XMLNode& element, const std::string& localName, const std::string& value);
    // The same for an attribute the element does not have yet.
    void addTovrand(XMLNode& element, const std::string& localName, const std::string& value);

    std::shared_ptr<data::ISlideData> m_slideData;
    XMLNode m_allData;
    XMLNode m_defs;
    std::vector<XMLNode> m_objects;
    XMLNode m_currentData;
    XMLNode m_groupData;
    bool m_isInGroup = false;
    // Groups around the shape being written, and whether the slide was found to nest them too deep.
    int m_groupDepth = 0;
    bool m_flattenReported = false;
    int64_t m_index = 0;
    std::size_t m_lastTextSize = 0;  // the next text is written with about this room from the start
    const std::string m_version;

private:
    // The attributes and children a picture's and a character's image elements share, after their own.
    template <class Picture>
    void finishPicture(Picture& shape);
    // The shared visit of the kinds drawn as a box: common attributes, fill and stroke on `paintElement`, placed.
    void finishShape(data::ShapeBasic& shape, XMLNode& paintElement);
    void addBox(XMLNode& element, double x, double y, double width, double height);
    void addFlips(const data::IShape& shape, XMLNode& element);
    XMLNode textBoxElement(data::ShapeTextBox& box, const std::string& className, const std::string& markup);
    void writeTextBox(data::ShapeTextBox& box, XMLNode& element);
    void writeAnimationAttributes(const Animation& animation, XMLNode& element);
    std::shared_ptr<kernel::contentModels::AbstractMediaModel> mediaModelOf(const interaction::Action& action) const;
    void visitCanvasShape(data::ShapeCanvas& shape);

    std::unique_ptr<platform::xml::XMLDocument> m_document;
    std::string m_name;  // the prefixed name being written
};

}  // namespace riaFramework::serialization
