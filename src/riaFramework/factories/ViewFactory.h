#pragma once

#include "riaFramework/data/IShapeVisitor.h"

#include <memory>
#include <optional>
#include <vector>

namespace riaFramework::data {
class IShape;
class ShapeActiveArea;
class ShapeOption;
}
namespace riaFramework::views::shapes {
class IShapeView;
}

namespace riaFramework::factories {

// Makes the view of a shape, one operation per kind; each gives none for a kind it does not show. This one
// shows backgrounds, clip-art characters, groups, pictures, rectangles, flow-text boxes and bubbles, and
// videos. An application that shows more kinds installs a variant (Visitor::setFactory). A made view is
// linked to its shape and owned by the caller.
class ViewFactory : public data::IShapeVisitor {
public:
    using ShapeView = std::shared_ptr<views::shapes::IShapeView>;
    using Views = std::vector<ShapeView>;

    virtual ~ViewFactory() = default;

    // Linking: the view goes last in a new list of the shape's graphics targets, then the view takes the shape.
    static void link(const ShapeView& view, const std::shared_ptr<data::IShape>& shape);

    virtual ShapeView createActiveAreaView(const std::shared_ptr<data::ShapeActiveArea>& shape);
    virtual ShapeView createAudioView(const std::shared_ptr<data::ShapeAudio>& shape);
    virtual ShapeView createBackgroundView(const std::shared_ptr<data::ShapeBackground>& shape);
    virtual ShapeView createButtonView(const std::shared_ptr<data::ShapeButton>& shape, bool flagA = false,
        bool flagB = false);
    virtual ShapeView createCharacterView(const std::shared_ptr<data::ShapeCharacter>& shape);
    virtual ShapeView createCurveView(const std::shared_ptr<data::ShapeCurve>& shape);
    virtual ShapeView createEllipseView(const std::shared_ptr<data::ShapeEllipse>& shape);
    virtual ShapeView createFreeHandView(const std::shared_ptr<data::ShapeFreehand>& shape);
    // Without member views the group view makes its members' views itself when it takes the shape.
    virtual ShapeView createGroupView(const std::shared_ptr<data::ShapeGroup>& shape,
        std::optional<Views> memberViews = std::nullopt);
    // `centreOnFirstFrame` moves the shape by half the picture once an animated picture's first frame is known.
    virtual ShapeView createImageView(const std::shared_ptr<data::ShapeImage>& shape, bool centreOnFirstFrame = false);
    virtual ShapeView createSWFView(const std::shared_ptr<data::ShapeImage>& shape, bool flag = false);
    virtual ShapeView createLineView(const std::shared_ptr<data::ShapeLine>& shape);
    virtual ShapeView createBranchetView(const std::shared_ptr<Branchet::ShapeBranchet>& shape, bool flag = false);
    virtual ShapeView createMpcInlineView(const std::shared_ptr<data::ShapeMpcInline>& shape);
    virtual ShapeView createMpcMprView(const std::shared_ptr<data::ShapeMpcMpr>& shape);
    virtual ShapeView createOption(const std::shared_ptr<data::ShapeOption>& shape, bool flag = false);
    virtual ShapeView createPolyLineView(const std::shared_ptr<data::ShapePolyLine>& shape);
    virtual ShapeView createRTEBox(const std::shared_ptr<data::ShapeTLFBox>& shape);
    // At (0, 0).
    virtual ShapeView createRectangleView(const std::shared_ptr<data::ShapeRectangle>& shape);
    virtual ShapeView createShapeCanvasView(const std::shared_ptr<data::ShapeCanvas>& shape);
    virtual ShapeView createShapeRandomizingView(const std::shared_ptr<data::ShapeRandomizing>& shape);
    virtual ShapeView createFeedbackResultsView(const std::shared_ptr<data::ShapeFeedbackResults>& shape);
    // At (0, 0), showing the shape's markup when it has some; `applyDefaultFormat` gives the editor the drawing
    // defaults' font, size, colour and alignment, otherwise it keeps its own.
    virtual ShapeView createTLFBox(const std::shared_ptr<data::ShapeTLFBox>& shape, bool applyDefaultFormat = false);
    virtual ShapeView createMultiLineText(const std::shared_ptr<data::ShapeMultiLineText>& shape, bool flag = false);
    virtual ShapeView createTextBox(const std::shared_ptr<data::ShapeTextBox>& shape, bool flag = false);
    virtual ShapeView createVideoView(const std::shared_ptr<data::ShapeVideo>& shape);

    // The view made by this factory's own last visit. Views are made through Visitor; visiting a factory
    // directly differs in the flags it passes and makes no group view.
    ShapeView view() const { return m_view; }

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
    // Every operation that makes a view links it with this.
    void addShape(const ShapeView& view, const std::shared_ptr<data::IShape>& shape) { link(view, shape); }

    ShapeView m_view;
};

}  // namespace riaFramework::factories
