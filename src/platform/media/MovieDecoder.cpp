/*
 * Turns a zip archive into a tree of MovieClip objects and leaves other bytes to the base picture
 * decoder. decodeMovie opens the archive, parses the manifest and hands its root to a
 * MovieBuilder, which builds each record and then its children. One builder serves the whole file,
 * so its counters and picture cache span the tree. A failure in a nested record returns null
 * through every level, so no partial movie comes out.
 */
#include "platform/media/MovieDecoder.h"

#include "platform/codecs/JSON.h"
#include "platform/core/Variant.h"
#include "platform/runtime/Services.h"
#include "platform/zip/ZipReader.h"

#include <algorithm>
#include <map>
#include <optional>

namespace platform::media {

namespace {

bool looksLikeZip(const codecs::Bytes& bytes)
{
    // The signature of a zip local file header. An archive without entries starts with a different
    // one and is not taken for a movie.
    return bytes.size() >= 4 && bytes[0] == 'P' && bytes[1] == 'K' && bytes[2] == 3 && bytes[3] == 4;
}

// Builds movies from the manifest's records, decoding each named picture once.
class MovieBuilder {
public:
    explicit MovieBuilder(const zip::ZipReader& archive) : m_archive(archive) {}

    // Builds the movie of one record, then its children by recursion. The root has depth 0, so a
    // record at depth MAX_DEPTH is still built and one below it fails the file.
    MovieClipPtr build(const core::Variant& record, int depth)
    {
        // The count goes up only for an object within the depth bound, and before its children are
        // built, so it covers the whole tree.
        if (!record.isObject() || depth > MovieDecoder::MAX_DEPTH || ++m_movies > MovieDecoder::MAX_MOVIES)
            return nullptr;
        MovieClipPtr movie;
        // A "frames" array takes precedence; "frameCount" is read only without one.
        if (core::Variant frames = record.get("frames"); frames.isArray()) {
            const auto& list = frames.asArray();
            // Both frame bounds are tested before a picture of this record is decoded.
            if (list.size() > static_cast<std::size_t>(MovieDecoder::MAX_FRAMES) || !addFrames(list.size()))
                return nullptr;
            std::vector<MovieClip::Picture> pictures;
            for (const auto& entry : list) {
                if (entry.isNullOrUndefined()) {
                    pictures.emplace_back();
                    continue;
                }
                if (!entry.isString())
                    return nullptr;
                auto picture = pictureOf(entry.asString());
                if (!picture)
                    return nullptr;
                pictures.push_back(*picture);
            }
            movie = std::make_shared<MovieClip>(std::move(pictures));
        } else {
            core::Variant count = record.get("frameCount");
            // A missing or non-numeric count means one frame. Fractions are cut off below: 12.7
            // gives 12 frames.
            const double frameCount = count.isNumber() ? count.toNumber() : 1;
            // Written as a negated range so that NaN, which fails every comparison, is refused
            // before the casts. 0.5 is refused as well.
            if (!(frameCount >= 1 && frameCount <= MovieDecoder::MAX_FRAMES) || !addFrames(static_cast<std::size_t>(frameCount)))
                return nullptr;
            movie = std::make_shared<MovieClip>(static_cast<int>(frameCount));
        }
        if (core::Variant name = record.get("name"); name.isString())
            movie->setName(name.asString());
        if (!readLabels(*movie, record.get("labels")))
            return nullptr;
        if (core::Variant children = record.get("children"); children.isArray()) {
            for (const auto& child : children.asArray()) {
                auto built = build(child, depth + 1);
                if (!built)
                    return nullptr;
                movie->addChild(built);
            }
        }
        return movie;
    }

private:
    // Adds a movie's frames to the file's total; false past the bound.
    bool addFrames(std::size_t frames)
    {
        // An empty list counts as 1, matching the single empty frame MovieClip makes for it.
        m_frames += static_cast<int64_t>(std::max<std::size_t>(frames, 1));
        return m_frames <= MovieDecoder::MAX_TOTAL_FRAMES;
    }

