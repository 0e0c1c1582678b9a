/*
 * Shows which visit method a shape chooses when it accepts a visitor. Each visit method does
 * nothing but pass its own name and the shape's address to one private helper, which appends them
 * to a public list. A test runs the code, then compares operations() with the expected names or
 * looks into the list to check which shape was passed.
 */
#pragma once

#include "riaFramework/data/IShapeVisitor.h"

#include <string>
#include <vector>

namespace test {

// A shape visitor that notes each visit operation called and the shape it was given, in order.
class RecordingShapeVisitor : public riaFramework::data::IShapeVisitor {
public:
    // One call as it was received: the name of the visit method and the address of its argument.
    struct Visit {
        std::string operation;
        // Serves for comparing identity only. It does not own the shape and has lost its type, so
        // it must not be used to reach the shape. Compare it with a pointer of the type the visit
        // method takes, since a pointer to a base class of the same object may hold a different
        // address.
        const void* shape;
    };

    // The pattern for all visits: the name recorded is the method's own. A new visit method must
    // pass its exact name, because nothing checks that the text and the method agree.
    void visitLine(const std::shared_ptr<riaFramework::data::ShapeLine>& shape) override
    {
        record("visitLine", shape.get());
    }
    void visitCurve(const std::shared_ptr<riaFramework::data::ShapeCurve>& shape) override
    {
        record("visitCurve", shape.get());
    }
    void visitEllipse(const std::shared_ptr<riaFramework::data::ShapeEllipse>& shape) override
    {
        record("visitEllipse", shape.get());
    }
    void visitFreehand(const std::shared_ptr<riaFramework::data::ShapeFreehand>& shape) override
    {
        record("visitFreehand", shape.get());
    }
    void visitPolyLine(const std::shared_ptr<riaFramework::data::ShapePolyLine>& shape) override
    {
        record("visitPolyLine", shape.get());
    }
    void visitRectangle(const std::shared_ptr<riaFramework::data::ShapeRectangle>& shape) override
    {
        record("visitRectangle", shape.get());
    }
    void visitText(const std::shared_ptr<riaFramework::data::ShapeTextBox>& shape) override
    {
        record("visitText", shape.get());
    }
    void visitTLF(const std::shared_ptr<riaFramework::data::ShapeTLFBox>& shape) override
    {
        record("visitTLF", shape.get());
    }
    // Records the group itself and does not go into its members. They show up in the list only if
    // the code under test visits them too.
    void visitGroup(const std::shared_ptr<riaFramework::data::ShapeGroup>& shape) override
    {
        record("visitGroup", shape.get());
    }
    void visitImage(const std::shared_ptr<riaFramework::data::ShapeImage>& shape) override
    {
        record("visitImage", shape.get());
    }
    void visitSWF(const std::shared_ptr<riaFramework::data::ShapeSWF>& shape) override
    {
        record("visitSWF", shape.get());
    }
    void visitVideo(const std::shared_ptr<riaFramework::data::ShapeVideo>& shape) override
    {
        record("visitVideo", shape.get());
    }
    void visitAudio(const std::shared_ptr<riaFramework::data::ShapeAudio>& shape) override
    {
        record("visitAudio", shape.get());
    }
    void visitScreamBubble(const std::shared_ptr<riaFramework::data::bubbles::ShapeScreamBubble>& shape) override
    {
        record("visitScreamBubble", shape.get());
    }
    void visitSpeakBubble(const std::shared_ptr<riaFramework::data::bubbles::ShapeSpeakBubble>& shape) override
    {
        record("visitSpeakBubble", shape.get());
    }
    void visitThoughtBubble(const std::shared_ptr<riaFramework::data::bubbles::ShapeThoughtBubble>& shape) override
    {
        record("visitThoughtBubble", shape.get());
    }
    // The TLF bubbles have names of their own, so a test can tell them from the plain bubbles:
    // "visitScreamBubbleTLF" against "visitScreamBubble".
    void visitScreamBubbleTLF(const std::shared_ptr<riaFramework::data::bubbles::tlf::ShapeScreamBubbleTLF>& shape)
        override
    {
        record("visitScreamBubbleTLF", shape.get());
    }
    void visitSpeakBubbleTLF(const std::shared_ptr<riaFramework::data::bubbles::tlf::ShapeSpeakBubbleTLF>& shape)
        override
    {
        record("visitSpeakBubbleTLF", shape.get());
    }
    void visitThoughtBubbleTLF(const std::shared_ptr<riaFramework::data::bubbles::tlf::ShapeThoughtBubbleTLF>& shape)
        override
    {
        record("visitThoughtBubbleTLF", shape.get());
    }
    void visitCharacter(const std::shared_ptr<riaFramework::data::ShapeCharacter>& shape) override
    {
        record("visitCharacter", shape.get());
    }
    void visitBackground(const std::shared_ptr<riaFramework::data::ShapeBackground>& shape) override
    {
        record("visitBackground", shape.get());
    }
    void visitBranchet(const std::shared_ptr<riaFramework::Branchet::ShapeBranchet>& shape) override
    {
        record("visitBranchet", shape.get());
    }
    void visitButton(const std::shared_ptr<riaFramework::data::ShapeButton>& shape) override
    {
        record("visitButton", shape.get());
    }
    // As with a group, the contents of the canvas are not visited from here.
    void visitShapeCanvas(const std::shared_ptr<riaFramework::data::ShapeCanvas>& shape) override
    {
        record("visitShapeCanvas", shape.get());
    }
    void visitShapeRandomizing(const std::shared_ptr<riaFramework::data::ShapeRandomizing>& shape) override
    {
        record("visitShapeRandomizing", shape.get());
    }
    void visitMpcInline(const std::shared_ptr<riaFramework::data::ShapeMpcInline>& shape) override
    {
        record("visitMpcInline", shape.get());
    }
    void visitMpcMpr(const std::shared_ptr<riaFramework::data::ShapeMpcMpr>& shape) override
    {
        record("visitMpcMpr", shape.get());
    }
    void visitRTE(const std::shared_ptr<riaFramework::data::ShapeRTEBox>& shape) override
    {
        record("visitRTE", shape.get());
    }
    void visitFeedbackResults(const std::shared_ptr<riaFramework::data::ShapeFeedbackResults>& shape) override
    {
        record("visitFeedbackResults", shape.get());
    }
    void visitMultiLineText(const std::shared_ptr<riaFramework::data::ShapeMultiLineText>& shape) override
    {
        record("visitMultiLineText", shape.get());
    }

    // Leaves out the addresses so that a test can compare the order of calls with a plain list of
    // names. Visiting a line and then a text gives "visitLine", "visitText"; without visits the
    // list is empty.
    std::vector<std::string> operations() const
    {
        std::vector<std::string> names;
        for (const auto& visit : visits)
            names.push_back(visit.operation);
        return names;
    }

    // Grows over the visitor's whole life, and repeated visits of one shape are kept as separate
    // entries. Clear it, or use a new visitor, to look at one step alone.
    std::vector<Visit> visits;

private:
    // Appending keeps the order of calls. The name is copied into a string, and a null shape is
    // recorded as a null address.
    void record(const char* operation, const void* shape) { visits.push_back({operation, shape}); }
};

}  // namespace test
