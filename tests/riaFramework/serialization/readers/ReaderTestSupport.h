/*
 * Builds small drawing documents as text and gives the reader tests what they need to check a
 * read. document() wraps children made by rect() and common() in a versioned svg root, and a test
 * passes the result to a reader. shapesOf() then drops the properties record from the entries,
 * while golden() loads an expected document from SERIALIZATION_GOLDEN_DIR. LogLines captures
 * logger output and works through the shared logger instance, so a test pairs install() with
 * uninstall().
 */
#pragma once

#include "foundation/utils/logging/CustomLogger.h"
#include "platform/logging/ILogTarget.h"
#include "riaFramework/serialization/DocumentEntry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace test::readers {

inline const std::string FRAMEWORK_NAMESPACE = "http://www.tovrand.com/smil";

// A drawing document of the version around the given root children.
inline std::string document(const std::string& children, const std::string& version = "2.0",
    const std::string& rootAttributes = "id=\"canvas1\" width=\"800\" height=\"600\" viewBox=\"0 0 800 600\"")
{
    // Passing rootAttributes replaces the whole default, so a caller that sets one attribute also
    // loses the id, the size and the viewBox.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:tovrand=\"" + FRAMEWORK_NAMESPACE
        + "\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" " + rootAttributes + " tovrand:version=\"" + version + "\">"
        + children + "</svg>";
}

// The common attributes of a shape of that uid.
inline std::string common(const std::string& uid, const std::string& extra = "")
{
    return "tovrand:uid=\"" + uid + "\" tovrand:shapeName=\"" + uid + "\" " + extra;
}

inline std::string rect(const std::string& uid, const std::string& extra = "")
{
    return "<rect x=\"10\" y=\"20\" width=\"100\" height=\"50\" " + common(uid, extra)
        + " fill=\"#ff8000\" fill-opacity=\"0.50\" stroke=\"none\"/>";
}

// The text as an attribute value between double quotes.
inline std::string attributeText(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    std::size_t from = 0;
    // Only the characters that would break a double-quoted value are replaced, so > and the
    // apostrophe stay. For example a<b&c becomes a&lt;b&amp;c.
    for (std::size_t at; (at = text.find_first_of("&<\"", from)) != std::string::npos; from = at + 1) {
        out.append(text, from, at - from);
        out += text[at] == '&' ? "&amp;" : text[at] == '<' ? "&lt;" : "&quot;";
    }
    out.append(text, from, std::string::npos);
    return out;
}

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // ASSERT cannot be used in a function that returns a value, so a file that does not open
    // records a failure and the text comes back empty.
    EXPECT_TRUE(in) << path;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string golden(const std::string& relative)
{
    return readFile(std::string(SERIALIZATION_GOLDEN_DIR) + "/" + relative);
}

// The shapes of a read, without the properties record.
inline std::vector<riaFramework::data::IShapePtr> shapesOf(const riaFramework::serialization::DocumentEntries& entries)
{
    std::vector<riaFramework::data::IShapePtr> shapes;
    for (const auto& entry : entries)
        if (!entry.properties)
            shapes.push_back(entry.shape);
    return shapes;
}

// The lines the shared logger writes while it lives.
class LogLines : public platform::logging::ILogTarget {
public:
    static std::shared_ptr<LogLines> install()
    {
        foundation::utils::logging::CustomLogger::setInstance(nullptr);
        auto lines = std::make_shared<LogLines>();
        auto& logger = foundation::utils::logging::CustomLogger::getInstance();
        logger.setLogLevel(foundation::utils::logging::CustomLogger::DEBUG);
        logger.addTarget(lines);
        // The logger and the caller share ownership, so the collected lines can still be counted
        // after uninstall().
        return lines;
    }
    static void uninstall() { foundation::utils::logging::CustomLogger::setInstance(nullptr); }

    void logEvent(const platform::logging::LogEvent& event) override
    {
        lines.push_back({event.level, event.formattedMessage()});
    }
    int count(const std::string& part, int level) const
    {
        // Counts lines, not occurrences: a line that holds the part twice adds one. The level must
        // match exactly.
        int found = 0;
        for (const auto& [lineLevel, text] : lines)
            if (lineLevel == level && text.find(part) != std::string::npos)
                ++found;
        return found;
    }

    std::vector<std::pair<int, std::string>> lines;
};

}  // namespace test::readers
