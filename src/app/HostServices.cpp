/*
 * Registers the host's implementations in the Services registry, each under the type its users ask
 * for; the movie decoder and the revision lookup go through their own install functions.
 */
#include "app/HostServices.h"

#include "kernel/contentModels/ContentRevisionLookup.h"

#include "platform/media/FFmpegMediaFactory.h"
#include "platform/media/IMediaFactory.h"
#include "platform/media/MovieDecoder.h"
#include "platform/net/IHTTPClient.h"
#include "platform/net/QtHTTPClient.h"
#include "platform/runtime/Driver.h"
#include "platform/runtime/QtDriver.h"
#include "platform/runtime/Services.h"
#include "platform/store/ISecureStore.h"
#include "platform/store/KeyringSecureStore.h"

#include <memory>

namespace app {

void installHostServices()
{
    using platform::runtime::Services;
    Services::set<platform::runtime::Driver>(platform::runtime::QtDriver::create());
    // The type in angle brackets is the lookup key: the client is found as IHTTPClient, not as
    // QtHTTPClient, so another implementation can take its place here alone.
    Services::set<platform::net::IHTTPClient>(std::make_shared<platform::net::QtHTTPClient>());
    platform::media::MovieDecoder::install();
    Services::set<platform::media::IMediaFactory>(std::make_shared<platform::media::FFmpegMediaFactory>());
    kernel::contentModels::ContentRevisionLookup::install();
    Services::set<platform::store::ISecureStore>(std::make_shared<platform::store::KeyringSecureStore>());
}

}  // namespace app
