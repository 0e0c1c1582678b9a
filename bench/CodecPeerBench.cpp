// The codecs side by side with their peers on the same input in one run: JSON dump against nlohmann::json,
// Base64 encode against Qt's QByteArray::toBase64, and zlib inflate against zlib's own uncompress() into a
// buffer of the known size. Prints one ratio line each.

#include "PeerRounds.h"

#include "platform/codecs/Base64.h"
#include "platform/codecs/JSON.h"
#include "platform/codecs/Zlib.h"

#include <QByteArray>

#include <nlohmann/json.hpp>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

using platform::codecs::Bytes;

volatile std::size_t g_sink;  // keeps the results alive

// A document of about 1 MB: records with numbers, texts (some with escapes), flags, lists and nesting.
std::string jsonDocument()
{
    nlohmann::json records = nlohmann::json::array();
    uint64_t state = 7;
    auto next = [&state] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<uint32_t>(state >> 33);
    };
    std::size_t size = 0;
    for (int i = 0; size < 1000000; ++i) {
        nlohmann::json r;
        r["id"] = i;
        r["name"] = "item " + std::to_string(next() % 100000) + (i % 7 == 0 ? " \"quoted\"\n" : "");
        r["score"] = (next() % 1000000) / 1000.0;
        r["active"] = next() % 2 == 0;
        r["tags"] = {"alpha", "beta " + std::to_string(next() % 100), "gamma"};
        r["position"] = {{"x", (next() % 20000) / 10.0 - 1000}, {"y", static_cast<double>(next() % 5000)}};
        r["owner"] = nullptr;
        size += r.dump().size() + 1;
        records.push_back(std::move(r));
    }
    return nlohmann::json{{"records", records}, {"count", records.size()}}.dump();
}

Bytes pseudoRandom(std::size_t size)
{
    Bytes bytes(size);
    uint64_t state = 11;
    for (auto& b : bytes) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        b = static_cast<uint8_t>(state >> 56);
    }
    return bytes;
}

// Text-like data that deflates about four to one.
Bytes textLike(std::size_t size)
{
    static const char* const WORDS[] = {"stage ", "frame ", "the ", "of ", "render ", "value ", "picture ", "list ",
        "member ", "object ", "and ", "\n", "42 ", "1280 ", "720 ", "<node/> "};
    Bytes bytes;
    bytes.reserve(size);
    uint64_t state = 3;
    while (bytes.size() < size) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        for (const char* c = WORDS[state >> 60]; *c && bytes.size() < size; ++c)
            bytes.push_back(static_cast<uint8_t>(*c));
    }
    return bytes;
}

}  // namespace

int main()
{
    using namespace peer_rounds;
    bool held = true;

    const std::string text = jsonDocument();
    const auto variant = platform::codecs::JSON::parse(text);
    const nlohmann::json peerDocument = nlohmann::json::parse(text);
    if (!variant.ok()) {
        std::fprintf(stderr, "the benchmark document does not parse\n");
        return 1;
    }
    held &= report("JSON: dump of a " + std::to_string(text.size() / 1000) + " kB document", "nlohmann::json",
        compare([&] { g_sink = platform::codecs::JSON::stringify(variant.value()).size(); },
            [&] { g_sink = peerDocument.dump().size(); }, 11, 5),
        1.0);

    const Bytes raw = pseudoRandom(1 << 20);
    const QByteArray peerRaw = QByteArray::fromRawData(reinterpret_cast<const char*>(raw.data()),
        static_cast<qsizetype>(raw.size()));
    if (platform::codecs::Base64::encode(raw) != peerRaw.toBase64().toStdString()) {
        std::fprintf(stderr, "Base64 texts differ\n");
        return 1;
    }
    held &= report("Base64: encode 1 MiB", "QByteArray::toBase64",
        compare([&] { g_sink = platform::codecs::Base64::encode(raw).size(); },
            [&] { g_sink = static_cast<std::size_t>(peerRaw.toBase64().size()); }, 11, 10),
        1.2);

    const Bytes plain = textLike(8 << 20);
    const Bytes packed = platform::codecs::Zlib::compress(plain);
    // Each side makes the buffer it returns: the peer's is not made once outside its timing.
    held &= report("zlib: inflate " + std::to_string(packed.size() / 1024) + " KiB to 8 MiB", "zlib uncompress()",
        compare([&] { g_sink = platform::codecs::Zlib::uncompress(packed).value().size(); },
            [&] {
                Bytes peerOut(plain.size());
                uLongf length = static_cast<uLongf>(peerOut.size());
                uncompress(peerOut.data(), &length, packed.data(), static_cast<uLong>(packed.size()));
                g_sink = length;
            },
            11, 3),
        1.2);
    return held ? 0 : 1;
}
