#pragma once

#include "platform/core/Variant.h"
#include "platform/media/ID3Info.h"
#include "platform/media/IMediaFactory.h"
#include "platform/media/INetStreamBackend.h"
#include "platform/media/ISoundBackend.h"
#include "platform/media/SoundTransform.h"
#include "platform/runtime/Services.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace test::scripted {

// A network stream player that does only what the test tells it: its counts and playhead are set by
// the test, and it reports the statuses, metadata and failures the test sends, when it sends them.
class ScriptedNetStream : public platform::media::INetStreamBackend {
public:
    explicit ScriptedNetStream(platform::media::INetStreamHost& host) : m_host(host) {}

    // What the stream was asked to do.
    std::vector<std::string> played;
    std::vector<double> seeks;
    int pauses = 0;
    int resumes = 0;
    int closes = 0;
    double bufferTime = 0;
    bool audioCapture = true;
    bool videoCapture = true;
    platform::media::SoundTransform transform;

    // What it reports.
    double playhead = 0;
    double loaded = 0;
    double total = 0;

    void status(const std::string& code, const std::string& level = "status") { m_host.streamStatus(code, level); }
    void metaData(const platform::core::Variant& info, const std::vector<platform::core::Variant>& extra = {})
    {
        m_host.streamMetaData(info, extra);
    }
    void failure(const std::string& type, const std::string& text, int errorID) { m_host.streamFailure(type, text, errorID); }

    void play(const std::string& url) override { played.push_back(url); }
    void pause() override { ++pauses; }
    void resume() override { ++resumes; }
    void seek(double seconds) override { seeks.push_back(seconds); }
    void close() override { ++closes; }
    double time() const override { return playhead; }
    double bytesLoaded() const override { return loaded; }
    double bytesTotal() const override { return total; }
    void setBufferTime(double seconds) override { bufferTime = seconds; }
    double bufferLength() const override { return 0; }
    void setSoundTransform(const platform::media::SoundTransform& value) override { transform = value; }
    void setCaptureAllowed(bool audio, bool video) override
    {
        audioCapture = audio;
        videoCapture = video;
    }
    bool videoCaptureAllowed() const override { return videoCapture; }
    std::shared_ptr<const platform::display::BitmapData> currentFrame() const override { return nullptr; }
    int videoWidth() const override { return 0; }
    int videoHeight() const override { return 0; }

private:
    platform::media::INetStreamHost& m_host;
};

// One channel of a scripted sound: its position is set by the test, and it ends when told.
class ScriptedChannel : public platform::media::ISoundChannelBackend {
public:
    explicit ScriptedChannel(platform::media::ISoundChannelHost& host, double start) : at(start), m_host(host) {}
    double at;
    bool stopped = false;
    platform::media::SoundTransform transform;
    void end() { m_host.channelEnded(); }
    double position() const override { return at; }
    void stop() override { stopped = true; }
    void setSoundTransform(const platform::media::SoundTransform& value) override { transform = value; }

private:
    platform::media::ISoundChannelHost& m_host;
};

// A sound decoder that does only what the test tells it.
class ScriptedSound : public platform::media::ISoundBackend {
public:
    explicit ScriptedSound(platform::media::ISoundHost& host) : m_host(host) {}

    std::vector<std::string> loads;
    int closes = 0;
    bool refuseLoad = false;
    bool refuseClose = false;
    bool refuseTags = false;
    // No channel to be had; a sound with nothing decoded gives none either.
    bool noChannel = false;
    double loaded = 0;
    double total = 0;
    double decoded = 0;
    platform::media::ID3Info id3;
    // Every channel handed out, in order; the sound owns none of them.
    std::vector<ScriptedChannel*> channels;

    void progress(double bytes, double of, double lengthMs)
    {
        loaded = bytes;
        total = of;
        decoded = lengthMs;
        m_host.soundProgress();
    }
    void complete() { m_host.soundComplete(); }
    void tagsRead() { m_host.soundTagsRead(); }
    void fail(const std::string& text, int errorID = 3001) { m_host.soundFailure(text, errorID); }

    void load(const std::string& url, const platform::media::SoundLoaderContext&) override;
    void close() override;
    double bytesLoaded() const override { return loaded; }
    double bytesTotal() const override { return total; }
    double length() const override { return decoded; }
    platform::media::ID3Info tags() const override;
    bool isBuffering() const override { return false; }
    std::unique_ptr<platform::media::ISoundChannelBackend> play(double startMs, int loops,
        const platform::media::SoundTransform& transform, platform::media::ISoundChannelHost& host) override;

private:
    platform::media::ISoundHost& m_host;
};

// Makes scripted players and keeps a pointer to each; installed for the life of the object.
class ScriptedMediaFactory : public platform::media::IMediaFactory {
public:
    std::unique_ptr<platform::media::INetStreamBackend> createNetStream(platform::media::INetStreamHost& host) override;
    std::unique_ptr<platform::media::ISoundBackend> createSound(platform::media::ISoundHost& host) override;

    // The players made so far; each lives as long as the stream or sound it serves.
    std::vector<ScriptedNetStream*> streams;
    std::vector<ScriptedSound*> sounds;
};

// Installs a scripted factory for one test.
class ScriptedMediaScope {
public:
    ScriptedMediaScope() : m_scope(factory) {}
    std::shared_ptr<ScriptedMediaFactory> factory = std::make_shared<ScriptedMediaFactory>();

private:
    platform::runtime::Services::Scoped<platform::media::IMediaFactory> m_scope;
};

}  // namespace test::scripted
