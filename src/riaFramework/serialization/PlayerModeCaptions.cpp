/*
 * Turns a player mode's text into its key and back into a caption. Writing and reading both go
 * through keyOf first, then look up that key's caption: in the fixed written locale for storing,
 * in the current locale for reading.
 */
#include "riaFramework/serialization/PlayerModeCaptions.h"

#include "foundation/kernel/captions/CaptionManager.h"
#include "riaFramework/enums/PlayerMode.h"

namespace riaFramework::serialization {

namespace {

using foundation::kernel::captions::CaptionManager;
using enums::PlayerMode;

const std::string& currentText(const std::string& key)
{
    if (key == PlayerMode::INTERACTIVE_KEY)
        return PlayerMode::INTERACTIVE();
    if (key == PlayerMode::TIMED_KEY)
        return PlayerMode::TIMED();
    return PlayerMode::NORMAL();
}

}  // namespace

const std::vector<std::string>& PlayerModeCaptions::SHIPPED_LOCALES()
{
    static const std::vector<std::string> locales{"en_US", "no_NO"};
    return locales;
}

const std::vector<std::string>& PlayerModeCaptions::KEYS()
{
    static const std::vector<std::string> keys{PlayerMode::NORMAL_KEY, PlayerMode::INTERACTIVE_KEY, PlayerMode::TIMED_KEY};
    return keys;
}

std::string PlayerModeCaptions::keyOf(const std::string& text)
{
    // Keys and current captions come before the shipped locales, so a text that fits both ways
    // takes the current locale's meaning.
    for (const auto& key : KEYS())
        if (text == key || text == currentText(key))
            return key;
    for (const auto& locale : SHIPPED_LOCALES())
        for (const auto& key : KEYS())
            if (text == CaptionManager::getCaption(key, {}, {}, locale))
                return key;
    return {};
}

std::string PlayerModeCaptions::writtenText(const std::string& modeText)
{
    const std::string key = keyOf(modeText);
    return key.empty() ? modeText : CaptionManager::getCaption(key, {}, {}, WRITTEN_LOCALE);
}

std::string PlayerModeCaptions::readText(const std::string& storedText)
{
    // A stored "abc" matches no caption, so its key is empty and it reads as the normal mode.
    const std::string key = keyOf(storedText);
    return currentText(key.empty() ? PlayerMode::NORMAL_KEY : key);
}

}  // namespace riaFramework::serialization
