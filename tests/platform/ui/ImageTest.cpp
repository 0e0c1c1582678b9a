#include "ControlsTestSupport.h"

#include "platform/core/Error.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/Image.h"

#include <QImage>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

using namespace platform::ui;
using controlstest::ControlsTest;
using platform::display::BitmapData;

namespace {

class ImageTest : public ControlsTest {
protected:
    std::shared_ptr<Image> place(std::shared_ptr<BitmapData> pixels, double w, double h)
    {
        auto image = std::make_shared<Image>();
        image->setSource(std::move(pixels));
        image->move(10, 20);
        if (!std::isnan(w)) {
            image->setWidth(w);
            image->setHeight(h);
        }
        stage->addChild(image);
        clock.advanceFrames(1);
        return image;
    }
    // A 100 x 50 picture: red with a blue right half.
    std::shared_ptr<BitmapData> picture()
    {
        auto p = BitmapData::create(100, 50, false, 0xFFFF0000);
        p->fillRect({50, 0, 50, 50}, 0xFF0000FF);
        return p;
    }
};

}  // namespace

TEST_F(ImageTest, MeasuresAsThePicture)
{
    auto image = place(picture(), NAN, NAN);
    EXPECT_EQ(image->width(), 100);
    EXPECT_EQ(image->height(), 50);
    EXPECT_EQ(image->content()->scaleX(), 1);
    image->clearSource();
    clock.advanceFrames(1);
    EXPECT_EQ(image->width(), 0);
    EXPECT_EQ(image->content(), nullptr);
}

TEST_F(ImageTest, ScalesByModeAndAlignment)
{
    struct Case {
        const char* what;
        double w, h;
        std::string mode, horizontal, vertical;
        double x, y, scaleX, scaleY;
    };
    const std::vector<Case> cases{
        {"wider box, centred", 300, 100, Image::LETTERBOX, "center", "middle", 50, 0, 2, 2},
        {"taller box, centred", 200, 200, Image::LETTERBOX, "center", "middle", 0, 50, 2, 2},
        {"taller box, top", 200, 200, Image::LETTERBOX, "center", "top", 0, 0, 2, 2},
        {"taller box, bottom", 200, 200, Image::LETTERBOX, "center", "bottom", 0, 100, 2, 2},
        {"smaller box, left", 60, 60, Image::LETTERBOX, "left", "middle", 0, 15, 0.6, 0.6},
        {"smaller box, right", 60, 60, Image::LETTERBOX, "right", "top", 0, 0, 0.6, 0.6},
        {"wider box, right", 300, 100, Image::LETTERBOX, "right", "middle", 100, 0, 2, 2},
        {"stretch", 300, 200, Image::STRETCH, "center", "middle", 0, 0, 3, 4},
    };
    for (const auto& c : cases) {
        auto image = place(picture(), c.w, c.h);
        image->setScaleMode(c.mode);
        image->setHorizontalAlign(c.horizontal);
        image->setVerticalAlign(c.vertical);
        clock.advanceFrames(1);
        const auto& content = image->content();
        EXPECT_NEAR(content->x(), c.x, 1e-9) << c.what;
        EXPECT_NEAR(content->y(), c.y, 1e-9) << c.what;
        EXPECT_NEAR(content->scaleX(), c.scaleX, 1e-9) << c.what;
        EXPECT_NEAR(content->scaleY(), c.scaleY, 1e-9) << c.what;
        stage->removeChild(image);
    }
    Image image;
    EXPECT_THROW(image.setScaleMode("zoomed"), platform::Error);
    EXPECT_THROW(image.setHorizontalAlign("middle"), platform::Error);
    EXPECT_THROW(image.setVerticalAlign("center"), platform::Error);
}

