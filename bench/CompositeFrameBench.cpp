// One frame of the themed preview at 1280 x 720: the layered player's surface with a decoded video frame in its
// sequence, the theme's colour matrix on the sequence and media holders, two full-size translucent overlays in
// the themes holder and the surface's mask, beside one memcpy of a frame's pixels, in alternating rounds. Then the
// same frame with the holders drawn again each frame, as each new picture of a playing clip makes them, and
// with a drawing layer over the video: a slide canvas of 50 shapes, 10 of them flying in by the animation player,
// one animation step per frame. Prints each median frame time and the median of the rounds' ratios; exits 2 over
// 5 ms for a themed frame, over 8 ms with the drawing layer, or over 25 times the memcpy.

#include "applications/cinefold/views/CompositeMediaContainer.h"
#include "riaFramework/common/gui/controls/animation/control/AnimationManager.h"
#include "riaFramework/common/gui/controls/animation/data/Animation.h"
#include "riaFramework/common/gui/controls/animation/data/AnimationRegistry.h"
#include "riaFramework/common/gui/controls/animation/data/TriggerFactory.h"
#include "kernel/content/ContentVideo.h"
#include "kernel/content/Stream.h"
#include "net/StreamConnection.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/files/File.h"
#include "platform/media/FFmpegMediaFactory.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/ManualDriver.h"
#include "platform/runtime/Services.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/factories/FrameworkFactory.h"
#include "riaFramework/factories/Visitor.h"
#include "riaFramework/filters/ColorCorrectionFilter.h"
#include "riaFramework/managers/SlideManager.h"
#include "riaFramework/utils/FormattingUtils.h"
#include "riaFramework/views/ArtCanvas.h"

#include "applications/cinefold/player/LayeredPlayer.h"
#include "support/media/TestMedia.h"

#include "PeerRounds.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
constexpr int ROUNDS = 41;
constexpr int REPEATS = 5;
constexpr double BUDGET_MS = 5;
constexpr double DRAWING_BUDGET_MS = 8;
constexpr int SHAPES = 50;
constexpr int ANIMATED = 10;
constexpr double TARGET_RATIO = 25;

