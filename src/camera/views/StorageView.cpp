/*
 * Turns the base class's fill level into the storage label's text.
 */
#include "camera/views/StorageView.h"

#include "foundation/kernel/captions/CaptionManager.h"
#include "platform/core/Text.h"

namespace camera::views {

std::string StorageView::storageInfo() const
{
    // 0.12346 scales to 1234.6, rounds to 1235 and reads 12.35.
    const double percent = platform::core::roundHalfUp(percentage() * 100 * 100) / 100;
    return foundation::kernel::captions::CaptionManager::getCaption("StorageUsed", {}, {platform::core::Variant(percent)});
}

}  // namespace camera::views