    // Missing labels are fine, but a value that is not an array, or a label without a string name
    // and numeric frame, fails the movie. A well-formed label with a frame outside the movie is
    // merely dropped by setFirstSceneLabels.
    static bool readLabels(MovieClip& movie, const core::Variant& labels)
    {
        if (labels.isNullOrUndefined())
            return true;
        if (!labels.isArray())
            return false;
        std::vector<MovieClip::FrameLabel> read;
        for (const auto& label : labels.asArray()) {
            core::Variant name = label.get("name");
            core::Variant frame = label.get("frame");
            if (!name.isString() || !frame.isNumber())
                return false;
            read.push_back({name.asString(), frame.toInt()});
        }
        movie.setFirstSceneLabels(std::move(read));
        return true;
    }

    // Returns nullopt when the picture cannot be had, which fails the movie. That differs from a
    // null Picture, which build uses for an intentionally empty frame.
    std::optional<MovieClip::Picture> pictureOf(const std::string& path)
    {
        // Frames naming the same path share one bitmap, and its pixels count once: a 640 by 360
        // picture used by two frames adds 230400, not 460800.
        if (auto kept = m_pictures.find(path); kept != m_pictures.end())
            return kept->second;
        const std::size_t index = m_archive.indexOf(path);
        if (index == zip::ZipReader::NO_ENTRY)
            return std::nullopt;
        auto bytes = m_archive.entryBytes(index);
        if (!bytes.ok())
            return std::nullopt;
        // A plain PictureDecoder is used, not the installed service, so an archive entry is never
        // read as a nested movie. Content that is not a BitmapContent is refused by the cast.
        auto decoded = std::dynamic_pointer_cast<display::PictureDecoder::BitmapContent>(
            display::PictureDecoder().decode(bytes.value()));
        if (!decoded)
            return std::nullopt;
        const auto& pixels = *decoded->bitmapData();
        // Widened before multiplying, so the product is computed in 64 bits.
        m_pixels += int64_t(pixels.width()) * pixels.height();
        if (m_pixels > MovieDecoder::MAX_TOTAL_PIXELS)
            return std::nullopt;
        m_pictures[path] = decoded->bitmapData();
        return decoded->bitmapData();
    }

    // Held by reference: the archive must outlive the builder, as the local one in decodeMovie
    // does.
    const zip::ZipReader& m_archive;
    std::map<std::string, MovieClip::Picture> m_pictures;
    int m_movies = 0;
    int64_t m_frames = 0;
    int64_t m_pixels = 0;
};

}  // namespace

std::shared_ptr<net::IPictureDecoder> MovieDecoder::install()
{
    return runtime::Services::set<net::IPictureDecoder>(std::make_shared<MovieDecoder>());
}

std::shared_ptr<net::PictureContent> MovieDecoder::decode(const codecs::Bytes& bytes)
{
    if (looksLikeZip(bytes))
        return decodeMovie(bytes);
    // Reached only without the zip signature. A zip that fails as a movie gives null and is not
    // retried as a picture.
    return PictureDecoder::decode(bytes);
}

MovieClipPtr MovieDecoder::decodeMovie(const codecs::Bytes& bytes)
{
    // Tested again because this static method can be called without going through decode.
    if (!looksLikeZip(bytes))
        return nullptr;
    zip::ZipReader archive;
    if (archive.openBytes(bytes).failed())
        return nullptr;
    const std::size_t index = archive.indexOf(MANIFEST);
    if (index == zip::ZipReader::NO_ENTRY)
        return nullptr;
    auto text = archive.entryBytes(index);
    if (!text.ok())
        return nullptr;
    auto manifest = codecs::JSON::parse(
        std::string_view(reinterpret_cast<const char*>(text.value().data()), text.value().size()));
    if (!manifest)
        return nullptr;
    const core::Variant& root = manifest.value();
    auto movie = MovieBuilder(archive).build(root, 0);
    if (!movie)
        return nullptr;
    // Stage size and modes are read from the root alone; the same keys in a child record have no
    // effect.
    movie->setStageSize(root.get("width").isNumber() ? root.get("width").toNumber() : 0,
        root.get("height").isNumber() ? root.get("height").toNumber() : 0);
    // Entries that are not strings are skipped. An empty array still sets a list, so modes() tells
    // it apart from an absent one.
    if (core::Variant modes = root.get("modes"); modes.isArray()) {
        std::vector<std::string> names;
        for (const auto& mode : modes.asArray())
            if (mode.isString())
                names.push_back(mode.asString());
        movie->setModes(std::move(names));
    }
    return movie;
}

}  // namespace platform::media
