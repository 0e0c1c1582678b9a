#include "services/rpc/enums/ContentPermissions.h"

#include "foundation/kernel/captions/CaptionManager.h"

namespace services::rpc::enums {

using foundation::kernel::captions::CaptionManager;
using platform::core::Variant;

const Variant::Array& ContentPermissions::collection()
{
    static const Variant::Array entries = {
        Variant::object({{"label", CaptionManager::getCaption("GroupViewers")}, {"value", VIEW}}),
        Variant::object({{"label", CaptionManager::getCaption("GroupCommentators")}, {"value", COMMENT}}),
    };
    return entries;
}

}  // namespace services::rpc::enums
