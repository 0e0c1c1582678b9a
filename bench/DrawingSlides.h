/*
 * Builds repeatable test slides: every value of a shape follows from its index, so the same count
 * gives the same drawing on each run. buildSlide puts a background on the caller's canvas, adds
 * shapes 0 to count - 1 in order, and wraps the canvas in a slide. shapeAt picks kind, place and
 * colour by remainders of the index, and identified stamps the ids and stacking order. Nothing is
 * shared between calls except the canvas, which is not emptied first, so a second call on it
 * repeats the ids.
 */
#pragma once

// The drawings the drawing benches write and read: a quarter each of rectangles, ellipses, eight-point paths
// and flow-text boxes, painted as the editors paint them, on a canvas with its background.

#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/data/ShapeEllipse.h"
#include "riaFramework/data/ShapePolyLine.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/data/ShapeTLFBox.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/enums/SlideLayerTypes.h"
#include "riaFramework/utils/FormattingUtils.h"
#include "support/riaFramework/CanvasDouble.h"

#include <memory>
#include <string>

namespace drawing_slides {

// Returns the pointer with its concrete type, so shapeAt can go on to call setters such as
// setHtmlText. Tab index counts from 1, z from 0.
template <class T>
std::shared_ptr<T> identified(std::shared_ptr<T> shape, int i)
{
    shape->setId("shape" + std::to_string(i));
    shape->setUid("uid-" + std::to_string(i));
    shape->setShapeName("Shape " + std::to_string(i));
    shape->setTabIndex(i + 1);
    shape->setZ(i);
    return shape;
}

// Shape i of a drawing: its kind by i % 4, its place spread over 800 x 600.
inline std::shared_ptr<riaFramework::data::IShape> shapeAt(int i)
{
    using namespace riaFramework::data;
    using riaFramework::utils::FormattingUtils;
    // Shape 20 lands at 740 % 700 = 40 and 1060 % 500 = 60. Places repeat after 3500 shapes. A
    // text box at x = 699 ends at 849, beyond the 800 width.
    const double x = (i * 37) % 700, y = (i * 53) % 500;
    // The factor runs from 1 to 7, so the largest colour is 0x70E150 and stays within 24 bits.
    const uint32_t color = 0x102030u * (i % 7 + 1);
    switch (i % 4) {
    case 0: {
        auto rectangle = identified(std::make_shared<ShapeRectangle>(x, y, 80, 40), i);
        rectangle->setFill(FormattingUtils::createFill(0, {color}, 1));
        rectangle->setStroke(FormattingUtils::createStroke(0x000080, 1, 2));
        return rectangle;
    }
    case 1: {
        auto ellipse = identified(std::make_shared<ShapeEllipse>(x, y, 60, 30), i);
        ellipse->setFill(FormattingUtils::createFill(5, {color, 0xFFFFFF}, 1));
        ellipse->setStroke(FormattingUtils::createStroke(0x008080, 0.5, 1));
        return ellipse;
    }
    case 2: {
        auto path = identified(std::make_shared<ShapePolyLine>(), i);
        ShapeFreehand::Points points;
        // A zigzag: x grows to x + 71.75 while y alternates between y and y + 15.5.
        for (int k = 0; k < 8; ++k)
            points.push_back({x + k * 10.25, y + (k % 2) * 15.5});
        path->setPoints(std::move(points));
        path->setStroke(FormattingUtils::createStroke(color, 1, 3));
        return path;
    }
    default: {
        auto box = identified(std::make_shared<ShapeTLFBox>(x, y, 150, 40), i);
        box->setFill(FormattingUtils::createFill(0, {0xFFFFEE}, 1));
        box->setStroke(FormattingUtils::createStroke(0, 1, 1));
        // The text is XML markup, so the ampersand has to be written as an entity.
        box->setHtmlText("<TextFlow xmlns='http://ns.adobe.com/textLayout/2008'><p><span fontFamily=\"Arial\" "
                         "fontLookup=\"embeddedCFF\" fontSize=\"17\">Box " + std::to_string(i) + " &amp; text</span></p></TextFlow>");
        return box;
    }
    }
}

// A slide of `count` shapes over a white background on the canvas.
inline std::shared_ptr<riaFramework::data::SlideData> buildSlide(const std::shared_ptr<test::CanvasDouble>& canvas, int count)
{
    using namespace riaFramework::data;
    using riaFramework::utils::FormattingUtils;
    auto background = std::make_shared<ShapeBackground>(800, 600);
    background->setId("background");
    background->setFill(FormattingUtils::createFill(0, {0xFFFFFF}, 1));
    background->setStroke(FormattingUtils::createStroke(0, 1, 2));
    canvas->addShape(background, riaFramework::enums::SlideLayerTypes::CONTENT, true);
    for (int i = 0; i < count; ++i)
        canvas->addShape(shapeAt(i));
    auto slide = std::make_shared<SlideData>(canvas);
    slide->setUid("slide-bench");
    return slide;
}

}  // namespace drawing_slides
