#include "foundation/applications/cms/logging/WebStatsEventTracker.h"

#include "foundation/applications/cms/logging/HostEnvironment.h"

namespace foundation::applications::cms::logging {

namespace {

struct State {
    std::shared_ptr<IMobileGATracker> adapter;
    std::string prefix = WebStatsEventTracker::WEB_PREFIX;
};

State& state()
{
    static State s;
    return s;
}

}  // namespace

void WebStatsEventTracker::track(
    const std::string& category, const std::string& action, const std::string& label, int32_t value)
{
    auto& s = state();
    std::string fullCategory = s.prefix + category;
    if (auto adapter = s.adapter) {
        adapter->trackEvent(fullCategory, action, label, value);
        return;
    }
    auto& host = HostEnvironment::getInstance();
    if (host.hasHostPage())
        host.callHostPage("trackGAEvent", {fullCategory, action, label, value});
}

void WebStatsEventTracker::setPrefix(std::string prefix)
{
    state().prefix = std::move(prefix);
}

void WebStatsEventTracker::setMobileGATracker(std::shared_ptr<IMobileGATracker> tracker)
{
    state().adapter = std::move(tracker);
}

}  // namespace foundation::applications::cms::logging
