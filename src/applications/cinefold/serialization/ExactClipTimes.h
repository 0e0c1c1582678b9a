#pragma once

#include "kernel/content/MediaClip.h"

namespace applications::cinefold::serialization {

// While it lives, clip times are set to the millisecond instead of being moved to the frame grid, so
// that a stored time reads back as it was written.
class ExactClipTimes {
public:
    ExactClipTimes() : m_was(kernel::content::MediaClip::CORRECT_POSITION)
    {
        kernel::content::MediaClip::CORRECT_POSITION = false;
    }
    ~ExactClipTimes() { kernel::content::MediaClip::CORRECT_POSITION = m_was; }
    ExactClipTimes(const ExactClipTimes&) = delete;
    ExactClipTimes& operator=(const ExactClipTimes&) = delete;

private:
    bool m_was;
};

}  // namespace applications::cinefold::serialization
