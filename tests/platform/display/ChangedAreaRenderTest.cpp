// Drawing only what changed: an unchanged frame draws and presents nothing, a change draws only the
// areas it touches, and those pixels are the pixels of a full draw.
#include "platform/display/Bitmap.h"
#include "platform/display/BlendMode.h"
#include "platform/display/ContentPainter.h"
#include "platform/display/Renderer.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/filters/BlurFilter.h"
#include "platform/display/filters/DropShadowFilter.h"

#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

using namespace platform::display;

namespace {

// Content that changes without telling anyone, as a video's frames do: the renderer asks it each frame.
class Slideshow : public DisplayObject {
public:
    // The tests swap this pointer directly. The class has no setter, so nothing here signals the
    // swap, and the new picture can be found only by asking the object again. Null means there is
    // nothing to show.
    std::shared_ptr<BitmapData> shown;

    void drawContent(ContentPainter& painter) const override
    {
        // The null check matches contentBounds, which gives no rectangle for the same state, so an
        // empty slideshow neither draws nor claims an area.
        if (shown)
            painter.drawBitmap(*shown, false, Bitmap::SNAP_AUTO);
    }
    std::optional<geom::Rectangle> contentBounds(bool) const override
    {
        // The bounds follow the current bitmap. When a 12 px wide bitmap gives way to one 14 px
        // wide, the rectangle grows with it, and the two new columns belong to the area to be
        // drawn.
        return shown ? std::optional(shown->rect()) : std::nullopt;
    }
};

// A clip as the tracks draw it: a fill 40 px wide under a rounded mask, the picture scaled across at `at`.
std::shared_ptr<Sprite> clipOf(const std::shared_ptr<BitmapData>& picture, double height, uint32_t color, double alpha,
    geom::Point at, double scaleX, std::shared_ptr<Shape>& fill)
{
    // The clip is built in stacking order: mask, fill, picture. The fill comes back through the
    // reference parameter so that a test can redraw it later without searching the clip's
    // children; whatever the caller's pointer held before is replaced.
    auto clip = std::make_shared<Sprite>();
    auto clipMask = std::make_shared<Shape>();
    clipMask->graphics().beginFill(0xFFFFFF);
    // The mask is 39 px wide and the fill 40, so the mask cuts the fill's last column as well as
    // its corners. A draw that lost the mask would therefore differ along the right edge too.
    clipMask->graphics().drawRoundRect(0, 0, 39, height, 12, 12);
    // The mask is also a child of the clip, so it shares the clip's coordinates and moves with it.
    clip->addChild(clipMask);
    clip->setMask(clipMask);
    fill = std::make_shared<Shape>();
    fill->graphics().beginFill(color, alpha);
    fill->graphics().drawRect(0, 0, 40, height);
    clip->addChild(fill);
    auto thumb = std::make_shared<Bitmap>(picture, Bitmap::SNAP_AUTO, true);
    thumb->setX(at.x);
    thumb->setY(at.y);
    // The picture is 40 px wide. At scale 0.75 from x 6.5 it spans 6.5 to 36.5, and at scale 0.8
    // from x 4.5 it ends at 36.5 as well. Its edges fall between pixels, yet it stays inside the
    // 39 px mask.
    thumb->setScaleX(scaleX);
    clip->addChild(thumb);
    return clip;
}

// A stage of the kinds of drawing a screen holds: a gradient and a picture behind, a scaled and a
// turned picture, curved and thin outlines, a shadowed card, a masked and a multiplied sprite.
struct Scene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(320, 200);
    std::shared_ptr<Shape> backdrop = std::make_shared<Shape>();
    // One bitmap is shared by the scaled and the turned picture, the bitmap fill in the lines and
    // the four clips, so setting a single pixel changes several separate places on the stage. It
    // must stay declared above the two Bitmaps, since members are initialised in the order of
    // their declaration and both take this pointer.
    std::shared_ptr<BitmapData> picture = BitmapData::create(40, 30, true, 0);
    std::shared_ptr<Bitmap> scaled = std::make_shared<Bitmap>(picture, Bitmap::SNAP_AUTO, true);
    std::shared_ptr<Bitmap> turned = std::make_shared<Bitmap>(picture, Bitmap::SNAP_AUTO, true);
    std::shared_ptr<Shape> circle = std::make_shared<Shape>();
    std::shared_ptr<Shape> lines = std::make_shared<Shape>();
    std::shared_ptr<Sprite> card = std::make_shared<Sprite>();
    std::shared_ptr<Shape> cardFace = std::make_shared<Shape>();
    std::shared_ptr<Sprite> masked = std::make_shared<Sprite>();
    std::shared_ptr<Shape> maskShape = std::make_shared<Shape>();
    std::shared_ptr<Shape> multiplied = std::make_shared<Shape>();
    // A clipped, scrolled row of clips: a box mask on whole pixels over rounded, masked clips, one cached.
    std::shared_ptr<Sprite> viewport = std::make_shared<Sprite>();
    std::shared_ptr<Shape> viewportMask = std::make_shared<Shape>();
    std::shared_ptr<Sprite> row = std::make_shared<Sprite>();
    // The two vectors run in parallel: clipFills[i] is the fill inside clips[i].
    std::vector<std::shared_ptr<Sprite>> clips;
    std::vector<std::shared_ptr<Shape>> clipFills;

