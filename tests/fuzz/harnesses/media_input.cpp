// Media bytes as a download hands them to a decoder: written into the byte store, probed and opened
// through the media input (our I/O, only the formats we play), then demuxed, the sound decoded and
// resampled by the audio decoder and the pictures decoded, up to a few hundred frames.
#include "platform/files/File.h"
#include "platform/media/ffmpeg/AudioDecoder.h"
#include "platform/media/ffmpeg/ByteStore.h"
#include "platform/media/ffmpeg/MediaInput.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace {

using namespace platform::media::ffmpeg;

// Takes one input through a complete download and decode. The bytes go into a ByteStore,
// MediaInput opens a format context over it, and the audio and video streams whose decoder opens
// are kept in maps by stream index. The packet loop uses that index to find the decoder and passes
// over packets that have none. These two limits bound the work a single input can cause.
constexpr int MAX_PACKETS = 600;
constexpr int MAX_PICTURES = 300;

// Owns its context even when open fails halfway; avcodec_free_context accepts a null one, so the
// destructor needs no check.
struct PictureDecoder {
    AVCodecContext* context = nullptr;
    ~PictureDecoder() { avcodec_free_context(&context); }
    bool open(const AVStream* stream)
    {
        const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
        if (!codec || !(context = avcodec_alloc_context3(codec)))
            return false;
        // Keeps the decoding on the calling thread.
        context->thread_count = 1;
        return avcodec_parameters_to_context(context, stream->codecpar) >= 0 && avcodec_open2(context, codec, nullptr) >= 0;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool folder = [] {
        platform::files::File::setApplicationStorageDirectory(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp");
        return true;
    }();
    (void)folder;

    auto store = std::make_shared<ByteStore>();
    if (!store->openDownload())
        std::abort();
    // All bytes are in and the download is finished before the input opens, as nothing could add
    // more once this thread is reading.
    store->setExpectedSize(static_cast<int64_t>(size));
    store->append(data, size);
    store->finish(true);
    MediaInput input(store);
    std::string error;
    if (!input.open(error))
        return 0;

    std::map<int, std::unique_ptr<AudioDecoder>> sounds;
    std::map<int, std::unique_ptr<PictureDecoder>> pictures;
    AVFormatContext* format = input.format();
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVStream* stream = format->streams[i];
        if (stream->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) {
            auto decoder = std::make_unique<AudioDecoder>();
            if (decoder->open(format->streams[i], error))
                sounds[static_cast<int>(i)] = std::move(decoder);
        } else if (stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
            auto decoder = std::make_unique<PictureDecoder>();
            if (decoder->open(stream))
                pictures[static_cast<int>(i)] = std::move(decoder);
        }
    }

    std::size_t samples = 0;
    const AudioDecoder::Sink sink = [&](const float* values, std::size_t frames, double) {
        // Two values per frame, of which one in 64 is read: 1024 frames make 2048 values and 32
        // reads.
        for (std::size_t k = 0; k < frames * 2; k += 64)
            samples += values[k] != 0;
    };
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    int decoded = 0;
    for (int n = 0; n < MAX_PACKETS && decoded < MAX_PICTURES && av_read_frame(format, packet) >= 0; ++n) {
        if (auto sound = sounds.find(packet->stream_index); sound != sounds.end()) {
            sound->second->decode(packet, sink);
        } else if (auto picture = pictures.find(packet->stream_index); picture != pictures.end()) {
            // Pictures are taken out after each packet until none is ready, since a decoder whose
            // output is full refuses further packets. The limit is tested here as well because one
            // packet can yield several.
            if (avcodec_send_packet(picture->second->context, packet) >= 0)
                while (decoded < MAX_PICTURES && avcodec_receive_frame(picture->second->context, frame) >= 0)
                    ++decoded;
        }
        // Releases the packet's data on every pass, whether or not a decoder took it.
        av_packet_unref(packet);
    }
    // A null packet is FFmpeg's sign for the end of the stream, on which a decoder gives out what
    // it still holds.
    for (auto& [index, sound] : sounds)
        sound->decode(nullptr, sink);
    av_frame_free(&frame);
    av_packet_free(&packet);
    return 0;
}
