#pragma once

#include "platform/xml/QualifiedName.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kernel::contentModels {
class AbstractMediaModel;
class ImageModel;
class StreamModel;
class VideoModel;
}

namespace applications::cinefold::serialization {

// The media model under a logical name and what it is, looked up once for all the clips over it. Only
// found models are kept: a name without one may get one later (a proxy made while reading).
class ModelsByName {
public:
    struct Entry {
        std::shared_ptr<kernel::contentModels::AbstractMediaModel> model;
        std::shared_ptr<kernel::contentModels::ImageModel> image;
        std::shared_ptr<kernel::contentModels::StreamModel> stream;
        std::shared_ptr<kernel::contentModels::VideoModel> video;
        bool sound = false;  // a stream that is a sound
        bool drawing = false;  // not a stream, a drawing
    };

    const Entry& find(const std::string& name)
    {
        const uint64_t hash = hashOf(name);
        const std::size_t mask = m_size - 1;
        Slot* const slots = table();
        for (std::size_t i = hash & mask; slots[i].kept; i = (i + 1) & mask)
            if (slots[i].hash == hash && platform::xml::QualifiedName::same(slots[i].kept->first, name))
                return slots[i].kept->second;
        return findInRegistry(name, hash);
    }
    // What a model is.
    static Entry of(std::shared_ptr<kernel::contentModels::AbstractMediaModel> model);

private:
    using Kept = std::pair<std::string, Entry>;
    struct Slot {
        uint64_t hash = 0;
        Kept* kept = nullptr;
    };
    // The model the registry has under a name not kept yet, kept from now on when there is one.
    const Entry& findInRegistry(const std::string& name, uint64_t hash);
    // Logical names are short: they are hashed from a few words read at once, which waits less than a
    // byte-wise hash or the library's.
    static uint64_t hashOf(const std::string& name)
    {
        const auto* p = reinterpret_cast<const unsigned char*>(name.data());
        const std::size_t n = name.size();
        const auto word = [&](std::size_t at) {
            uint64_t w;
            std::memcpy(&w, p + at, sizeof w);
            return w;
        };
        const auto half = [&](std::size_t at) {
            uint32_t w;
            std::memcpy(&w, p + at, sizeof w);
            return uint64_t{w};
        };
        uint64_t a = 0, b = 0;
        if (n >= 8) {
            // Every word but the last, then the last eight characters.
            for (std::size_t at = 0; at + 8 < n; at += 8)
                a = mix(a ^ word(at), 0x9E3779B97F4A7C15ull);
            b = word(n - 8);
        } else if (n >= 4) {
            a = half(0);
            b = half(n - 4);
        } else if (n > 0) {
            a = (uint64_t{p[0]} << 16) | (uint64_t{p[n / 2]} << 8) | p[n - 1];
        }
        return mix(a ^ 0xA0761D6478BD642Full, b ^ 0xE7037ED1A0B428DBull ^ n);
    }
    static uint64_t mix(uint64_t x, uint64_t y)
    {
        const unsigned __int128 product = static_cast<unsigned __int128>(x) * y;
        return static_cast<uint64_t>(product) ^ static_cast<uint64_t>(product >> 64);
    }
    void place(uint64_t hash, Kept& kept);
    Slot* table() { return m_slots.empty() ? m_inline.data() : m_slots.data(); }

    std::deque<Kept> m_kept;  // where entries stay while more are added
    // Open addressing over m_kept, m_size long (a power of two), at most half full: in place while it
    // fits, then on the heap.
    std::array<Slot, 128> m_inline{};
    std::vector<Slot> m_slots;
    std::size_t m_size = 128;
};

}  // namespace applications::cinefold::serialization