// A full-size overlay picture: a soft vertical gradient of `rgb` whose opacity runs from `fromAlpha` to `toAlpha`.
std::shared_ptr<platform::display::Bitmap> overlay(uint32_t rgb, int fromAlpha, int toAlpha)
{
    auto picture = platform::display::BitmapData::create(WIDTH, HEIGHT, true, 0);
    for (int y = 0; y < HEIGHT; ++y) {
        const uint32_t alpha = static_cast<uint32_t>(fromAlpha + (toAlpha - fromAlpha) * y / (HEIGHT - 1));
        picture->fillRect({0, static_cast<double>(y), WIDTH, 1}, (alpha << 24) | rgb);
    }
    return std::make_shared<platform::display::Bitmap>(picture);
}

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::runtime::EventLoop loop(argc, argv);
    auto driver = platform::runtime::ManualDriver::create();
    platform::runtime::Services::Scoped<platform::runtime::Driver> driverScope(driver);
    platform::runtime::Services::Scoped<platform::media::IMediaFactory> factory(
        std::make_shared<platform::media::FFmpegMediaFactory>(platform::media::FFmpegMediaFactory::Options{
            platform::media::FFmpegMediaFactory::AudioOutput::SILENT, 1}));

    playertest::ShownPlayer shown(WIDTH, HEIGHT, WIDTH, HEIGHT);
    auto surface = shown.surface();

    // The clip as the sequence shows it: a progressive video held at its first frame.
    const std::string url = platform::files::File(test::media::TestMedia::mp4Sized(WIDTH, HEIGHT, 2)).url();
    auto connection = std::make_shared<net::StreamConnection>(url);
    connection->connect();
    auto video = std::make_shared<kernel::content::ContentVideo>(
        "clip", std::make_shared<kernel::content::Stream>(connection), WIDTH, HEIGHT);
    surface->addSeqElement(video);
    video->loadMedia(false);
    if (!driver->runUntil([&] { return video->isInitialized() && video->stream()->currentFrame(); }, 20000)) {
        std::fprintf(stderr, "the video shows no frame\n");
        return 1;
    }

    // The theme: its colour correction on the sequence and media holders, two overlays above them.
    riaFramework::filters::ColorCorrectionFilter correction(12, 25, 0, -40);
    const auto filters = correction.getFilters(0);
    surface->sequenceHolder()->setFilters(filters);
    surface->mediaHolder()->setFilters(filters);
    surface->themesHolder()->addChild(overlay(0xFFE0A0, 0, 160));
    surface->themesHolder()->addChild(overlay(0x102040, 120, 40));
    shown.player->validateNow();

    // The frame must show the video: without it, the picture under the overlays changes.
    auto frame = shown.stage->render();
    const auto withVideo = frame->clone();
    video->setVisible(false);
    const auto withoutVideo = shown.stage->render();
    video->setVisible(true);
    int changed = 0;
    for (int y = 0; y < HEIGHT; y += 16)
        for (int x = 0; x < WIDTH; x += 16)
            changed += withVideo->getPixel32(x, y) != withoutVideo->getPixel32(x, y);
    if (changed < (WIDTH / 16) * (HEIGHT / 16) / 2) {
        std::fprintf(stderr, "the frame does not show the video\n");
        return 1;
    }
    frame = shown.stage->render();
    const size_t bytes = static_cast<size_t>(WIDTH) * HEIGHT * 4;
    std::vector<uint8_t> from(bytes, 0x5A), to(bytes);
    const auto outcome = peer_rounds::compare([&] { frame = shown.stage->render(); },
        [&] {
            std::memcpy(to.data(), from.data(), bytes);
            asm volatile("" : : "r"(to.data()) : "memory");
        },
        ROUNDS, REPEATS);
    const double composite = outcome.project * 1e3;
    const bool fast = composite <= BUDGET_MS;
    std::printf("composite preview frame %dx%d (video, colour matrix on 2 holders, 2 RGBA overlays, mask), "
                "picture held: median %.3f ms (budget %.0f ms) %s\n", WIDTH, HEIGHT, composite, BUDGET_MS,
        fast ? "ok" : "MISSED");
    const bool held = peer_rounds::report("composite frame", "memcpy", outcome, TARGET_RATIO);

    // While the clip plays, the holders' pictures change from frame to frame and the colour treatment is
    // drawn again. Two treatments one step apart, taken in turn, make each frame redraw the holders as a
    // new video picture does.
    riaFramework::filters::ColorCorrectionFilter nextCorrection(12, 25, 0, -39);
    const auto nextFilters = nextCorrection.getFilters(0);
    bool next = false;
    const auto renew = [&] {
        next = !next;
        surface->sequenceHolder()->setFilters(next ? nextFilters : filters);
        surface->mediaHolder()->setFilters(next ? nextFilters : filters);
    };
    const auto renewedOutcome = peer_rounds::compare(
        [&] {
            renew();
            frame = shown.stage->render();
        },
        [&] {
            std::memcpy(to.data(), from.data(), bytes);
            asm volatile("" : : "r"(to.data()) : "memory");
        },
        ROUNDS, REPEATS);
    const double renewed = renewedOutcome.project * 1e3;
    const bool renewedFast = renewed <= BUDGET_MS;
    std::printf("composite preview frame %dx%d, holders drawn again (as for each new video picture): "
                "median %.3f ms (budget %.0f ms) %s\n", WIDTH, HEIGHT, renewed, BUDGET_MS,
        renewedFast ? "ok" : "MISSED");
    const bool renewedHeld = peer_rounds::report("composite frame, new picture", "memcpy", renewedOutcome,
        TARGET_RATIO);

    // The drawing layer: a framework slide's canvas over the video, its shapes in a grid of coloured boxes.
    namespace animation = applications::common::gui::controls::animation;
    auto framework = riaFramework::factories::FrameworkFactory::create<riaFramework::factories::FrameworkFactory>();
    auto slide = framework->createSlideData("", "", "");
    framework->slideManager()->addSlide(slide);
    framework->slideManager()->setCurrentSlide(slide);
    auto canvas = slide->view();
    std::vector<std::shared_ptr<riaFramework::data::ShapeRectangle>> shapes;
    for (int i = 0; i < SHAPES; ++i) {
        // In the canvas's own 800 x 600 units, which the surface fits to the frame.
        auto shape = std::make_shared<riaFramework::data::ShapeRectangle>(
            20 + (i % 10) * 78, 20 + (i / 10) * 115, 60, 90);
        shape->setFill(riaFramework::utils::FormattingUtils::createFill(0, {0x204080u + 0x030201u * i}, 0.8));
        shape->setStroke(riaFramework::utils::FormattingUtils::createStroke(0x000000, 1, 2));
        shape->accept(*riaFramework::factories::Visitor::instance());
        canvas->addShape(riaFramework::factories::Visitor::instance()->view());
        shapes.push_back(shape);
    }
    surface->addCanvasItem(canvas);
    shown.player->validateNow();
    driver->runDeferred();
    const auto withDrawing = shown.stage->render();
    int covered = 0;
    for (int y = 0; y < HEIGHT; y += 16)
        for (int x = 0; x < WIDTH; x += 16)
            covered += withDrawing->getPixel32(x, y) != withVideo->getPixel32(x, y);
    if (covered < (WIDTH / 16) * (HEIGHT / 16) / 5) {
        std::fprintf(stderr, "the frame does not show the drawing layer (%d samples changed)\n", covered);
        return 1;
    }
    // Ten of them fly in for far longer than the rounds last, so every measured frame moves them.
    auto player = animation::control::AnimationManager::instance();
    player->setSlideManager(framework->slideManager());
    const auto model = animation::data::AnimationRegistry::instance()->getModelByType(
        animation::data::AnimationRegistry::FLY_IN_FROM_LEFT);
    for (int i = 0; i < ANIMATED; ++i) {
        auto flying = animation::data::Animation::createAnimation(
            animation::data::TriggerFactory::instance().getTrigger(slide, 1), shapes[static_cast<size_t>(i) * 5], model);
        flying->setDuration(3600000);
        player->animate(flying);
    }
    const auto before = shapes[0]->x();
    driver->advance(40);
    if (shapes[0]->x() == before) {
        std::fprintf(stderr, "the animation player moves no shape\n");
        return 1;
    }
    const auto drawn = peer_rounds::compare(
        [&] {
            driver->advance(40);
            renew();
            frame = shown.stage->render();
        },
        [&] {
            std::memcpy(to.data(), from.data(), bytes);
            asm volatile("" : : "r"(to.data()) : "memory");
        },
        ROUNDS, REPEATS);
    const double drawing = drawn.project * 1e3;
    const bool drawingFast = drawing <= DRAWING_BUDGET_MS;
    std::printf("composite preview frame %dx%d with a drawing layer (%d shapes, %d flying in, one animation step, "
                "holders drawn again): "
                "median %.3f ms (budget %.0f ms) %s\n", WIDTH, HEIGHT, SHAPES, ANIMATED, drawing, DRAWING_BUDGET_MS,
        drawingFast ? "ok" : "MISSED");
    player->resetAllTargets();
    return fast && held && renewedFast && renewedHeld && drawingFast ? 0 : 2;
}
