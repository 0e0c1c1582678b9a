/*
 * Rewrites a media URL by running it through a table of bucket and network pairs, then refreshes
 * the waveform address of the sound model with the same logical name. Policy files of matching
 * export pairs are requested on the way, before the URL is returned. The waveform step runs
 * whether or not a bucket matched, so asking for a URL can change a model.
 */
#include "applications/cinefold/managers/MovieProxyManager.h"

#include "applications/cinefold/managers/ProxyConstants.h"
#include "foundation/application/ApplicationParameters.h"
#include "kernel/contentModels/ISoundModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/net/Security.h"

#include <functional>
#include <vector>

namespace applications::cinefold::managers {

namespace {

// The strings are references to ProxyConstants' static settings, which outlive the table;
// policyFile is null for pairs that load no policy file.
struct Rule {
    const std::string& bucket;
    const std::string& network;
    std::function<std::string()> policyFile;
};

}  // namespace

std::string MovieProxyManager::updateUrl(const std::string& url, const std::string& logicalName)
{
    using C = ProxyConstants;
    const std::vector<Rule> rules = {
        {C::PROXY_BUCKET_VIDEO, C::PROXY_CLOUDFRONT_VIDEO, nullptr},
        {C::PROXY_BUCKET_IMAGES, C::PROXY_CLOUDFRONT_IMAGES, nullptr},
        {C::PROXY_BUCKET_AUDIO, C::PROXY_CLOUDFRONT_AUDIO, nullptr},
        {C::TEST_PROXY_BUCKET_VIDEO, C::TEST_PROXY_CLOUDFRONT_VIDEO, nullptr},
        {C::TEST_PROXY_BUCKET_IMAGES, C::TEST_PROXY_CLOUDFRONT_IMAGES, nullptr},
        {C::TEST_PROXY_BUCKET_AUDIO, C::TEST_PROXY_CLOUDFRONT_AUDIO, nullptr},
        {C::EXPORT_BUCKET, C::EXPORT_CLOUDFRONT, &C::EXPORT_CLOUDFRONT_CROSSDOMAIN},
        {C::TEST_EXPORT_BUCKET, C::TEST_EXPORT_CLOUDFRONT, &C::TEST_EXPORT_CLOUDFRONT_CROSSDOMAIN},
    };
    std::string result = url;
    for (const auto& rule : rules) {
        // An empty bucket setting is skipped, because find would match it at position 0 and put
        // the network in front of the URL.
        const auto at = rule.bucket.empty() ? std::string::npos : result.find(rule.bucket);
        if (at == std::string::npos)
            continue;
        if (rule.policyFile)
            platform::net::Security::loadPolicyFile(rule.policyFile());
        // The bucket address is swapped where it stands, so a URL that carries it further in keeps its head.
        result.replace(at, rule.bucket.size(), rule.network);
    }
    updateWaveformUrl(logicalName);
    return result;
}

void MovieProxyManager::updateWaveformUrl(const std::string& logicalName)
{
    auto sound = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::ISoundModel>(
        logicalName);
    if (!sound)
        return;
    const auto hostName = foundation::application::ApplicationParameters::getInstance().getOr("HOST_NAME", "");
    // Without the empty check, find would succeed on every host name and select the test network.
    const bool test = !ProxyConstants::TEST_PROXY_CLOUDFRONT_AUDIO.empty()
        && hostName.find(ProxyConstants::TEST_PROXY_CLOUDFRONT_AUDIO) != std::string::npos;
    const auto& network = test ? ProxyConstants::TEST_THUMBNAIL_CLOUDFRONT : ProxyConstants::THUMBNAIL_CLOUDFRONT;
    // With the default extension, the logical name "abc" gives "/abc.svg" on the chosen network.
    sound->setWaveFormURL(network + "/" + logicalName + ProxyConstants::WAVEFORM_EXTENSION);
}

}  // namespace applications::cinefold::managers
