#pragma once

#include "foundation/utils/logging/CustomLogger.h"
#include "platform/logging/ILogTarget.h"
#include "platform/logging/LogEvent.h"
#include "platform/text/FontRegistry.h"
#include "riaFramework/events/TextFormatEvent.h"
#include "riaFramework/managers/FontManager.h"

#include "support/server/LoopbackTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace fonttest {

namespace fs = std::filesystem;

// Keeps every log line at or above a level.
class LogLines : public platform::logging::ILogTarget {
public:
    std::vector<std::pair<int, std::string>> lines;
    void logEvent(const platform::logging::LogEvent& event) override
    {
        lines.emplace_back(event.level, event.formattedMessage());
    }
    std::vector<std::string> containing(const std::string& part, int level = 0) const
    {
        std::vector<std::string> out;
        for (const auto& [l, text] : lines)
            if (l >= level && text.find(part) != std::string::npos)
                out.push_back(text);
        return out;
    }
    std::vector<std::string> errors() const { return containing("", foundation::utils::logging::CustomLogger::ERROR); }
    // The paths of "loading font from: " lines, in order.
    std::vector<std::string> fetched() const
    {
        static const std::string marker = "loading font from: ";
        std::vector<std::string> out;
        for (const auto& [l, text] : lines)
            if (const auto at = text.find(marker); at != std::string::npos)
                out.push_back(text.substr(at + marker.size()));
        return out;
    }
};

// The Liberation file a test font is copied from.
inline fs::path liberation(const std::string& file)
{
    return fs::path(platform::text::FontRegistry::DEFAULT_FONT_FOLDER) / file;
}

inline std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A folder of font files made for one test (copies of the shipped Liberation files under the names the
// font manager asks for), a manager reading from it, the log, and what the manager announced.
class FontManagerTest : public nettest::LoopbackTest {
protected:
    using FontManager = riaFramework::managers::FontManager;
    using TextFormatEvent = riaFramework::events::TextFormatEvent;

    void SetUp() override
    {
        LoopbackTest::SetUp();
        static int counter = 0;
        root = fs::temp_directory_path() / ("fontmanager_test_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        fs::remove_all(root);
        fs::create_directories(root / "fonts" / "cff");
        platform::text::FontRegistry::instance().clear();
        FontManager::FIRST_SLIDE_IS_LOADED = false;
        FontManager::DEFAULT_FONTS_ARE_LOADING = false;
        foundation::utils::logging::CustomLogger::setInstance(nullptr);
        auto& logger = foundation::utils::logging::CustomLogger::getInstance();
        logger.setLogLevel(foundation::utils::logging::CustomLogger::DEBUG);
        logger.addTarget(log);
        manager = FontManager::create();
        manager->setResourceFolder(root.string() + "/");
        listen(*manager);
    }

    void TearDown() override
    {
        manager.reset();
        FontManager::resetInstance();
        FontManager::FIRST_SLIDE_IS_LOADED = false;
        FontManager::DEFAULT_FONTS_ARE_LOADING = false;
        platform::text::FontRegistry::instance().clear();
        foundation::utils::logging::CustomLogger::setInstance(nullptr);
        fs::remove_all(root);
        LoopbackTest::TearDown();
    }

    // Records the announcements of `m`; a "fontLoaded" is written with the newest registered font.
    void listen(FontManager& m)
    {
        for (const auto* type : {&TextFormatEvent::FONT_LOADED, &TextFormatEvent::ALL_FONTS_LOADED,
                 &TextFormatEvent::ALL_DEFAULT_FONTS_ARE_LOADED}) {
            m.addEventListener(*type, [this](platform::core::Event& event) {
                std::string entry = event.type();
                if (event.type() == TextFormatEvent::FONT_LOADED) {
                    if (static_cast<TextFormatEvent&>(event).cached())
                        entry += " cached";
                    const auto fonts = platform::text::FontRegistry::instance().enumerateFonts();
                    if (!fonts.empty() && fonts.size() != registeredSeen) {
                        entry += " " + fonts.back().fontName + fonts.back().fontStyle + "/" + fonts.back().fontType;
                        registeredSeen = fonts.size();
                    }
                }
                events.push_back(entry);
            });
        }
    }

    // Copies a Liberation file to the fonts folder (or its "cff/" folder) under `name`.ttf.
    void addFont(const std::string& name, bool cff = false, const std::string& source = "LiberationSans-Regular.ttf")
    {
        fs::copy_file(liberation(source), fontPath(name, cff), fs::copy_options::overwrite_existing);
    }
    fs::path fontPath(const std::string& name, bool cff = false) const
    {
        return root / "fonts" / (cff ? "cff" : "") / (name + ".ttf");
    }
    void writeFile(const fs::path& path, const std::string& bytes) const
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    bool ended() const
    {
        return !events.empty()
            && (events.back() == TextFormatEvent::ALL_FONTS_LOADED
                || events.back() == TextFormatEvent::ALL_DEFAULT_FONTS_ARE_LOADED);
    }
    // Runs deferred calls (local files complete on the next pass) and real I/O until `done` holds.
    bool pump(const std::function<bool()>& done, int timeoutMs)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < until) {
            clock.runDeferred();
            if (done())
                return true;
            clock.runUntil(done, 5);
        }
        return done();
    }
    void runToEnd(int timeoutMs = 10000) { ASSERT_TRUE(pump([this] { return ended(); }, timeoutMs)) << "timed out"; }
    // Lets pending loads finish without waiting for an announcement.
    void settle(int ms = 100) { pump([] { return false; }, ms); }

    fs::path root;
    std::shared_ptr<FontManager> manager;
    std::shared_ptr<LogLines> log = std::make_shared<LogLines>();
    std::vector<std::string> events;
    std::size_t registeredSeen = 0;
};

}  // namespace fonttest
