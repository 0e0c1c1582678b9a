#include "services/rpc/RPCConnectionOperations.h"

#include "services/rpc/IContentRevisionLookup.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/models/FlexApplicationContext.h"

#include "foundation/utils/logging/CustomLogger.h"
#include "platform/core/Text.h"

#include <limits>

namespace services::rpc {

namespace {
std::shared_ptr<IContentRevisionLookup>& lookupSlot()
{
    static std::shared_ptr<IContentRevisionLookup> lookup;
    return lookup;
}
}  // namespace

void RPCConnectionOperations::setContentRevisionLookup(std::shared_ptr<IContentRevisionLookup> lookup)
{
    lookupSlot() = std::move(lookup);
}

const std::shared_ptr<IContentRevisionLookup>& RPCConnectionOperations::contentRevisionLookup()
{
    return lookupSlot();
}

RPCConnection& RPCConnectionOperations::connection()
{
    return dynamic_cast<RPCConnection&>(*this);
}

double RPCConnectionOperations::contextLanguageId()
{
    const auto& context = connection().applicationContext();
    return context ? context->languageId() : std::numeric_limits<double>::quiet_NaN();
}

double RPCConnectionOperations::contextMarketplaceId()
{
    const auto& context = connection().applicationContext();
    return context ? context->marketplaceId() : std::numeric_limits<double>::quiet_NaN();
}

double RPCConnectionOperations::contextUserId()
{
    const auto& context = connection().applicationContext();
    return context ? context->userId() : std::numeric_limits<double>::quiet_NaN();
}

void RPCConnectionOperations::logStore(double contentItemId, const std::string& title, const std::string& contentType,
    const std::string& extension, double parentFolderId)
{
    using foundation::utils::logging::CustomLogger;
    using platform::core::numberToString;
    RPCConnection& rpc = connection();
    CustomLogger::getInstance(&rpc).debug(
        "*** Storing content " + numberToString(contentItemId) + " with title '" + title + "'");
    CustomLogger::getInstance(&rpc).debug("*** contentType = " + contentType + ", ext = " + extension +
        ", parent = " + numberToString(parentFolderId));
}

}  // namespace services::rpc
