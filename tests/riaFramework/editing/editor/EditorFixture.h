/*
 * Builds an editing session without a window: a factory, a 1000 by 800 stage, one slide with its
 * canvas and controller, a manual clock and an input injector. Tests derived from the fixture put
 * shapes on the canvas, send keys or pointer input, let the clock run deferred work, and then look
 * at the selection, the serialized slide or the recorded commands. The visitor, the style, focus
 * and pop-up managers are shared by the whole process, so construction prepares some of them and
 * destruction puts them back or clears them. The view factory has to be installed before the slide
 * exists, which the order of the members ensures.
 */
#pragma once

#include "riaFramework/controllers/EditorController.h"

#include "support/display/InputInjector.h"
#include "support/main/ManualClock.h"

#include "TransformTool/Events/TransformCommandEvent.h"
#include "TransformTool/TransformTool.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/riaFramework/commands/CommandManager.h"
#include "foundation/riaFramework/events/CommandEvent.h"
#include "platform/core/Listener.h"
#include "riaFramework/commands/TransformCommand.h"
#include "platform/display/Stage.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/ui/FocusManager.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/StyleManager.h"
#include "platform/vector/SolidFill.h"
#include "platform/text/FontRegistry.h"
#include "platform/xml/XMLNode.h"
#include "gui/forms/ConfirmationForm.h"
#include "gui/utils/AdvancedCursorManager.h"
#include "riaFramework/controllers/ITextViewController.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/data/ShapeTLFBox.h"
#include "riaFramework/commands/Clipboard.h"
#include "riaFramework/enums/Shortcuts.h"
#include "riaFramework/events/SlideEvent.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/factories/EditorFrameworkFactory.h"
#include "riaFramework/factories/Visitor.h"
#include "riaFramework/managers/DrawingManager.h"
#include "riaFramework/managers/SelectionManager.h"
#include "riaFramework/managers/SlideManager.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/serialization/Serializer.h"
#include "riaFramework/utils/DeleteAlert.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/IShapeView.h"
#include "riaFramework/views/shapes/ITextView.h"
#include "platform/ui/Button.h"

#include "support/riaFramework/GeometryViewFactory.h"
#include "riaFramework/data/ShapeFreehand.h"
#include "riaFramework/data/ShapePolyLine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace editor_test {

using platform::runtime::KeyboardEvent;
using riaFramework::controllers::Controller;
using riaFramework::controllers::EditorController;
using riaFramework::factories::FrameworkFactory;
using riaFramework::views::ArtCanvas;
using ViewPtr = ArtCanvas::ViewPtr;
using riaFramework::commands::TransformCommand;

// The editing factory of a host that draws: its canvases get the base factory's editor controllers.
class EditingFactory : public riaFramework::factories::EditorFrameworkFactory {
protected:
    // Supplies a concrete DrawingManager, so a test can cast factory->drawingManager() to that
    // class to choose drawing modes and fill colours.
    std::shared_ptr<riaFramework::managers::IDrawingManager> createDrawingManager(FrameworkFactory& factory) override
    {
        return std::make_shared<riaFramework::managers::DrawingManager>(factory);
    }
};

// Lines, ellipses, freehand strokes and polylines drawn by a basic view, beside the base factory's kinds.
class PathViewFactory : public test::GeometryViewFactory {
public:
    ShapeView createFreeHandView(const std::shared_ptr<riaFramework::data::ShapeFreehand>& shape) override
    {
        return basic(shape);
    }
    ShapeView createPolyLineView(const std::shared_ptr<riaFramework::data::ShapePolyLine>& shape) override
    {
        return basic(shape);
    }

private:
    // Both overrides end here, so a freehand stroke and a polyline get the same ShapeViewBasic,
    // tied to its shape by the inherited addShape.
    ShapeView basic(const std::shared_ptr<riaFramework::data::IShape>& shape)
    {
        auto view = std::make_shared<riaFramework::views::shapes::ShapeViewBasic>();
        addShape(view, shape);
        return view;
    }
};

// Installs a view factory on the shared visitor for the life of the guard.
class ViewsInstalled {
public:
    // The initializer reads the current factory before the body replaces it. In the other order
    // the guard would remember its own factory and restore nothing.
    explicit ViewsInstalled(std::shared_ptr<riaFramework::factories::ViewFactory> factory)
        : m_previous(riaFramework::factories::Visitor::instance()->factory())
    {
        riaFramework::factories::Visitor::instance()->setFactory(std::move(factory));
    }
    // Guards must end in the reverse order of their creation, since each puts back just the
    // factory it found.
    ~ViewsInstalled() { riaFramework::factories::Visitor::instance()->setFactory(m_previous); }
    // A copy would restore the previous factory a second time, possibly while another guard is
    // active, so copying is ruled out.
    ViewsInstalled(const ViewsInstalled&) = delete;
    ViewsInstalled& operator=(const ViewsInstalled&) = delete;

private:
    std::shared_ptr<riaFramework::factories::ViewFactory> m_previous;
};

