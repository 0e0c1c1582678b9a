/*
 * Generates the sandbox's media with MediaEncoder into one folder and puts them to use as theme
 * packages, a device library and the media of a movie project. Media already in the folder are not
 * made again, so a changed size, colour or length shows only after the old file is deleted.
 * makeThemeMedia and themeMedium walk the same two tables, while buildPackages repeats their file
 * names and picture sizes by hand, so these have to change together. The packages are held in
 * memory and contain full addresses, which is why the CDN's address must be known before they are
 * built.
 */
#include "sandbox/SandboxContent.h"

#include "fixtures/ThemesPackage.h"
#include "media/MediaEncoder.h"

#include <array>
#include <fstream>
#include <stdexcept>

namespace sandbox {

namespace {

using fixtures::ThemesPackage;
using media::MediaEncoder;

// One generated PNG. The top byte of argb is its opacity: 0x66FF9900 has 0x66 of 0xFF, which is 40
// %.
struct Overlay {
    const char* file;
    uint32_t argb;
    double opaqueFraction;
};
// The fraction is a share of the width: 0.35 of 1280 pixels colours the left 448 and leaves the
// rest clear.
const std::array<Overlay, 4> OVERLAYS = {{
    {"overlay_sunny.png", 0x66FF9900, 0.35},
    {"overlay_frame.png", 0xCCFFFFFF, 0.08},
    {"overlay_blue.png", 0x550044FF, 0.5},
    {"clipart_star.png", 0xFFFFCC00, 1.0},
}};
const std::array<const char*, 2> MUSIC = {"music_bright.mp3", "music_calm.mp3"};
// Sets both the encoded length (20000 / 1000.0 = 20 s) and the length the themes package states,
// so the two agree.
constexpr int MUSIC_MS = 20000;

}  // namespace

// Creates missing parent folders too and accepts a folder that already exists; a failure throws
// std::filesystem::filesystem_error.
SandboxContent::SandboxContent(std::filesystem::path generatedFolder) : m_folder(std::move(generatedFolder))
{
    std::filesystem::create_directories(m_folder);
}

void SandboxContent::makeThemeMedia()
{
    for (const auto& overlay : OVERLAYS) {
        const auto path = generated(overlay.file);
        // With a start position of 0, rfind can match only at the beginning, so this is a prefix
        // test. "clipart_star.png" becomes 128 x 128 and the overlays 1280 x 720, the sizes
        // buildPackages states.
        const bool clipart = std::string(overlay.file).rfind("clipart", 0) == 0;
        // The check is made here for pictures, whereas MediaEncoder::make skips an existing clip
        // by itself.
        if (!std::filesystem::exists(path))
            MediaEncoder::overlayPng(path.string(), clipart ? 128 : 1280, clipart ? 128 : 720, overlay.argb,
                overlay.opaqueFraction);
    }
    for (const char* music : MUSIC) {
        // The width stays 0, so the clip has no picture track.
        MediaEncoder::Clip clip;
        clip.path = generated(music).string();
        clip.format = "mp3";
        clip.seconds = MUSIC_MS / 1000.0;
        clip.audioCodec = "libmp3lame";
        MediaEncoder::make(clip);
    }
}

// Replaces both packages, so a second call with another address leaves nothing of the first. The
// ids tie the lists together: a part naming "OV1" means the picture declared as "OV1", so an id
// must be changed in both places.
void SandboxContent::buildPackages(const std::string& cdnUrl)
{
    // THEME_MEDIA_PATH begins and ends with a slash, so cdnUrl must come without one at its end
    // and the file names without one in front.
    const std::string base = cdnUrl + THEME_MEDIA_PATH;
    using P = ThemesPackage;
    ThemesPackage themes;
    themes.picture("OV1", "sandbox_overlay_sunny", base + "overlay_sunny.png", 1280, 720);
    themes.picture("OV2", "sandbox_overlay_frame", base + "overlay_frame.png", 1280, 720);
    themes.picture("OV3", "sandbox_overlay_blue", base + "overlay_blue.png", 1280, 720);
    themes.sound("MU1", "sandbox_music_bright", base + "music_bright.mp3", MUSIC_MS);
    themes.sound("MU2", "sandbox_music_calm", base + "music_calm.mp3", MUSIC_MS);
    // The nodes do not all have the same parts: 102 has no overlay, 201 no colour and 202 no
    // music.
    themes.setGroups({
        P::node("Sunny",
            {P::node("101", {P::colour("20;10;-30"), P::part("music", "MU1"), P::part("overlay", "OV1")}),
                P::node("102", {P::colour("10;5;-10"), P::part("music", "MU1")})}),
        P::node("Frame",
            {P::node("201", {P::part("overlay", "OV2"), P::part("music", "MU2")}),
                P::node("202", {P::colour("-10;0;20"), P::part("overlay", "OV2")})}),
        P::node("Blue", {P::node("301", {P::colour("-20;0;30"), P::part("overlay", "OV3"), P::part("music", "MU2")})}),
    });
    m_themesPackage = themes.zip();

    ThemesPackage clipart;
    clipart.picture("CA1", "sandbox_clipart_star", base + "clipart_star.png", 128, 128);
    clipart.setGroups({P::node("Clipart", {P::part("star", "CA1")})});
    m_clipartPackage = clipart.zip();
}

// Only an exact name from the two tables becomes a path, so a name with folders in it matches
// nothing. Whether the file exists is not checked; makeThemeMedia has to have run.
std::optional<std::filesystem::path> SandboxContent::themeMedium(const std::string& fileName) const
{
    for (const auto& overlay : OVERLAYS)
        if (fileName == overlay.file)
            return generated(fileName);
    for (const char* music : MUSIC)
        if (fileName == music)
            return generated(fileName);
    return std::nullopt;
}

// The originals stay in the generated folder and the library gets copies, so refilling it does not
// encode again.
void SandboxContent::seedDeviceLibrary(const std::filesystem::path& library)
{
    const auto first = generated("IMG_0001.jpg");
    const auto second = generated("IMG_0002.jpg");
    if (!std::filesystem::exists(first))
        MediaEncoder::jpeg(first.string(), 1280, 720, 1);
    if (!std::filesystem::exists(second))
        MediaEncoder::jpeg(second.string(), 960, 720, 2);

    MediaEncoder::Clip shortClip;
    shortClip.path = generated("VID_0001.mp4").string();
    shortClip.format = "mp4";
    // With faststart FFmpeg moves the MP4's index in front of the media data, so that a reader can
    // begin before it has the whole file.
    shortClip.muxerOptions = {{"movflags", "+faststart"}};
    shortClip.width = 640;
    shortClip.height = 360;
    shortClip.seconds = 10;
    MediaEncoder::make(shortClip);

    // The copy takes over the format, the muxer options and the 640 x 360 size.
    MediaEncoder::Clip largeClip = shortClip;
    largeClip.path = generated("VID_0002.mp4").string();
    largeClip.seconds = 24;
    largeClip.videoBitRate = 3200000;
    // Padding can only enlarge a file, so the encoded clip must stay below this size. 3,200,000
    // bits/s for 24 s give about 9.6 million bytes of picture, against a target of 12,582,912.
    largeClip.padToBytes = LARGE_VIDEO_BYTES;
    MediaEncoder::make(largeClip);

    // Everything in the folder is deleted, including files this class did not put there.
    std::filesystem::remove_all(library);
    std::filesystem::create_directories(library);
    for (const auto& file : {first, second, std::filesystem::path(shortClip.path), std::filesystem::path(largeClip.path)})
        std::filesystem::copy_file(file, library / file.filename(), std::filesystem::copy_options::overwrite_existing);
}

SandboxContent::MovieMedia SandboxContent::makeMovieMedia()
{
    auto picture = [this](const std::string& name, int width, int height, int index) {
        const auto path = generated(name);
        if (!std::filesystem::exists(path))
            MediaEncoder::jpeg(path.string(), width, height, index);
        return path;
    };
    // The length is given in milliseconds, as the MOVIE_ constants are, and turned into seconds
    // for the encoder.
    auto video = [this](const std::string& name, int ms, int firstFrame) {
        MediaEncoder::Clip clip;
        clip.path = generated(name).string();
        clip.format = "mp4";
        clip.muxerOptions = {{"movflags", "+faststart"}};
        clip.width = 640;
        clip.height = 360;
        clip.seconds = ms / 1000.0;
        clip.firstFrame = firstFrame;
        MediaEncoder::make(clip);
        return std::filesystem::path(clip.path);
    };
    MovieMedia media;
    media.firstVideo = {"Waves.mp4", "content_video_h264", video("movie_waves.mp4", MOVIE_FIRST_VIDEO_MS, 0),
        picture("movie_waves_thumbnail.jpg", 128, 72, 3), {}};
    // At 25 frames a second the first video shows indices 0 to 99 and this one 200 to 349, so a
    // frame's index tells which video it came from. Both ranges fit into the 10 index bits, which
    // end at 1023.
    media.secondVideo = {"Harbour.mp4", "content_video_h264", video("movie_harbour.mp4", MOVIE_SECOND_VIDEO_MS, 200),
        picture("movie_harbour_thumbnail.jpg", 128, 72, 4), {}};

    MediaEncoder::Clip sound;
    sound.path = generated("movie_gulls.mp3").string();
    sound.format = "mp3";
    sound.seconds = MOVIE_SOUND_MS / 1000.0;
    sound.audioCodec = "libmp3lame";
    MediaEncoder::make(sound);
    const auto waveform = generated("movie_gulls_waveform.png");
    // The waveform is not computed from the sound: it is a solid bar over the left 360 of 600
    // pixels.
    if (!std::filesystem::exists(waveform))
        MediaEncoder::overlayPng(waveform.string(), 600, 60, 0xFF3C9A5A, 0.6);
    media.sound = {"Gulls.mp3", "content_sound", sound.path, picture("movie_gulls_thumbnail.jpg", 128, 72, 5), waveform};

    const auto beach = picture("movie_beach.jpg", 1280, 720, 6);
    media.picture = {"Beach.jpg", "content_image", beach, picture("movie_beach_thumbnail.jpg", 128, 72, 6), {}};
    // The transition has a single small picture, which is its own thumbnail as well.
    const auto dissolve = picture("movie_dissolve.jpg", 128, 72, 7);
    media.transition = {"Dissolve", "content_image_transition", dissolve, dissolve, {}};
    return media;
}

void SandboxContent::writeContacts(const std::filesystem::path& file)
{
    // Binary mode keeps the line ends as written on every platform, and trunc replaces an earlier
    // address book.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << "[\n"
           "  {\"_id\": \"1\", \"display_name\": \"Ann Archer\", \"data1\": \"ann@sandbox.invalid\", \"photo_id\": \"\", "
           "\"in_visible_group\": 1},\n"
           "  {\"_id\": \"2\", \"display_name\": \"Bob Baker\", \"data1\": \"bob@sandbox.invalid\", \"photo_id\": \"\", "
           "\"in_visible_group\": 1},\n"
           "  {\"_id\": \"3\", \"display_name\": \"Carla Cruz\", \"data1\": \"carla@example.com\", \"photo_id\": \"\", "
           "\"in_visible_group\": 1},\n"
           "  {\"_id\": \"4\", \"display_name\": \"Dan Dorsey\", \"data1\": \"dan@example.com\", \"photo_id\": \"\", "
           "\"in_visible_group\": 1},\n"
           "  {\"_id\": \"5\", \"display_name\": \"Old Address\", \"data1\": \"old@example.com\", \"photo_id\": \"\", "
           "\"in_visible_group\": 0}\n"
           "]\n";
    // A failed open or write leaves the stream in a failed state, and flush brings out errors of
    // bytes still buffered, so this one check covers all three.
    if (!out.flush())
        throw std::runtime_error("cannot write the address book " + file.string());
}

}  // namespace sandbox
