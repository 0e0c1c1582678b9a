#include "kernel/syncronization/KeyframeManager.h"

#include <algorithm>

namespace kernel::syncronization {

namespace {

int64_t lastKeyframe()
{
    return KeyframeManager::times->back();
}

// The first entry not below `value`, or end. Branch-free halving: the searches of a playing clip land
// anywhere in a long table, where a mispredicted branch per step costs more than the step itself.
std::vector<int32_t>::const_iterator firstNotBelow(const std::vector<int32_t>& table, int64_t value)
{
    if (table.empty())
        return table.end();
    const int32_t* base = table.data();
    std::size_t length = table.size();
    while (length > 1) {
        const std::size_t half = length / 2;
        base += (base[half] < value) ? half : 0;
        length -= half;
    }
    return table.begin() + ((base - table.data()) + (*base < value ? 1 : 0));
}

}  // namespace

uint32_t KeyframeManager::seekToPreciseKeyframe(uint32_t time, int direction)
{
    if (!hasTable())
        return time;
    const auto& table = *times;
    const int64_t last = lastKeyframe();
    if (time > last) {
        if (!isLoopable)
            return static_cast<uint32_t>(last);
        if (last <= 0)
            return 0;
        const uint32_t remainder = static_cast<uint32_t>(time % last);
        return (time - remainder) + seekToPreciseKeyframe(remainder, direction);
    }
    if (static_cast<int64_t>(time) < table.front())
        return static_cast<uint32_t>(table.front());
    auto after = firstNotBelow(table, static_cast<int64_t>(time));
    if (*after == static_cast<int64_t>(time))
        return time;
    const int64_t b = *after;
    const int64_t a = *(after - 1);
    if (direction == -1)
        return static_cast<uint32_t>(a);
    if (direction == 0)
        return static_cast<uint32_t>(time - a <= b - time ? a : b);
    return static_cast<uint32_t>(b);
}

uint32_t KeyframeManager::snapSeekValue(uint32_t value, uint32_t previous)
{
    if (!hasTable())
        return value;
    KeyframeManager::direction = value > previous;
    if (KeyframeManager::direction) {
        const uint32_t next = seekToPreciseKeyframe(value, 1);
        const double halfWay = previous + (static_cast<double>(next) - previous) / 2;
        return value >= halfWay ? next : previous;
    }
    const uint32_t before = seekToPreciseKeyframe(value, -1);
    const double halfWay = before + (static_cast<double>(previous) - before) / 2;
    return value <= halfWay ? before : previous;
}

uint32_t KeyframeManager::getIndexForKeyframe(uint32_t time)
{
    if (!hasTable())
        return 0;
    const auto& table = *times;
    const int64_t last = lastKeyframe();
    if (isLoopable && time > last)
        time = last <= 0 ? 0 : static_cast<uint32_t>(time % last);
    auto found = firstNotBelow(table, static_cast<int64_t>(time));
    if (found != table.end() && *found == static_cast<int64_t>(time))
        return static_cast<uint32_t>(found - table.begin());
    return 0;
}

}  // namespace kernel::syncronization
