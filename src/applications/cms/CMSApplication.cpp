#include "applications/cms/CMSApplication.h"

#include "applications/cms/forms/ICMSFormFactory.h"

#include "platform/runtime/Services.h"

namespace applications::cms {

ICMSApplicationPtr CMSApplication::root()
{
    return platform::runtime::Services::get<ICMSApplication>();
}

ICMSApplicationPtr CMSApplication::setRoot(ICMSApplicationPtr value)
{
    return platform::runtime::Services::set<ICMSApplication>(std::move(value));
}

ICMSContextPtr CMSApplication::context()
{
    auto app = root();
    return app ? app->context() : nullptr;
}

std::shared_ptr<forms::ICMSFormFactory> CMSApplication::formFactory()
{
    auto app = root();
    return app ? app->cmsFormFactory() : nullptr;
}

}  // namespace applications::cms
