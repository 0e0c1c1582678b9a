#pragma once

#include "foundation/applications/cms/logging/HostEnvironment.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace logtest {

// A host page that records the calls it gets, and a recorder in place of the analytics tracker.
class FakeHost : public foundation::applications::cms::logging::HostEnvironment {
public:
    struct Call {
        std::string function;
        std::vector<platform::core::Variant> args;
    };
    struct Recorder : foundation::applications::cms::logging::IMobileGATracker {
        std::vector<std::string> events;
        void trackEvent(const std::string& c, const std::string& a, const std::string& l, int32_t v) override
        {
            events.push_back(c + "|" + a + "|" + l + "|" + std::to_string(v));
        }
    };

    bool pagePresent = false;
    std::optional<std::string> agent;
    std::optional<std::string> appName;
    std::vector<Call> calls;
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    int trackersMade = 0;

    bool hasHostPage() const override { return pagePresent; }
    void callHostPage(const std::string& function, const std::vector<platform::core::Variant>& args) override
    {
        calls.push_back({function, args});
    }
    std::optional<std::string> userAgent() const override { return agent; }
    std::optional<std::string> browserAppName() const override { return appName; }
    std::shared_ptr<foundation::applications::cms::logging::IMobileGATracker> createAnalyticsTracker(
        const std::string&) override
    {
        ++trackersMade;
        return recorder;
    }
};

// Installs a fake host for one test and puts a plain one back afterwards.
struct ScopedHost {
    std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();
    ScopedHost() { foundation::applications::cms::logging::HostEnvironment::setInstance(host); }
    ~ScopedHost() { foundation::applications::cms::logging::HostEnvironment::setInstance(nullptr); }
};

}  // namespace logtest