TEST_F(ImageTest, LetterboxDrawsThePictureInsideBands)
{
    auto image = place(picture(), 200, 200);
    image->setVerticalAlign("top");
    clock.advanceFrames(1);
    auto frame = stage->render();
    // Box at (10, 20); the picture fills 200 x 100 at its top, the band below shows the stage.
    EXPECT_TRUE(test::regionIs(*frame, 12, 22, 90, 90, 0xFFFF0000));
    EXPECT_TRUE(test::regionIs(*frame, 118, 22, 90, 90, 0xFF0000FF));
    EXPECT_TRUE(test::regionIs(*frame, 12, 125, 190, 90, 0xFFFFFFFF));
}

TEST_F(ImageTest, PictureClassAndSmoothing)
{
    auto pixels = picture();
    auto factory = ClassFactory::picture("tests.ui.Picture", pixels);
    auto image = std::make_shared<Image>();
    image->setSource(factory);
    image->setSmooth(true);
    stage->addChild(image);
    clock.advanceFrames(1);
    EXPECT_EQ(image->classSource(), factory);
    EXPECT_EQ(image->width(), 100);
    EXPECT_EQ(image->height(), 50);
    auto bitmap = std::dynamic_pointer_cast<platform::display::Bitmap>(image->content());
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->bitmapData(), pixels);
    EXPECT_TRUE(bitmap->smoothing());

    // A fresh instance for each image.
    auto other = std::make_shared<Image>();
    other->setSource(factory);
    EXPECT_NE(other->content(), image->content());

    // Smoothing blends the colours where the halves meet when scaled up; without it the edge is sharp.
    auto blended = [&](bool smooth) {
        image->setSmooth(smooth);
        image->setWidth(400);
        image->setHeight(200);
        clock.advanceFrames(1);
        auto frame = stage->render();
        int mixed = 0;
        for (int x = 190; x < 210; ++x) {
            const uint32_t p = frame->getPixel32(x, 100);
            if (((p >> 16) & 0xFF) > 40 && (p & 0xFF) > 40)
                ++mixed;
        }
        return mixed;
    };
    EXPECT_GT(blended(true), 0);
    EXPECT_EQ(blended(false), 0);
}

// A vector picture file shows pixel for pixel as Qt's image reader draws it, whatever the case of its
// suffix; one that holds no picture, or one larger than a bitmap may be, fails when first used.
TEST(PictureFile, VectorPicturesShowAsTheImageReaderDrawsThem)
{
    const auto folder = std::filesystem::temp_directory_path() / ("pictures-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "badge.svg") << R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="37" height="23">
<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#2a9fd6"/>
<stop offset="1" stop-color="#fff" stop-opacity="0.3"/></linearGradient></defs>
<rect x="1.5" y="1.5" width="34" height="20" rx="6" fill="url(#g)" stroke="#123" stroke-width="1.3"/>
<circle cx="18.2" cy="11.7" r="6.4" fill="#d44" fill-opacity="0.6"/></svg>)svg";
    std::filesystem::copy_file(folder / "badge.svg", folder / "Badge.SVG");
    std::ofstream(folder / "broken.svg") << "<svg";
    std::ofstream(folder / "vast.svg") << R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="30000" height="30000">
<rect width="10" height="10" fill="#d44"/></svg>)svg";
    for (const char* name : {"badge.svg", "Badge.SVG"}) {
        const std::string path = (folder / name).string();
        const QImage expected = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_FALSE(expected.isNull()) << name;
        const auto pixels = ClassFactory::pictureFile(path)->pixels();
        ASSERT_NE(pixels, nullptr);
        ASSERT_EQ(pixels->width(), 37);
        ASSERT_EQ(pixels->height(), 23);
        int differing = 0;
        for (int y = 0; y < 23; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(expected.constScanLine(y));
            for (int x = 0; x < 37; ++x)
                differing += pixels->pixels().at(x, y) != row[x] ? 1 : 0;
        }
        EXPECT_EQ(differing, 0) << name;
    }
    for (const char* name : {"broken.svg", "vast.svg"})
        EXPECT_THROW(ClassFactory::pictureFile((folder / name).string())->newInstance(), platform::Error) << name;
    std::filesystem::remove_all(folder);
}
