/*
 * Sets up a slide canvas with a framework factory and a current slide, so that flow text views can
 * be built and drawn on it. Helpers create a shape, put its view in a container, then link the two
 * and fill in the text; others send shape and canvas events, find the text's first container or
 * render the stage. Default font settings and the bottom padding flag are static, so the fixture
 * sets them for every test.
 */
#pragma once

#include "support/main/ManualClock.h"
#include "support/riaFramework/CanvasDouble.h"
#include "support/riaFramework/FrameworkFactoryDouble.h"

#include "foundation/utils/StringTools.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/text/flow/ContainerController.h"
#include "platform/text/flow/FlowComposer.h"
#include "platform/vector/SolidFill.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/data/ShapeTLFBox.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/events/CanvasEvent.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/managers/SlideManager.h"
#include "riaFramework/utils/Defaults.h"
#include "riaFramework/views/shapes/ShapeViewBasic.h"
#include "riaFramework/views/shapes/ShapeViewTLFEditor.h"
#include "kernel/text/tlf/FloatingTLFEditor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace flowtext {

using riaFramework::views::shapes::ShapeViewBasic;
using riaFramework::views::shapes::ShapeViewTLFEditor;

class Slides : public riaFramework::managers::SlideManager {};

// A framework factory whose slide manager shows one slide.
class Factory : public test::FrameworkFactoryDouble {
public:
    // Hands out the same manager on each call, so the slide set by the fixture is the one the
    // views find.
    std::shared_ptr<riaFramework::managers::SlideManager> slideManager() const override { return slides; }
    std::shared_ptr<Slides> slides = std::make_shared<Slides>();
};

// Flow markup of one paragraph in Liberation Sans.
inline std::string flowMarkup(const std::string& text, int size = 14)
{
    // The text goes in as it is, so characters such as < and & must already be escaped by the
    // caller.
    return "<TextFlow xmlns='" + foundation::utils::StringTools::TEXT_FLOW_NS
        + "'><p><span fontFamily=\"Liberation Sans\" fontSize=\"" + std::to_string(size) + "\">" + text
        + "</span></p></TextFlow>";
}

inline std::string loremIpsum(int words)
{
    // The modulus below has to match the 18 words of this list.
    static const char* const vocabulary[] = {"lorem", "ipsum", "dolor", "sit", "amet", "consectetur", "adipiscing",
        "elit", "sed", "do", "eiusmod", "tempor", "incididunt", "ut", "labore", "et", "dolore", "magna"};
    std::string text;
    // Words are separated by one space with none in front. Word 18 is "lorem" again, and a count
    // of zero gives an empty string.
    for (int i = 0; i < words; ++i)
        text += (i ? " " : "") + std::string(vocabulary[i % 18]);
    return text;
}

// A slide canvas on a stage, with a factory whose slide manager shows an ordinary slide; views are
// made as the view factory makes them.
class FlowTextTest : public testing::Test {
protected:
    FlowTextTest()
    {
        // A fixed font and size for text that names none, so that layout does not depend on an
        // earlier test.
        riaFramework::utils::Defaults::updateDefaultFontFamily("Liberation Sans");
        riaFramework::utils::Defaults::updateDefaultFontSize(17);
        ShapeViewTLFEditor::USE_BOTTOM_PADDING = true;
        stage->setColor(0xFFFFFF);
        stage->addChild(canvas);
        slide->setShowBackground(true);
        slide->setShowForeground(true);
        // The slide is fully set and made current before the canvas gets the factory, so whoever
        // asks through the canvas finds a slide.
        factory->slides->setCurrentSlide(slide);
        canvas->setFactory(factory);
    }
    // A test may turn the flag off; it is put back even if that test fails.
    ~FlowTextTest() override { ShapeViewTLFEditor::USE_BOTTOM_PADDING = true; }

