#include "platform/media/ffmpeg/MediaInput.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

namespace platform::media::ffmpeg {

namespace {
constexpr int IO_BUFFER = 64 * 1024;

// Refuses every nested open a demuxer asks for (references to other files or addresses).
int refuseNestedOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**)
{
    return AVERROR(EPERM);
}
}  // namespace

MediaInput::MediaInput(std::shared_ptr<ByteStore> store) : m_store(std::move(store)) {}

MediaInput::~MediaInput()
{
    if (m_format)
        avformat_close_input(&m_format);
    if (m_io) {
        av_freep(&m_io->buffer);
        avio_context_free(&m_io);
    }
}

std::string MediaInput::describe(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

int MediaInput::readPacket(void* opaque, uint8_t* buffer, int size)
{
    auto* self = static_cast<MediaInput*>(opaque);
    int64_t n = self->m_store->read(self->m_position, buffer, static_cast<std::size_t>(size));
    if (n < 0)
        return AVERROR(EIO);
    if (n == 0)
        return AVERROR_EOF;
    self->m_position += n;
    return static_cast<int>(n);
}

int64_t MediaInput::seekTo(void* opaque, int64_t offset, int whence)
{
    auto* self = static_cast<MediaInput*>(opaque);
    int64_t size = self->m_store->size();
    switch (whence & ~AVSEEK_FORCE) {
    case AVSEEK_SIZE:
        return size >= 0 ? size : AVERROR(ENOSYS);
    case SEEK_SET:
        break;
    case SEEK_CUR:
        offset += self->m_position;
        break;
    case SEEK_END:
        if (size < 0)
            return AVERROR(ENOSYS);
        offset += size;
        break;
    default:
        return AVERROR(EINVAL);
    }
    if (offset < 0)
        return AVERROR(EINVAL);
    self->m_position = offset;
    return offset;
}

bool MediaInput::open(std::string& error)
{
    // Damaged media are reported as failure events; the library's own complaints are not wanted.
    static const bool quiet = [] {
        av_log_set_level(AV_LOG_FATAL);
        return true;
    }();
    (void)quiet;
    auto* buffer = static_cast<uint8_t*>(av_malloc(IO_BUFFER));
    m_io = avio_alloc_context(buffer, IO_BUFFER, 0, this, &MediaInput::readPacket, nullptr, &MediaInput::seekTo);
    if (!m_io) {
        av_free(buffer);
        error = "out of memory";
        return false;
    }
    m_format = avformat_alloc_context();
    m_format->pb = m_io;
    m_format->flags |= AVFMT_FLAG_CUSTOM_IO;
    m_format->io_open = &refuseNestedOpen;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "format_whitelist", DEMUXERS, 0);
    av_dict_set(&options, "protocol_whitelist", "none", 0);
    av_dict_set(&options, "protocol_blacklist", "all", 0);
    av_dict_set(&options, "enable_drefs", "0", 0);
    av_dict_set(&options, "use_absolute_path", "0", 0);
    av_dict_set(&options, "probesize", "5000000", 0);
    int code = avformat_open_input(&m_format, nullptr, nullptr, &options);
    av_dict_free(&options);
    if (code < 0) {
        // avformat_open_input frees the context on failure; the I/O context stays ours.
        m_format = nullptr;
        error = "not a playable medium (" + describe(code) + ")";
        return false;
    }
    code = avformat_find_stream_info(m_format, nullptr);
    if (code < 0) {
        error = "no readable streams (" + describe(code) + ")";
        return false;
    }
    for (unsigned i = 0; i < m_format->nb_streams; ++i) {
        auto* parameters = m_format->streams[i]->codecpar;
        if (parameters->codec_type == AVMEDIA_TYPE_VIDEO
            && (parameters->width > MAX_SIDE || parameters->height > MAX_SIDE
                || int64_t(parameters->width) * parameters->height > MAX_PIXELS)) {
            error = "picture too large";
            return false;
        }
    }
    return true;
}

}  // namespace platform::media::ffmpeg
