#include "support/scripted/ScriptedMedia.h"

#include "platform/core/Error.h"

namespace test::scripted {

void ScriptedSound::load(const std::string& url, const platform::media::SoundLoaderContext&)
{
    if (refuseLoad)
        throw platform::Error("Error #3001: the scripted sound refuses the load");
    loads.push_back(url);
}

void ScriptedSound::close()
{
    ++closes;
    if (refuseClose)
        throw platform::Error("Error #3001: nothing to close");
}

platform::media::ID3Info ScriptedSound::tags() const
{
    if (refuseTags)
        throw platform::Error("Error #3004: the tags may not be read");
    return id3;
}

std::unique_ptr<platform::media::ISoundChannelBackend> ScriptedSound::play(
    double startMs, int, const platform::media::SoundTransform& transform, platform::media::ISoundChannelHost& host)
{
    if (noChannel || decoded <= 0)  // nothing to play yet, as a real sound
        return nullptr;
    auto channel = std::make_unique<ScriptedChannel>(host, startMs);
    channel->transform = transform;
    channels.push_back(channel.get());
    return channel;
}

std::unique_ptr<platform::media::INetStreamBackend> ScriptedMediaFactory::createNetStream(platform::media::INetStreamHost& host)
{
    auto stream = std::make_unique<ScriptedNetStream>(host);
    streams.push_back(stream.get());
    return stream;
}

std::unique_ptr<platform::media::ISoundBackend> ScriptedMediaFactory::createSound(platform::media::ISoundHost& host)
{
    auto sound = std::make_unique<ScriptedSound>(host);
    sounds.push_back(sound.get());
    return sound;
}

}  // namespace test::scripted
