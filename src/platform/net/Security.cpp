#include "platform/net/Security.h"

#include "platform/core/Error.h"
#include "platform/net/URLLoader.h"
#include "platform/net/URLRequest.h"

namespace platform::net {

void Security::loadPolicyFile(const std::string& url)
{
    if (url.empty())
        return;
    try {
        // A loader dropped without close() lets its request run to its end unobserved.
        URLLoader().load(URLRequest(url));
    } catch (const Error&) {
    }
}

}  // namespace platform::net
