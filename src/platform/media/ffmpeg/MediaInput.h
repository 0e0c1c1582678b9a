#pragma once

#include "platform/media/ffmpeg/ByteStore.h"

#include <memory>
#include <string>

struct AVFormatContext;
struct AVIOContext;

namespace platform::media::ffmpeg {

// An untrusted medium opened for demuxing: read only through our own I/O context over its byte store,
// with no protocol allowed (no nested file, network, playlist or concatenated opens) and only the
// demuxers of the formats we play.
class MediaInput {
public:
    static inline const char* const DEMUXERS = "mov,mp4,m4a,3gp,3g2,mj2,flv,mp3,aac,wav,ogg,matroska,webm,avi,mpegts";
    // Pictures larger than this are refused.
    static constexpr int MAX_SIDE = 4096;
    static constexpr int64_t MAX_PIXELS = 4096LL * 2304;

    explicit MediaInput(std::shared_ptr<ByteStore> store);
    ~MediaInput();
    MediaInput(const MediaInput&) = delete;
    MediaInput& operator=(const MediaInput&) = delete;

    // Probes and opens the medium (blocking on the store); false with `error` set when it is not one
    // we can play.
    bool open(std::string& error);
    AVFormatContext* format() const { return m_format; }
    // The text of an FFmpeg error code.
    static std::string describe(int code);

private:
    static int readPacket(void* opaque, uint8_t* buffer, int size);
    static int64_t seekTo(void* opaque, int64_t offset, int whence);

    std::shared_ptr<ByteStore> m_store;
    int64_t m_position = 0;
    AVIOContext* m_io = nullptr;
    AVFormatContext* m_format = nullptr;
};

}  // namespace platform::media::ffmpeg
