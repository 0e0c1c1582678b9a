#pragma once

#include "applications/cms/ICMSApplication.h"

#include <memory>

namespace applications::cms::forms {
class ICMSFormFactory;
}

namespace applications::cms {

// Where every part of the CMS layer finds the application root. The root lives in the Services hub
// (Services::Scoped<ICMSApplication> installs one for a test).
class CMSApplication {
public:
    // The installed root, or null.
    static ICMSApplicationPtr root();
    // Installs the root (null removes it) and returns the previous one.
    static ICMSApplicationPtr setRoot(ICMSApplicationPtr value);

    // The root's workspace context, or null without root or context.
    static ICMSContextPtr context();
    // The root's form factory, or null without root.
    static std::shared_ptr<forms::ICMSFormFactory> formFactory();

    CMSApplication() = delete;
};

}  // namespace applications::cms
