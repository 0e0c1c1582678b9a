#include "media/MediaEncoder.h"
#include "sandbox/SandboxThumbnails.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <utility>

namespace {

// The width and height a JPEG's frame header names; -1 when there is none.
std::pair<int, int> frameSize(const std::string& jpeg)
{
    for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(jpeg[at]); };
        if (byte(i) == 0xFF && (byte(i + 1) == 0xC0 || byte(i + 1) == 0xC2))
            return {byte(i + 7) << 8 | byte(i + 8), byte(i + 5) << 8 | byte(i + 6)};
    }
    return {-1, -1};
}

TEST(SandboxThumbnails, AScreenshotBecomesAJpegOfTheSizeAskedFor)
{
    const std::string path = testing::TempDir() + "sandbox-screenshot.jpg";
    media::MediaEncoder::jpeg(path, 894, 503, 3);
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::remove(path.c_str());
    ASSERT_EQ(frameSize(bytes.str()), std::make_pair(894, 503));

    const auto thumbnail = sandbox::SandboxThumbnails::scaledJpeg(bytes.str(), 128, 72);
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(static_cast<unsigned char>((*thumbnail)[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>((*thumbnail)[1]), 0xD8);
    EXPECT_EQ(frameSize(*thumbnail), std::make_pair(128, 72));

    // What is no JPEG, or no size, gives nothing: the store keeps the bytes as they came.
    EXPECT_FALSE(sandbox::SandboxThumbnails::scaledJpeg("not a picture", 128, 72));
    EXPECT_FALSE(sandbox::SandboxThumbnails::scaledJpeg(bytes.str(), 0, 72));
}

}  // namespace
