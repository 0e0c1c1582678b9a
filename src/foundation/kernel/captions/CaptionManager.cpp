#include "foundation/kernel/captions/CaptionManager.h"

#include "foundation/utils/logging/CustomLogger.h"

#include <map>
#include <optional>

namespace foundation::kernel::captions {

namespace {

struct State {
    std::shared_ptr<IResourceManager> resourceManager;
    std::string defaultBundle;
    std::vector<std::string> bundles;
    std::string locale;
    std::optional<std::map<std::string, std::string>> serverCaptions;
};

State& state()
{
    static State s;
    return s;
}

}  // namespace

void CaptionManager::setResourceManager(std::shared_ptr<IResourceManager> manager)
{
    auto& s = state();
    s.resourceManager = std::move(manager);
    if (!s.resourceManager)
        return;
    if (s.locale.empty())
        s.locale = DEFAULT_LOCALE;
    s.resourceManager->setLocaleChain({s.locale});
}

const std::shared_ptr<IResourceManager>& CaptionManager::resourceManager()
{
    return state().resourceManager;
}

void CaptionManager::setLocale(std::string locale)
{
    auto& s = state();
    s.locale = std::move(locale);
    if (s.resourceManager)
        s.resourceManager->setLocaleChain({s.locale});
}

const std::string& CaptionManager::locale()
{
    return state().locale;
}

void CaptionManager::setResourceBundleName(std::string bundleName)
{
    state().defaultBundle = std::move(bundleName);
}

void CaptionManager::setResourceBundleNames(std::vector<std::string> bundleNames)
{
    state().bundles = std::move(bundleNames);
}

void CaptionManager::setCmsCaptionsAsXML(const platform::xml::XMLNode& element)
{
    auto& s = state();
    if (!element) {
        s.serverCaptions.reset();
        return;
    }
    std::map<std::string, std::string> captions;
    for (const auto& child : element.elements())
        captions[child.firstElement("logicalName").text()] = child.firstElement("resourceStringText").text();
    s.serverCaptions = std::move(captions);
}

std::string CaptionManager::getCaption(const std::string& key, const std::string& bundleName,
    const std::vector<platform::core::Variant>& parameters, const std::string& locale)
{
    auto& s = state();
    if (s.serverCaptions) {
        auto found = s.serverCaptions->find(key);
        if (found != s.serverCaptions->end())
            return found->second;
    }
    if (!s.resourceManager)
        return missing(key);

    std::optional<std::string> answer;
    const std::string& single = !bundleName.empty() ? bundleName : s.defaultBundle;
    if (!single.empty()) {
        answer = s.resourceManager->getString(single, key, parameters, locale);
    } else {
        for (const auto& bundle : s.bundles) {
            answer = s.resourceManager->getString(bundle, key, parameters, locale);
            if (answer)
                break;
        }
    }
    return answer ? *answer : missing(key);
}

bool CaptionManager::hasCaption(const std::string& key, const std::string& bundleName)
{
    auto& s = state();
    if (s.serverCaptions && bundleName.empty())
        return s.serverCaptions->count(key) > 0;
    return getCaption(key, bundleName) != "*" + key + "*";
}

std::string CaptionManager::missing(const std::string& key)
{
    utils::logging::CustomLogger::getInstance().debug(MISSING_CAPTION + key);
    return "*" + key + "*";
}

}  // namespace foundation::kernel::captions