    Scene()
    {
        stage->setColor(0x203040);
        // Each pixel gets a colour of its own, so a picture sampled one pixel off shows up in the
        // comparison. The largest channel values are 39 * 6 = 234, 29 * 8 = 232 and 68 * 3 = 204.
        // All stay below 256, so no channel spills into the next.
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                picture->setPixel32(x, y, 0xFF000000u | (x * 6) << 16 | (y * 8) << 8 | ((x + y) * 3));
        backdrop->graphics().beginGradientFill("linear", {0x336699, 0xCC9933}, {1, 0.8}, {0, 255});
        backdrop->graphics().drawRect(0, 0, 320, 90);
        backdrop->graphics().endFill();
        // The scaled picture covers x 10.25 to 102.25 (40 * 2.3 = 92) and y 100 to 151 (30 * 1.7 =
        // 51). The cases that lay a small dot on it rely on this place.
        scaled->setX(10.25);
        scaled->setY(100);
        scaled->setScaleX(2.3);
        scaled->setScaleY(1.7);
        turned->setX(230);
        turned->setY(20);
        turned->setRotation(27);
        circle->graphics().beginFill(0xE0E0E0, 0.7);
        circle->graphics().drawCircle(0, 0, 23.5);
        circle->setX(150.3);
        circle->setY(60.6);
        // All the outlines and the bitmap fill sit in one shape, which reaches across most of the
        // stage. A small change on top of it means drawing a small part of a large shape, and that
        // part must match the whole.
        lines->graphics().lineStyle(0, 0xFFFFFF);
        lines->graphics().moveTo(5, 195);
        lines->graphics().lineTo(300, 150);
        lines->graphics().lineStyle(3, 0x00FF00, 0.5);
        // The curve goes on from where the thin line ended, at (300, 150), since changing the line
        // style does not move the pen.
        lines->graphics().curveTo(250, 100, 200, 180);
        lines->graphics().lineStyle(1, 0xFFFF00, 1, true);
        lines->graphics().moveTo(20, 92.3);
        lines->graphics().lineTo(180, 97.6);
        lines->graphics().lineStyle();
        geom::Matrix stretch;
        stretch.scale(3.7, 1.3);
        lines->graphics().beginBitmapFill(picture, stretch, false, true);
        lines->graphics().drawRect(250, 160, 60, 35);
        lines->graphics().endFill();
        cardFace->graphics().beginFill(0xFAFAFA);
        cardFace->graphics().drawRoundRect(0, 0, 60, 40, 8);
        card->addChild(cardFace);
        card->setX(120);
        card->setY(120);
        // The shadow paints outside the card's own 60 by 40 box, so a change in the card touches
        // more of the stage than the card's outline.
        card->setFilters({std::make_shared<filters::DropShadowFilter>(4, 45, 0x000000, 0.6, 6, 6)});
        masked->graphics().beginFill(0xFF3366);
        masked->graphics().drawRect(0, 0, 50, 50);
        maskShape->graphics().beginFill(0);
        // The circle spans 5 to 45 in a 50 px square. Moved by 6 it spans 11 to 51, past the
        // square's right edge, so the mask and the content both limit what is seen.
        maskShape->graphics().drawCircle(25, 25, 20);
        masked->addChild(maskShape);
        masked->setMask(maskShape);
        masked->setX(200);
        masked->setY(110);
        multiplied->graphics().beginFill(0x88CCFF);
        multiplied->graphics().drawEllipse(0, 0, 70, 30);
        // The result of multiplying depends on the pixels underneath. Where something below it
        // changes, the ellipse has to be blended again over the fresh pixels, not over its own
        // earlier result. The circle, drawn below it, reaches into its right tip.
        multiplied->setBlendMode(BlendMode::MULTIPLY);
        multiplied->setX(60);
        multiplied->setY(40);
        viewportMask->graphics().beginFill(0);
        // A unit square scaled to 110 by 44 makes the box, so a test can widen it through the
        // scale alone and leave its drawing untouched. On the stage the box covers x 8 to 118 and
        // y 148 to 192.
        viewportMask->graphics().drawRect(0, 0, 1, 1);
        viewportMask->setScaleX(110);
        viewportMask->setScaleY(44);
        viewport->addChild(viewportMask);
        viewport->setMask(viewportMask);
        viewport->setX(8);
        viewport->setY(148);
        viewport->addChild(row);
        for (int i = 0; i < 4; ++i) {
            std::shared_ptr<Shape> fill;
            auto clip = clipOf(picture, 36, 0x70B05C + 0x202020 * i, 0.8, {6.5, 4}, 0.75, fill);
            // The clips start at -20, 22, 64 and 106 inside a box 110 px wide. The first is cut at
            // the left, and the last shows no more than its first 4 columns.
            clip->setX(-20 + 42 * i);
            clip->setY(4);
            // Clips 1 and 3 are cached, 0 and 2 are not. The cases pick their index by this, so
            // changing the rule would change what they cover.
            clip->setCacheAsBitmap(i % 2 == 1);
            row->addChild(clip);
            clips.push_back(clip);
            clipFills.push_back(fill);
        }
        // The order of this list is the stacking order and gives the child indices: backdrop 0,
        // scaled 1, turned 2, up to viewport 8. The case that inserts a dot at index 2 depends on
        // it.
        for (const auto& o : std::vector<std::shared_ptr<DisplayObject>>{
                 backdrop, scaled, turned, circle, lines, card, masked, multiplied, viewport})
            stage->addChild(o);
    }
};

std::vector<uint32_t> pixelsOf(const Stage& stage)
{
    // Returned by value, so the caller's pixels stay as they were when the stage draws again.
    // firstDifference needs that to hold the frame from before and after a full draw.
    return stage.frame()->pixels().pixels;
}

// The stage drawn whole into a bitmap of its own, without the record and the buffers the stage keeps.
std::vector<uint32_t> drawnAfresh(const Stage& stage)
{
    // The bitmap is opaque and starts out filled with the stage's colour, so places where no child
    // draws compare equal to the stage's background.
    auto bitmap = BitmapData::create(stage.stageWidth(), stage.stageHeight(), false, stage.color());
    Renderer::draw(stage, *bitmap, geom::Matrix(), geom::ColorTransform(), BlendMode::NORMAL, std::nullopt, false);
    return bitmap->pixels().pixels;
}

// The first pixel where the frame differs from a full draw of the same stage, as "x,y"; the stage's own full
// draw (through what it keeps) is held to the same pixels.
std::string firstDifference(Stage& stage)
{
    // The steps must keep this order. The frame is copied before render() is called, because that
    // call draws the whole stage and would cover up a mistake left by the partial draw. A call to
    // this function therefore also leaves the stage freshly drawn in full.
    const auto full = drawnAfresh(stage);
    // Pixels are stored row by row: on a stage 320 px wide, index 3210 gives 3210 % 320 = 10 and
    // 3210 / 320 = 10, written "10,10".
    const auto at = [&](std::size_t i) {
        return std::to_string(i % stage.stageWidth()) + "," + std::to_string(i / stage.stageWidth());
    };
    const auto partial = pixelsOf(stage);
    // The loop runs over the fresh draw's size, so the stage's frame must hold at least as many
    // pixels as the stage is wide times high.
    for (std::size_t i = 0; i < full.size(); ++i)
        if (partial[i] != full[i])
            return at(i);
    // This second comparison tells two failures apart. With the prefix "full draw" the partial
    // frame was right and the stage's own complete draw was not; without it the partial draw was
    // wrong.
    stage.render();
    const auto again = pixelsOf(stage);
    for (std::size_t i = 0; i < full.size(); ++i)
        if (again[i] != full[i])
            return "full draw " + at(i);
    return "";
}

// Areas that overlap are counted twice, so the sum can exceed the number of pixels covered but
// does not fall below it for whole-pixel areas. A test that asks for less than 320 * 200 = 64000
// therefore also fails when many overlapping areas add up to a frame.
int64_t areaOf(const std::vector<geom::Rectangle>& areas)
{
    int64_t total = 0;
    for (const auto& a : areas)
        total += static_cast<int64_t>(a.width * a.height);
    return total;
}

}  // namespace

