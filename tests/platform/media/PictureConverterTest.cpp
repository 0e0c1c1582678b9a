/*
 * Checks that the converter stays inside its output buffer and turns pictures the right way round.
 * Outputs go to a Guarded buffer, whose known words after the pixels reveal a write past the end.
 * The sources are frames filled by hand or plain arrays of 32-bit pixels, so no decoder takes part
 * and the expected colours are known.
 */
#include "platform/media/ffmpeg/PictureConverter.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
}

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

using platform::media::ffmpeg::PictureConverter;

namespace {

// The pixels checked here are opaque, with 0xFF as their top byte, so a stray one can't pass for
// this value.
constexpr uint32_t GUARD = 0xDEADBEEF;
constexpr std::size_t GUARD_WORDS = 64;

struct FrameDeleter {
    // av_frame_free also sets the pointer it is given to null; here that is just the parameter,
    // and the unique_ptr drops its own.
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
using Frame = std::unique_ptr<AVFrame, FrameDeleter>;

Frame makeFrame(AVPixelFormat format, int width, int height)
{
    Frame frame(av_frame_alloc());
    frame->format = format;
    frame->width = width;
    frame->height = height;
    // Format and size must be set before this call, which derives the planes from them. Alignment
    // 0 leaves the choice to FFmpeg, so a row may be longer than its pixels.
    EXPECT_EQ(av_frame_get_buffer(frame.get(), 0), 0);
    return frame;
}

// A decoder's mid-grey picture.
Frame greyYUV(int width, int height)
{
    auto frame = makeFrame(AV_PIX_FMT_YUV420P, width, height);
    for (int plane = 0; plane < 3; ++plane) {
        // Chroma has half the rows, rounded up: a height of 3 gives 2. Luma 126 in limited range
        // becomes (126 - 16) * 255 / 219, about 128, the grey expected below.
        int rows = plane == 0 ? height : (height + 1) / 2;
        for (int y = 0; y < rows; ++y)
            std::fill_n(frame->data[plane] + y * frame->linesize[plane], frame->linesize[plane], plane == 0 ? 126 : 128);
    }
    return frame;
}

// Pixels of exactly `count` words followed by guard words.
struct Guarded {
    std::vector<uint32_t> words;
    std::size_t count;
    explicit Guarded(std::size_t n) : words(n + GUARD_WORDS, GUARD), count(n) {}
    uint32_t* data() { return words.data(); }
    bool guardIntact() const
    {
        return std::all_of(words.begin() + std::ptrdiff_t(count), words.end(), [](uint32_t w) { return w == GUARD; });
    }
};

// 33 and 1921 are one more than a multiple of 32, which leaves a single pixel over when rows are
// handled in blocks.
const int WIDTHS[] = {1, 2, 3, 33, 426, 1921};

TEST(PictureConverter, WritesNothingPastThePicturesOfAnyWidth)
{
    for (int width : WIDTHS) {
        SCOPED_TRACE(width);
        for (int height : {1, 2, 3, 240}) {
            SCOPED_TRACE(height);
            PictureConverter converter;
            // A decoded picture at its own size, as the stream converts it.
            auto frame = greyYUV(width, height);
            Guarded decoded(std::size_t(width) * height);
            // Rows are packed without padding, so whatever runs over the end of the last row lands
            // in the guard words.
            ASSERT_TRUE(converter.convert(*frame, width, height, 0, decoded.data(), std::ptrdiff_t(width) * 4));
            EXPECT_TRUE(decoded.guardIntact());
            EXPECT_NEAR(int(decoded.words[decoded.count - 1] & 0xFF), 128, 3);
            EXPECT_EQ(decoded.words[decoded.count - 1] >> 24, 0xFFu);

            // A bitmap scaled to that size, as a video display scales one.
            std::vector<uint32_t> source(64 * 48, 0xFF808080);
            Guarded scaled(std::size_t(width) * height);
            ASSERT_TRUE(converter.convert(source.data(), 64, 48, width, height, scaled.data(),
                std::ptrdiff_t(width) * 4, true));
            EXPECT_TRUE(scaled.guardIntact());
            EXPECT_EQ(scaled.words[0] & 0xFFFFFF, 0x808080u);
        }
    }
}

TEST(PictureConverter, TurnsThePictureByQuarters)
{
    // 3 x 2:  a b c
    //         d e f
    auto frame = makeFrame(AV_PIX_FMT_BGRA, 3, 2);
    const uint32_t pixels[2][3] = {{0xFF0000A0, 0xFF0000B0, 0xFF0000C0}, {0xFF0000D0, 0xFF0000E0, 0xFF0000F0}};
    // Copied row by row, as linesize may exceed the 12 bytes of three pixels.
    for (int y = 0; y < 2; ++y)
        std::memcpy(frame->data[0] + y * frame->linesize[0], pixels[y], sizeof pixels[y]);
    struct Case {
        int turns;
        int width;
        std::vector<uint32_t> rows;
    };
    const Case cases[] = {
        {0, 3, {0xA0, 0xB0, 0xC0, 0xD0, 0xE0, 0xF0}},
        {1, 2, {0xD0, 0xA0, 0xE0, 0xB0, 0xF0, 0xC0}},
        {2, 3, {0xF0, 0xE0, 0xD0, 0xC0, 0xB0, 0xA0}},
        {3, 2, {0xC0, 0xF0, 0xB0, 0xE0, 0xA0, 0xD0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.turns);
        PictureConverter converter;
        Guarded out(6);
        // The size passed is the one before turning, while the stride follows the turned width:
        // one turn gives rows of 2 pixels, or 8 bytes.
        ASSERT_TRUE(converter.convert(*frame, 3, 2, c.turns, out.data(), std::ptrdiff_t(c.width) * 4, false));
        std::vector<uint32_t> got;
        for (std::size_t i = 0; i < 6; ++i)
            got.push_back(out.words[i] & 0xFF);
        EXPECT_EQ(got, c.rows);
        EXPECT_TRUE(out.guardIntact());
    }
}

}  // namespace
