/*
 * Provides a test fixture that drives the transform tool through simulated mouse input on a 400 by
 * 300 stage. Shapes are registered with the coordinator, handles are dragged by injected input,
 * and the commands that the coordinator reports are collected in a list for the test to inspect.
 * Deferred work runs on a manual clock, which the helpers advance before they return, so a test
 * sees the settled state.
 */
#pragma once

#include "TransformTool/support/TestShapes.h"
#include "support/display/InputInjector.h"
#include "support/main/ManualClock.h"

#include "TransformTool/Events/TransformCommandEvent.h"
#include "TransformTool/Handles/TransformHandle.h"
#include "TransformTool/TransformTool.h"
#include "platform/display/Stage.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/ui/CursorManager.h"
#include "platform/ui/PopUpManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace test::transform {

// A stage with a canvas container, its coordinator and the real input path.
struct Canvas : ::testing::Test {
    using Point = platform::display::geom::Point;

    Canvas()
    {
        stage->addChild(container);
        coordinator->addEventListener(TransformTool::Events::TransformCommandEvent::ON_TRANSFORM_COMMAND,
            [this](TransformTool::Events::TransformCommandEvent& e) {
                records.push_back({e.command(), e.transformables, e.oldTransformDatas, e.newTransformDatas});
            });
    }
    ~Canvas() override
    {
        // Runs in the destructor body, while the records still exist, because the listener holds
        // this and writes to them.
        coordinator->clear();
        platform::ui::CursorManager::instance().reset();
        platform::ui::PopUpManager::instance().reset();
        // The managers and this flag are global, so a value left behind would carry over into the
        // next test.
        TransformTool::TransformTool::MOBILE_MODE = false;
    }

    std::shared_ptr<TestBox> addBox(double x, double y, double w, double h, int32_t options = 255, double rotation = 0)
    {
        auto box = std::make_shared<TestBox>(x, y, w, h, options, rotation);
        // Index 0 puts a new box before the children already in the container.
        container->addChildAt(box, 0);
        coordinator->addTransformable(box);
        clock.runDeferred();
        return box;
    }
    std::shared_ptr<TestLine> addLine(double x1, double y1, double x2, double y2, bool snapAtCreation = false)
    {
        auto line = std::make_shared<TestLine>(x1, y1, x2, y2);
        coordinator->addTransformable(line, false, snapAtCreation);
        clock.runDeferred();
        return line;
    }
    // The stage position of a handle's centre.
    Point handleCenter(TransformTool::Types::TransformToolBase& tool, const std::string& key)
    {
        // The key must name a handle the tool has, as the result is used unchecked.
        auto handle = tool.handle(key);
        return handle->localToGlobal(Point(handle->width() / 2, handle->height() / 2));
    }
    // Press on a handle, move by steps to the stage point, release there.
    void dragHandle(TransformTool::Types::TransformToolBase& tool, const std::string& key, double toX, double toY,
        uint32_t modifiers = 0)
    {
        // Taken before the drag starts, because the handle moves along with it.
        const Point from = handleCenter(tool, key);
        input.drag(from.x, from.y, toX, toY, 4, modifiers);
        clock.runDeferred();
    }

    // Declared first and so destroyed last, after the stage and the coordinator.
    test::ManualClock clock;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(400, 300);
    std::shared_ptr<platform::display::Sprite> container = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<TransformTool::TransformTool> coordinator = std::make_shared<TransformTool::TransformTool>(container);
    test::InputInjector input{stage};
    struct Record {
        std::string command;
        // These lists hold pointers, so an object changed later shows its new state in older
        // records too.
        std::vector<TransformTool::ITransformablePtr> objects;
        std::vector<TransformTool::TransformDataPtr> olds;
        std::vector<TransformTool::TransformDataPtr> news;
    };
    std::vector<Record> records;
};

}  // namespace test::transform