// Gives a filled rectangle without a stroke, at the given left, top, width and height. It is not
// on the canvas until added() puts it there.
inline std::shared_ptr<riaFramework::data::ShapeRectangle> box(double x, double y, double w, double h)
{
    auto shape = std::make_shared<riaFramework::data::ShapeRectangle>(x, y, w, h);
    shape->setFill(std::make_shared<platform::vector::SolidFill>(0x3366CC));
    shape->setStroke(nullptr);
    return shape;
}

class EditorControllerTest : public testing::Test {
protected:
    // The default member initializers have already run here, so the stage, factory and slide
    // exist. The slide is made current before its view and controller are taken, and the cast
    // leaves the controller null if the factory made another kind.
    EditorControllerTest()
    {
        platform::ui::StyleManager::instance().clear();
        stage->setColor(0xFFFFFF);
        factory->slideManager()->addSlide(slide);
        factory->slideManager()->setCurrentSlide(slide);
        canvas = slide->view();
        controller = std::dynamic_pointer_cast<EditorController>(slide->controller());
        // The canvas covers part of the stage, so that a release can fall outside it.
        stage->addChild(canvas);
        clock.runDeferred();
        // Every command the controller invokes, in turn.
        invoked = factory->commandManager()->addEventListener(
            foundation::riaFramework::events::CommandEvent::AFTER_COMMAND_INVOKE, [this](platform::core::Event& e) {
                // Transform commands go to records and other commands to others, each in the order
                // of the events. The operation is not examined, so an event for something other
                // than an execution is recorded too; an event without a command is dropped.
                auto& event = static_cast<foundation::riaFramework::events::CommandEvent&>(e);
                if (auto transform = std::dynamic_pointer_cast<TransformCommand>(event.command()))
                    records.push_back(transform);
                else if (event.command())
                    others.push_back(event.command());
            });
    }
    // The body runs while the members are still alive, so the managers let go of focus, pop-ups
    // and slides before the stage and clock are destroyed.
    ~EditorControllerTest() override
    {
        platform::ui::FocusManager::setPendingFocus(nullptr);
        platform::ui::PopUpManager::instance().reset();
        platform::ui::StyleManager::instance().clear();
        factory->slideManager()->clear();
    }

    // Turns the slide into text, so two states can be compared with one string comparison, for
    // instance before a command and after its undo.
    std::string document() const { return riaFramework::serialization::Serializer().serialize(slide); }

    // Puts a shape on the canvas directly instead of through a command, so setting up a test adds
    // nothing to the undo history.
    ViewPtr added(const std::shared_ptr<riaFramework::data::IShape>& shape)
    {
        // The visitor keeps the view it made for the visited shape, so it is read straight after
        // accept, before another visit can replace it.
        shape->accept(*riaFramework::factories::Visitor::instance());
        auto view = riaFramework::factories::Visitor::instance()->view();
        canvas->addShape(view);
        auto update = std::make_shared<riaFramework::events::ShapeEvent>(
            riaFramework::events::ShapeEvent::SHAPE_UPDATED);
        update->shape = shape;
        update->quickDraw = true;
        shape->dispatchEvent(update);
        clock.runDeferred();
        return view;
    }
    const std::vector<ViewPtr>& selected() const { return controller->selection()->selectedShapeViews(); }
    // Sends the key straight to the canvas with a character code of 0, so it works as a shortcut
    // without stage focus and types no letter.
    void key(uint32_t code, uint32_t modifiers = 0)
    {
        canvas->dispatchEvent(std::make_shared<KeyboardEvent>(KeyboardEvent::KEY_DOWN, code, 0, modifiers));
    }

    // Declared first, so it is built before the slide and destroyed last; the path views stay
    // installed for as long as the other members live.
    ViewsInstalled views{std::make_shared<PathViewFactory>()};
    test::ManualClock clock;
    std::shared_ptr<EditingFactory> factory = FrameworkFactory::create<EditingFactory>();
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(1000, 800);
    std::shared_ptr<riaFramework::data::SlideData> slide = factory->createSlideData();
    std::shared_ptr<ArtCanvas> canvas;
    std::shared_ptr<EditorController> controller;
    test::InputInjector input{stage};
    platform::core::Listener invoked;
    std::vector<std::shared_ptr<TransformCommand>> records;
    std::vector<std::shared_ptr<foundation::riaFramework::commands::CommandBase>> others;
};


}  // namespace editor_test
