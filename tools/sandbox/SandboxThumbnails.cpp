// The thumbnails the sandbox makes of the screenshots stored revisions come with.
#include "sandbox/SandboxThumbnails.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <memory>

namespace sandbox {

namespace {

// Frees the codec context on each way out of a function; freeing a null one does nothing. Like the
// two holders below it must not be copied, as both copies would free the same pointer.
struct CodecContext {
    AVCodecContext* value = nullptr;
    ~CodecContext() { avcodec_free_context(&value); }
};
struct Frame {
    AVFrame* value = av_frame_alloc();
    ~Frame() { av_frame_free(&value); }
};
struct Packet {
    AVPacket* value = av_packet_alloc();
    ~Packet() { av_packet_free(&value); }
};

// The one picture of a JPEG, decoded.
bool decode(const std::string& bytes, Frame& picture)
{
    // A JPEG file is read as a Motion JPEG stream of one picture.
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_MJPEG);
    CodecContext context{codec ? avcodec_alloc_context3(codec) : nullptr};
    Packet packet;
    // The null checks come first, so the decoder is opened only with a context and codec that
    // exist.
    if (!context.value || !packet.value || !picture.value || avcodec_open2(context.value, codec, nullptr) < 0)
        return false;
    // Allocates the zeroed padding behind the data as well, which the decoder may read past the
    // end.
    if (av_new_packet(packet.value, int(bytes.size())) < 0)
        return false;
    std::copy(bytes.begin(), bytes.end(), packet.value->data);
    // The null packet marks the end of the stream, so a decoder that holds pictures back gives
    // this one out.
    if (avcodec_send_packet(context.value, packet.value) < 0 || avcodec_send_packet(context.value, nullptr) < 0)
        return false;
    return avcodec_receive_frame(context.value, picture.value) == 0;
}

}  // namespace

std::optional<std::string> SandboxThumbnails::scaledJpeg(const std::string& bytes, int width, int height)
{
    // The limit of 4096 a side bounds the memory the target picture takes.
    if (bytes.empty() || width <= 0 || height <= 0 || width > 4096 || height > 4096)
        return std::nullopt;
    Frame source;
    if (!decode(bytes, source))
        return std::nullopt;

    Frame scaled;
    // Format and size have to be set before the buffer is requested, as they determine how large
    // it is.
    scaled.value->format = AV_PIX_FMT_YUVJ420P;
    scaled.value->width = width;
    scaled.value->height = height;
    if (av_frame_get_buffer(scaled.value, 0) < 0)
        return std::nullopt;
    // Converts the pixel format and scales in one step. Proportions are not kept: 1600x900 asked
    // for as 100x100 comes out squeezed.
    SwsContext* scaler = sws_getContext(source.value->width, source.value->height, AVPixelFormat(source.value->format),
        width, height, AV_PIX_FMT_YUVJ420P, SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (!scaler)
        return std::nullopt;
    sws_scale(scaler, source.value->data, source.value->linesize, 0, source.value->height, scaled.value->data,
        scaled.value->linesize);
    // Freed by hand before the encoder's early returns, as no holder owns it.
    sws_freeContext(scaler);

    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MJPEG);
    CodecContext context{codec ? avcodec_alloc_context3(codec) : nullptr};
    if (!context.value)
        return std::nullopt;
    context.value->width = width;
    context.value->height = height;
    context.value->pix_fmt = AV_PIX_FMT_YUVJ420P;
    // The encoder does not open without a time base; for a single picture its value has no visible
    // effect.
    context.value->time_base = {1, 25};
    if (avcodec_open2(context.value, codec, nullptr) < 0)
        return std::nullopt;
    Packet packet;
    // The null frame ends the stream, so the one packet is ready to be fetched at once.
    if (avcodec_send_frame(context.value, scaled.value) < 0 || avcodec_send_frame(context.value, nullptr) < 0
        || avcodec_receive_packet(context.value, packet.value) < 0)
        return std::nullopt;
    // Copies the bytes out before the Packet frees them.
    return std::string(reinterpret_cast<const char*>(packet.value->data), std::size_t(packet.value->size));
}

}  // namespace sandbox
