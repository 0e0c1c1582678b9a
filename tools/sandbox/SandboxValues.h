#pragma once

#include "platform/core/Variant.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <string>

namespace sandbox {

// How the sandbox reads the values of a call's arguments.
struct SandboxValues {
    // A whole number; -1 for a value that is no number.
    static std::int64_t idOf(const platform::core::Variant& value)
    {
        const double number = value.toNumber();
        return number == number ? std::int64_t(number) : -1;
    }
    static std::string textOf(const platform::core::Variant& value)
    {
        if (value.isString())
            return value.asString();
        return value.isUndefined() || value.isNull() ? std::string() : value.toString();
    }
    // Text as it may stand in an XML element or attribute value.
    static std::string xmlEscape(const std::string& text)
    {
        std::string out;
        for (char c : text) {
            switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
            }
        }
        return out;
    }
    // The MIME type of a stored file, by its extension.
    static std::string mimeOf(const std::string& extension)
    {
        static const std::map<std::string, std::string> types = {{"png", "image/png"}, {"jpg", "image/jpeg"},
            {"jpeg", "image/jpeg"}, {"gif", "image/gif"}, {"mp4", "video/mp4"}, {"mov", "video/quicktime"},
            {"mp3", "audio/mpeg"}, {"zip", "application/zip"}, {"xml", "text/xml"}, {"smil", "text/xml"},
            {"svg", "text/xml"}};
        auto it = types.find(extension);
        return it == types.end() ? "application/octet-stream" : it->second;
    }
    static double millisNow()
    {
        using namespace std::chrono;
        return double(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
    }
};

}  // namespace sandbox