// Each case makes one last change on a settled scene and then checks three things: some area was
// reported, the areas add up to less than the frame unless the case allows it, and the pixels
// equal those of a full draw. Cases that need history call renderChanges() themselves, so only
// what follows their last call is measured.
TEST(ChangedAreaRender, ChangesDrawTheirAreasWithTheFullDrawsPixels)
{
    struct Case {
        const char* name;
        std::function<void(Scene&)> change;
        bool wholeFrame;  // the change may take the whole frame
    };
    const std::vector<Case> cases{
        {"move a shape", [](Scene& s) { s.circle->setX(170.7); }, false},
        {"fade a shape", [](Scene& s) { s.circle->setAlpha(0.4); }, false},
        {"redraw a shape", [](Scene& s) { s.circle->graphics().drawRect(-5, 30, 20, 8); }, false},
        {"change shared pixels", [](Scene& s) { s.picture->setPixel32(3, 4, 0xFFFF00FF); }, false},
        {"hide a scaled picture", [](Scene& s) { s.scaled->setVisible(false); }, false},
        {"turn a picture", [](Scene& s) { s.turned->setRotation(31); }, false},
        {"reorder", [](Scene& s) { s.stage->setChildIndex(s.circle.get(), s.stage->numChildren() - 1); }, false},
        {"remove", [](Scene& s) { s.stage->removeChild(s.multiplied); }, false},
        {"add", [](Scene& s) {
             // At index 2 the dot lies above the scaled picture and below everything added after
             // it. Its circle, centred on (40.5, 120.5), falls within that picture.
             auto dot = std::make_shared<Shape>();
             dot->graphics().beginFill(0x00FFFF);
             dot->graphics().drawCircle(40.5, 120.5, 6);
             s.stage->addChildAt(dot, 2);
         }, false},
        {"move inside a shadowed card", [](Scene& s) { s.cardFace->setX(3); }, false},
        {"new filter values", [](Scene& s) {
             // The blur replaces the shadow, so the pixels the old shadow had darkened must be
             // restored as well as the new blur drawn.
             s.card->setFilters({std::make_shared<filters::BlurFilter>(3, 3, 2)});
         }, false},
        {"move a mask", [](Scene& s) { s.maskShape->setX(6); }, false},
        {"move a multiplied shape", [](Scene& s) { s.multiplied->setY(52.5); }, false},
        {"small shape over a scaled picture", [](Scene& s) {
             // The dot covers about 4 by 4 px in the middle of the scaled picture. The picture
             // beneath has to be sampled again for just those pixels and give the same values as
             // when it is scaled whole.
             auto dot = std::make_shared<Shape>();
             dot->graphics().beginFill(0xFFFFFF, 0.5);
             dot->graphics().drawRect(0, 0, 4, 4);
             dot->setX(60.5);
             dot->setY(120.25);
             s.stage->addChild(dot);
         }, false},
        {"small shape on a thin line", [](Scene& s) {
             // The thin line passes through the dot: at x 250.5 it is at 195 - 45 * 245.5 / 295,
             // about 157.5, and the dot starts at y 157. Redrawing a few pixels of the line must
             // light the same ones as drawing its full length.
             auto dot = std::make_shared<Shape>();
             dot->graphics().beginFill(0xFF0000, 0.3);
             dot->graphics().drawRect(0, 0, 3, 3);
             dot->setX(250.5);
             dot->setY(157);
             s.stage->addChild(dot);
         }, false},
        {"small shape on a wide scaled picture", [](Scene& s) {
             // At scale 7.77 the picture is 310.8 px wide and runs to x 321.05, just past the
             // frame. The call to renderChanges() takes in that large change first, so the area
             // measured afterwards belongs to the dot alone.
             s.scaled->setScaleX(7.77);
             s.stage->renderChanges();
             auto dot = std::make_shared<Shape>();
             dot->graphics().beginFill(0xFF0000, 0.3);
             dot->graphics().drawRect(0, 0, 2, 2);
             dot->setX(290.5);
             dot->setY(140);
             s.stage->addChild(dot);
         }, false},
        {"small shape on a stretched fill and a hinted line", [](Scene& s) {
             // The first dot lies on the bitmap fill, which covers x 250 to 310 and y 160 to 195.
             // The second lies on the hinted line, which is at y 96.6 or so where x is 150,
             // between the dot's 90 and 99.
             auto dot = std::make_shared<Shape>();
             dot->graphics().beginFill(0x0000FF, 0.4);
             dot->graphics().drawRect(0, 0, 3, 20);
             dot->setX(290.5);
             dot->setY(170);
             auto other = std::make_shared<Shape>();
             other->graphics().beginFill(0x0000FF, 0.4);
             other->graphics().drawRect(150, 90, 3, 9);
             s.stage->addChild(dot);
             s.stage->addChild(other);
         }, false},
        {"thin line moves", [](Scene& s) { s.lines->setY(-3.5); }, false},
        {"move a clip in a clipped row", [](Scene& s) { s.clips[2]->setX(s.clips[2]->x() + 3.5); }, false},
        {"resize a clip", [](Scene& s) { s.clips[0]->setScaleX(1.3); }, false},
        {"filter on a clip", [](Scene& s) {
             s.clips[1]->setFilters({std::make_shared<filters::BlurFilter>(2, 2, 1)});
         }, false},
        {"grow the clipping box", [](Scene& s) { s.viewportMask->setScaleX(150); }, false},
        {"scroll the row", [](Scene& s) { s.row->setX(-10); }, false},
        {"scroll the row by a fraction", [](Scene& s) { s.row->setX(-7.25); }, false},
        {"zoom the row", [](Scene& s) { s.row->setScaleX(1.5); }, false},
        {"change inside a cached clip", [](Scene& s) {
             // The new fill is 30 px tall where the old one was 36. The cached picture must be
             // made anew, and the bottom rows must lose the old colour.
             s.clipFills[1]->graphics().clear();
             s.clipFills[1]->graphics().beginFill(0xFF0000, 0.6);
             s.clipFills[1]->graphics().drawRect(0, 0, 40, 30);
         }, false},
        {"fade the clipped row", [](Scene& s) { s.viewport->setAlpha(0.5); }, false},
        {"hidden clip changes, then shows", [](Scene& s) {
             // The clip is drawn into while hidden, and a frame passes before it shows again. That
             // frame has no visible change to draw, so the new drawing must not be forgotten by
             // the time the clip returns.
             s.clips[2]->setVisible(false);
             s.stage->renderChanges();
             s.clipFills[2]->graphics().beginFill(0x0000FF);
             s.clipFills[2]->graphics().drawRect(5, 5, 10, 10);
             s.stage->renderChanges();
             s.clips[2]->setVisible(true);
         }, false},
        {"clip taken out and put back", [](Scene& s) {
             // A frame is drawn without the clip, and it moves from y 4 to y 10 while outside the
             // row. On its return it must be drawn at the new place and not at the remembered one.
             auto clip = s.clips[3];
             s.row->removeChild(clip);
             s.stage->renderChanges();
             clip->setY(10);
             s.row->addChild(clip);
         }, false},
        {"clip moved to another parent at the same place", [](Scene& s) {
             // The holder and the row both sit at the viewport's origin, so the clip keeps its
             // place on the stage when its parent changes. Position alone cannot reveal the move,
             // and the cleared fill must still be noticed.
             auto holder = std::make_shared<Sprite>();
             s.viewport->addChild(holder);
             s.stage->renderChanges();
             holder->addChild(s.clips[0]);
             s.clipFills[0]->graphics().clear();
         }, false},
        {"mask held elsewhere moves with its parent", [](Scene& s) {
             // The mask belongs to a holder outside the card, so moving the holder touches neither
             // the card nor the mask itself. The circle first spans 10 to 50 and misses the card
             // at 120. After the move it is centred on (140, 140) and uncovers part of it.
             auto holder = std::make_shared<Sprite>();
             auto mask = std::make_shared<Shape>();
             mask->graphics().beginFill(0);
             mask->graphics().drawCircle(30, 30, 20);
             holder->addChild(mask);
             s.stage->addChild(holder);
             s.card->setMask(mask);
             s.stage->renderChanges();
             s.stage->renderChanges();
             holder->setX(110);
             holder->setY(110);
         }, false},
        {"content that does not report its changes", [](Scene& s) {
             // Two frames pass first, so the slideshow is already known and settled when its
             // bitmap is swapped without a call to any setter. The new bitmap differs in width as
             // well as colour.
             auto show = std::make_shared<Slideshow>();
             show->shown = BitmapData::create(12, 10, false, 0xFF00FF00);
             show->setX(60);
             show->setY(10);
             s.row->addChild(show);
             s.stage->renderChanges();
             s.stage->renderChanges();
             show->shown = BitmapData::create(14, 10, false, 0xFFFF0000);
         }, false},
        {"cached clip added to the clipped row, drawn a frame later", [](Scene& s) {
             // The clip enters with an empty mask and an empty face. The mask gets its shape one
             // frame later and the fill comes after that, so the cached clip goes through two
             // frames with nothing to show. An early empty result must not be kept once there is
             // something to draw.
             auto clip = std::make_shared<Sprite>();
             auto clipMask = std::make_shared<Sprite>();
             auto face = std::make_shared<Sprite>();
             auto fill = std::make_shared<Shape>();
             clip->addChild(clipMask);
             clip->setMask(clipMask);
             clip->addChild(face);
             face->addChild(fill);
             clip->setCacheAsBitmap(true);
             clip->setX(30);
             clip->setY(8);
             s.row->addChild(clip);
             s.stage->renderChanges();
             clipMask->graphics().beginFill(0xFFFFFF);
             clipMask->graphics().drawRoundRect(0, 0, 30, 20, 8, 8);
             s.stage->renderChanges();
             fill->graphics().beginFill(0xE0E040);
             fill->graphics().drawRect(0, 0, 30, 20);
         }, false},
        {"drawing below a multiplied sprite off the stage comes onto it", [](Scene& s) {
             // The fill starts at x -80 to -50, wholly off the stage, and is redrawn at 100 to
             // 130. The blend mode sits two levels above it, so the group must be drawn again
             // although it had put nothing on the stage before.
             auto group = std::make_shared<Sprite>();
             auto holder = std::make_shared<Sprite>();
             auto fill = std::make_shared<Shape>();
             fill->graphics().beginFill(0x40E0E0);
             fill->graphics().drawRect(-80, 20, 30, 30);
             holder->addChild(fill);
             group->addChild(holder);
             group->setBlendMode(BlendMode::MULTIPLY);
             s.stage->addChild(group);
             s.stage->renderChanges();
             fill->graphics().clear();
             fill->graphics().beginFill(0x40E0E0);
             fill->graphics().drawRect(100, 20, 30, 30);
         }, false},
        {"the drawing inside a mask changes", [](Scene& s) {
             // The mask's own graphics stay empty; the circle is in a child of the mask. Both
             // circles lie within the masked square at x 200 to 250 and y 110 to 160, so the
             // change is visible at the old place and the new.
             auto mask = std::make_shared<Sprite>();
             auto inside = std::make_shared<Shape>();
             inside->graphics().beginFill(0);
             inside->graphics().drawCircle(230, 130, 15);
             mask->addChild(inside);
             s.stage->addChild(mask);
             s.masked->setMask(mask);
             s.stage->renderChanges();
             inside->graphics().clear();
             inside->graphics().beginFill(0);
             inside->graphics().drawCircle(215, 125, 12);
         }, false},
        {"stage colour", [](Scene& s) { s.stage->setColor(0x000000); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case keeps one change from affecting the next.
        Scene scene;
        EXPECT_EQ(areaOf(scene.stage->renderChanges()), 320 * 200);  // the first render draws everything
        // The empty result proves that the scene has settled. Without it, areas left over from
        // building the scene could pass for the effect of the change.
        EXPECT_TRUE(scene.stage->renderChanges().empty());
        c.change(scene);
        const auto areas = scene.stage->renderChanges();
        EXPECT_FALSE(areas.empty());
        if (!c.wholeFrame)
            EXPECT_LT(areaOf(areas), 320 * 200);
        EXPECT_EQ(firstDifference(*scene.stage), "");
        // Nothing may be left waiting after the change and the full draw inside firstDifference. A
        // change reported twice would fail here even though the pixels are right.
        EXPECT_TRUE(scene.stage->renderChanges().empty());
    }
}

// Each case lets several frames go by in which only the circle moves, and changes something inside
// a buffer after that. A buffer reused once too often would show its old content, which the
// comparison with a full draw finds.
TEST(ChangedAreaRender, ChangesInsideBuffersKeptOverFramesDrawTheFullDrawsPixels)
{
    // Buffers drawn alone (the clipped row, its clips, the shadowed card, the masked sprite) keep what they
    // held while frames change elsewhere; a later change inside them, or a move of them, is still found.
    struct Case {
        const char* name;
        // Left null where the scene needs no preparation. The loop tests it before the call, since
        // calling an empty std::function throws.
        std::function<void(Scene&)> prepare;  // before the first frame
        std::function<void(Scene&)> change;
    };
    // Shared by the two lambdas of the first case: one creates the slideshow and the other swaps
    // its bitmap. Both capture it by reference, so it must outlive the list of cases.
    std::shared_ptr<Slideshow> show;
    const std::vector<Case> cases{
        {"unreported content in the clipped row", [&](Scene& s) {
             show = std::make_shared<Slideshow>();
             show->shown = BitmapData::create(12, 10, false, 0xFF00FF00);
             show->setX(60);
             show->setY(10);
             s.row->addChild(show);
         }, [&](Scene&) { show->shown = BitmapData::create(14, 10, false, 0xFFFF0000); }},
        {"inside a cached clip", nullptr, [](Scene& s) {
             // Clip 3 starts at 106 in a box 110 px wide, so the change reaches the screen in a
             // strip of a few columns at the box's edge.
             s.clipFills[3]->graphics().clear();
             s.clipFills[3]->graphics().beginFill(0x3366FF);
             s.clipFills[3]->graphics().drawRect(2, 2, 30, 30);
         }},
        {"inside an uncached clip", nullptr, [](Scene& s) { s.clipFills[2]->setAlpha(0.3); }},
        {"the same filter values, then others", nullptr, [](Scene& s) {
             // A new filter object with equal values comes first and then one whose distance is 7
             // instead of 4. Whatever is kept for the equal values must not be used for the second
             // set.
             s.card->setFilters({std::make_shared<filters::DropShadowFilter>(4, 45, 0x000000, 0.6, 6, 6)});
             s.stage->renderChanges();
             s.card->setFilters({std::make_shared<filters::DropShadowFilter>(7, 45, 0x000000, 0.6, 6, 6)});
         }},
        {"inside the shadowed card", nullptr, [](Scene& s) { s.cardFace->setY(4); }},
        {"a mask", nullptr, [](Scene& s) { s.maskShape->setX(7); }},
        {"scroll the row", nullptr, [](Scene& s) { s.row->setX(-12); }},
        {"the clipped row by whole pixels, then inside it", nullptr, [](Scene& s) {
             // The viewport moves from 8 to 11, by whole pixels, in a frame of its own. The clip
             // then moves inside it, so content kept from before the move must be updated at the
             // new position.
             s.viewport->setX(11);
             s.stage->renderChanges();
             s.clips[1]->setX(s.clips[1]->x() + 2);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        if (c.prepare)
            c.prepare(scene);
        scene.stage->renderChanges();
        // Frames that change only what lies outside the buffers: they keep their items from frame to frame.
        for (const double x : {151.0, 153.0, 150.3}) {
            scene.circle->setX(x);
            EXPECT_FALSE(scene.stage->renderChanges().empty());
        }
        EXPECT_EQ(firstDifference(*scene.stage), "");
        // The comparison above drew the whole stage, so two more partial frames follow before the
        // change. The buffers are thus again carried over frames that do not concern them.
        for (const double x : {152.0, 149.0}) {
            scene.circle->setX(x);
            scene.stage->renderChanges();
        }
        c.change(scene);
        const auto areas = scene.stage->renderChanges();
        EXPECT_FALSE(areas.empty());
        EXPECT_LT(areaOf(areas), 320 * 200);
        EXPECT_EQ(firstDifference(*scene.stage), "");
        EXPECT_TRUE(scene.stage->renderChanges().empty());
    }
}

// The clock drives the drawing here, and the presenter records what it is handed. The square
// covers one sample point at first and the other after its move, so the two sampled colours change
// places.
TEST(ChangedAreaRender, TheRenderStepPresentsOnlyChanges)
{
    test::ManualClock clock;
    auto stage = std::make_shared<Stage>(40, 30);
    stage->setColor(0x102030);
    auto square = std::make_shared<Shape>();
    square->graphics().beginFill(0xFF0000);
    square->graphics().drawRect(0, 0, 10, 10);
    square->setX(20);
    stage->addChild(square);

    // The presenter writes into these locals by reference. The list of areas is copied in each
    // call, so it can be examined after the callback has returned.
    int frames = 0;
    std::vector<geom::Rectangle> presented;
    uint32_t background = 0, drawn = 0;
    stage->setPresenter([&](const BitmapData& frame, const std::vector<geom::Rectangle>& changed) {
        ++frames;
        presented = changed;
        // The points are fixed while the square moves: (25, 5) is inside it when it stands at 20,
        // and (5, 5) when it stands at 0. After the move "background" therefore holds the red.
        background = frame.getPixel32(5, 5);
        drawn = frame.getPixel32(25, 5);
    });
    clock.advanceFrames(3);
    EXPECT_EQ(frames, 1);  // frames without a change present nothing
    EXPECT_EQ(background, 0xFF102030u);
    EXPECT_EQ(drawn, 0xFFFF0000u);

    square->setX(0);  // the next frame shows the change, and only the squares' old and new places
    clock.advanceFrames(2);
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(drawn, 0xFF102030u);
    EXPECT_EQ(background, 0xFFFF0000u);
    // Guards the loop below, which would pass without checking anything if the list were empty.
    ASSERT_FALSE(presented.empty());
    for (const auto& area : presented)
        EXPECT_LE(area.bottom(), 13);
    // Five clock frames have passed and two are counted, so frames without a change do not count
    // as drawn.
    EXPECT_EQ(stage->renderCounts().frames, 2u);

    // With the presenter removed, the square still moves and the clock still advances, but the
    // count of calls must stay at 2.
    stage->setPresenter({});
    square->setX(10);
    clock.advanceFrames(1);
    EXPECT_EQ(frames, 2);

    // A stage without any size has no frame to give: render() returns null, and callers must be
    // ready for that.
    stage->setSize(0, 0);
    EXPECT_EQ(stage->render(), nullptr);
}

// The limit is worked out from the spinner's geometry and not from a measured number: the box
// around the ring, widened by the shadow's margins when the ring sits in a filtered panel. Areas
// may lie anywhere across that box but may not add up to more.
TEST(ChangedAreaRender, ASpinnerRedrawsWithinItsBox)
{
    // A ring of spokes turned about its centre a step each frame, as a busy indicator does: on the
    // stage, and on a shadowed panel, which is drawn into a buffer of its own.
    for (const bool onPanel : {false, true}) {
        SCOPED_TRACE(onPanel ? "on a shadowed panel" : "on the stage");
        Scene scene;
        auto ring = std::make_shared<Shape>();
        constexpr double RADIUS = 16;
        for (int i = 0; i < 12; ++i) {
            // The spokes are 30 degrees apart and fade from opacity 1 at i = 0 to about 0.27 at i
            // = 11. A turn by 30 degrees puts spokes exactly where others were, so it is the
            // differing opacities that make each step a visible change.
            const double a = 2 * std::numbers::pi * i / 12;
            ring->graphics().lineStyle(3.5, 0x333333, 1.0 - 0.8 * i / 12);
            ring->graphics().moveTo(std::cos(a) * 7, std::sin(a) * 7);
            // The spoke ends at 14.25, and half its 3.5 px width adds 1.75, so the stroke reaches
            // the radius of 16 and no farther. The box computed below relies on that.
            ring->graphics().lineTo(std::cos(a) * (RADIUS - 1.75), std::sin(a) * (RADIUS - 1.75));
        }
        ring->setX(250);  // clear of the drawings a change must redraw whole, and inside the panel
        ring->setY(60);
        auto shadow = std::make_shared<filters::DropShadowFilter>(4, 45, 0x000000, 0.6, 6, 6);
        if (onPanel) {
            // The panel stays at the stage's origin, so the ring has the same stage position in
            // both runs and the same limits apply.
            auto panel = std::make_shared<Sprite>();
            panel->graphics().beginFill(0xFFFFFF, 0.9);
            panel->graphics().drawRect(0, 0, 300, 180);
            panel->setFilters({shadow});
            panel->addChild(ring);
            scene.stage->addChild(panel);
        } else {
            scene.stage->addChild(ring);
        }
        scene.stage->renderChanges();
        // The spinner's box on the stage in whole pixels, and what the panel's shadow spreads it by.
        const auto m = shadow->margins();
        // 2 * 16 + 1 = 33: the ring's width and half a pixel at either side for rounding outward.
        // On the stage that allows 33 * 33 = 1089 px a step, out of 64000.
        const double side = 2 * RADIUS + 1;
        const double wide = side + (onPanel ? m.left + m.right : 0), high = side + (onPanel ? m.top + m.bottom : 0);
        for (int step = 1; step <= 12; ++step) {
            ring->setRotation(30.0 * step);
            const auto areas = scene.stage->renderChanges();
            ASSERT_FALSE(areas.empty());
            EXPECT_LE(areaOf(areas), static_cast<int64_t>(wide * high)) << "step " << step;
            for (const auto& a : areas) {
                // The areas must also lie in the right place: on the stage between x 233.5 and
                // 266.5, and on the panel wider by the shadow's margins.
                EXPECT_GE(a.x, 250 - side / 2 - (onPanel ? m.left : 0));
                EXPECT_LE(a.right(), 250 + side / 2 + (onPanel ? m.right : 0));
            }
        }
        EXPECT_EQ(firstDifference(*scene.stage), "");
    }
}

// The fill begins before the first moveTo, while the pen is still at (0, 0). If that point counted
// as part of the drawing, a box near (240, 150) would report an area stretching back to the
// stage's corner.
TEST(ChangedAreaRender, AMoveRedrawsWhatTheShapeDrawsNotWhereThePenStarted)
{
    // Boxes drawn as an editor's shapes draw them: the fill begun with the pen at the origin, the box and
    // its outline far from it; the view is moved by redrawing it a step to the right.
    Scene scene;
    std::vector<std::shared_ptr<Shape>> boxes;
    for (int i = 0; i < 3; ++i) {
        auto box = std::make_shared<Shape>();
        scene.stage->addChild(box);
        boxes.push_back(box);
    }
    // The box is cleared and redrawn at new coordinates, and its x and y stay untouched. The
    // renderer must find the area from the drawing itself.
    const auto draw = [](Shape& box, double x, double y) {
        auto& g = box.graphics();
        g.clear();
        g.beginFill(0x3366CC);
        g.lineStyle(1, 0x000080);
        g.moveTo(x, y);
        g.lineTo(x + 20, y);
        g.lineTo(x + 20, y + 12);
        g.lineTo(x, y + 12);
        g.lineTo(x, y);
        g.endFill();
    };
    for (int i = 0; i < 3; ++i)
        draw(*boxes[static_cast<std::size_t>(i)], 160 + 40.0 * i, 150);
    scene.stage->renderChanges();
    // Box 2 goes from x 240 to 243. With half a pixel of outline, the old and new places together
    // span 239.5 to 263.5 across and 149.5 to 162.5 down. The limits below leave 3.5 px around
    // that, which also keeps out box 1, whose outline ends at 220.5.
    draw(*boxes[2], 243, 150);
    const auto areas = scene.stage->renderChanges();
    ASSERT_FALSE(areas.empty());
    for (const auto& a : areas) {
        EXPECT_GE(a.x, 236);
        EXPECT_GE(a.y, 146);
        EXPECT_LE(a.right(), 267);
        EXPECT_LE(a.bottom(), 166);
    }
    EXPECT_EQ(firstDifference(*scene.stage), "");
}

namespace {

// Tracks as an editor shows them: a plain backdrop, a box-clipped viewport with a fill of its own over a row
// that scrolls, holding a wide translucent track and rounded, masked clips at fractions of a pixel (every other
// one cached) with scaled pictures; a line drawn over the viewport. The viewport starts at `left` and is `wide` across.
struct Tracks {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(320, 200);
    std::shared_ptr<BitmapData> picture = BitmapData::create(40, 30, true, 0);
    std::shared_ptr<Sprite> viewport = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> row = std::make_shared<Sprite>();
    std::vector<std::shared_ptr<Sprite>> clips;
    std::vector<std::shared_ptr<Shape>> fills;
    std::shared_ptr<Shape> line = std::make_shared<Shape>();

    // The viewport from `left`, `width` wide.
    explicit Tracks(double left = 30, double width = 240)
    {
        stage->setColor(0x203040);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                picture->setPixel32(x, y, 0xFF000000u | (x * 6) << 16 | (y * 8) << 8 | ((x + y) * 3));
        auto backdrop = std::make_shared<Shape>();
        backdrop->graphics().beginFill(0xE8E8E8);
        backdrop->graphics().drawRect(0, 0, 320, 200);
        stage->addChild(backdrop);
        auto mask = std::make_shared<Shape>();
        mask->graphics().beginFill(0);
        mask->graphics().drawRect(0, 0, width, 110);
        viewport->addChild(mask);
        viewport->setMask(mask);
        // This fill belongs to the viewport and stays put while the row scrolls. It is one even
        // colour, as is the backdrop below it, so pixels moved along with the row still look right
        // over it.
        viewport->graphics().beginFill(0x406080, 0.5);
        viewport->graphics().drawRect(0, 0, width, 110);
        viewport->setX(left);
        viewport->setY(40);
        viewport->addChild(row);
        auto track = std::make_shared<Shape>();
        track->graphics().beginFill(0x70B05C, 0.3);
        // The track runs from -400 to 1600, so its ends stay out of the box at every scroll
        // position the tests use and it looks the same after a shift.
        track->graphics().drawRect(-400, 0, 2000, 110);
        row->addChild(track);
        for (int i = 0; i < 14; ++i) {
            std::shared_ptr<Shape> fill;
            auto clip = clipOf(picture, 44, 0x4477AA + 0x101010 * (i % 4), 0.75, {4.5, 6}, 0.8, fill);
            // The step of 43.25 puts the clips at different fractions of a pixel. The last starts
            // at 502.25, well beyond the box, so there are always clips waiting to come in from
            // the right as the row scrolls left.
            clip->setX(-60 + 43.25 * i);
            clip->setY(8 + 50 * (i % 2));
            clip->setCacheAsBitmap(i % 2 == 0);
            row->addChild(clip);
            clips.push_back(clip);
            fills.push_back(fill);
        }
        stage->addChild(viewport);
        // The line lies over the box but does not scroll. Moving the box's pixels carries a copy
        // of the line along, so both that copy and the line's real place need drawing again.
        line->graphics().lineStyle(2, 0xAA2222, 0.8);
        line->graphics().moveTo(100, 70);
        line->graphics().lineTo(200, 84);
        stage->addChild(line);
    }
};

}  // namespace

// The steps build on one another: each starts from the scroll position the last one left. The
// counters tell how the frame came about, by moving pixels or by drawing them, and the comparison
// confirms that either way gives the right picture.
TEST(ChangedAreaRender, AScrolledBoxMovesItsPixelsAndDrawsWhatItUncovers)
{
    struct Step {
        const char* name;
        std::function<void(Tracks&)> change;
        uint64_t mostDrawn;  // when the viewport's pixels move: the most pixels drawn again; 0 when they do not
    };
    // 240 * 110 = 26400 px, so a fifth is 5280. Scrolling by 10 uncovers 10 * 110 = 1100 of them,
    // which leaves room for the line and its displaced copy.
    constexpr uint64_t VIEWPORT = 240 * 110;
    const std::vector<Step> steps{
        {"scroll left", [](Tracks& t) { t.row->setX(-10); }, VIEWPORT / 5},
        {"scroll left again", [](Tracks& t) { t.row->setX(-20); }, VIEWPORT / 5},
        {"scroll right", [](Tracks& t) { t.row->setX(-13); }, VIEWPORT / 5},
        {"scroll down", [](Tracks& t) { t.row->setY(-4); }, VIEWPORT / 5},
        {"scroll while a cached clip changes", [](Tracks& t) {
             // The row goes from -13 to -23, again by whole pixels. The changed clip adds at most
             // its own 40 by 44 px, hence the higher limit of a third.
             t.row->setX(-23);
             t.fills[4]->graphics().clear();
             t.fills[4]->graphics().beginFill(0xCC3333, 0.9);
             t.fills[4]->graphics().drawRect(0, 0, 40, 44);
         }, VIEWPORT / 3},
        {"a cached clip changes", [](Tracks& t) {
             t.fills[6]->graphics().beginFill(0xFFFFFF);
             t.fills[6]->graphics().drawRect(5, 5, 10, 10);
         }, 0},
        {"scroll while a clip moves against it", [](Tracks& t) {
             // The row moves 10 to the left and the clip 10 to the right within it, so the clip
             // stays where it was on the stage (-23 + 156.25 = -33 + 166.25) while the pixels
             // around it shift.
             t.row->setX(-33);
             t.clips[5]->setX(t.clips[5]->x() + 10);
         }, VIEWPORT * 4 / 5},
        {"scroll while a clip leaves", [](Tracks& t) {
             // Clip 7 was partly in view, so its pixels are carried along by the move and then
             // have to be painted over.
             t.row->setX(-43);
             t.row->removeChild(t.clips[7]);
         }, VIEWPORT / 3},
        {"scroll by a fraction", [](Tracks& t) { t.row->setX(-47.5); }, 0},
        {"scroll the line under the viewport", [](Tracks& t) {
             // From -47.5 to -67.5 is a whole 20 px, yet no move is expected. At index 1 the line
             // lies beneath the translucent box and shows through it, and it does not scroll with
             // the row.
             t.row->setX(-67.5);
             t.stage->setChildIndex(t.line.get(), 1);
         }, 0},
    };
    test::ManualClock clock;
    Tracks tracks;
    tracks.stage->setPresenter([](const BitmapData&, const std::vector<geom::Rectangle>&) {});
    clock.advanceFrames(1);
    EXPECT_EQ(firstDifference(*tracks.stage), "");
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // Taken by value and anew for each step, so the drawing done by firstDifference in the
        // step before is not counted in this one.
        const auto before = tracks.stage->renderCounts();
        step.change(tracks);
        clock.advanceFrames(1);
        const auto& after = tracks.stage->renderCounts();
        // Both differences are worked out before the comparison below, which draws the stage
        // again.
        const uint64_t moved = after.moved - before.moved, drawn = after.pixels - before.pixels;
        EXPECT_GT(drawn, 0u);
        if (step.mostDrawn) {
            // Nine tenths of the box is 23760 px. A scroll by 10 leaves 230 * 110 = 25300 to move
            // and one by 4 rows leaves 240 * 106 = 25440, so both pass, while moving just a part
            // of the box would fail.
            EXPECT_GT(moved, VIEWPORT * 9 / 10);
            EXPECT_LE(drawn, step.mostDrawn);  // the pixels uncovered, the line and what changed
        } else {
            EXPECT_EQ(moved, 0u);
        }
        EXPECT_EQ(firstDifference(*tracks.stage), "");
    }
    tracks.stage->setPresenter({});
}

TEST(ChangedAreaRender, AScrolledBoxAsWideAsTheFrameMovesItsRowsAsOneRun)
{
    // The rows of the box lie in one run of the frame's memory: the pixels between them that the run passes on
    // its way lie in the strip uncovered, drawn again after the move.
    const std::vector<std::pair<const char*, std::function<void(Tracks&)>>> steps{
        {"scroll left", [](Tracks& t) { t.row->setX(-4); }},
        {"scroll right", [](Tracks& t) { t.row->setX(3); }},
        {"scroll up", [](Tracks& t) { t.row->setY(-4); }},
        {"scroll down and left", [](Tracks& t) {
             t.row->setX(-2);
             t.row->setY(-1);
         }},
        {"scroll while a cached clip changes", [](Tracks& t) {
             t.row->setX(-6);
             t.fills[4]->graphics().clear();
             t.fills[4]->graphics().beginFill(0xCC3333, 0.9);
             t.fills[4]->graphics().drawRect(0, 0, 40, 44);
         }},
    };
    constexpr uint64_t VIEWPORT = 320 * 110;
    test::ManualClock clock;
    Tracks tracks(0, 320);
    tracks.stage->setPresenter([](const BitmapData&, const std::vector<geom::Rectangle>&) {});
    clock.advanceFrames(1);
    for (const auto& [name, change] : steps) {
        SCOPED_TRACE(name);
        const auto before = tracks.stage->renderCounts();
        change(tracks);
        clock.advanceFrames(1);
        // Of 35200 px, 31680 must be moved. The diagonal step keeps 315 columns and 107 rows,
        // 33705 px, and still passes.
        EXPECT_GT(tracks.stage->renderCounts().moved - before.moved, VIEWPORT * 9 / 10);
        EXPECT_EQ(firstDifference(*tracks.stage), "");
    }
    tracks.stage->setPresenter({});
}

// What enters was outside the frame when the last frame was drawn, so there are no pixels to move
// for it. It has to be drawn in the uncovered strip, even if it was passed over until then.
TEST(ChangedAreaRender, ABoxAsWideAsTheFrameScrollsInWhatEntersAtItsEdge)
{
    // Clips (masked, every other one cached) and a plain shape wholly beyond the frame's right edge come in
    // as the row scrolls by whole pixels, at fractions of a pixel. The shape lies in a holder of its own,
    // alone or among many empty stand-ins, walked again for a change among them before each scroll.
    for (const int standIns : {0, 40}) {
        SCOPED_TRACE(standIns);
        Tracks tracks(0, 320);
        auto holder = std::make_shared<Sprite>();
        std::vector<std::shared_ptr<Sprite>> empty;
        for (int i = 0; i < standIns; ++i) {
            empty.push_back(std::make_shared<Sprite>());
            holder->addChild(empty.back());
        }
        auto marker = std::make_shared<Shape>();
        marker->graphics().beginFill(0xCC6600);
        marker->graphics().drawRect(0, 0, 6, 12);
        // The marker starts 1.5 px beyond the frame's right edge of 320. Scrolled to -10 it spans
        // 311.5 to 317.5 and is wholly in view; the later positions keep it in view at other
        // places.
        marker->setX(321.5);
        marker->setY(46);
        holder->addChild(marker);
        tracks.row->addChild(holder);
        tracks.stage->render();
        for (const double x : {-10.0, -20.0, -33.0, -13.0}) {
            SCOPED_TRACE(x);
            // The opacity becomes 0.6, 0.7, 0.83 and 0.63, a new value in each round, so there is
            // a real change to take in before the scroll.
            tracks.fills[3]->setAlpha(0.5 - x / 100);
            if (!empty.empty())
                empty[0]->setAlpha(0.5 - x / 100);
            // The changes of opacity get a frame of their own, so that the next call has the
            // scroll alone to deal with.
            tracks.stage->renderChanges();
            tracks.row->setX(x);
            ASSERT_FALSE(tracks.stage->renderChanges().empty());
            EXPECT_EQ(firstDifference(*tracks.stage), "");
        }
    }
}

// The same steps run on two rows, one drawn straight to the stage and one cached behind a mask.
// Each step reaches an empty child in a different way: by drawing, by returning to the row,
// through a child of its own, by showing or by moving.
TEST(ChangedAreaRender, ChildrenThatDrewNothingAreFoundWhenTheyChange)
{
    // Rows of many children, most of them empty (as a track's stand-ins for the clips out of sight), one of them
    // drawn alone through a mask: the record passes over the empty ones while they stay so, and finds each
    // change of them however it comes.
    constexpr int COUNT = 48;
    struct Row {
        std::shared_ptr<Sprite> holder = std::make_shared<Sprite>();
        std::vector<std::shared_ptr<Sprite>> children;
    };
    auto stage = std::make_shared<Stage>(320, 200);
    auto rowOf = [](double y) {
        Row row;
        row.holder->setY(y);
        for (int i = 0; i < COUNT; ++i) {
            auto child = std::make_shared<Sprite>();
            child->setX(i * 6.5);
            // Children 0, 8, 16 and so on to 40 draw, six of the 48. The steps use 3, 5, 9, 11,
            // 13, 15 and 17, all of them empty at the start.
            if (i % 8 == 0) {
                child->graphics().beginFill(0x3366CC);
                child->graphics().drawRect(0, 0, 5, 30);
            }
            row.holder->addChild(child);
            row.children.push_back(child);
        }
        return row;
    };
    Row plain = rowOf(10), alone = rowOf(110);
    auto rowMask = std::make_shared<Shape>();
    rowMask->graphics().beginFill(0xFFFFFF);
    rowMask->graphics().drawRoundRect(0, 0, 300, 40, 10, 10);
    alone.holder->addChild(rowMask);
    alone.holder->setMask(rowMask);
    alone.holder->setCacheAsBitmap(true);
    stage->addChild(plain.holder);
    stage->addChild(alone.holder);
    auto paint = [](Sprite& s, uint32_t color) {
        s.graphics().beginFill(color);
        s.graphics().drawRect(0, 4, 4, 20);
        s.graphics().endFill();
    };
    // Kept outside the list because the step that fills it captures it by reference. It also holds
    // the child alive while it is out of the row.
    std::shared_ptr<Sprite> detached;
    const std::vector<std::pair<const char*, std::function<void(Row&)>>> steps{
        {"an empty child draws", [&](Row& r) { paint(*r.children[3], 0xCC3333); }},
        {"a child drawn while detached comes back", [&](Row& r) {
             detached = r.children[5];
             r.holder->removeChild(detached);
             paint(*detached, 0x33AA33);
             // The child left from index 5 and returns at 20, already drawn. The row must notice
             // it through the insertion, since nothing is drawn into it afterwards.
             r.holder->addChildAt(detached, 20);
         }},
        {"a child of an empty child draws", [&](Row& r) {
             // Child 9 keeps its own graphics empty; what appears belongs to a new child inside
             // it. Looking at the child's own drawing alone would miss this.
             auto inner = std::make_shared<Sprite>();
             paint(*inner, 0xAA33AA);
             r.children[9]->addChild(inner);
         }},
        {"the row moves by a fraction, then an empty child draws", [&](Row& r) {
             r.holder->setX(r.holder->x() + 0.5);
         }},
        {"", [&](Row& r) { paint(*r.children[11], 0x33AAAA); }},
        {"a hidden child with a drawing shows", [&](Row& r) {
             r.children[13]->setVisible(false);
             paint(*r.children[13], 0xAAAA33);
         }},
        {"", [&](Row& r) { r.children[13]->setVisible(true); }},
        {"an empty child moves after another drew", [&](Row& r) { paint(*r.children[15], 0x996633); }},
        {"", [&](Row& r) { r.children[17]->setX(100); paint(*r.children[17], 0x336699); }},
    };
    stage->render();
    for (Row* row : {&plain, &alone}) {
        for (const auto& [name, change] : steps) {
            SCOPED_TRACE(std::string(row == &plain ? "plain row: " : "row drawn alone: ") + name);
            change(*row);
            // The returned areas are not checked, because drawing into a hidden child is one of
            // the steps and alters no pixel.
            stage->renderChanges();
            // Stops at the first difference, since the later steps start from the state this one
            // leaves.
            ASSERT_EQ(firstDifference(*stage), "");
            // A frame with nothing changed between, as the stage's record then passes over the empty children.
            EXPECT_TRUE(stage->renderChanges().empty());
        }
    }
}
