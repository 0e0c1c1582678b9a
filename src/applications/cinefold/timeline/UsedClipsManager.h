#pragma once

#include "platform/core/EventDispatcher.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace riaFramework::factories {
class FrameworkFactory;
}
namespace riaFramework::views {
class ArtCanvas;
}

namespace applications::cinefold::timeline {

// How many times each logical name is used on the timeline and on the graphics canvas. A name that starts or
// stops being used announces "Timeline_Clips_Updated", once for a whole batch; a change of counts alone
// announces nothing.
class UsedClipsManager : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("applications.cinefold.timeline::UsedClipsManager", platform::core::EventDispatcher)
public:
    static UsedClipsManager& getInstance();

    bool initialized() const { return m_initialized; }
    void setInitialized(bool value) { m_initialized = value; }
    // The tracks and the project reader count only once this has run.
    void initialize() { m_initialized = true; }

    // Counts one more use of each non-empty name.
    void addClip(const std::string& logicalName);
    void addClips(const std::vector<std::string>& logicalNames);
    // Releases one use of each name that has one.
    void deleteClip(const std::string& logicalName);
    void deleteClips(const std::vector<std::string>& logicalNames);
    // Forgets every name and always announces the change.
    void reset();

    // The name's count; 0 for a name not used.
    int32_t getNumberOfUsage(const std::string& logicalName) const;
    int32_t count(const std::string& logicalName) const { return getNumberOfUsage(logicalName); }
    // The used names, each in the order of its first use.
    const std::vector<std::string>& usedClips() const { return m_usedClips; }

    // The movie editor's factory, once its slide exists: the media shapes of that canvas count from now on.
    void setFactory(std::shared_ptr<riaFramework::factories::FrameworkFactory> value);
    const std::shared_ptr<riaFramework::factories::FrameworkFactory>& factory() const { return m_factory; }
    // Listens to the canvas of the factory's current slide for views joining and leaving it.
    void addEventListeners();

private:
    UsedClipsManager() = default;
    ~UsedClipsManager() override;

    void countUse(const std::string& logicalName);
    void releaseUse(const std::string& logicalName);
    void notify();
    void stopListening();
    void onShapeAdd(platform::core::Event& event);
    void onShapeRemove(platform::core::Event& event);

    bool m_initialized = false;
    bool m_changed = false;
    std::vector<std::string> m_usedClips;
    std::map<std::string, int32_t, std::less<>> m_counts;
    std::shared_ptr<riaFramework::factories::FrameworkFactory> m_factory;
    std::weak_ptr<riaFramework::views::ArtCanvas> m_canvas;
};

}  // namespace applications::cinefold::timeline
