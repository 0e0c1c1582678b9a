/*
 * Builds movie files in memory and checks that the decoder takes a file at its total limits and
 * refuses one just past them. A helper zips a JSON manifest together with optional pictures, and
 * the test judges decodeMovie by whether its result is true or false. Movies, frames and decoded
 * pixels are probed in turn, with inputs computed from the decoder's own constants, so the cases
 * move along when those change.
 */
#include "platform/display/BitmapData.h"
#include "platform/media/MovieClip.h"
#include "platform/media/MovieDecoder.h"
#include "platform/zip/ZipWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using platform::media::MovieDecoder;

namespace {

platform::codecs::Bytes movieFile(const std::string& manifest,
    const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& pictures = {})
{
    platform::zip::ZipWriter writer;
    writer.addEntry(MovieDecoder::MANIFEST, manifest);
    for (const auto& [name, bytes] : pictures)
        writer.addEntry(name, bytes);
    return writer.toBytes().value();
}

// A root movie of one frame with `count` children, each given by `child`.
std::string withChildren(int count, const std::function<std::string(int)>& child)
{
    std::string text = R"({"frameCount": 1, "children": [)";
    for (int i = 0; i < count; ++i)
        text += (i ? "," : "") + child(i);
    return text + "]}";
}

}  // namespace

// Each movie stays within its own bounds; the file as a whole must too.
TEST(MovieDecoder, RefusesFilesBeyondTheirBoundsInAll)
{
    const auto frames = [](int n) { return [n](int) { return R"({"frameCount": )" + std::to_string(n) + "}"; }; };
    const int perChild = MovieDecoder::MAX_FRAMES;
    // The root movie has one frame of its own, so the children can't use up the whole total. Were
    // the total 10 times perChild, 9 children plus the root would stay inside it and 10 children
    // would be one frame over.
    const int childrenAtFrameBound = static_cast<int>(MovieDecoder::MAX_TOTAL_FRAMES / perChild) - 1;
    // Movies without frames count as one frame each.
    const auto empty = [](int) { return std::string(R"({"frames": []})"); };

    EXPECT_TRUE(MovieDecoder::decodeMovie(movieFile(withChildren(MovieDecoder::MAX_MOVIES - 1, frames(1)))));
    EXPECT_FALSE(MovieDecoder::decodeMovie(movieFile(withChildren(MovieDecoder::MAX_MOVIES, frames(1)))));
    EXPECT_TRUE(MovieDecoder::decodeMovie(movieFile(withChildren(childrenAtFrameBound, frames(perChild)))));
    EXPECT_FALSE(MovieDecoder::decodeMovie(movieFile(withChildren(childrenAtFrameBound + 1, frames(perChild)))));
    EXPECT_FALSE(MovieDecoder::decodeMovie(movieFile(withChildren(MovieDecoder::MAX_MOVIES, empty))));

    // The same large picture under several names is decoded once per name.
    const int side = 4096;
    const auto picture = platform::display::BitmapData::create(side, side - 1, false, 0xFF336699)->encodePNG();
    const int64_t each = int64_t(side) * (side - 1);
    const int allowed = static_cast<int>(MovieDecoder::MAX_TOTAL_PIXELS / each);
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> pictures;
    std::string names;
    // Runs up to and including `allowed`, which makes one picture more than the pixel total has
    // room for.
    for (int i = 0; i <= allowed; ++i) {
        pictures.emplace_back("p" + std::to_string(i) + ".png", picture);
        names += (i ? ",\"" : "\"") + pictures.back().first + "\"";
    }
    const std::string all = R"({"frames": [)" + names + "]}";
    // Cuts the list at its last comma, so the last picture is still in the zip but no frame names
    // it.
    const std::string within = R"({"frames": [)" + names.substr(0, names.rfind(',')) + "]}";
    EXPECT_TRUE(MovieDecoder::decodeMovie(movieFile(within, pictures)));
    EXPECT_FALSE(MovieDecoder::decodeMovie(movieFile(all, pictures)));
}
