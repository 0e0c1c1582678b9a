/*
 * Copies the opening of a media file packet by packet on a worker thread. run() opens the source,
 * reports its duration and calls copy() only when the source lasts longer than the limit. Results
 * travel as closures through post() to the UI thread, where the handlers are called. Both threads
 * share the `stopped` flag: the destructor sets it before joining, the copy loop polls it, and
 * each posted closure checks it before it touches a handler.
 */
#include "platform/media/StreamCopy.h"

#include "platform/media/ffmpeg/ByteStore.h"
#include "platform/media/ffmpeg/MediaInput.h"
#include "platform/media/ffmpeg/UIThread.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/mathematics.h>
}

#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

namespace platform::media {

using ffmpeg::MediaInput;
using ffmpeg::UIThread;

struct StreamCopy::Job : std::enable_shared_from_this<Job> {
    std::string source;
    std::string target;
    double seconds;
    Handlers handlers;
    std::atomic<bool> stopped{false};
    std::thread worker;

    Job(std::string s, std::string t, double limit, Handlers h)
        : source(std::move(s)), target(std::move(t)), seconds(limit), handlers(std::move(h)) {}

    void post(std::function<void(Job&)> fn)
    {
        // The closure owns a reference to the job, so a report still queued when the StreamCopy is
        // destroyed finds the job alive, sees `stopped` and does nothing.
        UIThread::post([self = shared_from_this(), fn = std::move(fn)] {
            if (!self->stopped)
                fn(*self);
        });
    }

    void finish(const std::string& error)
    {
        post([error](Job& job) {
            if (job.handlers.done)
                job.handlers.done(error);
        });
    }

    static double durationOf(const AVFormatContext& format)
    {
        if (format.duration != AV_NOPTS_VALUE && format.duration > 0)
            return double(format.duration) / AV_TIME_BASE;
        // Without a total from the container the longest stream counts: 450000 ticks at a time
        // base of 1/90000 make 5 seconds. When no stream tells its length either, the result is 0.
        double longest = 0;
        for (unsigned i = 0; i < format.nb_streams; ++i) {
            const auto* stream = format.streams[i];
            if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
                longest = std::max(longest, double(stream->duration) * av_q2d(stream->time_base));
        }
        return longest;
    }

    void run()
    {
        auto store = std::make_shared<ffmpeg::ByteStore>();
        if (!store->openFile(source)) {
            finish("cannot open " + source);
            return;
        }
        MediaInput input(store);
        std::string error;
        if (!input.open(error)) {
            finish(error);
            return;
        }
        const double duration = durationOf(*input.format());
        const bool longer = duration > seconds;
        post([duration, longer](Job& job) {
            if (job.handlers.probed)
                job.handlers.probed(duration, longer);
        });
        if (!longer)
            return;
        error = copy(*input.format());
        // copy() has returned, so its closer has already closed the target when the file is
        // removed.
        if (!error.empty() || stopped)
            std::remove(target.c_str());
        if (!stopped)
            finish(error);
    }

