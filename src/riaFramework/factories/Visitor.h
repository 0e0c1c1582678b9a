#pragma once

#include "riaFramework/factories/IShapeVisitor.h"

#include <memory>

namespace riaFramework::data {
class IShape;
}
namespace riaFramework::views::shapes {
class IShapeView;
}

namespace riaFramework::factories {

// The replaceable shape visitor that makes views: after a shape accepts it, view() is the view made for that
// shape, or none. Making a view appends it to the shape's graphics targets and then gives it the shape. This
// one makes the plain views (ShapeViewBasic for rectangles, ShapeViewGroup for groups); an application
// installs a visitor that knows its other kinds.
class Visitor : public IShapeVisitor {
public:
    ~Visitor() override = default;

    // Made on first read when none was set.
    static std::shared_ptr<Visitor> instance();
    static void setInstance(std::shared_ptr<Visitor> value);

    std::shared_ptr<views::shapes::IShapeView> view() const { return m_view; }

    void visitLine(const std::shared_ptr<data::ShapeLine>&) override { m_view.reset(); }
    void visitCurve(const std::shared_ptr<data::ShapeCurve>&) override { m_view.reset(); }
    void visitEllipse(const std::shared_ptr<data::ShapeEllipse>&) override { m_view.reset(); }
    void visitFreehand(const std::shared_ptr<data::ShapeFreehand>&) override { m_view.reset(); }
    void visitPolyLine(const std::shared_ptr<data::ShapePolyLine>&) override { m_view.reset(); }
    void visitRectangle(const std::shared_ptr<data::ShapeRectangle>& shape) override;
    void visitText(const std::shared_ptr<data::ShapeTextBox>&) override { m_view.reset(); }
    void visitTLF(const std::shared_ptr<data::ShapeTLFBox>&) override { m_view.reset(); }
    void visitGroup(const std::shared_ptr<data::ShapeGroup>& shape) override;
    void visitImage(const std::shared_ptr<data::ShapeImage>&) override { m_view.reset(); }
    void visitSWF(const std::shared_ptr<data::ShapeSWF>&) override { m_view.reset(); }
    void visitVideo(const std::shared_ptr<data::ShapeVideo>&) override { m_view.reset(); }
    void visitAudio(const std::shared_ptr<data::ShapeAudio>&) override { m_view.reset(); }
    void visitScreamBubble(const std::shared_ptr<data::bubbles::ShapeScreamBubble>&) override { m_view.reset(); }
    void visitSpeakBubble(const std::shared_ptr<data::bubbles::ShapeSpeakBubble>&) override { m_view.reset(); }
    void visitThoughtBubble(const std::shared_ptr<data::bubbles::ShapeThoughtBubble>&) override { m_view.reset(); }
    void visitScreamBubbleTLF(const std::shared_ptr<data::bubbles::tlf::ShapeScreamBubbleTLF>&) override
    {
        m_view.reset();
    }
    void visitSpeakBubbleTLF(const std::shared_ptr<data::bubbles::tlf::ShapeSpeakBubbleTLF>&) override
    {
        m_view.reset();
    }
    void visitThoughtBubbleTLF(const std::shared_ptr<data::bubbles::tlf::ShapeThoughtBubbleTLF>&) override
    {
        m_view.reset();
    }
    void visitCharacter(const std::shared_ptr<data::ShapeCharacter>&) override { m_view.reset(); }
    void visitBackground(const std::shared_ptr<data::ShapeBackground>&) override { m_view.reset(); }
    void visitBranchet(const std::shared_ptr<Branchet::ShapeBranchet>&) override { m_view.reset(); }
    void visitButton(const std::shared_ptr<data::ShapeButton>&) override { m_view.reset(); }
    void visitShapeCanvas(const std::shared_ptr<data::ShapeCanvas>&) override { m_view.reset(); }
    void visitShapeRandomizing(const std::shared_ptr<data::ShapeRandomizing>&) override { m_view.reset(); }
    void visitMpcInline(const std::shared_ptr<data::ShapeMpcInline>&) override { m_view.reset(); }
    void visitMpcMpr(const std::shared_ptr<data::ShapeMpcMpr>&) override { m_view.reset(); }
    void visitRTE(const std::shared_ptr<data::ShapeRTEBox>&) override { m_view.reset(); }
    void visitFeedbackResults(const std::shared_ptr<data::ShapeFeedbackResults>&) override { m_view.reset(); }
    void visitMultiLineText(const std::shared_ptr<data::ShapeMultiLineText>&) override { m_view.reset(); }

protected:
    // Appends `view` to the shape's graphics targets, gives it the shape and keeps it as view().
    void make(const std::shared_ptr<views::shapes::IShapeView>& view, const std::shared_ptr<data::IShape>& shape);

    std::shared_ptr<views::shapes::IShapeView> m_view;
};

}  // namespace riaFramework::factories
