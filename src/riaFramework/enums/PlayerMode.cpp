/*
 * Looks up the three play-mode captions together on the first call and returns references into
 * that one stored set.
 */
#include "riaFramework/enums/PlayerMode.h"

#include "foundation/kernel/captions/CaptionManager.h"

namespace riaFramework::enums {

namespace {

struct Captions {
    std::string normal, interactive, timed;
};

const Captions& captions()
{
    using foundation::kernel::captions::CaptionManager;
    // The values fill the struct by position, so their order must match its fields: normal,
    // interactive, timed.
    static const Captions values{CaptionManager::getCaption(PlayerMode::NORMAL_KEY),
        CaptionManager::getCaption(PlayerMode::INTERACTIVE_KEY), CaptionManager::getCaption(PlayerMode::TIMED_KEY)};
    return values;
}

}  // namespace

const std::string& PlayerMode::NORMAL()
{
    return captions().normal;
}

const std::string& PlayerMode::INTERACTIVE()
{
    return captions().interactive;
}

const std::string& PlayerMode::TIMED()
{
    return captions().timed;
}

}  // namespace riaFramework::enums
