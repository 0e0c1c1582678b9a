#pragma once

#include "riaFramework/data/IShapeVisitor.h"

#include <memory>

namespace riaFramework::data {
class IShape;
}
namespace riaFramework::views::shapes {
class IShapeView;
}

namespace riaFramework::factories {

class ViewFactory;

// The framework's replaceable shape visitor: after a shape accepts it, view() is the view its current
// ViewFactory made for that shape, or none. Legacy scream and thought bubbles go through visitSpeakBubble,
// the flow-text ones through visitSpeakBubbleTLF, so a variant overriding one covers its family.
class Visitor : public data::IShapeVisitor {
public:
    // Read by the document readers: while on, legacy bubbles are read as flow-text bubbles.
    static inline bool USE_TLF_BUBBLE = true;

    Visitor() = default;
    ~Visitor() override = default;

    // Made on first read when none is set; none set makes the next read make a fresh one.
    static std::shared_ptr<Visitor> instance();
    static void setInstance(std::shared_ptr<Visitor> value);

    // The factory of all later visits; made by createFactory on first use.
    std::shared_ptr<ViewFactory> factory();
    void setFactory(std::shared_ptr<ViewFactory> value) { m_factory = std::move(value); }

    // The view made by the last visit, or none.
    std::shared_ptr<views::shapes::IShapeView> view() const { return m_view; }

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
    // The factory a new visitor starts with: a plain ViewFactory here.
    virtual std::shared_ptr<ViewFactory> createFactory();
    // For a variant's own visit: links `view` to the shape as the factory does and keeps it as view().
    void make(const std::shared_ptr<views::shapes::IShapeView>& view, const std::shared_ptr<data::IShape>& shape);

    std::shared_ptr<views::shapes::IShapeView> m_view;

private:
    std::shared_ptr<ViewFactory> m_factory;
};

}  // namespace riaFramework::factories
