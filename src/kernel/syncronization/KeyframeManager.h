#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace kernel::syncronization {

// The keyframe times of the video currently in use, shared by every caller: the one that needs a
// particular video's table installs it right before its lookup. Times are whole milliseconds.
class KeyframeManager {
public:
    // Ascending keyframe times; none when no table is installed.
    static inline std::optional<std::vector<int32_t>> times;
    // Times past the last keyframe wrap.
    static inline bool isLoopable = false;
    // Whether the last snap moved forward.
    static inline bool direction = false;

    // The keyframe at or before the time (-1), the nearest (0, ties to the earlier) or at or after it
    // (any other direction); the time itself without a table.
    static uint32_t seekToPreciseKeyframe(uint32_t time, int direction = -1);
    // Where a seek from `previous` towards `value` snaps: the keyframe in that direction once the
    // value has passed half-way to it, else `previous`.
    static uint32_t snapSeekValue(uint32_t value, uint32_t previous);
    // The index of a keyframe time; 0 for a time that is no keyframe.
    static uint32_t getIndexForKeyframe(uint32_t time);

private:
    static bool hasTable() { return times && !times->empty(); }
};

}  // namespace kernel::syncronization
