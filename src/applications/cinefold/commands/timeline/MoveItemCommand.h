#pragma once

#include "applications/cinefold/commands/timeline/CommandBaseVisual.h"

#include "kernel/content/MediaClip.h"

#include <cstdint>

namespace applications::cinefold::commands {

// Moves a clip to another index of its track, and to a new start time unless that is KEEP_START.
class MoveItemCommand : public CommandBaseVisual {
    PLATFORM_CLASS_NAME("applications.cinefold.commands::MoveItemCommand", CommandBaseVisual)
public:
    static constexpr uint32_t KEEP_START = 0xFFFFFFFF;

    MoveItemCommand(Track track, kernel::content::MediaClipPtr clip, int32_t oldIndex, int32_t newIndex,
        uint32_t newStart = KEEP_START);

    bool execute() override;
    bool unExecute() override;

private:
    kernel::content::MediaClipPtr m_mediaClip;
    int32_t m_oldIndex;
    int32_t m_newIndex;
    uint32_t m_newStart_ms;
    uint32_t m_oldStart_ms = 0;
};

}  // namespace applications::cinefold::commands
