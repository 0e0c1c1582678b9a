// FFmpeg's libraries are mapped at the first media call instead of at program start: they and the codec
// libraries they pull in weigh some 17 MB of resident memory that an application which shows no medium
// never needs. Each function the platform calls is defined here (hidden, so that the libraries never bind
// to it) and forwards to the library's own public function, looked up once. A library is opened by the
// name of the major version of the headers it was built with, and taken only when its own version (its
// public <name>_version()) is that major at that minor or later, as FFmpeg's versioning promises.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/dict.h>
#include <libavutil/display.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
#include <libavutil/mathematics.h>
#include <libavutil/mem.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "platform/runtime/SharedLibrary.h"

namespace {

using platform::runtime::SharedLibrary;

// Turns its argument into a string literal. The # operator takes its operand unexpanded, so
// writing #major directly in the macro below would give the text LIBAVFORMAT_VERSION_MAJOR instead
// of the number. Passing the major through this second macro lets the preprocessor replace it with
// its value first, and only then is it quoted.
#define PLATFORM_FFMPEG_TEXT(x) #x
// Builds the file name by joining adjacent string literals: for "avformat" and a major of 61 the
// pieces "lib", "avformat", ".so." and "61" become "libavformat.so.61". The first argument must
// therefore be a quoted literal, and the second must expand to a bare number, as an expression
// would be quoted as it is written. The name follows the headers at build time, so building
// against a new major changes the library asked for with no edit here.
#define PLATFORM_FFMPEG_SONAME(lib, major) ("lib" lib ".so." PLATFORM_FFMPEG_TEXT(major))

// Passed with every library and every symbol that is required, so both kinds of lookup carry the
// same words.
constexpr const char* WHAT = "media: FFmpeg unavailable";

// In the order of the handles below.
enum class Library { FORMAT, CODEC, UTIL, SCALE, RESAMPLE };

// FFmpeg's <name>_version(): major << 16 | minor << 8 | micro.
void parseVersion(void* function, unsigned& major, unsigned& minor)
{
    // The symbol arrives as an untyped address. FFmpeg's version functions take no argument and
    // return an unsigned int, and the cast must match that signature exactly, because the compiler
    // cannot check it here.
    const unsigned found = reinterpret_cast<unsigned (*)()>(function)();
    // Version 61.7.100 is packed as 3999588, and dropping the low 16 bits leaves 61.
    major = found >> 16;
    // The shift binds tighter than the mask, so this reads as (found >> 8) & 0xFF. For 3999588 the
    // shift gives 15623, which still carries the major in its upper bits; the mask removes it and
    // leaves 7. The micro number is shifted out and takes no part in the check.
    minor = found >> 8 & 0xFF;
}

// `built` is the library's version in the headers.
void* openLibrary(const char* soname, const char* versionFunction, unsigned built)
{
    // Splits the version of the headers with the same shifts that parseVersion applies to the
    // library's own, so that the two sides are compared like for like; a change to one must be
    // made to the other. Headers at 61.7.100 ask for major 61 and minor 7. Handing parseVersion
    // over as a callback keeps FFmpeg's way of packing a version in this file, out of the general
    // library loader.
    return SharedLibrary::require(WHAT, soname, versionFunction, built >> 16, built >> 8 & 0xFF, parseVersion);
}

// The libraries, opened together at the first call; they stay mapped for the rest of the process.
void* handle(Library library)
{
    // A function-local static is initialised once even when several threads make their first media
    // call together: one opens the libraries and the others wait for it. Should an opening throw,
    // the static stays uninitialised and the next call starts again from the first library.
    // Handles has no destructor that closes anything, which the function pointers kept by the
    // forwarders depend on: they would dangle if a library were unmapped while they can still be
    // called.
    static const struct Handles {
        // Entry and enumerator are matched by position alone: FORMAT is 0, CODEC 1, UTIL 2, SCALE
        // 3 and RESAMPLE 4. Swapping two entries would still compile, yet functions would be
        // looked up in the wrong library. A new library needs an enumerator, an entry at the same
        // place and a larger array size; with the size raised but the entry forgotten, the last
        // handle would silently be null. The entries are evaluated from top to bottom, so avformat
        // is the first to be opened.
        void* opened[5] = {
            openLibrary(PLATFORM_FFMPEG_SONAME("avformat", LIBAVFORMAT_VERSION_MAJOR), "avformat_version",
                LIBAVFORMAT_VERSION_INT),
            openLibrary(PLATFORM_FFMPEG_SONAME("avcodec", LIBAVCODEC_VERSION_MAJOR), "avcodec_version",
                LIBAVCODEC_VERSION_INT),
            openLibrary(PLATFORM_FFMPEG_SONAME("avutil", LIBAVUTIL_VERSION_MAJOR), "avutil_version",
                LIBAVUTIL_VERSION_INT),
            openLibrary(PLATFORM_FFMPEG_SONAME("swscale", LIBSWSCALE_VERSION_MAJOR), "swscale_version",
                LIBSWSCALE_VERSION_INT),
            openLibrary(PLATFORM_FFMPEG_SONAME("swresample", LIBSWRESAMPLE_VERSION_MAJOR), "swresample_version",
                LIBSWRESAMPLE_VERSION_INT),
        };
    } handles;
    // A scoped enumerator does not convert to an index by itself, hence the cast. Any library's
    // handle passes through here, so the first request for one opens all five.
    return handles.opened[static_cast<int>(library)];
}

// Finds the real function behind a forwarder. Each forwarder calls this from the initialiser of
// its own static pointer, so the lookup runs at that function's first call and later calls go
// straight through the pointer. For av_frame_alloc the macro passes Library::UTIL and the text
// "av_frame_alloc", handle returns opened[2], and the address found is cast to the type of the
// declared function. The text is made from the same macro argument as the definition, so the two
// names cannot drift apart. The library is chosen by hand, however, and must be the one that
// exports the function.
void* resolve(Library library, const char* name)
{
    // The search is given the handle of one library instead of the whole process. The forwarder in
    // the program bears the same name as the function it looks for, and finding itself would make
    // it call itself without end.
    return SharedLibrary::requireSymbol(WHAT, handle(library), name);
}

}  // namespace

