#pragma once

#include <memory>

namespace platform::media {

class INetStreamBackend;
class INetStreamHost;
class ISoundBackend;
class ISoundHost;

// Makes the players behind network streams and sounds; kept in the service hub so that tests install
// scripted ones (runtime::Services::Scoped<IMediaFactory>).
class IMediaFactory {
public:
    virtual ~IMediaFactory() = default;

    // A player that reports to `host`; the host outlives it.
    virtual std::unique_ptr<INetStreamBackend> createNetStream(INetStreamHost& host) = 0;
    virtual std::unique_ptr<ISoundBackend> createSound(ISoundHost& host) = 0;

    // The installed factory; installs the FFmpeg factory first when none is.
    static IMediaFactory& current();
};

}  // namespace platform::media
