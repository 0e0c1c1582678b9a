#pragma once

#include <map>
#include <optional>
#include <string>

namespace applications::cms::enums {

// The single-sign-on providers and the paths of their sign-on pages on the content server.
class SSOAuthTypes {
public:
    using PathTable = std::map<std::string, std::string, std::less<>>;

    static inline const std::string GOOGLE = "GOOGLE";
    static inline const std::string YAHOO = "YAHOO";
    static inline const std::string FACEBOOK = "FACEBOOK";
    static inline const std::string YOUTUBE = "YOUTUBE";
    static inline const std::string TWITTER = "TWITTER";
    static inline const std::string VIMEO = "VIMEO";

    SSOAuthTypes() = delete;

    // Provider name to page path; replaceable as a whole.
    static const PathTable& ssoURL();
    static void setSsoURL(PathTable table);
    // The path of one provider, none when the table has no entry.
    static std::optional<std::string> ssoURLFor(std::string_view provider);
    // The built-in table again.
    static PathTable defaultSsoURL();

private:
    static PathTable& table();
};

}  // namespace applications::cms::enums
