/*
 * Scene functions turn a count into repeatable stage contents, and makeStage turns those into
 * display objects through makeItem. Each scene function starts its own Sequence from the same
 * seed, so equal counts give equal scenes. The order of the draws is part of the scene: adding,
 * dropping or moving one call to next() shifts the values after it and changes what a benchmark
 * measures. Loose items go on the stage before the panels, and one thumbnail is shared by all
 * pictures of a stage.
 */
#pragma once

// The stages the renderer benchmarks draw: 1280 x 720 with a few hundred display objects. Each scene is
// first described as plain data, so that a peer renderer can draw the same shapes.

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/geom/Matrix.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace display_scenes {

constexpr int STAGE_WIDTH = 1280;
constexpr int STAGE_HEIGHT = 720;
constexpr uint32_t STAGE_COLOR = 0x202020;
constexpr double CORNER = 12;       // ellipse width of rounded corners
constexpr double ITEM_CORNER = 8;   // the same for the mixed screen's items
constexpr double PANEL_CORNER = 16;

// A fixed pseudo-random sequence, so that every run draws the same stage.
class Sequence {
public:
    // Returns a value from 0 up to but not including limit. The state wraps modulo 2^64, and its
    // top 24 bits are divided by 2^24: top bits of 0x800000 with a limit of 30 give 15.
    double next(double limit)
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(m_state >> 40) / static_cast<double>(1ULL << 24) * limit;
    }
    // With a limit of 2^24 the scaling cancels out, so the result is the 24 bits themselves, 0 to
    // 0xFFFFFF, with no alpha part.
    uint32_t color() { return static_cast<uint32_t>(next(16777216.0)); }

private:
    uint64_t m_state = 42;
};

// The kind decides which fields count: width and height for both rectangles, corner for ROUND_RECT
// alone, radius for CIRCLE. A PICTURE uses just position, rotation and scale. The line fields
// matter only when outlined is set.
struct Item {
    enum Kind { RECT, ROUND_RECT, CIRCLE, PICTURE };
    Kind kind = RECT;
    double width = 0, height = 0, radius = 0, corner = 0;
    bool outlined = false;
    double lineWidth = 0;
    uint32_t lineColor = 0;
    double lineAlpha = 1;
    uint32_t fillColor = 0;
    double fillAlpha = 1;
    double x = 0, y = 0, rotation = 0, scale = 1;
};

// Item positions are relative to the panel. Colors and alphas must keep two entries each, since
// makeStage pairs them with the two fixed ratios 0 and 255.
struct Panel {
    double x = 0, y = 0, alpha = 1;
    double width = 300, height = 200, gradientRotation = 1.2;
    std::vector<uint32_t> colors{0x334455, 0x667788};
    std::vector<double> alphas{1, 0.8};
    std::vector<Item> items;
};

struct Scene {
    std::vector<Item> items;    // straight on the stage
    std::vector<Panel> panels;  // sprites with items inside
};

// Anti-aliased, semi-transparent circles and rounded rectangles, half of them with an outline.
inline Scene softShapes(int count)
{
    Scene scene;
    Sequence random;
    for (int i = 0; i < count; ++i) {
        Item item;
        // Outlines follow i % 2 and circles i % 3, so the mix repeats every six items. A count of
        // 300 gives 150 outlined items and 100 circles, 50 of them outlined.
        if (i % 2 == 0) {
            item.outlined = true;
            item.lineWidth = 2;
            item.lineColor = random.color();
            item.lineAlpha = 0.8;
        }
        item.fillColor = random.color();
        // Between 0.3 and 0.9, so no fill is fully opaque and what lies beneath has to be blended
        // in.
        item.fillAlpha = 0.3 + random.next(0.6);
        if (i % 3 == 0) {
            item.kind = Item::CIRCLE;
            item.radius = 10 + random.next(30);
        } else {
            item.kind = Item::ROUND_RECT;
            item.width = 20 + random.next(80);
            item.height = 20 + random.next(60);
            item.corner = CORNER;
        }
        item.x = random.next(STAGE_WIDTH);
        item.y = random.next(STAGE_HEIGHT);
        scene.items.push_back(item);
    }
    return scene;
}

// Opaque axis-aligned rectangles.
inline Scene plainRectangles(int count)
{
    Scene scene;
    Sequence random;
    for (int i = 0; i < count; ++i) {
        // Kind, outline and opacity stay at their defaults, which make this a plain opaque RECT.
        Item item;
        item.fillColor = random.color();
        item.width = 20 + random.next(80);
        item.height = 20 + random.next(60);
        item.x = random.next(STAGE_WIDTH);
        item.y = random.next(STAGE_HEIGHT);
        scene.items.push_back(item);
    }
    return scene;
}

