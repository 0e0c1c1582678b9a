#include "platform/runtime/TweenSequence.h"

#include "platform/core/Error.h"
#include "platform/runtime/Driver.h"

#include <algorithm>

namespace platform::runtime {

std::shared_ptr<TweenSequence> TweenSequence::create()
{
    return std::shared_ptr<TweenSequence>(new TweenSequence(Driver::require().now()));
}

void TweenSequence::append(const std::shared_ptr<Tween>& tween)
{
    if (!tween)
        throw Error("tween sequence: no tween");
    if (tween->inSequence())
        throw Error("tween sequence: the tween is already in a sequence");
    if (tween->started() || tween->discarded())
        throw Error("tween sequence: the tween has already started or ended");
    double start = m_end + tween->delay();
    tween->placeAt(m_originMs + start * 1000);
    tween->setInSequence();
    double end = start + tween->duration();
    m_end = m_tweens.empty() ? end : std::max(m_end, end);
    m_tweens.push_back(tween);
}

}  // namespace platform::runtime
