/*
 * Lets only http and https addresses with a host through to the opener held in the service hub,
 * which passes them to the desktop.
 */
#include "platform/device/URLOpener.h"

#include "platform/runtime/Services.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform::device {

namespace {

class DesktopURLOpener : public URLOpener {
protected:
    void openExternal(const std::string& url, const std::string&) override
    {
        QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
    }
};

}  // namespace

bool URLOpener::isWebAddress(const std::string& url)
{
    QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
    if (!parsed.isValid())
        return false;
    // The scheme alone is not enough: an address with the scheme "file" parses but is refused
    // here, and so is "http:" without a host.
    const auto scheme = parsed.scheme().toLower();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !parsed.host().isEmpty();
}

bool URLOpener::open(const std::string& url, const std::string& target)
{
    if (!isWebAddress(url))
        return false;
    auto opener = runtime::Services::get<URLOpener>();
    // An opener set beforehand is kept; the desktop one fills an empty slot and serves later
    // calls.
    if (!opener) {
        opener = std::make_shared<DesktopURLOpener>();
        runtime::Services::set<URLOpener>(opener);
    }
    opener->openExternal(url, target);
    return true;
}

}  // namespace platform::device
