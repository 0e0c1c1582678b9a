/*
 * Lets an operation be written once per shape kind without casts. The caller passes a visitor to a
 * shape's accept, the shape picks the method for its own kind, and the caller then reads what the
 * visitor kept. The kinds are only declared here, so including this header does not pull in their
 * definitions.
 */
#pragma once

#include <memory>

namespace riaFramework::data {
// A visitor that reads members of a kind has to include that kind's header, since these
// declarations leave the type incomplete.
class ShapeLine;
class ShapeCurve;
class ShapeEllipse;
class ShapeFreehand;
class ShapePolyLine;
class ShapeRectangle;
class ShapeTextBox;
class ShapeTLFBox;
class ShapeGroup;
class ShapeImage;
class ShapeSWF;
class ShapeVideo;
class ShapeAudio;
class ShapeCharacter;
class ShapeBackground;
class ShapeButton;
class ShapeCanvas;
class ShapeRandomizing;
class ShapeMpcInline;
class ShapeMpcMpr;
class ShapeRTEBox;
class ShapeFeedbackResults;
class ShapeMultiLineText;
}
namespace riaFramework::data::bubbles {
class ShapeScreamBubble;
class ShapeSpeakBubble;
class ShapeThoughtBubble;
}
namespace riaFramework::data::bubbles::tlf {
// Separate types from the bubbles above despite the similar names, with visit methods of their
// own.
class ShapeScreamBubbleTLF;
class ShapeSpeakBubbleTLF;
class ShapeThoughtBubbleTLF;
}
namespace riaFramework::Branchet {
// Lives outside the data namespace, so its visit method below names it through Branchet.
class ShapeBranchet;
}

namespace riaFramework::data {

// Double dispatch over the shape kinds: a shape's accept calls exactly one of these with itself, or none.
// The contract keeps no result; each visitor holds its own (the view it built, the element it wrote).
class IShapeVisitor {
public:
    // Virtual, so a visitor can be destroyed through a pointer to this interface.
    virtual ~IShapeVisitor() = default;

    // Every method is pure, so a concrete visitor has to define each one, with an empty body for
    // kinds it ignores. A new kind added here breaks the build of concrete visitors until they
    // handle it. Because accept may call no method, a visitor that is used again should have its
    // earlier result cleared first, or the old one could be taken for the new shape's.
    virtual void visitLine(const std::shared_ptr<data::ShapeLine>& shape) = 0;
    // The argument is a shared pointer, so a visitor can keep the shape by copying it. A shape has
    // to pass a pointer that shares its existing ownership; wrapping a raw this would create a
    // second owner and delete the shape twice.
    virtual void visitCurve(const std::shared_ptr<data::ShapeCurve>& shape) = 0;
    virtual void visitEllipse(const std::shared_ptr<data::ShapeEllipse>& shape) = 0;
    virtual void visitFreehand(const std::shared_ptr<data::ShapeFreehand>& shape) = 0;
    virtual void visitPolyLine(const std::shared_ptr<data::ShapePolyLine>& shape) = 0;
    virtual void visitRectangle(const std::shared_ptr<data::ShapeRectangle>& shape) = 0;
    virtual void visitText(const std::shared_ptr<data::ShapeTextBox>& shape) = 0;
    virtual void visitTLF(const std::shared_ptr<data::ShapeTLFBox>& shape) = 0;
    virtual void visitGroup(const std::shared_ptr<data::ShapeGroup>& shape) = 0;
    virtual void visitImage(const std::shared_ptr<data::ShapeImage>& shape) = 0;
    virtual void visitSWF(const std::shared_ptr<data::ShapeSWF>& shape) = 0;
    virtual void visitVideo(const std::shared_ptr<data::ShapeVideo>& shape) = 0;
    virtual void visitAudio(const std::shared_ptr<data::ShapeAudio>& shape) = 0;
    virtual void visitScreamBubble(const std::shared_ptr<data::bubbles::ShapeScreamBubble>& shape) = 0;
    virtual void visitSpeakBubble(const std::shared_ptr<data::bubbles::ShapeSpeakBubble>& shape) = 0;
    virtual void visitThoughtBubble(const std::shared_ptr<data::bubbles::ShapeThoughtBubble>& shape) = 0;
    // A visitor that treats both bubble families alike still has to define both sets, for example
    // by having each pair call one helper.
    virtual void visitScreamBubbleTLF(const std::shared_ptr<data::bubbles::tlf::ShapeScreamBubbleTLF>& shape) = 0;
    virtual void visitSpeakBubbleTLF(const std::shared_ptr<data::bubbles::tlf::ShapeSpeakBubbleTLF>& shape) = 0;
    virtual void visitThoughtBubbleTLF(const std::shared_ptr<data::bubbles::tlf::ShapeThoughtBubbleTLF>& shape) = 0;
    virtual void visitCharacter(const std::shared_ptr<data::ShapeCharacter>& shape) = 0;
    virtual void visitBackground(const std::shared_ptr<data::ShapeBackground>& shape) = 0;
    virtual void visitBranchet(const std::shared_ptr<Branchet::ShapeBranchet>& shape) = 0;
    virtual void visitButton(const std::shared_ptr<data::ShapeButton>& shape) = 0;
    virtual void visitShapeCanvas(const std::shared_ptr<data::ShapeCanvas>& shape) = 0;
    virtual void visitShapeRandomizing(const std::shared_ptr<data::ShapeRandomizing>& shape) = 0;
    virtual void visitMpcInline(const std::shared_ptr<data::ShapeMpcInline>& shape) = 0;
    virtual void visitMpcMpr(const std::shared_ptr<data::ShapeMpcMpr>& shape) = 0;
    virtual void visitRTE(const std::shared_ptr<data::ShapeRTEBox>& shape) = 0;
    virtual void visitFeedbackResults(const std::shared_ptr<data::ShapeFeedbackResults>& shape) = 0;
    virtual void visitMultiLineText(const std::shared_ptr<data::ShapeMultiLineText>& shape) = 0;
};

}  // namespace riaFramework::data