    // Shape may be another type that takes x, y, width and height and can wrap around shapes. With
    // no parent given, the view goes on the canvas; the cast there gives both choices the same
    // pointer type.
    template <class Shape = riaFramework::data::ShapeTLFBox>
    std::shared_ptr<ShapeViewTLFEditor> boxView(double x, double y, double w, double h, const std::string& markup = {},
        bool wraps = false, std::shared_ptr<platform::display::DisplayObjectContainer> parent = nullptr)
    {
        auto shape = std::make_shared<Shape>(x, y, w, h);
        shape->setTextWrapsAroundShapes(wraps);
        auto view = ShapeViewTLFEditor::create();
        view->setX(0);
        view->setY(0);
        (parent ? parent : std::static_pointer_cast<platform::display::DisplayObjectContainer>(canvas))->addChild(view);
        // The shape is linked once the view has its parent, and the markup comes last, when there
        // is a shape for the text to belong to.
        attach(shape, view);
        // Empty markup is not passed on, so the view keeps the text its shape brought.
        if (!markup.empty())
            view->setHtmlText(markup);
        return view;
    }

    // A filled rectangle's plain view on the canvas, in front of what is there.
    std::shared_ptr<ShapeViewBasic> rectangleView(double x, double y, double w, double h, int32_t z = 0,
        uint32_t rgb = 0xFF0000, std::shared_ptr<platform::display::DisplayObjectContainer> parent = nullptr)
    {
        auto shape = std::make_shared<riaFramework::data::ShapeRectangle>(x, y, w, h);
        shape->setFill(std::make_shared<platform::vector::SolidFill>(rgb));
        // This sets the depth held in the data; the view's place among the children comes from
        // addChild.
        shape->setZ(z);
        auto view = std::make_shared<ShapeViewBasic>();
        (parent ? parent : std::static_pointer_cast<platform::display::DisplayObjectContainer>(canvas))->addChild(view);
        attach(shape, view);
        // Sent after linking, so that the new view is there to hear it and other views can react
        // to the rectangle.
        moved(shape);
        return view;
    }

    static void attach(const std::shared_ptr<riaFramework::data::IShape>& shape,
        const std::shared_ptr<riaFramework::views::shapes::IShapeView>& view)
    {
        // The shape must be a Geometry too, as the result of the cast is used directly.
        auto geometry = std::dynamic_pointer_cast<platform::vector::Geometry>(shape);
        auto targets = geometry->graphicsTargets();
        // Adds to a copy of the list and sets it back, so targets the shape already had are kept.
        targets.push_back(std::dynamic_pointer_cast<platform::display::DisplayObject>(view));
        geometry->setGraphicsTargets(targets);
        view->setShape(shape);
    }

    // "shapeUpdated" with a quick draw, as a drag sends it.
    static void moved(const std::shared_ptr<riaFramework::data::IShape>& shape)
    {
        auto event = std::make_shared<riaFramework::events::ShapeEvent>(riaFramework::events::ShapeEvent::SHAPE_UPDATED);
        event->shape = shape;
        event->quickDraw = true;
        shape->dispatchEvent(event);
    }

    // The event is sent on the canvas and carries the view, so listeners on the canvas learn which
    // view it concerns.
    void canvasEvent(const std::string& type, const std::shared_ptr<riaFramework::views::shapes::IShapeView>& view)
    {
        auto event = std::make_shared<riaFramework::events::CanvasEvent>(type);
        event->shapeView = view;
        canvas->dispatchEvent(event);
    }

    // The first container of the view's editor.
    static platform::text::flow::ContainerControllerPtr column(const ShapeViewTLFEditor& view)
    {
        const auto& flow = view.ftr()->flow();
        // Gives null when the view has no flow, no composer or no container yet. The checks run in
        // this order because each one needs the one before.
        if (!flow || !flow->flowComposer() || flow->flowComposer()->numControllers() == 0)
            return nullptr;
        return flow->flowComposer()->getControllerAt(0);
    }

    // The default size covers the whole stage; a smaller one cuts the picture off at the right and
    // bottom.
    std::shared_ptr<platform::display::BitmapData> render(int width = 400, int height = 300) const
    {
        auto image = platform::display::BitmapData::create(width, height, false, 0xFFFFFFFF);
        image->draw(*stage);
        return image;
    }

    // The first member, so it stands before the stage and the views are made and is destroyed
    // after them.
    test::ManualClock clock;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(400, 300);
    std::shared_ptr<test::CanvasDouble> canvas = std::make_shared<test::CanvasDouble>(400, 300);
    std::shared_ptr<Factory> factory = std::make_shared<Factory>();
    std::shared_ptr<riaFramework::data::SlideData> slide = std::make_shared<riaFramework::data::SlideData>();
};

}  // namespace flowtext