    // Writes the packets decoded before the limit; the reason of a failure, or empty.
    std::string copy(AVFormatContext& in)
    {
        AVFormatContext* out = nullptr;
        if (avformat_alloc_output_context2(&out, nullptr, nullptr, target.c_str()) < 0 || !out)
            return "no container for " + target;
        // Closes the file and frees the container on each return below. `pb` stays null until the
        // file is opened, so an early failure only frees the container.
        struct Closer {
            AVFormatContext* out;
            ~Closer()
            {
                if (out->pb)
                    avio_closep(&out->pb);
                avformat_free_context(out);
            }
        } closer{out};

        // These tables are indexed by source stream: the output index or -1, the limit in ticks of
        // the stream's own time base, and whether the stream needs no more packets. A skipped
        // stream keeps -1 and true.
        std::vector<int> mapping(in.nb_streams, -1);
        std::vector<int64_t> ends(in.nb_streams, 0);
        std::vector<bool> past(in.nb_streams, true);
        int mapped = 0;
        for (unsigned i = 0; i < in.nb_streams; ++i) {
            const auto* stream = in.streams[i];
            const auto type = stream->codecpar->codec_type;
            if ((type != AVMEDIA_TYPE_VIDEO && type != AVMEDIA_TYPE_AUDIO)
                || (stream->disposition & AV_DISPOSITION_ATTACHED_PIC))
                continue;
            // Only 1 means that the container can hold the codec; 0 (it cannot) and a negative
            // answer (not known) both skip the stream.
            if (avformat_query_codec(out->oformat, stream->codecpar->codec_id, FF_COMPLIANCE_NORMAL) != 1)
                continue;
            auto* copied = avformat_new_stream(out, nullptr);
            if (!copied || avcodec_parameters_copy(copied->codecpar, stream->codecpar) < 0)
                return "cannot add a stream to " + target;
            // The tag belongs to the source's container; 0 lets the muxer choose one that fits its
            // own format.
            copied->codecpar->codec_tag = 0;
            copied->time_base = stream->time_base;
            // A turned picture stays turned.
            size_t size = 0;
            if (const uint8_t* matrix = av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, &size)) {
                uint8_t* kept = av_stream_new_side_data(copied, AV_PKT_DATA_DISPLAYMATRIX, size);
                if (!kept)
                    return "cannot add a stream to " + target;
                std::memcpy(kept, matrix, size);
            }
            mapping[i] = mapped++;
            past[i] = false;
            const int64_t start = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
            // The limit counts from the stream's first timestamp: 10 seconds at a time base of
            // 1/90000 with a start of 9000 end at 9000 + 900000 = 909000.
            ends[i] = start + av_rescale_q(int64_t(seconds * AV_TIME_BASE), AV_TIME_BASE_Q, stream->time_base);
        }
        if (mapped == 0)
            return "no stream of " + source + " fits " + target;
        // The target is our own path: the file protocol alone, whatever its name holds.
        const std::string address = "file:" + target;
        int code = avio_open(&out->pb, address.c_str(), AVIO_FLAG_WRITE);
        if (code < 0)
            return "cannot write " + target + ": " + MediaInput::describe(code);
        // Writing the header may change the output streams' time bases, so packets are rescaled to
        // the value found after this call.
        if ((code = avformat_write_header(out, nullptr)) < 0)
            return "cannot start " + target + ": " + MediaInput::describe(code);

        AVPacket* packet = av_packet_alloc();
        // Counts the streams still below their limit. Streams reach it at different packets, so
        // reading goes on until the last one has.
        int left = mapped;
        while (!stopped && left > 0) {
            code = av_read_frame(&in, packet);
            // A source that ends before the limit is no failure: the loop ends and the trailer is
            // still written.
            if (code == AVERROR_EOF)
                break;
            if (code < 0) {
                av_packet_free(&packet);
                return "cannot read " + source + ": " + MediaInput::describe(code);
            }
            const int index = packet->stream_index;
            if (index < 0 || unsigned(index) >= in.nb_streams || mapping[index] < 0 || past[index]) {
                av_packet_unref(packet);
                continue;
            }
            // Frames decoded before the limit: each one's references come earlier in decoding order.
            const int64_t at = packet->dts != AV_NOPTS_VALUE ? packet->dts : packet->pts;
            // The first packet at or past the limit closes its stream, and later ones are dropped
            // above. A packet without any timestamp cannot be compared and is copied.
            if (at != AV_NOPTS_VALUE && at >= ends[index]) {
                past[index] = true;
                --left;
                av_packet_unref(packet);
                continue;
            }
            av_packet_rescale_ts(packet, in.streams[index]->time_base, out->streams[mapping[index]]->time_base);
            packet->stream_index = mapping[index];
            // The byte position refers to the source file and means nothing in the target, so it
            // is marked unknown.
            packet->pos = -1;
            code = av_interleaved_write_frame(out, packet);
            av_packet_unref(packet);
            if (code < 0) {
                av_packet_free(&packet);
                return "cannot write " + target + ": " + MediaInput::describe(code);
            }
        }
        av_packet_free(&packet);
        // No trailer is needed, as run() removes the target of a stopped copy.
        if (stopped)
            return "stopped";
        if ((code = av_write_trailer(out)) < 0)
            return "cannot finish " + target + ": " + MediaInput::describe(code);
        return {};
    }
};

StreamCopy::StreamCopy(std::string source, std::string target, double seconds, Handlers handlers)
    : m_job(std::make_shared<Job>(std::move(source), std::move(target), seconds, std::move(handlers)))
{
    // The thread starts once the shared pointer owns the job, which shared_from_this() in post()
    // requires. The raw pointer stays valid because the destructor joins the worker before it
    // releases the job.
    m_job->worker = std::thread([job = m_job.get()] { job->run(); });
}

StreamCopy::~StreamCopy()
{
    // Set before the join, so that the copy loop leaves after the packet at hand instead of
    // running to its limit.
    m_job->stopped = true;
    if (m_job->worker.joinable())
        m_job->worker.join();
}

}  // namespace platform::media
