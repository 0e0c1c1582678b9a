#pragma once

#include "applications/cinefold/serialization/SMILTextOut.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace applications::cinefold::serialization {

// A fixed text given when the code is compiled, in which '@' stands for the prefix of the project
// attributes: fixed<"<@GraphPoint">(). Attribute names are given the same way: own<"uid">(value).
template <std::size_t N>
struct SMILPattern {
    char text[N]{};
    constexpr SMILPattern() = default;
    constexpr SMILPattern(const char (&pattern)[N]) { std::copy_n(pattern, N, text); }
    static constexpr std::size_t size = N - 1;
};

// Writes the elements and attributes of the project document into its text: fixed texts and the maker's
// attributes under the prefix of the write, prepared when the code is compiled for the usual prefix.
class SMILAttributeWriter {
public:
    // The prefix that the prepared texts are made with.
    static constexpr std::string_view USUAL_PREFIX = "tovrand:";

    SMILTextOut& body;
    std::string prefix;  // "tovrand:"

    SMILAttributeWriter(SMILTextOut& text, std::string ownPrefix)
        : body(text), prefix(std::move(ownPrefix)), m_usualPrefix(prefix == USUAL_PREFIX)
    {
    }

    // The pattern's text with the prefix of this write.
    template <SMILPattern pattern>
    [[gnu::always_inline]] void fixed()
    {
        using Text = UsualText<pattern>;
        if (m_usualPrefix) {
            body.putPadded<Text::width>(Text::text.data(), Text::size);
            return;
        }
        fixedWithin(std::string_view(pattern.text, pattern.size));
    }
    [[gnu::noinline]] void fixedWithin(std::string_view pattern)
    {
        for (auto at = pattern.find('@'); at != std::string_view::npos; at = pattern.find('@')) {
            body.put(pattern.substr(0, at));
            body.put(prefix);
            pattern.remove_prefix(at + 1);
        }
        body.put(pattern);
    }
    // ' prefix:name="'
    template <SMILPattern name>
    [[gnu::always_inline]] void ownName()
    {
        fixed<ownPattern<name>()>();
    }
    template <SMILPattern name>
    void own(std::string_view value)
    {
        ownName<name>();
        body.escaped(value);
        body.put('"');
    }
    template <SMILPattern name>
    void own(double value)
    {
        ownName<name>();
        body.number(value);
        body.put('"');
    }
    template <SMILPattern name>
    void own(bool value)
    {
        ownName<name>();
        closedFlag(value);
    }
    // 'true"' or 'false"'
    void closedFlag(bool value)
    {
        if (value)
            body.literal("true\"");
        else
            body.literal("false\"");
    }
    template <SMILPattern name>
    void own(const char* value)
    {
        own<name>(std::string_view(value));
    }
    template <SMILPattern name>
    void own(const std::string& value)
    {
        own<name>(std::string_view(value));
    }
    // A clock value, which needs no escaping, after its lead (' name="' and what comes before the value).
    template <std::size_t N>
    void clockAttribute(const char (&lead)[N], uint32_t ms)
    {
        body.literal(lead);
        body.clock(ms);
        body.put('"');
    }

    // The text of a clip volume; the few volumes of a project are each made once.
    const std::string& volumeText(double volume)
    {
        for (const auto& [value, text] : m_volumes)
            if (std::memcmp(&value, &volume, sizeof volume) == 0)
                return text;
        if (m_volumes.size() == VOLUMES_KEPT)
            m_volumes.erase(m_volumes.begin());
        return m_volumes.emplace_back(volume, platform::core::toFixed(volume, 2)).second;
    }

private:
    static constexpr std::size_t VOLUMES_KEPT = 8;

    // ' @name="'
    template <SMILPattern name>
    static constexpr SMILPattern<name.size + 5> ownPattern()
    {
        SMILPattern<name.size + 5> joined;
        joined.text[0] = ' ';
        joined.text[1] = '@';
        std::copy_n(name.text, name.size, joined.text + 2);
        joined.text[name.size + 2] = '=';
        joined.text[name.size + 3] = '"';
        return joined;
    }

    // A pattern with the usual prefix in place of each '@', padded to whole vector moves, and its length.
    template <SMILPattern pattern>
    struct UsualText {
        static constexpr std::size_t holes =
            static_cast<std::size_t>(std::count(pattern.text, pattern.text + pattern.size, '@'));
        static constexpr std::size_t size = pattern.size + holes * (USUAL_PREFIX.size() - 1);
        static constexpr std::size_t width = (size + 15) / 16 * 16;
        static constexpr std::array<char, width> text = [] {
            std::array<char, width> made{};
            std::size_t at = 0;
            for (std::size_t i = 0; i < pattern.size; ++i) {
                if (pattern.text[i] != '@') {
                    made[at++] = pattern.text[i];
                    continue;
                }
                for (const char c : USUAL_PREFIX)
                    made[at++] = c;
            }
            return made;
        }();
    };

    bool m_usualPrefix;
    std::vector<std::pair<double, std::string>> m_volumes;
};

}  // namespace applications::cinefold::serialization
