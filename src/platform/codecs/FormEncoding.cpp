#include "platform/codecs/FormEncoding.h"

#include "platform/core/Text.h"

#include <algorithm>

namespace platform::codecs {

namespace {

std::string decodePart(std::string_view part)
{
    std::string text(part);
    std::replace(text.begin(), text.end(), '+', ' ');
    return platform::core::decodeURIComponent(text);
}

}  // namespace

std::string FormEncoding::encode(const Pairs& pairs)
{
    std::string out;
    for (const auto& [name, value] : pairs) {
        if (!out.empty())
            out += '&';
        out += platform::core::encodeURIComponent(name);
        out += '=';
        out += platform::core::encodeURIComponent(value);
    }
    return out;
}

FormEncoding::Pairs FormEncoding::decode(std::string_view text)
{
    Pairs pairs;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('&', start), text.size());
        const std::string_view piece = text.substr(start, end - start);
        if (!piece.empty()) {
            const std::size_t equals = piece.find('=');
            if (equals == std::string_view::npos)
                pairs.emplace_back(decodePart(piece), std::string());
            else
                pairs.emplace_back(decodePart(piece.substr(0, equals)), decodePart(piece.substr(equals + 1)));
        }
        start = end + 1;
    }
    return pairs;
}

}  // namespace platform::codecs
