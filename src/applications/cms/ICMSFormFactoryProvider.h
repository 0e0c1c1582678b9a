#pragma once

#include <memory>

namespace applications::cms::forms {
class ICMSFormFactory;
}

namespace applications::cms {

// Hands out the application's form factory.
class ICMSFormFactoryProvider {
public:
    virtual ~ICMSFormFactoryProvider() = default;
    virtual std::shared_ptr<forms::ICMSFormFactory> cmsFormFactory() const = 0;
};

}  // namespace applications::cms
