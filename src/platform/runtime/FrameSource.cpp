#include "platform/runtime/FrameSource.h"

#include "platform/runtime/Driver.h"

#include "platform/runtime/UncaughtFailures.h"

#include <algorithm>
#include <vector>

namespace platform::runtime {

namespace {
struct Subscriber {
    const core::IEventDispatcher* key;  // null once unsubscribed during a broadcast
    std::weak_ptr<core::IEventDispatcher> target;

    bool live() const { return key && !target.expired(); }
};

struct Registry {
    std::vector<Subscriber> list;
    int broadcasting = 0;

    void compact()
    {
        if (broadcasting)
            return;
        list.erase(std::remove_if(list.begin(), list.end(), [](const Subscriber& s) { return !s.live(); }),
            list.end());
    }
    // The live entry of `target`; an expired entry whose address was reused does not count.
    std::vector<Subscriber>::iterator find(const core::IEventDispatcher* target)
    {
        return std::find_if(
            list.begin(), list.end(), [&](const Subscriber& s) { return s.key == target && s.live(); });
    }
};

Registry& registry()
{
    // Never destroyed: objects held by other statics still unsubscribe while the process exits.
    static Registry* instance = new Registry;
    return *instance;
}
}  // namespace

void FrameSource::subscribe(const std::weak_ptr<core::IEventDispatcher>& target)
{
    auto locked = target.lock();
    if (!locked)
        return;
    auto& r = registry();
    r.compact();
    if (r.find(locked.get()) == r.list.end())
        r.list.push_back(Subscriber{locked.get(), target});
    if (auto driver = Driver::current())
        driver->resumeFrames();
}

void FrameSource::unsubscribe(const core::IEventDispatcher* target)
{
    auto& r = registry();
    auto it = r.find(target);
    if (it == r.list.end())
        return;
    it->key = nullptr;
    it->target.reset();
    r.compact();
}

bool FrameSource::isSubscribed(const core::IEventDispatcher* target)
{
    auto& r = registry();
    return r.find(target) != r.list.end();
}

std::size_t FrameSource::count()
{
    auto& r = registry();
    return static_cast<std::size_t>(std::count_if(r.list.begin(), r.list.end(), [](const auto& s) { return s.live(); }));
}

void FrameSource::broadcast()
{
    auto& r = registry();
    r.compact();
    ++r.broadcasting;
    // Those who subscribe during the broadcast are appended and get their first frame next time.
    const std::size_t n = r.list.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!r.list[i].key)
            continue;  // unsubscribed by an earlier listener of this frame
        auto target = r.list[i].target.lock();
        if (!target)
            continue;
        UncaughtFailures::guard([&target] { target->dispatchEvent(core::Event::make(FRAME)); });
    }
    --r.broadcasting;
    r.compact();
}

}  // namespace platform::runtime
