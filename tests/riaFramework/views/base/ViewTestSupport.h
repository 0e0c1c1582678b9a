/*
 * Gives view tests a 200 by 150 white stage with a toolkit canvas and a focus manager on it, and
 * helpers to make a rectangle, announce its change and draw the result. A test usually adds its
 * views to the canvas, sends an update through the shape and then reads pixels from the rendered
 * image. Styles and pending focus are shared by the whole process, so the fixture resets them
 * around each test.
 */
#pragma once

#include "support/main/ManualClock.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/ui/FocusManager.h"
#include "platform/ui/Group.h"
#include "platform/ui/StyleManager.h"
#include "platform/vector/SolidFill.h"
#include "platform/vector/SolidStroke.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/events/ShapeEvent.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace viewtest {

// Pixel values with the alpha in the top byte, as read from an image; shape fills take the same
// colours without it, as in 0xFF0000.
inline constexpr uint32_t WHITE = 0xFFFFFFFF;
inline constexpr uint32_t RED = 0xFFFF0000;
inline constexpr uint32_t BLUE = 0xFF0000FF;

// A stage holding one toolkit component with a focus manager: the canvas the views sit on.
class ViewTest : public testing::Test {
protected:
    ViewTest()
    {
        // Clears styles left by whatever ran before, ahead of the focus manager being built on the
        // canvas.
        platform::ui::StyleManager::instance().clear();
        stage->setColor(0xFFFFFF);
        stage->addChild(canvas);
        focusManager = std::make_unique<platform::ui::FocusManager>(canvas);
    }
    ~ViewTest() override
    {
        // This runs while the stage and canvas still exist, as members are destroyed after the
        // destructor's body. Without it the next test could start with a focus target from this
        // one.
        platform::ui::FocusManager::setPendingFocus(nullptr);
        platform::ui::StyleManager::instance().clear();
    }

    // A filled rectangle; `stroke` > 0 gives it a black stroke of that weight.
    static std::shared_ptr<riaFramework::data::ShapeRectangle> rectangle(
        double x, double y, double w, double h, uint32_t rgb = 0xFF0000, double stroke = 0)
    {
        auto shape = std::make_shared<riaFramework::data::ShapeRectangle>(x, y, w, h);
        shape->setFill(std::make_shared<platform::vector::SolidFill>(rgb));
        // Zero or a negative weight gives no stroke object at all, not a stroke of width zero.
        shape->setStroke(stroke > 0 ? std::make_shared<platform::vector::SolidStroke>(0x000000, 1, stroke) : nullptr);
        return shape;
    }

    // Sends "shapeUpdated" on the shape, as the shape and its callers do.
    static void update(const std::shared_ptr<riaFramework::data::IShape>& shape, bool quickDraw = false,
        bool tabIndex = false)
    {
        auto event = std::make_shared<riaFramework::events::ShapeEvent>(riaFramework::events::ShapeEvent::SHAPE_UPDATED);
        event->shape = shape;
        event->quickDraw = quickDraw;
        event->shouldUpdateTabIndex = tabIndex;
        shape->dispatchEvent(event);
    }

    // The stage drawn into an image; with VIEWS_DUMP_DIR set, also written there as <test>-<n>.png to look at.
    std::shared_ptr<platform::display::BitmapData> render() const
    {
        // As large as the stage and opaque, with white wherever nothing is drawn.
        auto image = platform::display::BitmapData::create(200, 150, false, WHITE);
        image->draw(*stage);
        if (const char* dir = std::getenv("VIEWS_DUMP_DIR")) {
            const auto* info = testing::UnitTest::GetInstance()->current_test_info();
            const std::string path = std::string(dir) + "/" + info->name() + "-" + std::to_string(++m_renders) + ".png";
            const auto png = image->encodePNG();
            // A file that cannot be opened is passed over; the caller gets its image either way.
            if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
                std::fwrite(png.data(), 1, png.size(), file);
                std::fclose(file);
            }
        }
        return image;
    }

    test::ManualClock clock;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(200, 150);
    std::shared_ptr<platform::ui::Group> canvas = std::make_shared<platform::ui::Group>();
    std::unique_ptr<platform::ui::FocusManager> focusManager;
    // Numbers the dumped images from 1 in each test, and is mutable because render() is const.
    mutable int m_renders = 0;
};

}  // namespace viewtest
