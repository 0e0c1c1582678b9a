// Runs of premultiplied pixels blended source-over: the vector forms give the pixels Qt's painter gives, and the
// pixel-by-pixel formula, over every source alpha and destination byte, whatever the run's length. Hard light
// gives the pixels of Qt's painter in that mode, at full and partial opacity, and one colour those of a run of it.
#include "platform/display/PixelRuns.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

using namespace platform::display;

namespace {

constexpr int WIDTH = 256;

// Row a: sources of alpha a, premultiplied, with opaque and empty ones in runs of eight now and then;
// destinations of every byte value in every channel along the row.
struct Rows {
    std::vector<uint32_t> source, destination;

    Rows()
    {
        uint32_t seed = 99;
        for (uint32_t a = 0; a < 256; ++a)
            for (uint32_t x = 0; x < WIDTH; ++x) {
                seed = seed * 1664525u + 1013904223u;
                uint32_t alpha = a;
                if ((x / 8) % 7 == 3)
                    alpha = 255;
                else if ((x / 8) % 7 == 5)
                    alpha = 0;
                const auto below = [&](uint32_t v) { return alpha ? v % (alpha + 1) : 0u; };
                source.push_back(
                    (alpha << 24) | (below(seed >> 8) << 16) | (below(seed >> 16) << 8) | below(seed >> 24));
                destination.push_back((x << 24) | ((255 - x) << 16) | (((x * 7) & 0xFF) << 8) | (seed & 0xFF));
            }
    }
};

QImage imageOf(std::vector<uint32_t>& pixels)
{
    return QImage(reinterpret_cast<uchar*>(pixels.data()), WIDTH, 256, WIDTH * 4, QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

TEST(PixelRuns, FullCoverageBlendsAsQtsPainterDoes)
{
    Rows rows;
    std::vector<uint32_t> expected = rows.destination;
    {
        QImage target = imageOf(expected);
        QPainter painter(&target);
        painter.drawImage(0, 0, imageOf(rows.source));
    }
    // Whole rows, and runs that end between blocks of four and eight.
    for (const std::size_t length : {std::size_t(WIDTH), std::size_t(WIDTH - 5), std::size_t(3)}) {
        std::vector<uint32_t> blended = rows.destination;
        int differing = 0;
        for (int y = 0; y < 256; ++y) {
            const std::size_t row = static_cast<std::size_t>(y) * WIDTH;
            PixelRuns::blendPixels(&blended[row], &rows.source[row], length, 255);
            for (std::size_t x = 0; x < WIDTH; ++x) {
                const uint32_t want = x < length ? expected[row + x] : rows.destination[row + x];
                differing += blended[row + x] != want;
            }
        }
        EXPECT_EQ(differing, 0) << "runs of " << length;
    }
}

TEST(PixelRuns, PartialCoverageScalesTheSourceFirst)
{
    Rows rows;
    for (const uint32_t coverage : {0u, 1u, 128u, 254u}) {
        std::vector<uint32_t> blended = rows.destination;
        int differing = 0;
        for (int y = 0; y < 256; ++y) {
            const std::size_t row = static_cast<std::size_t>(y) * WIDTH;
            PixelRuns::blendPixels(&blended[row], &rows.source[row], WIDTH - 1, coverage);
            for (std::size_t x = 0; x + 1 < WIDTH; ++x) {
                const uint32_t s = PixelRuns::byteMul(rows.source[row + x], coverage);
                differing += blended[row + x] != s + PixelRuns::byteMul(rows.destination[row + x], 255 - (s >> 24));
            }
        }
        EXPECT_EQ(differing, 0) << "coverage " << coverage;
    }
}

// One colour over a run, of every alpha (its channels within it), short and long: each pixel as the formula says.
TEST(PixelRuns, OneColourOverRunsOfAnyLength)
{
    Rows rows;
    for (const std::size_t length : {std::size_t(1), std::size_t(2), std::size_t(3), std::size_t(4), std::size_t(7),
             std::size_t(WIDTH)}) {
        std::vector<uint32_t> blended = rows.destination;
        int differing = 0;
        for (int y = 0; y < 256; ++y) {
            const std::size_t row = static_cast<std::size_t>(y) * WIDTH;
            const uint32_t a = static_cast<uint32_t>(y);
            const uint32_t src = a << 24 | (a * 3 / 4) << 16 | (a / 2) << 8 | a / 5;
            PixelRuns::blendSolid(&blended[row], length, src);
            for (std::size_t x = 0; x < WIDTH; ++x) {
                const uint32_t d = rows.destination[row + x];
                differing += blended[row + x] != (x < length ? src + PixelRuns::byteMul(d, 255 - a) : d);
            }
        }
        EXPECT_EQ(differing, 0) << "runs of " << length;
    }
}

TEST(PixelRuns, HardLightGivesQtsPixels)
{
    Rows rows;
    // The rows' destinations hold every byte in every channel; these are premultiplied, of every alpha.
    std::vector<uint32_t> premultiplied = rows.destination;
    for (std::size_t i = 0; i < premultiplied.size(); ++i) {
        const uint32_t a = (i * 37 + i / WIDTH) & 0xFF, p = premultiplied[i];
        premultiplied[i] = a << 24 | (((p >> 16) & 0xFF) * a / 255) << 16 | (((p >> 8) & 0xFF) * a / 255) << 8
            | (p & 0xFF) * a / 255;
    }
    for (const auto* destination : {&premultiplied, &rows.destination})
        for (const double opacity : {1.0, 0.6, 0.25, 1.0 / 512}) {
            std::vector<uint32_t> expected = *destination;
            {
                QImage target = imageOf(expected);
                QPainter painter(&target);
                painter.setCompositionMode(QPainter::CompositionMode_HardLight);
                painter.setOpacity(opacity);
                painter.drawImage(0, 0, imageOf(rows.source));
            }
            std::vector<uint32_t> lit = *destination;
            int differing = 0;
            for (int y = 0; y < 256; ++y) {
                const std::size_t row = static_cast<std::size_t>(y) * WIDTH;
                // Runs that end between blocks of eight, and the row's last pixel alone.
                PixelRuns::hardLight(&lit[row], &rows.source[row], WIDTH - 5, PixelRuns::painterAlpha(opacity));
                PixelRuns::hardLight(&lit[row + WIDTH - 5], &rows.source[row + WIDTH - 5], 5,
                    PixelRuns::painterAlpha(opacity));
                for (std::size_t x = 0; x < WIDTH; ++x)
                    differing += lit[row + x] != expected[row + x];
            }
            EXPECT_EQ(differing, 0) << "opacity " << opacity
                                    << (destination == &premultiplied ? ", premultiplied" : ", any bytes");
        }
}

TEST(PixelRuns, HardLightOfOneColourIsThatOfARunOfIt)
{
    Rows rows;
    // Destinations of every byte; opaque ones, and opaque ones with a pixel that is not now and then.
    std::vector<uint32_t> opaque = rows.destination, mixed = rows.destination;
    for (std::size_t i = 0; i < opaque.size(); ++i) {
        opaque[i] |= 0xFF000000u;
        if (i % 53 != 0)
            mixed[i] |= 0xFF000000u;
    }
    // Colours of every alpha, premultiplied, and a few that are not.
    std::vector<uint32_t> colours;
    for (int a = 0; a < 256; a += 3)
        for (const int x : {0, 17, 40, 99, 128, 200})
            colours.push_back(rows.source[static_cast<std::size_t>(a) * WIDTH + x]);
    colours.insert(colours.end(), {0x00000000u, 0xFFFFFFFFu, 0x66FFFFFFu, 0x80FF0040u, 0xB2B2B2B2u});
    for (const auto* destination : {&opaque, &mixed, &rows.destination})
        for (const double opacity : {1.0, 0.8, 0.25}) {
            const uint32_t constAlpha = PixelRuns::painterAlpha(opacity);
            int differing = 0;
            for (std::size_t c = 0; c < colours.size(); ++c) {
                const std::size_t row = c % 256 * WIDTH;
                const std::size_t length = WIDTH - c % 13;  // ends between blocks of eight too
                std::vector<uint32_t> expected(destination->begin() + row, destination->begin() + row + WIDTH);
                std::vector<uint32_t> lit = expected;
                const std::vector<uint32_t> run(WIDTH, colours[c]);
                PixelRuns::hardLight(expected.data(), run.data(), length, constAlpha);
                PixelRuns::hardLightColor(lit.data(), colours[c], length, constAlpha);
                for (std::size_t x = 0; x < WIDTH; ++x)
                    differing += lit[x] != expected[x];
            }
            EXPECT_EQ(differing, 0) << "opacity " << opacity
                                    << (destination == &opaque ? ", opaque"
                                               : destination == &mixed ? ", mostly opaque"
                                                                       : ", any bytes");
        }
}
