#pragma once

#include <memory>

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

// The drawing framework's factory of replaceable managers.
class FrameworkFactory {
public:
    virtual ~FrameworkFactory() = default;

    virtual std::shared_ptr<managers::SlideManager> slideManager() const = 0;
    virtual std::shared_ptr<loaders::ContentDrawingLoader> slideLoader() const = 0;
    virtual std::shared_ptr<serialization::Deserializer> deserializer() const = 0;
    virtual std::shared_ptr<serialization::Serializer> serializer() const = 0;
};

}  // namespace riaFramework::factories