// A screen's worth of nested sprites: panels with a gradient, rotated and scaled items, thumbnails
// (pictures) and alpha at several levels; a quarter of the items lie outside the stage.
inline Scene mixedScreen(int count)
{
    Scene scene;
    Sequence random;
    const int panels = 10;
    for (int p = 0; p < panels; ++p) {
        Panel panel;
        // Five columns 260 apart for panels 300 wide, so neighbours overlap by 40. The first
        // starts at -20 and the last ends at 1020 + 300 = 1320, past both stage edges.
        panel.x = (p % 5) * 260 - 20;
        panel.y = (p / 5) * 380 - 10;
        panel.alpha = 0.9;
        // Integer division: 300 gives 30 items a panel, 305 gives the same 30, and a count below
        // 10 leaves the panels empty.
        for (int i = 0; i < count / panels; ++i) {
            Item item;
            // In a panel of 30 this makes 8 pictures, 8 circles and 14 rounded rectangles.
            // Pictures draw no color or size from the sequence.
            if (i % 4 == 0) {
                item.kind = Item::PICTURE;
            } else {
                item.outlined = true;
                item.lineWidth = 1;
                item.lineColor = 0xFFFFFF;
                item.lineAlpha = 0.5;
                item.fillColor = random.color();
                item.fillAlpha = 0.7;
                if (i % 4 == 1) {
                    item.kind = Item::CIRCLE;
                    item.radius = 8 + random.next(16);
                } else {
                    item.kind = Item::ROUND_RECT;
                    item.width = 30 + random.next(40);
                    item.height = 20 + random.next(20);
                    item.corner = ITEM_CORNER;
                }
            }
            // Runs from -60 to 360 across a panel 300 wide, so items can hang over its edges.
            item.x = random.next(420) - 60;
            item.y = random.next(300) - 50;
            item.rotation = random.next(40) - 20;
            item.scale = 0.8 + random.next(0.4);
            panel.items.push_back(item);
        }
        scene.panels.push_back(panel);
    }
    return scene;
}

// The thumbnail the mixed screen shows.
inline std::shared_ptr<platform::display::BitmapData> thumbnail()
{
    auto thumb = platform::display::BitmapData::create(64, 48, false, 0xFF336699);
    thumb->fillRect({8, 8, 48, 32}, 0xFFCC9933);
    return thumb;
}

inline std::shared_ptr<platform::display::DisplayObject> makeItem(
    const Item& item, const std::shared_ptr<platform::display::BitmapData>& thumb)
{
    using namespace platform::display;
    std::shared_ptr<DisplayObject> object;
    // Geometry is drawn at the object's own origin and placed by x and y afterwards, so these mean
    // the centre of a circle but the top left corner of a rectangle.
    if (item.kind == Item::PICTURE) {
        object = std::make_shared<Bitmap>(thumb, Bitmap::SNAP_AUTO, true);
    } else {
        auto shape = std::make_shared<Shape>();
        auto& g = shape->graphics();
        if (item.outlined)
            g.lineStyle(item.lineWidth, item.lineColor, item.lineAlpha);
        g.beginFill(item.fillColor, item.fillAlpha);
        // Whatever is neither RECT nor ROUND_RECT ends up as a circle here, so a new kind needs
        // its own branch.
        if (item.kind == Item::RECT)
            g.drawRect(0, 0, item.width, item.height);
        else if (item.kind == Item::ROUND_RECT)
            g.drawRoundRect(0, 0, item.width, item.height, item.corner);
        else
            g.drawCircle(0, 0, item.radius);
        g.endFill();
        object = shape;
    }
    object->setX(item.x);
    object->setY(item.y);
    if (item.rotation != 0)
        object->setRotation(item.rotation);
    if (item.scale != 1) {
        object->setScaleX(item.scale);
        object->setScaleY(item.scale);
    }
    return object;
}

inline std::shared_ptr<platform::display::Stage> makeStage(const Scene& scene)
{
    using namespace platform::display;
    auto stage = std::make_shared<Stage>(STAGE_WIDTH, STAGE_HEIGHT);
    stage->setColor(STAGE_COLOR);
    const auto thumb = thumbnail();
    for (const auto& item : scene.items)
        stage->addChild(makeItem(item, thumb));
    for (const auto& p : scene.panels) {
        auto panel = std::make_shared<Sprite>();
        auto& g = panel->graphics();
        // The gradient box has the panel's own size, so the color run is fitted to the background
        // drawn below.
        geom::Matrix box;
        box.createGradientBox(p.width, p.height, p.gradientRotation, 0, 0);
        g.beginGradientFill("linear", p.colors, p.alphas, {0, 255}, box);
        g.drawRoundRect(0, 0, p.width, p.height, PANEL_CORNER);
        g.endFill();
        panel->setX(p.x);
        panel->setY(p.y);
        panel->setAlpha(p.alpha);
        // The background is in the sprite's own graphics and the items are its children, so the
        // panel's position and alpha apply to both.
        for (const auto& item : p.items)
            panel->addChild(makeItem(item, thumb));
        stage->addChild(panel);
    }
    return stage;
}

}  // namespace display_scenes
