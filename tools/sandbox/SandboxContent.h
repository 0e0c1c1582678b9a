#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace sandbox {

// What the sandbox generates rather than stores: the themes and clipart packages with the theme media
// they reference, and the demo device library with its address book. Media are made once by the
// shared media encoder into a folder of generated files and reused from then on.
class SandboxContent {
public:
    static inline const std::string THEMES_PACKAGE_PATH = "/staticzip/20120711/themes_2012_07_11.zip";
    static inline const std::string CLIPART_PACKAGE_PATH = "/staticzip/20120511/cloudfront_url_18639201.zip";
    // Theme media are served under this path, by file name.
    static inline const std::string THEME_MEDIA_PATH = "/themes/media/";
    // The size of the larger library video: enough for three upload parts.
    static constexpr unsigned long long LARGE_VIDEO_BYTES = 12ull * 1024 * 1024;

    explicit SandboxContent(std::filesystem::path generatedFolder);

    // Makes the theme media that are missing; throws std::runtime_error when one cannot be made.
    void makeThemeMedia();
    // Builds both packages with media addresses on the CDN at `cdnUrl`.
    void buildPackages(const std::string& cdnUrl);
    const std::string& themesPackage() const { return m_themesPackage; }
    const std::string& clipartPackage() const { return m_clipartPackage; }
    // The file of a theme medium by its file name; none for any other name.
    std::optional<std::filesystem::path> themeMedium(const std::string& fileName) const;

    // Fills `library` anew with two pictures, a 10 s video and a 12 MiB video.
    void seedDeviceLibrary(const std::filesystem::path& library);
    // The media of the seeded movie project, made once: two videos, a sound, a picture, a transition
    // picture, and the sound's waveform and each one's thumbnail.
    struct MovieMedia {
        struct Medium {
            std::string title;
            std::string contentType;
            std::filesystem::path file;
            std::filesystem::path thumbnail;
            std::filesystem::path waveform;  // sounds only
        };
        Medium firstVideo, secondVideo, sound, picture, transition;
    };
    static constexpr int MOVIE_FIRST_VIDEO_MS = 4000;
    static constexpr int MOVIE_SECOND_VIDEO_MS = 6000;
    static constexpr int MOVIE_SOUND_MS = 8000;
    MovieMedia makeMovieMedia();

    // Writes the address book: the seeded users and people who are not users, one of them hidden.
    static void writeContacts(const std::filesystem::path& file);

private:
    std::filesystem::path generated(const std::string& name) const { return m_folder / name; }

    std::filesystem::path m_folder;
    std::string m_themesPackage;
    std::string m_clipartPackage;
};

}  // namespace sandbox
