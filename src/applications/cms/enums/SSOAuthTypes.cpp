#include "applications/cms/enums/SSOAuthTypes.h"

namespace applications::cms::enums {

SSOAuthTypes::PathTable SSOAuthTypes::defaultSsoURL()
{
    return {
        {GOOGLE, "/socialdelegation/openid/gmail/sso/auth"},
        {YAHOO, "/socialdelegation/openid/yahoo/sso/auth"},
        {FACEBOOK, "/socialdelegation/facebook/sso/auth"},
        {YOUTUBE, "/socialdelegation/hybrid/youtube/sso/auth"},
        {TWITTER, "/socialdelegation/twitter/sso/auth"},
        {VIMEO, "/socialdelegation/vimeo/sso/auth"},
    };
}

SSOAuthTypes::PathTable& SSOAuthTypes::table()
{
    static PathTable paths = defaultSsoURL();
    return paths;
}

const SSOAuthTypes::PathTable& SSOAuthTypes::ssoURL()
{
    return table();
}

void SSOAuthTypes::setSsoURL(PathTable paths)
{
    table() = std::move(paths);
}

std::optional<std::string> SSOAuthTypes::ssoURLFor(std::string_view provider)
{
    const auto& paths = table();
    auto it = paths.find(provider);
    if (it == paths.end())
        return std::nullopt;
    return it->second;
}

}  // namespace applications::cms::enums
