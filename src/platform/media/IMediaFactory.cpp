#include "platform/media/IMediaFactory.h"

#include "platform/media/FFmpegMediaFactory.h"
#include "platform/runtime/Services.h"

namespace platform::media {

IMediaFactory& IMediaFactory::current()
{
    auto factory = runtime::Services::get<IMediaFactory>();
    if (!factory) {
        factory = std::make_shared<FFmpegMediaFactory>();
        runtime::Services::set<IMediaFactory>(factory);
    }
    return *factory;
}

}  // namespace platform::media
