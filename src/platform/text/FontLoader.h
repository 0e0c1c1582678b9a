#pragma once

#include "platform/core/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::text {

// Loads one font file (TrueType or OpenType) from a local path or "file:" URL. "complete" or
// "ioFailure" (an ErrorEvent, "Error #3001: ...") follows on a later turn, never during load(). A
// loaded file defines one font, named after the file (fonts/Arialbold.ttf defines "Arialbold"),
// when it holds font data; a readable file that holds none completes with no definition.
class FontLoader : public core::EventDispatcher {
    PLATFORM_CLASS_NAME("platform.text::FontLoader", core::EventDispatcher)
public:
    FontLoader() = default;

    // Starts a load; a load still running is abandoned. A failure that nobody listens to is
    // reported as uncaught.
    void load(const std::string& pathOrURL);
    // Abandons the running load: nothing more is dispatched for it.
    void close();

    bool isLoading() const { return m_loading; }
    // After "complete": the name of the font the file defines (its name without the extension), or
    // empty when the file holds no font.
    const std::string& definitionName() const { return m_definition; }
    bool hasDefinition(const std::string& name) const { return !m_definition.empty() && m_definition == name; }
    // Registers the loaded font with the registry; false when the file defines none or the registry
    // refuses the family, style or kind.
    bool registerFont(const std::string& family, const std::string& style, const std::string& kind) const;
    // The bytes of the loaded file.
    const std::vector<uint8_t>& data() const { return m_data; }

private:
    void finish(uint64_t generation, std::string error);

    std::vector<uint8_t> m_data;
    std::string m_definition;
    std::string m_pendingDefinition;
    bool m_loading = false;
    uint64_t m_generation = 0;
    std::shared_ptr<char> m_alive = std::make_shared<char>(0);
};

}  // namespace platform::text
