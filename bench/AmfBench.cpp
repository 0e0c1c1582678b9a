// AMF 3 decoding of a list of 1,000 typed objects of 13 members (texts, numbers, integers, flags, a date
// and a nested list), beside the encoding of the same value in the same run. Prints the decode speed
// against its target and the ratio of decode to encode time.

#include "PeerRounds.h"

#include "platform/core/Variant.h"
#include "platform/remoting/Amf3Reader.h"
#include "platform/remoting/Amf3Writer.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using platform::core::Variant;
using platform::remoting::Amf3Reader;
using platform::remoting::Amf3Writer;

// Volatile makes each store of a result's size count, so the compiler cannot drop a timed decode
// or encode whose result nothing else reads.
volatile std::size_t g_sink;

// Members vary with i so that neighbouring objects differ. For i = 3 the uid ends in 100003, size
// is 4 * 1048576, shared is false, status is "ready", the last tag is "3" and the owner "user3".
Variant items(int count)
{
    std::vector<Variant> list;
    for (int i = 0; i < count; ++i) {
        list.push_back(Variant::typedObject("com.example.media.MediaItem",
            {
                {"id", Variant(i)},
                {"uid", Variant("a1b2c3d4-" + std::to_string(100000 + i))},
                {"title", Variant("Holiday clip number " + std::to_string(i))},
                {"description", Variant(std::string("Filmed on the coast, edited on the phone; shared with family."))},
                {"duration", Variant(12.5 + i)},
                {"width", Variant(1280)},
                {"height", Variant(720)},
                {"size", Variant(1048576.0 * (i % 50 + 1))},
                {"shared", Variant(i % 2 == 0)},
                {"status", Variant(std::string(i % 3 == 0 ? "ready" : "processing"))},
                {"created", Variant::date(1.7e12 + i * 1000.0)},
                {"tags", Variant::array({Variant("beach"), Variant("summer"), Variant(std::to_string(i % 10))})},
                {"owner", Variant("user" + std::to_string(i % 7))},
            }));
    }
    return Variant::array(std::move(list));
}

}  // namespace

int main()
{
    const Variant value = items(1000);
    const auto encoded = Amf3Writer::encode(value);
    // Both directions must succeed once here, because the timed lambdas below call value() without
    // asking ok() again.
    if (!encoded.ok() || !Amf3Reader::decode(encoded.value()).ok()) {
        std::fprintf(stderr, "the benchmark value does not round-trip\n");
        return 1;
    }
    // A reference into `encoded`, which has to outlive the lambdas that capture it.
    const std::vector<uint8_t>& bytes = encoded.value();
    // Decoding is passed first, so outcome.project is the decode time and outcome.peer the encode
    // time.
    const auto outcome = peer_rounds::compare(
        [&] { g_sink = Amf3Reader::decode(bytes).value().asArray().size(); },
        [&] { g_sink = Amf3Writer::encode(value).value().size(); }, 11, 20);
    // Times are in seconds and a megabyte is 1e6 bytes: 300,000 bytes decoded in 0.0015 s give 200
    // MB/s.
    const double mbPerSecond = static_cast<double>(bytes.size()) / outcome.project / 1e6;
    // Only the decode speed decides the exit code; the encode speed and the ratio are just
    // printed.
    const bool held = mbPerSecond >= 150;
    std::printf("%-40s %zu bytes  decode %.1f MB/s (target >= 150 MB/s) %s; encode %.1f MB/s, decode/encode ratio %.2fx\n",
        "AMF 3: decode 1,000 typed objects", bytes.size(), mbPerSecond, held ? "ok" : "MISSED",
        static_cast<double>(bytes.size()) / outcome.peer / 1e6, outcome.ratio);
    return held ? 0 : 1;
}
