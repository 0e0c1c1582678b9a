#include "support/media/TestMedia.h"

#include "media/MediaEncoder.h"
#include "platform/display/BitmapData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <sstream>
#include <stdexcept>

namespace test::media {

namespace {

using Clip = ::media::MediaEncoder::Clip;

std::filesystem::path folder()
{
    static const std::filesystem::path path = [] {
        auto base = std::filesystem::temp_directory_path();
        std::string name = "test-media-XXXXXX";
        std::string templ = (base / name).string();
        if (!mkdtemp(templ.data()))
            throw std::runtime_error("cannot make the test media folder");
        return std::filesystem::path(templ);
    }();
    static const struct Cleanup {
        ~Cleanup() { std::error_code ignored; std::filesystem::remove_all(path, ignored); }
    } cleanup;
    return path;
}

std::mutex& lock()
{
    static std::mutex mutex;
    return mutex;
}

std::string make(const Clip& clip)
{
    return ::media::MediaEncoder::make(clip);
}

std::string path(const std::string& name)
{
    return (folder() / name).string();
}

void writeFile(const std::string& file, const std::string& content)
{
    std::ofstream out(file, std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

}  // namespace

const std::string& TestMedia::mp4()
{
    static const std::string file = [] {
        std::lock_guard guard(lock());
        return make({path("clip.mp4"), "mp4", {{"movflags", "+faststart"}}, {}, WIDTH, HEIGHT, 4});
    }();
    return file;
}

const std::string& TestMedia::mp4MoovAtEnd()
{
    static const std::string file = [] {
        std::lock_guard guard(lock());
        return make({path("clip-moov-at-end.mp4"), "mp4", {}, {}, WIDTH, HEIGHT, 4});
    }();
    return file;
}

const std::string& TestMedia::flv()
{
    static const std::string file = [] {
        std::lock_guard guard(lock());
        return make({path("clip.flv"), "flv", {}, {}, WIDTH, HEIGHT, 4});
    }();
    return file;
}

const std::string& TestMedia::truncatedMp4()
{
    static const std::string file = [] {
        std::string whole = readFile(mp4());
        std::string name = path("clip-truncated.mp4");
        writeFile(name, whole.substr(0, whole.size() / 3));
        return name;
    }();
    return file;
}

const std::string& TestMedia::randomBytes()
{
    static const std::string file = [] {
        std::mt19937 random(20261227);
        std::string bytes(64 * 1024, '\0');
        for (auto& b : bytes)
            b = static_cast<char>(random() & 0xFF);
        std::string name = path("random.mp4");
        writeFile(name, bytes);
        return name;
    }();
    return file;
}

const std::string& TestMedia::htmlErrorPage()
{
    static const std::string file = [] {
        std::string name = path("error-page.mp4");
        writeFile(name,
            "<!DOCTYPE html>\n<html><head><title>404 Not Found</title></head>\n"
            "<body><h1>Not Found</h1><p>The requested URL was not found on this server.</p></body></html>\n");
        return name;
    }();
    return file;
}

const std::string& TestMedia::mp3Tagged()
{
    static const std::string file = [] {
        std::lock_guard guard(lock());
        return make({path("tagged.mp3"), "mp3", {{"id3v2_version", "3"}},
            {{"title", MP3_TITLE}, {"artist", MP3_ARTIST}}, 0, 0, MP3_DURATION_MS / 1000.0, "libmp3lame"});
    }();
    return file;
}

const std::string& TestMedia::mp3Untagged()
{
    static const std::string file = [] {
        std::lock_guard guard(lock());
        return make({path("untagged.mp3"), "mp3", {{"id3v2_version", "0"}, {"write_xing", "0"}}, {}, 0, 0,
            MP3_DURATION_MS / 1000.0, "libmp3lame"});
    }();
    return file;
}

std::string TestMedia::mp4Sized(int width, int height, double seconds)
{
    std::lock_guard guard(lock());
    std::ostringstream name;
    name << "clip-" << width << "x" << height << "-" << seconds << "s.mp4";
    return make({path(name.str()), "mp4", {{"movflags", "+faststart"}}, {}, width, height, seconds});
}

std::string TestMedia::made(const std::string& name, Clip clip)
{
    std::lock_guard guard(lock());
    clip.path = path(name);
    return make(clip);
}

std::string TestMedia::storageFolder(const std::string& name)
{
    std::lock_guard guard(lock());
    auto folder = path(name);
    std::filesystem::create_directories(folder);
    return folder;
}

void TestMedia::removeAll()
{
    std::lock_guard guard(lock());
    std::error_code ignored;
    std::filesystem::remove_all(folder(), ignored);
}

std::string TestMedia::readFile(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

int TestMedia::frameIndex(const platform::display::BitmapData& picture)
{
    const int w = picture.width(), h = picture.height();
    if (w < FRAME_BITS || h < 8)
        return -1;
    const int y = h / 16;
    int index = 0;
    for (int bit = 0; bit < FRAME_BITS; ++bit) {
        int x = (2 * bit + 1) * w / (2 * FRAME_BITS);
        uint32_t rgb = picture.getPixel(x, y);
        int luma = (((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF)) / 3;
        if (luma > 200)
            index = index * 2 + 1;
        else if (luma < 55)
            index = index * 2;
        else
            return -1;
    }
    return index;
}

}  // namespace test::media
