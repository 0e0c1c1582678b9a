#pragma once

#include "platform/core/Event.h"
#include "platform/text/TextFormat.h"

#include <memory>
#include <optional>
#include <string>

namespace riaFramework::events {

// Text formatting and font availability.
class TextFormatEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("riaFramework.events::TextFormatEvent", platform::core::Event)
public:
    static inline const std::string TEXT_FORMAT_CHANGE = "textFormatChange";
    static inline const std::string INCREASE_FONT_SIZE = "increaseFontSize";
    static inline const std::string DECREASE_FONT_SIZE = "decreaseFontSize";
    static inline const std::string FONT_LOADED = "fontLoaded";
    static inline const std::string ALL_FONTS_LOADED = "allFontsLoaded";
    static inline const std::string START_EDITING = "startEditing";
    static inline const std::string FINISH_EDITING = "finishEditing";
    static inline const std::string ALL_DEFAULT_FONTS_ARE_LOADED = "allDefaultFontsAreLoaded";

    // `cached`: the requested font was there without loading.
    explicit TextFormatEvent(std::string type, bool bubbles = false, bool cancelable = false, bool cached = false);

    bool cached() const { return m_cached; }

    // Keeps the format and the bullets flag; the copy is not cached.
    std::shared_ptr<platform::core::Event> clone() const override;

    std::optional<platform::text::TextFormat> textFormat;
    bool enableBulletsList = false;

private:
    bool m_cached;
};

}  // namespace riaFramework::events
