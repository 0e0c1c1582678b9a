#pragma once

#include "platform/display/BitmapData.h"
#include "platform/logging/ILogTarget.h"
#include "platform/logging/LogEvent.h"

#include "support/server/Response.h"

#include <cstdint>
#include <string>
#include <vector>

namespace waveformtest {

constexpr uint32_t RED = 0xFFFF0000;
constexpr uint32_t GREEN = 0xFF00FF00;
constexpr uint32_t BLUE = 0xFF0000FF;

// Keeps every log line.
class RecordingTarget : public platform::logging::ILogTarget {
public:
    std::vector<platform::logging::LogEvent> events;
    void logEvent(const platform::logging::LogEvent& event) override { events.push_back(event); }
    int count(const std::string& words) const
    {
        int n = 0;
        for (const auto& event : events)
            if (event.message.find(words) != std::string::npos)
                ++n;
        return n;
    }
};

// A 6000 x 50 waveform picture in three bands of 2000 px: red, green, blue.
inline std::string bandedPicture()
{
    auto picture = platform::display::BitmapData::create(6000, 50, false, RED);
    picture->fillRect({2000, 0, 2000, 50}, GREEN);
    picture->fillRect({4000, 0, 2000, 50}, BLUE);
    const auto png = picture->encodePNG();
    return std::string(png.begin(), png.end());
}

inline test::Response pngResponse(const std::string& body)
{
    test::Response response;
    response.headers = {{"Content-Type", "image/png"}};
    response.body = body;
    return response;
}

}  // namespace waveformtest
