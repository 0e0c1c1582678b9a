#pragma once

#include "applications/cinefold/serialization/SMILPrefixes.h"
#include "applications/cinefold/serialization/SMILValues.h"
#include "platform/xml/XMLNode.h"

#include <cstddef>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace applications::cinefold::serialization {

// Whether a text is the literal: a comparison of known length, which the compiler lays out in place.
template <std::size_t N>
bool isText(std::string_view text, const char (&literal)[N])
{
    return text.size() == N - 1 && std::memcmp(text.data(), literal, N - 1) == 0;
}

// The maker's attributes of an element by local name (of the root, a layer or an effect; clips read
// theirs with ClipAttributes).
struct OwnAttributes {
    std::vector<std::pair<std::string_view, std::string_view>> own;

    OwnAttributes(const platform::xml::XMLNode& element, const OwnPrefixes& prefixes);
    const std::string_view* find(std::string_view name) const
    {
        for (const auto& [key, value] : own)
            if (key == name)
                return &value;
        return nullptr;
    }
    std::string_view get(std::string_view name) const
    {
        const auto* value = find(name);
        return value ? *value : std::string_view();
    }
    bool isTrue(std::string_view name) const { return get(name) == "true"; }
    double number(std::string_view name) const { return numberOf(get(name)); }
};

// What a clip element says, taken in one pass over its attributes: a value left without data was not
// there.
struct ClipAttributes {
    std::string_view logicalName, objectType, uid, contentItemId, volume, mute;
    std::string_view clipBegin, begin, dur;

    ClipAttributes(const platform::xml::XMLNode& element, const OwnPrefixes& prefixes);

private:
    static void take(std::string_view& field, std::string_view value)
    {
        if (field.data() == nullptr)
            field = value;
    }
    void own(std::string_view local, std::string_view value);
};

}  // namespace applications::cinefold::serialization