// The header's declaration stays in force: a definition whose parameters differ from it does not compile.
#define FORWARD(library, result, name, parameters, arguments)                                                 \
    extern "C" __attribute__((visibility("hidden"))) result name parameters                                   \
    {                                                                                                         \
        static const auto real = reinterpret_cast<decltype(&name)>(resolve(Library::library, #name));         \
        return real arguments;                                                                                \
    }

// libavutil
FORWARD(UTIL, int, av_channel_layout_compare, (const AVChannelLayout* first, const AVChannelLayout* second),
    (first, second))
FORWARD(UTIL, int, av_channel_layout_copy, (AVChannelLayout * target, const AVChannelLayout* source), (target, source))
FORWARD(UTIL, void, av_channel_layout_default, (AVChannelLayout * layout, int channels), (layout, channels))
FORWARD(UTIL, void, av_channel_layout_uninit, (AVChannelLayout * layout), (layout))
FORWARD(UTIL, void, av_dict_free, (AVDictionary * *m), (m))
FORWARD(UTIL, AVDictionaryEntry*, av_dict_get,
    (const AVDictionary* m, const char* key, const AVDictionaryEntry* prev, int flags), (m, key, prev, flags))
FORWARD(UTIL, int, av_dict_set, (AVDictionary * *m, const char* key, const char* value, int flags),
    (m, key, value, flags))
FORWARD(UTIL, double, av_display_rotation_get, (const int32_t matrix[9]), (matrix))
FORWARD(UTIL, AVFrame*, av_frame_alloc, (void), ())
FORWARD(UTIL, int, av_frame_get_buffer, (AVFrame * frame, int align), (frame, align))
FORWARD(UTIL, void, av_frame_free, (AVFrame * *frame), (frame))
FORWARD(UTIL, void, av_frame_unref, (AVFrame * frame), (frame))
FORWARD(UTIL, void, av_free, (void* ptr), (ptr))
FORWARD(UTIL, void, av_freep, (void* ptr), (ptr))
FORWARD(UTIL, void, av_log_set_level, (int level), (level))
FORWARD(UTIL, void*, av_malloc, (size_t size), (size))
FORWARD(UTIL, int64_t, av_rescale_q, (int64_t a, AVRational bq, AVRational cq), (a, bq, cq))
FORWARD(UTIL, int, av_strerror, (int error, char* buffer, size_t size), (error, buffer, size))

// libavcodec
FORWARD(CODEC, AVPacket*, av_packet_alloc, (void), ())
FORWARD(CODEC, void, av_packet_move_ref, (AVPacket * target, AVPacket* source), (target, source))
FORWARD(CODEC, void, av_packet_free, (AVPacket * *packet), (packet))
FORWARD(CODEC, void, av_packet_rescale_ts, (AVPacket * packet, AVRational from, AVRational to), (packet, from, to))
FORWARD(CODEC, void, av_packet_unref, (AVPacket * packet), (packet))
FORWARD(CODEC, AVCodecContext*, avcodec_alloc_context3, (const AVCodec* codec), (codec))
FORWARD(CODEC, const AVCodec*, avcodec_find_decoder, (enum AVCodecID id), (id))
FORWARD(CODEC, void, avcodec_flush_buffers, (AVCodecContext * context), (context))
FORWARD(CODEC, void, avcodec_free_context, (AVCodecContext * *context), (context))
FORWARD(CODEC, int, avcodec_open2, (AVCodecContext * context, const AVCodec* codec, AVDictionary** options),
    (context, codec, options))
FORWARD(CODEC, int, avcodec_parameters_copy, (AVCodecParameters * to, const AVCodecParameters* from), (to, from))
FORWARD(CODEC, int, avcodec_parameters_to_context, (AVCodecContext * context, const AVCodecParameters* parameters),
    (context, parameters))
FORWARD(CODEC, int, avcodec_receive_frame, (AVCodecContext * context, AVFrame* frame), (context, frame))
FORWARD(CODEC, int, avcodec_send_packet, (AVCodecContext * context, const AVPacket* packet), (context, packet))

// libavformat
FORWARD(FORMAT, int, av_find_best_stream,
    (AVFormatContext * context, enum AVMediaType type, int wanted, int related, const AVCodec** decoder, int flags),
    (context, type, wanted, related, decoder, flags))
FORWARD(FORMAT, AVRational, av_guess_frame_rate, (AVFormatContext * context, AVStream* stream, AVFrame* frame),
    (context, stream, frame))
FORWARD(FORMAT, int, av_interleaved_write_frame, (AVFormatContext * context, AVPacket* packet), (context, packet))
FORWARD(FORMAT, int, av_read_frame, (AVFormatContext * context, AVPacket* packet), (context, packet))
FORWARD(FORMAT, int, av_seek_frame, (AVFormatContext * context, int stream, int64_t timestamp, int flags),
    (context, stream, timestamp, flags))
FORWARD(FORMAT, uint8_t*, av_stream_get_side_data,
    (const AVStream* stream, enum AVPacketSideDataType type, size_t* size), (stream, type, size))
FORWARD(FORMAT, uint8_t*, av_stream_new_side_data, (AVStream * stream, enum AVPacketSideDataType type, size_t size),
    (stream, type, size))
FORWARD(FORMAT, int, av_write_trailer, (AVFormatContext * context), (context))
FORWARD(FORMAT, AVFormatContext*, avformat_alloc_context, (void), ())
FORWARD(FORMAT, int, avformat_alloc_output_context2,
    (AVFormatContext * *context, const AVOutputFormat* format, const char* formatName, const char* fileName),
    (context, format, formatName, fileName))
FORWARD(FORMAT, void, avformat_close_input, (AVFormatContext * *context), (context))
FORWARD(FORMAT, int, avformat_find_stream_info, (AVFormatContext * context, AVDictionary** options),
    (context, options))
FORWARD(FORMAT, void, avformat_free_context, (AVFormatContext * context), (context))
FORWARD(FORMAT, AVStream*, avformat_new_stream, (AVFormatContext * context, const AVCodec* codec), (context, codec))
FORWARD(FORMAT, int, avformat_open_input,
    (AVFormatContext * *context, const char* url, const AVInputFormat* format, AVDictionary** options),
    (context, url, format, options))
FORWARD(FORMAT, int, avformat_query_codec, (const AVOutputFormat* format, enum AVCodecID codec, int compliance),
    (format, codec, compliance))
FORWARD(FORMAT, int, avformat_write_header, (AVFormatContext * context, AVDictionary** options), (context, options))
FORWARD(FORMAT, AVIOContext*, avio_alloc_context,
    (unsigned char* buffer, int size, int writable, void* opaque, int (*read)(void*, uint8_t*, int),
        int (*write)(void*, uint8_t*, int), int64_t (*seek)(void*, int64_t, int)),
    (buffer, size, writable, opaque, read, write, seek))
FORWARD(FORMAT, int, avio_closep, (AVIOContext * *context), (context))
FORWARD(FORMAT, void, avio_context_free, (AVIOContext * *context), (context))
FORWARD(FORMAT, int, avio_open, (AVIOContext * *context, const char* url, int flags), (context, url, flags))

// libswresample
FORWARD(RESAMPLE, int, swr_alloc_set_opts2,
    (SwrContext * *context, AVChannelLayout* outLayout, enum AVSampleFormat outFormat, int outRate,
        AVChannelLayout* inLayout, enum AVSampleFormat inFormat, int inRate, int logOffset, void* logContext),
    (context, outLayout, outFormat, outRate, inLayout, inFormat, inRate, logOffset, logContext))
FORWARD(RESAMPLE, int, swr_convert,
    (SwrContext * context, uint8_t** out, int outCount, const uint8_t** in, int inCount),
    (context, out, outCount, in, inCount))
FORWARD(RESAMPLE, void, swr_free, (SwrContext * *context), (context))
FORWARD(RESAMPLE, int, swr_get_out_samples, (SwrContext * context, int inSamples), (context, inSamples))
FORWARD(RESAMPLE, int, swr_init, (SwrContext * context), (context))

// libswscale
FORWARD(SCALE, void, sws_freeContext, (SwsContext * context), (context))
FORWARD(SCALE, SwsContext*, sws_getCachedContext,
    (SwsContext * context, int srcW, int srcH, enum AVPixelFormat srcFormat, int dstW, int dstH,
        enum AVPixelFormat dstFormat, int flags, SwsFilter* srcFilter, SwsFilter* dstFilter, const double* param),
    (context, srcW, srcH, srcFormat, dstW, dstH, dstFormat, flags, srcFilter, dstFilter, param))
FORWARD(SCALE, SwsContext*, sws_getContext,
    (int srcW, int srcH, enum AVPixelFormat srcFormat, int dstW, int dstH, enum AVPixelFormat dstFormat, int flags,
        SwsFilter* srcFilter, SwsFilter* dstFilter, const double* param),
    (srcW, srcH, srcFormat, dstW, dstH, dstFormat, flags, srcFilter, dstFilter, param))
FORWARD(SCALE, int, sws_scale,
    (SwsContext * context, const uint8_t* const source[], const int sourceStride[], int sliceY, int sliceH,
        uint8_t* const target[], const int targetStride[]),
    (context, source, sourceStride, sliceY, sliceH, target, targetStride))
