#pragma once

#include <map>
#include <memory>
#include <string>

namespace riaFramework::managers {
class SlideManager;
}
namespace riaFramework::loaders {
class ContentDrawingLoader;
}
namespace riaFramework::serialization {
class Deserializer;
class Serializer;
}

namespace riaFramework::factories {

// The drawing framework's factory of replaceable managers. It also keeps which keyboard shortcuts the
// editor acts on: all of Shortcuts at first.
class FrameworkFactory {
public:
    FrameworkFactory();
    virtual ~FrameworkFactory() = default;

    void enableShortcut(const std::string& name, bool enabled);
    // False for a name that was never enabled.
    bool isShortcutEnabled(const std::string& name) const;

    virtual std::shared_ptr<managers::SlideManager> slideManager() const = 0;
    virtual std::shared_ptr<loaders::ContentDrawingLoader> slideLoader() const = 0;
    virtual std::shared_ptr<serialization::Deserializer> deserializer() const = 0;
    virtual std::shared_ptr<serialization::Serializer> serializer() const = 0;

private:
    std::map<std::string, bool, std::less<>> m_shortcuts;
};

}  // namespace riaFramework::factories
