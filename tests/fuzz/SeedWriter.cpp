// Writes the seeds of the harnesses whose inputs are binary (media, packages, archives, animations) into
// <folder>/<harness>/, made with the project's own media encoder and package builders, so that no binary
// file is kept in the tree. Usage: fuzz_seed_writer FOLDER
#include "fixtures/ThemesPackage.h"
#include "media/MediaEncoder.h"
#include "platform/display/BitmapData.h"
#include "platform/zip/ZipWriter.h"
#include "support/display/GIFWriter.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Builds the seeds in memory and writes them below the folder of the harness that reads them; the
// media clips are the exception, as the encoder writes those straight to the paths it is given.
// The builders run one after the other from main and share nothing but the output folder. An
// exception from one of them ends the run with exit code 1 and leaves the seeds already written in
// place.
void write(const fs::path& file, const std::vector<uint8_t>& bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
}

void write(const fs::path& file, const std::string& text)
{
    write(file, std::vector<uint8_t>(text.begin(), text.end()));
}

std::vector<uint8_t> png(int width, int height, uint32_t argb, bool transparent)
{
    // The factory takes the transparency before the colour, the reverse of this function's own
    // parameters.
    return platform::display::BitmapData::create(width, height, transparent, argb)->encodePNG();
}

platform::codecs::Bytes threeFrames()
{
    return test::GIFWriter(4, 3, {0xFF0000, 0x00FF00, 0x0000FF, 0}).filled(0, 100).filled(1, 200).filled(2, 50).bytes();
}

void mediaSeeds(const fs::path& folder)
{
    using media::MediaEncoder;
    // The clips do not pass through write, which makes missing folders, so the folder has to exist
    // before the first path is used.
    fs::create_directories(folder);
    // A second or two each: some 25 to 50 pictures and their sound.
    const std::vector<MediaEncoder::Clip> clips = [&] {
        // The positions matter to the loop below: 2 is the clip with sound only and 4 the longer
        // one, so reordering the list means changing those tests too.
        std::vector<MediaEncoder::Clip> made(5);
        made[0].path = (folder / "h264_aac.mp4").string(), made[0].format = "mp4";
        made[1].path = (folder / "h264_aac.flv").string(), made[1].format = "flv";
        made[2].path = (folder / "sound.mp3").string(), made[2].format = "mp3", made[2].audioCodec = "libmp3lame";
        made[3].path = (folder / "silent.mp4").string(), made[3].format = "mp4", made[3].audioCodec = "";
        made[4].path = (folder / "moov_at_end.mp4").string(), made[4].format = "mp4";
        for (std::size_t i = 0; i < made.size(); ++i) {
            // Clip 2 gets 0 by 0 because it has no picture; the others are 64 by 48.
            made[i].width = i == 2 ? 0 : 64;
            made[i].height = i == 2 ? 0 : 48;
            made[i].seconds = i == 4 ? 2 : 1;
        }
        // With faststart the MP4 muxer moves the index (moov) ahead of the media data. Clip 4
        // leaves the option out and keeps its index at the end, so both layouts are among the
        // seeds.
        made[0].muxerOptions = {{"movflags", "faststart"}};
        return made;
    }();
    for (const auto& clip : clips)
        MediaEncoder::make(clip);
}

void themes(const fs::path& folder)
{
    using P = fixtures::ThemesPackage;
    // MU1 is used by two nodes and OV2 has -1 for both sides, so this one package holds a shared
    // resource and a picture without a size.
    P package;
    package.picture("OV1", "fuzz_overlay", "http://cdn.test/media/overlay.png", 1280, 720);
    package.picture("OV2", "fuzz_overlay_unsized", "http://cdn.test/media/frame.png", -1, -1);
    package.sound("MU1", "fuzz_music", "http://cdn.test/media/music.mp3", 30000);
    package.setGroups({
        P::node("Sunny", {P::node("1", {P::colour("20;10;-30"), P::part("music", "MU1"), P::part("overlay", "OV1")}),
                             P::node("2", {P::colour("10;5;-10"), P::part("music", "MU1")})}),
        P::node("Frame", {P::node("3", {P::part("overlay", "OV2")})}),
    });
    write(folder / "package.zip", package.zip());
    P clipart;
    clipart.picture("CA1", "fuzz_clipart", "http://cdn.test/media/star.png", 128, 128);
    clipart.setGroups({P::node("Clipart", {P::part("star", "CA1")})});
    clipart.setRootType("content_activity_root");
    write(folder / "clipart.zip", clipart.zip());
}

void movies(const fs::path& folder)
{
    // The manifest goes in first, then the pictures, whose entry names must be those the manifest
    // refers to.
    const auto movie = [](const std::string& manifest, const std::vector<std::pair<std::string, std::vector<uint8_t>>>& entries) {
        platform::zip::ZipWriter writer;
        writer.addEntry("movie.json", manifest);
        for (const auto& [name, bytes] : entries)
            writer.addEntry(name, bytes);
        return writer.toBytes().value();
    };
    // Four frame slots, the second null and the fourth naming f/1.png again. The child takes its
    // frames from a GIF that itself has three, and the grandchild has a count of 2 but no
    // pictures.
    write(folder / "frames.zip",
        movie(R"({"width": 8, "height": 6, "frames": ["f/1.png", null, "f/2.png", "f/1.png"],
                  "labels": [{"name": "happy", "frame": 1}, {"name": "sad", "frame": 3}], "modes": ["happy", "sad"],
                  "children": [{"name": "mask_mc", "frames": ["f/3.gif"], "children": [{"frameCount": 2}]}]})",
            {{"f/1.png", png(8, 6, 0xFF336699, false)}, {"f/2.png", png(8, 6, 0x80FF0000, true)}, {"f/3.gif", threeFrames()}}));
    // No pictures at all: the length comes from frameCount alone, and the label sits on the last
    // number, 12 of 12.
    write(folder / "counted.zip", movie(R"({"frameCount": 12, "labels": [{"name": "end", "frame": 12}]})", {}));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path out(argv[1]);
    try {
        // The folder names are the harness names, which is how each seed finds the reader of its
        // format.
        mediaSeeds(out / "media_input");
        themes(out / "themes_package");
        movies(out / "movie");
        write(out / "gif" / "three_frames.gif", threeFrames());
        write(out / "gif" / "still.gif", test::GIFWriter(2, 2, {0xFFFFFF}).filled(0, 0).bytes());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "seeds: %s\n", error.what());
        return 1;
    }
    return 0;
}
