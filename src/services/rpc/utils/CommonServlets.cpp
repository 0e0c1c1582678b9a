#include "services/rpc/utils/CommonServlets.h"

#include "foundation/application/ApplicationParameters.h"
#include "platform/core/Text.h"

namespace services::rpc::utils {

namespace {

struct State {
    std::string servletLocation;
    std::string servletVariables;
};

State& state()
{
    static State s;
    return s;
}

}  // namespace

void CommonServlets::init(const std::string& servletLocation, const std::string& servletVariables)
{
    state().servletLocation = servletLocation;
    state().servletVariables = servletVariables;
}

std::string CommonServlets::servletLocation()
{
    if (!state().servletLocation.empty())
        return state().servletLocation;
    auto parameter = foundation::application::ApplicationParameters::getInstance().get("SERVLET_LOCATION");
    if (parameter && !parameter->empty())
        return *parameter;
    return "/";
}

const std::string& CommonServlets::servletVariables()
{
    return state().servletVariables;
}

std::string CommonServlets::getThumbnailURLForContentItem(double id, double width, double height)
{
    using platform::core::numberToString;
    return servletLocation() + "imageResize" + servletVariables() + "&width=" + numberToString(width)
        + "&height=" + numberToString(height) + "&usethumb=true&contentItemId=" + numberToString(id);
}

}  // namespace services::rpc::utils
