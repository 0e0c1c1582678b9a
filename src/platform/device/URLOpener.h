#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform::device {

// Opens addresses in the device's web browser; kept in the service hub so that tests record instead.
class URLOpener {
public:
    virtual ~URLOpener() = default;

    // Opens `url` in the external browser when it is an http or https address; false otherwise (nothing
    // is opened).
    static bool open(const std::string& url, const std::string& target = "_blank");
    // Whether `url` is an absolute http or https address with a host.
    static bool isWebAddress(const std::string& url);

protected:
    virtual void openExternal(const std::string& url, const std::string& target) = 0;
};

// Records opened addresses (tests).
class RecordingURLOpener : public URLOpener {
public:
    std::vector<std::string> opened;

protected:
    void openExternal(const std::string& url, const std::string&) override { opened.push_back(url); }
};

}  // namespace platform::device
