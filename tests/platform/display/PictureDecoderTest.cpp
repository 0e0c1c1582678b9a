#include "platform/display/PictureDecoder.h"
#include "platform/runtime/Services.h"

#include "support/display/ImageCompare.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using platform::codecs::Bytes;
using platform::display::BitmapData;
using platform::display::PictureDecoder;

namespace {

uint32_t crc32(const uint8_t* data, std::size_t size)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void putBigEndian(Bytes& bytes, std::size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

// A two-frame 1 x 1 GIF: the first frame red, the second blue.
const Bytes TWO_FRAME_GIF = {
    'G', 'I', 'F', '8', '9', 'a', 0x01, 0x00, 0x01, 0x00, 0xF0, 0x00, 0x00,  // screen, 2-colour table
    0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF,                                      // red, blue
    0x21, 0xF9, 0x04, 0x00, 0x0A, 0x00, 0x00, 0x00,                          // frame delay
    0x2C, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00,  // index 0
    0x21, 0xF9, 0x04, 0x00, 0x0A, 0x00, 0x00, 0x00,
    0x2C, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x4C, 0x01, 0x00,  // index 1
    0x3B};

std::shared_ptr<BitmapData> decodeToBitmap(const Bytes& bytes)
{
    PictureDecoder decoder;
    auto content = decoder.decode(bytes);
    auto bitmap = std::dynamic_pointer_cast<PictureDecoder::BitmapContent>(content);
    if (!bitmap)
        return nullptr;
    EXPECT_EQ(content->width(), bitmap->bitmapData()->width());
    EXPECT_EQ(content->height(), bitmap->bitmapData()->height());
    return bitmap->bitmapData();
}

}  // namespace

TEST(PictureDecoder, DecodesPngJpegAndTheFirstGifFrame)
{
    auto source = BitmapData::create(3, 2, true, 0x00000000);
    source->setPixel32(0, 0, 0xFFFF0000);
    source->setPixel32(2, 1, 0x800000FF);
    auto png = decodeToBitmap(source->encodePNG());
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width(), 3);
    EXPECT_EQ(png->height(), 2);
    EXPECT_TRUE(png->transparent());
    EXPECT_TRUE(test::pixelIs(*png, 0, 0, 0xFFFF0000, 0));
    EXPECT_TRUE(test::pixelIs(*png, 2, 1, 0x800000FF, 2));
    EXPECT_EQ(png->getPixel32(1, 0) >> 24, 0u);

    auto opaque = BitmapData::create(16, 8, false, 0xFF00FF00);
    auto jpeg = decodeToBitmap(opaque->encodeJPEG(90));
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->width(), 16);
    EXPECT_EQ(jpeg->height(), 8);
    EXPECT_FALSE(jpeg->transparent());
    EXPECT_TRUE(test::pixelIs(*jpeg, 5, 4, 0xFF00FF00, 8));

    auto gif = decodeToBitmap(TWO_FRAME_GIF);
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->width(), 1);
    EXPECT_TRUE(test::pixelIs(*gif, 0, 0, 0xFFFF0000, 0));
}

TEST(PictureDecoder, UnknownOrHostileBytesGiveNull)
{
    auto source = BitmapData::create(2, 2, true, 0xFF123456);
    Bytes png = source->encodePNG();
    ASSERT_GT(png.size(), 33u);
    Bytes truncated(png.begin(), png.begin() + 40);

    // IHDR chunks declaring sizes that bitmap data refuses, with valid checksums: refused before decoding.
    auto declaring = [&](uint32_t width, uint32_t height) {
        Bytes bytes = png;
        putBigEndian(bytes, 16, width);
        putBigEndian(bytes, 20, height);
        putBigEndian(bytes, 29, crc32(&bytes[12], 17));
        return bytes;
    };

    // A BMP, which Qt could read but is no format of ours.
    Bytes bmp = {'B', 'M', 0x3A, 0, 0, 0, 0, 0, 0, 0, 0x36, 0, 0, 0, 0x28, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0,
        0x18, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0x13, 0x0B, 0, 0, 0x13, 0x0B, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF,
        0};

    struct Case {
        const char* name;
        Bytes bytes;
    };
    for (const Case& c : {Case{"empty", {}}, Case{"text", Bytes{'<', 'h', 't', 'm', 'l', '>'}},
             Case{"truncated png", truncated}, Case{"huge png", declaring(60000, 60000)},
             Case{"too wide png", declaring(9000, 1)}, Case{"bmp", bmp}}) {
        SCOPED_TRACE(c.name);
        PictureDecoder decoder;
        EXPECT_EQ(decoder.decode(c.bytes), nullptr);
    }
}

TEST(PictureDecoder, InstallPutsItIntoTheServiceHub)
{
    using platform::net::IPictureDecoder;
    using platform::runtime::Services;
    auto previous = PictureDecoder::install();
    auto installed = Services::get<IPictureDecoder>();
    EXPECT_TRUE(std::dynamic_pointer_cast<PictureDecoder>(installed));
    Services::set<IPictureDecoder>(previous);
}
