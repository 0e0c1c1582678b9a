#include "platform/runtime/UID.h"

#include <QRandomGenerator>

#include <array>
#include <cstring>
#include <random>

namespace platform::runtime {

namespace {
UID::Generator& generator()
{
    static UID::Generator instance;
    return instance;
}

// Each thread's generator, seeded once from 256 bits of the system's secure source: seeding Qt's shared
// generator draws its whole state from that source, a third of a millisecond at the first identifier.
std::mt19937& engine()
{
    thread_local std::mt19937 instance = [] {
        std::array<quint32, 8> seed;
        QRandomGenerator::system()->fillRange(seed.data(), seed.size());
        std::seed_seq sequence(seed.begin(), seed.end());
        return std::mt19937(sequence);
    }();
    return instance;
}
}  // namespace

std::string UID::create()
{
    if (auto& custom = generator())
        return custom();
    // A random (version 4) identifier from the securely seeded generator: no system call per
    // identifier, as a document of thousands of shapes makes thousands of them.
    std::array<quint32, 4> words;
    for (auto& word : words)
        word = static_cast<quint32>(engine()());
    std::array<unsigned char, 16> bytes;
    std::memcpy(bytes.data(), words.data(), bytes.size());
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            out += '-';
        out += HEX[bytes[i] >> 4];
        out += HEX[bytes[i] & 0x0F];
    }
    return out;
}

UID::Generator UID::setGenerator(Generator next)
{
    std::swap(generator(), next);
    return next;
}

}  // namespace platform::runtime
