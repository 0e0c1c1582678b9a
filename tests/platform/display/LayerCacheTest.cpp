// Cached objects (cacheAsBitmap, drawn alone through a mask or a blend mode): the stage keeps their buffers
// from frame to frame, and each frame shows the pixels a full draw of a fresh stage gives.
#include "platform/display/Bitmap.h"
#include "platform/core/Error.h"
#include "platform/display/BlendMode.h"
#include "platform/display/Renderer.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/filters/ColorMatrixFilter.h"
#include "platform/display/filters/GlowFilter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace platform::display;

namespace {

// A row of clip-like cards over a gradient: each a rounded mask over a translucent fill, a picture and a
// text band, all but the last cached.
struct Cards {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(360, 120);
    std::shared_ptr<Sprite> strip = std::make_shared<Sprite>();
    std::shared_ptr<BitmapData> picture = BitmapData::create(24, 16, false, 0xFF3366AA);
    std::vector<std::shared_ptr<Sprite>> cards;
    std::vector<std::shared_ptr<Shape>> fills;

    explicit Cards(bool cached = true)
    {
        stage->setColor(0x202428);
        auto backdrop = std::make_shared<Shape>();
        backdrop->graphics().beginGradientFill("linear", {0x406080, 0x806040}, {1, 1}, {0, 255});
        backdrop->graphics().drawRect(0, 0, 360, 120);
        stage->addChild(backdrop);
        picture->fillRect({12, 0, 12, 16}, 0xFFEECC22);
        stage->addChild(strip);
        for (int i = 0; i < 4; ++i) {
            auto card = std::make_shared<Sprite>();
            auto mask = std::make_shared<Shape>();
            mask->graphics().beginFill(0xFFFFFF);
            mask->graphics().drawRoundRect(0, 0, 69, 40, 12, 12);
            card->addChild(mask);
            card->setMask(mask);
            auto fill = std::make_shared<Shape>();
            fill->graphics().beginFill(0x70B05C, 0.5);
            fill->graphics().drawRect(0, 0, 70, 40);
            card->addChild(fill);
            auto thumb = std::make_shared<Bitmap>(picture, Bitmap::SNAP_AUTO, true);
            thumb->setX(22.5);
            thumb->setY(12);
            thumb->setScaleX(1.25);
            card->addChild(thumb);
            auto band = std::make_shared<Shape>();
            band->graphics().beginFill(0x000000, 0.75);
            band->graphics().drawRoundRect(3, 3, 30, 9, 2, 2);
            card->addChild(band);
            card->setX(10 + 80 * i);
            card->setY(i == 2 ? 30.5 : 30);
            card->setCacheAsBitmap(cached && i < 3);
            strip->addChild(card);
            cards.push_back(card);
            fills.push_back(fill);
        }
    }
};

// The first pixel where the two frames differ, as "x,y"; empty when they are alike.
std::string firstDifference(const BitmapData& a, const BitmapData& b)
{
    const auto& p = a.pixels().pixels;
    const auto& q = b.pixels().pixels;
    if (p.size() != q.size())
        return "sizes";
    for (std::size_t i = 0; i < p.size(); ++i)
        if (p[i] != q[i])
            return std::to_string(i % a.width()) + "," + std::to_string(i / a.width());
    return "";
}

// The frame of a fresh stage that `change` brought to the same state, drawn once and whole.
std::shared_ptr<BitmapData> freshFrame(const std::function<void(Cards&)>& change, bool cached = true)
{
    Cards fresh(cached);
    change(fresh);
    return fresh.stage->render();
}

}  // namespace

TEST(LayerCache, CachedCardsDrawAsUncachedOnes)
{
    Cards cached(true), plain(false);
    cached.stage->render();
    EXPECT_EQ(firstDifference(*cached.stage->frame(), *plain.stage->render()), "");
    EXPECT_EQ(cached.stage->layerCache().layers(), 3u);
    EXPECT_EQ(plain.stage->layerCache().layers(), 0u);
    EXPECT_TRUE(Renderer::cachesLayer(*cached.cards[0]));
    EXPECT_FALSE(Renderer::cachesLayer(*cached.cards[3]));
    // Without a mask, a blend mode or filters nothing is drawn alone.
    auto sprite = std::make_shared<Sprite>();
    sprite->setCacheAsBitmap(true);
    EXPECT_FALSE(Renderer::cachesLayer(*sprite));
    sprite->setBlendMode(BlendMode::MULTIPLY);
    EXPECT_TRUE(Renderer::cachesLayer(*sprite));
    sprite->setBlendMode(BlendMode::NORMAL);
    sprite->setFilters({std::make_shared<filters::GlowFilter>()});
    EXPECT_TRUE(Renderer::cachesLayer(*sprite));
    sprite->setCacheAsBitmap(false);
    EXPECT_FALSE(Renderer::cachesLayer(*sprite));
}

