/*
 * Checks the static store that keeps imported pictures by name together with a reduced thumbnail
 * of each. Adding under a name that is in use replaces both picture and thumbnail, and removing
 * drops both. The store outlives a test, so each test removes the name it has used.
 */
#include "applications/cinefold/controls/comiqoImporter/ComiqoImports.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

#include <gtest/gtest.h>

#include <memory>

using applications::cinefold::controls::comiqoImporter::ComiqoImports;
using platform::display::Bitmap;
using platform::display::BitmapData;

namespace {

std::shared_ptr<Bitmap> picture(int width, int height, uint32_t color)
{
    return std::make_shared<Bitmap>(BitmapData::create(width, height, false, color));
}

}  // namespace

TEST(ComiqoImports, ThumbnailsAre54PixelsHigh)
{
    struct Case {
        int width, height, thumbnailWidth;
    };
    // The width follows from width * 54 / height, rounded down: 400x300 gives 21600 / 300 = 72,
    // and 10x1000 gives 540 / 1000, which is 0.
    for (const auto& c : {Case{400, 300, 72}, Case{300, 600, 27}, Case{100, 54, 100}, Case{10, 1000, 0}}) {
        ComiqoImports::addImage("comic", picture(c.width, c.height, 0xFF3366CC));
        auto thumbnail = ComiqoImports::getThumbnail("comic");
        ASSERT_NE(thumbnail, nullptr);
        // A width that rounds down to nothing still gets one pixel.
        EXPECT_EQ(thumbnail->width(), c.thumbnailWidth == 0 ? 1 : c.thumbnailWidth) << c.width << "x" << c.height;
        EXPECT_EQ(thumbnail->height(), 54);
        if (c.thumbnailWidth > 0) {
            // The middle and the bottom right corner are sampled, so a picture scaled too small,
            // leaving an edge unpainted, would be noticed.
            EXPECT_EQ(thumbnail->getPixel32(thumbnail->width() / 2, 27), 0xFF3366CCu);
            EXPECT_EQ(thumbnail->getPixel32(thumbnail->width() - 1, 53), 0xFF3366CCu);
        }
    }
    ComiqoImports::removeImage("comic");
}

TEST(ComiqoImports, AddReplaceAndRemove)
{
    EXPECT_FALSE(ComiqoImports::contains("page"));
    EXPECT_EQ(ComiqoImports::getImage("page"), nullptr);
    EXPECT_EQ(ComiqoImports::getThumbnail("page"), nullptr);

    auto first = picture(400, 300, 0xFFFF0000);
    ComiqoImports::addImage("page", first);
    EXPECT_TRUE(ComiqoImports::contains("page"));
    EXPECT_EQ(ComiqoImports::getImage("page"), first);
    // The thumbnail of a 400x300 picture is 72 pixels wide, so the point 10, 10 lies inside it; it
    // does so too in the 27 pixels of the next one.
    EXPECT_EQ(ComiqoImports::getThumbnail("page")->getPixel32(10, 10), 0xFFFF0000u);

    auto second = picture(300, 600, 0xFF0000FF);
    ComiqoImports::addImage("page", second);
    EXPECT_EQ(ComiqoImports::getImage("page"), second);
    EXPECT_EQ(ComiqoImports::getThumbnail("page")->width(), 27);
    EXPECT_EQ(ComiqoImports::getThumbnail("page")->getPixel32(10, 10), 0xFF0000FFu);

    ComiqoImports::addImage("page", nullptr);  // nothing to store: the picture stays
    EXPECT_EQ(ComiqoImports::getImage("page"), second);

    // A picture without pixels is kept, without a thumbnail.
    auto empty = std::make_shared<Bitmap>();
    ComiqoImports::addImage("page", empty);
    EXPECT_EQ(ComiqoImports::getImage("page"), empty);
    // The thumbnail of the picture before it must go as well, or the name would show an image that
    // no longer belongs to it.
    EXPECT_EQ(ComiqoImports::getThumbnail("page"), nullptr);

    ComiqoImports::removeImage("page");
    EXPECT_FALSE(ComiqoImports::contains("page"));
    EXPECT_EQ(ComiqoImports::getImage("page"), nullptr);
    EXPECT_EQ(ComiqoImports::getThumbnail("page"), nullptr);
}
