/*
 * Builds the signed policy-file URLs of the two export networks from the current settings at each
 * call, so a changed setting shows in the next result.
 */
#include "applications/cinefold/managers/ProxyConstants.h"

namespace applications::cinefold::managers {

namespace {

std::string signedPolicyURL(const std::string& network, const std::string& expires, const std::string& signature,
    const std::string& keyPairId)
{
    // A partly signed URL is never built: one missing value gives an empty string.
    if (expires.empty() || signature.empty() || keyPairId.empty())
        return {};
    return network + "/crossdomain.xml?Expires=" + expires + "&Signature=" + signature + "&Key-Pair-Id=" + keyPairId;
}

}  // namespace

std::string ProxyConstants::EXPORT_CLOUDFRONT_CROSSDOMAIN()
{
    return signedPolicyURL(EXPORT_CLOUDFRONT, EXPORT_POLICY_EXPIRES, EXPORT_POLICY_SIGNATURE, EXPORT_POLICY_KEY_PAIR_ID);
}

std::string ProxyConstants::TEST_EXPORT_CLOUDFRONT_CROSSDOMAIN()
{
    // The key pair id is shared with the other export network.
    return signedPolicyURL(
        TEST_EXPORT_CLOUDFRONT, TEST_EXPORT_POLICY_EXPIRES, TEST_EXPORT_POLICY_SIGNATURE, EXPORT_POLICY_KEY_PAIR_ID);
}

}  // namespace applications::cinefold::managers
