#include "kernel/assets/ProxyManager.h"

namespace kernel::assets {

namespace {

std::shared_ptr<ProxyManager>& installed()
{
    static std::shared_ptr<ProxyManager> hook;
    return hook;
}

}  // namespace

std::shared_ptr<ProxyManager> ProxyManager::instance()
{
    return installed();
}

void ProxyManager::setInstance(std::shared_ptr<ProxyManager> hook)
{
    installed() = std::move(hook);
}

std::string ProxyManager::updateUrl(const std::string& url, const std::string&)
{
    return url;
}

}  // namespace kernel::assets