TEST(LayerCache, AChangeInsideACachedObjectRedrawsIt)
{
    struct Case {
        const char* name;
        std::function<void(Cards&)> change;
    };
    const std::vector<Case> cases{
        {"graphics of a child", [](Cards& c) { c.fills[1]->graphics().beginFill(0xFF0000, 0.8);
             c.fills[1]->graphics().drawRect(10, 10, 20, 20); }},
        {"a child added", [](Cards& c) {
             auto dot = std::make_shared<Shape>();
             dot->graphics().beginFill(0x00FFFF);
             dot->graphics().drawCircle(50, 20, 6);
             c.cards[1]->addChild(dot);
         }},
        {"a child removed", [](Cards& c) { c.cards[1]->removeChild(c.fills[1]); }},
        {"a child moved", [](Cards& c) { c.fills[1]->setX(7.25); }},
        {"a child faded", [](Cards& c) { c.fills[1]->setAlpha(0.2); }},
        {"a child hidden", [](Cards& c) { c.fills[1]->setVisible(false); }},
        {"a filter on a child", [](Cards& c) { c.fills[1]->setFilters({std::make_shared<filters::GlowFilter>()}); }},
        {"the mask redrawn", [](Cards& c) {
             auto& g = std::static_pointer_cast<Shape>(c.cards[1]->mask())->graphics();
             g.clear();
             g.beginFill(0xFFFFFF);
             g.drawEllipse(0, 0, 69, 40);
         }},
        {"shared pixels", [](Cards& c) { c.picture->fillRect({0, 0, 6, 6}, 0xFFFF00FF); }},
        {"scaled", [](Cards& c) { c.cards[1]->setScaleX(1.5); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Cards scene;
        scene.stage->render();
        const uint64_t drawn = scene.stage->layerCache().drawn();
        c.change(scene);
        EXPECT_FALSE(scene.stage->renderChanges().empty());
        // A filter inside is drawn anew each frame, without a kept buffer.
        if (std::string(c.name) == "a filter on a child")
            EXPECT_EQ(scene.stage->layerCache().layers(), 2u);
        else
            EXPECT_GT(scene.stage->layerCache().drawn(), drawn);
        EXPECT_EQ(firstDifference(*scene.stage->frame(), *freshFrame(c.change)), "");
        // The same state again draws nothing and keeps the pixels.
        EXPECT_TRUE(scene.stage->renderChanges().empty());
        EXPECT_EQ(firstDifference(*scene.stage->frame(), *freshFrame(c.change, false)), "");
    }
}

TEST(LayerCache, AMovedCachedObjectLeavesNoTrail)
{
    struct Case {
        const char* name;
        std::function<void(Cards&)> change;
        bool reused;  // the kept buffers serve the new place
    };
    const std::vector<Case> cases{
        {"a card by whole pixels", [](Cards& c) { c.cards[0]->setX(c.cards[0]->x() + 37); }, true},
        {"a card up and left", [](Cards& c) { c.cards[1]->setX(c.cards[1]->x() - 23);
             c.cards[1]->setY(c.cards[1]->y() - 11); }, true},
        {"the strip scrolled", [](Cards& c) { c.strip->setX(-10); }, true},
        {"the strip partly off the stage", [](Cards& c) { c.strip->setX(-45); }, true},
        {"the strip faded", [](Cards& c) { c.strip->setAlpha(0.5); }, true},
        {"a card by a fraction", [](Cards& c) { c.cards[0]->setX(c.cards[0]->x() + 0.5); }, false},
        {"a card turned", [](Cards& c) { c.cards[0]->setRotation(10); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Cards scene;
        scene.stage->render();
        const uint64_t drawn = scene.stage->layerCache().drawn(), reused = scene.stage->layerCache().reused();
        c.change(scene);
        EXPECT_FALSE(scene.stage->renderChanges().empty());
        if (c.reused) {
            EXPECT_EQ(scene.stage->layerCache().drawn(), drawn);
            EXPECT_GT(scene.stage->layerCache().reused(), reused);
        } else {
            EXPECT_GT(scene.stage->layerCache().drawn(), drawn);
        }
        EXPECT_EQ(firstDifference(*scene.stage->frame(), *freshFrame(c.change)), "");
        EXPECT_TRUE(scene.stage->renderChanges().empty());
    }
}

// A card that grows at every frame, as a clip does through a zoom, is drawn without filling a buffer that the next
// frame throws away: each frame still shows a full draw's pixels, and once it rests its buffer is kept again.
TEST(LayerCache, AnObjectChangedAtEveryFrameIsDrawnWithoutKeepingItsBuffer)
{
    const auto widen = [](Cards& c, double width) {
        auto& fill = c.fills[1]->graphics();
        fill.clear();
        fill.beginFill(0x70B05C, 0.5);
        fill.drawRect(0, 0, width, 40);
        auto& mask = std::static_pointer_cast<Shape>(c.cards[1]->mask())->graphics();
        mask.clear();
        mask.beginFill(0xFFFFFF);
        mask.drawRoundRect(0, 0, width - 1, 40, 12, 12);
    };
    struct Case {
        const char* name;
        double stripX;    // partly off the stage when negative
        bool splitBoxes;  // another change far off in each frame
    };
    const std::vector<Case> cases{
        {"on the stage", 0, false},
        {"partly off the stage", -45.5, false},
        {"with another change far off", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Cards scene;
        scene.strip->setX(c.stripX);
        scene.stage->render();
        ASSERT_EQ(scene.stage->layerCache().layers(), 3u);
        const auto state = [&c, &widen](double width, double dot) {
            return [&c, &widen, width, dot](Cards& s) {
                s.strip->setX(c.stripX);
                widen(s, width);
                s.cards[3]->setY(c.splitBoxes ? dot : 30);
            };
        };
        const double widths[] = {90, 117.5, 133.25, 160, 150};
        for (std::size_t i = 0; i < std::size(widths); ++i) {
            SCOPED_TRACE(widths[i]);
            const auto change = state(widths[i], 60 + 10.0 * static_cast<double>(i % 2));
            change(scene);
            EXPECT_FALSE(scene.stage->renderChanges().empty());
            EXPECT_EQ(firstDifference(*scene.stage->frame(), *freshFrame(change)), "");
            // From the second frame in a row on, the growing card keeps no buffer; the others keep theirs.
            EXPECT_EQ(scene.stage->layerCache().layers(), i == 0 ? 3u : 2u);
        }
        // At rest, the card drawn again (its neighbour moved over it) keeps its buffer once more.
        const auto neighbourMoved = [](Cards& s) { s.cards[0]->setX(s.cards[0]->x() + 20); };
        const auto rest = [&](Cards& s) {
            state(widths[std::size(widths) - 1], 60)(s);
            neighbourMoved(s);
        };
        neighbourMoved(scene);
        EXPECT_FALSE(scene.stage->renderChanges().empty());
        EXPECT_EQ(firstDifference(*scene.stage->frame(), *freshFrame(rest)), "");
        EXPECT_EQ(scene.stage->layerCache().layers(), 3u);
        EXPECT_TRUE(scene.stage->renderChanges().empty());
        EXPECT_EQ(firstDifference(*scene.stage->frame(), *freshFrame(rest, false)), "");
    }
}

TEST(LayerCache, KeepsOnlyTheLayersOfObjectsOnTheStage)
{
    Cards scene;
    scene.stage->render();
    ASSERT_EQ(scene.stage->layerCache().layers(), 3u);
    const std::size_t bytes = scene.stage->layerCache().bytes();
    EXPECT_GT(bytes, 0u);
    scene.strip->removeChild(scene.cards[0]);
    scene.cards[1]->setVisible(false);
    scene.stage->renderChanges();
    EXPECT_EQ(scene.stage->layerCache().layers(), 1u);
    EXPECT_LT(scene.stage->layerCache().bytes(), bytes);
    scene.cards[1]->setVisible(true);
    scene.stage->renderChanges();
    EXPECT_EQ(scene.stage->layerCache().layers(), 2u);
    EXPECT_EQ(firstDifference(*scene.stage->frame(), *freshFrame([](Cards& c) { c.strip->removeChild(c.cards[0]); })),
        "");
}

namespace {

// Content whose pixels may not be read, as a protected video is.
class Unreadable : public Shape {
public:
    bool contentReadable() const override { return false; }
};

}  // namespace

TEST(LayerCache, TheStageShowsContentThatBitmapDataMayNotRead)
{
    auto stage = std::make_shared<Stage>(40, 30);
    stage->setColor(0x000000);
    auto shape = std::make_shared<Unreadable>();
    shape->graphics().beginFill(0x00FF00);
    shape->graphics().drawRect(0, 0, 10, 10);
    stage->addChild(shape);
    ASSERT_NE(stage->render(), nullptr);
    EXPECT_EQ(stage->frame()->getPixel32(5, 5), 0xFF00FF00u);
    shape->setX(20);
    EXPECT_FALSE(stage->renderChanges().empty());
    EXPECT_EQ(stage->frame()->getPixel32(25, 5), 0xFF00FF00u);
    auto copy = BitmapData::create(40, 30, true, 0);
    EXPECT_THROW(copy->draw(*stage), platform::Error);
}

TEST(LayerCache, AMaskCutsWhatLiesBeyondItWhereverItIs)
{
    struct Case {
        const char* name;
        bool maskOnList;  // a child of the masked sprite, or off the display list
        double maskX, maskScale;
        bool cached;
    };
    const std::vector<Case> cases{
        {"child mask", true, 0, 1, false},
        {"child mask, cached", true, 0, 1, true},
        {"moved and scaled child mask", true, 30, 1.5, true},
        {"mask off the list", false, 0, 1, false},
        {"mask off the list, cached", false, 0, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto stage = std::make_shared<Stage>(200, 100);
        stage->setColor(0x000000);
        auto sprite = std::make_shared<Sprite>();
        // Content far larger than the mask, and a small part wholly inside it.
        sprite->graphics().beginFill(0xFF0000);
        sprite->graphics().drawRect(-500, -500, 1200, 1200);
        auto inner = std::make_shared<Shape>();
        inner->graphics().beginFill(0x0000FF);
        inner->graphics().drawRect(45, 45, 10, 10);
        sprite->addChild(inner);
        // Slanted edges that run on beyond the buffer's sides.
        auto slanted = std::make_shared<Shape>();
        slanted->graphics().beginFill(0xFF0000);
        slanted->graphics().drawRect(-300.3, -7.7, 700.9, 20.35);
        slanted->setRotation(33.3);
        slanted->setY(41.1);
        sprite->addChild(slanted);
        auto mask = std::make_shared<Shape>();
        mask->graphics().beginFill(0xFFFFFF);
        mask->graphics().drawCircle(50, 50, 20);
        mask->setX(c.maskX);
        mask->setScaleX(c.maskScale);
        mask->setScaleY(c.maskScale);
        if (c.maskOnList)
            sprite->addChild(mask);
        sprite->setMask(mask);
        sprite->setX(10);
        sprite->setCacheAsBitmap(c.cached);
        stage->addChild(sprite);
        const auto& frame = *stage->render();
        // A mask off the list lies in the sprite's parent's space.
        const double cx = (c.maskOnList ? 10 : 0) + c.maskX + 50 * c.maskScale, cy = 50 * c.maskScale, r = 20 * c.maskScale;
        EXPECT_EQ(frame.getPixel32(static_cast<int>(cx - r + 4), static_cast<int>(cy)), 0xFFFF0000u);
        EXPECT_EQ(frame.getPixel32(static_cast<int>(cx + r + 3), static_cast<int>(cy)), 0xFF000000u);
        EXPECT_EQ(frame.getPixel32(static_cast<int>(cx - r - 3), static_cast<int>(cy)), 0xFF000000u);
        EXPECT_EQ(frame.getPixel32(static_cast<int>(cx), static_cast<int>(cy - r - 3)), 0xFF000000u);
        EXPECT_EQ(frame.getPixel32(5, 95), 0xFF000000u);
        if (c.maskX == 0 && c.maskScale == 1)
            EXPECT_EQ(frame.getPixel32(60, 50), 0xFF0000FFu);
        // Bitmap data draws it alike.
        auto copy = BitmapData::create(200, 100, false, 0xFF000000);
        copy->draw(*stage);
        EXPECT_EQ(firstDifference(*copy, frame), "");
    }
}

namespace {

// A picture and a translucent band under a colour matrix, and a glowing badge cut by the stage's left side;
// both cached unless told otherwise.
struct Tinted {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(160, 100);
    std::shared_ptr<Sprite> holder = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> badge = std::make_shared<Sprite>();
    std::shared_ptr<BitmapData> picture = BitmapData::create(100, 60, false, 0xFF3366AA);

    static std::shared_ptr<filters::ColorMatrixFilter> tint(double red = 0.7)
    {
        return std::make_shared<filters::ColorMatrixFilter>(filters::ColorMatrixFilter::Matrix{
            red, 0.2, 0.1, 0, 12, 0.1, 0.8, 0.1, 0, -9, 0.05, 0.3, 0.6, 0, 20, 0, 0, 0, 1, 0});
    }

    explicit Tinted(bool cached = true)
    {
        stage->setColor(0x202428);
        auto backdrop = std::make_shared<Shape>();
        backdrop->graphics().beginGradientFill("linear", {0x406080, 0x806040}, {1, 1}, {0, 255});
        backdrop->graphics().drawRect(0, 0, 160, 100);
        stage->addChild(backdrop);
        picture->fillRect({50, 0, 50, 60}, 0xFFEECC22);
        holder->addChild(std::make_shared<Bitmap>(picture));
        auto band = std::make_shared<Shape>();
        band->graphics().beginFill(0x10E040, 0.5);
        band->graphics().drawRect(5.5, 20, 110, 14);
        holder->addChild(band);
        holder->setX(20);
        holder->setY(15);
        holder->setFilters({tint()});
        holder->setCacheAsBitmap(cached);
        stage->addChild(holder);
        auto dot = std::make_shared<Shape>();
        dot->graphics().beginFill(0xFFFFFF);
        dot->graphics().drawCircle(10, 10, 10);
        badge->addChild(dot);
        badge->setX(-6);
        badge->setY(70);
        badge->setFilters({std::make_shared<filters::GlowFilter>(0xFF8800, 1, 6, 6)});
        badge->setCacheAsBitmap(cached);
        stage->addChild(badge);
    }
};

}  // namespace

TEST(LayerCache, FilteredCachedObjectsKeepTheirFilteredPixels)
{
    struct Case {
        const char* name;
        std::function<void(Tinted&)> change;
        bool redrawn;  // the holder's filtered buffer is made again
    };
    const std::vector<Case> cases{
        {"nothing", [](Tinted&) {}, false},
        {"the same matrix given again", [](Tinted& t) { t.holder->setFilters({Tinted::tint()}); }, false},
        {"the badge moved", [](Tinted& t) { t.badge->setY(60); }, false},
        {"moved by whole pixels", [](Tinted& t) { t.holder->setX(31); }, false},
        {"another matrix", [](Tinted& t) { t.holder->setFilters({Tinted::tint(0.2)}); }, true},
        {"the picture's pixels", [](Tinted& t) { t.picture->fillRect({0, 0, 8, 8}, 0xFFFF00FF); }, true},
        {"a child moved", [](Tinted& t) { t.holder->getChildAt(1)->setY(3); }, true},
        {"moved by a fraction", [](Tinted& t) { t.holder->setX(20.5); }, true},
        {"cut by the stage's side", [](Tinted& t) { t.holder->setX(90); }, true},
    };
    for (const bool incremental : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (incremental ? ", changed areas" : ", whole frames"));
            Tinted scene;
            scene.stage->render();
            const auto& cache = scene.stage->layerCache();
            EXPECT_EQ(cache.layers(), 2u);
            const uint64_t drawn = cache.drawn(), reused = cache.reused();
            c.change(scene);
            if (incremental)
                scene.stage->renderChanges();
            else
                scene.stage->render();
            if (c.redrawn) {
                EXPECT_GT(cache.drawn(), drawn);
            } else {
                EXPECT_EQ(cache.drawn(), drawn);
                if (!incremental)  // a changed area that misses the buffers takes none
                    EXPECT_GT(cache.reused(), reused);
            }
            Tinted fresh(false);
            c.change(fresh);
            EXPECT_EQ(firstDifference(*scene.stage->frame(), *fresh.stage->render()), "");
            // Bitmap data draws the cached stage as the stage shows the plain one.
            auto copy = BitmapData::create(160, 100, false, 0xFF000000);
            copy->draw(*scene.stage);
            EXPECT_EQ(firstDifference(*copy, *fresh.stage->frame()), "");
        }
    }
}

namespace {

// What a drag shows over tracks: a hard-lit tint of a box per track (one of them clear) and a translucent picture
// cut to a box, over pictures of every kind of pixel. Drawn straight onto the frame unless cached, when the
// stage draws them through their kept buffers.
struct DragScene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(200, 130);
    std::shared_ptr<Shape> tint = std::make_shared<Shape>();
    std::shared_ptr<Sprite> proxy = std::make_shared<Sprite>();

    explicit DragScene(bool cached, const std::string& snapping = Bitmap::SNAP_AUTO)
    {
        stage->setColor(0x202428);
        auto backdrop = std::make_shared<Shape>();
        backdrop->graphics().beginGradientFill("linear", {0x102030, 0xF0E0D0}, {1, 1}, {0, 255});
        backdrop->graphics().drawRect(0, 0, 200, 130);
        stage->addChild(backdrop);
        auto noise = BitmapData::create(200, 130, true, 0);
        uint32_t seed = 7;
        for (int y = 0; y < 130; ++y)
            for (int x = 0; x < 200; ++x) {
                seed = seed * 1664525u + 1013904223u;
                noise->setPixel32(x, y, seed);
            }
        stage->addChild(std::make_shared<Bitmap>(noise));
        const uint32_t colours[] = {0x70B05C, 0xFFFFFF, 0x202020, 0xAA5555, 0x4477AA};
        const double alphas[] = {0.4, 0.7, 0.4, 0, 0.55};
        for (int i = 0; i < 5; ++i) {
            tint->graphics().beginFill(colours[i], alphas[i]);
            tint->graphics().drawRect(0, 4 + 25 * i, 190, 23);
            tint->graphics().endFill();
        }
        tint->setX(6);
        tint->setAlpha(0.8);
        tint->setBlendMode(BlendMode::HARDLIGHT);
        tint->setCacheAsBitmap(cached);
        stage->addChild(tint);
        auto picture = BitmapData::create(50, 30, true, 0);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 50; ++x) {
                seed = seed * 1664525u + 1013904223u;
                picture->setPixel32(x, y, seed | (x < 25 ? 0xFF000000u : 0));
            }
        proxy->addChild(std::make_shared<Bitmap>(picture, snapping));
        auto box = std::make_shared<Shape>();  // in the stage's space, off the list
        box->graphics().beginFill(0xFFFFFF);
        box->graphics().drawRect(10, 10, 150, 100);
        proxy->setMask(box);
        proxy->setAlpha(0.6);
        proxy->setX(snapping == Bitmap::SNAP_NEVER ? 40 : 40.3);
        proxy->setY(snapping == Bitmap::SNAP_NEVER ? 30 : 30.6);
        proxy->setCacheAsBitmap(cached);
        stage->addChild(proxy);
    }
};

}  // namespace

TEST(LayerCache, ATintAndATranslucentPictureDrawnStraightGiveTheirBuffersPixels)
{
    struct Case {
        const char* name;
        std::function<void(DragScene&)> change;
    };
    const std::vector<Case> cases{
        {"nothing", [](DragScene&) {}},
        {"the picture moves inside its box", [](DragScene& s) { s.proxy->setX(71.8); s.proxy->setY(52.2); }},
        {"the picture moves across the box's side", [](DragScene& s) { s.proxy->setX(135.5); }},
        {"the tint changes", [](DragScene& s) {
             s.tint->graphics().clear();
             s.tint->graphics().beginFill(0x8866AA, 0.4);
             s.tint->graphics().drawRect(0, 54, 190, 23);
         }},
        {"the tint's boxes overlap", [](DragScene& s) {
             s.tint->graphics().beginFill(0x55AAAA, 0.5);
             s.tint->graphics().drawRect(20, 20, 40, 40);
         }},
        {"the tint is scaled off whole pixels", [](DragScene& s) { s.tint->setScaleY(1.01); }},
        {"the picture holds another", [](DragScene& s) {
             s.proxy->addChild(std::make_shared<Bitmap>(BitmapData::create(8, 8, false, 0xFF00FF00)));
         }},
    };
    for (const auto& snapping : {Bitmap::SNAP_AUTO, Bitmap::SNAP_NEVER})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", snapping " + snapping);
            DragScene plain(false, snapping), cached(true, snapping);
            ASSERT_EQ(firstDifference(*plain.stage->render(), *cached.stage->render()), "");
            c.change(plain);
            c.change(cached);
            plain.stage->renderChanges();
            cached.stage->renderChanges();
            EXPECT_EQ(firstDifference(*plain.stage->frame(), *cached.stage->frame()), "");
            DragScene fresh(true, snapping);
            c.change(fresh);
            EXPECT_EQ(firstDifference(*plain.stage->frame(), *fresh.stage->render()), "");
        }
}
