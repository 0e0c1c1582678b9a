/*
 * Backs a bordered box with a picture that is known by its logical name and looked up in the
 * object factory when its type is asked for.
 */
#include "riaFramework/data/ShapeImage.h"

#include "kernel/contentModels/ImageModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "riaFramework/data/IShapeVisitor.h"
#include "riaFramework/utils/FormattingUtils.h"

namespace riaFramework::data {

ShapeImage::ShapeImage(double x, double y, double width, double height)
    : ShapeRectangularBordered(x, y, width, height)
{
    setStroke(utils::FormattingUtils::createStroke(0, 0, 0));
}

const std::vector<std::string>& ShapeImage::transferableProperties() const
{
    // Built on the first call and then shared by all images, so the list must not depend on a
    // single instance.
    static const std::vector<std::string> names = transferablePropertiesWith({"patternType", "decorators"});
    return names;
}

bool ShapeImage::hasGIF() const
{
    // Looked up on each call, so the answer follows the current registration. A lookup that yields
    // no image counts as no GIF.
    auto image = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::ImageModel>(
        m_logicalName);
    return image && image->mimeType() == "image/gif";
}

void ShapeImage::accept(IShapeVisitor& visitor)
{
    visitor.visitImage(std::static_pointer_cast<ShapeImage>(shared_from_this()));
}

std::shared_ptr<IShape> ShapeImage::clone(const std::shared_ptr<ShapeBasic>& target)
{
    auto copy = cloneOnBox<ShapeImage>(target);
    copy->m_logicalName = m_logicalName;
    copy->m_source = m_source;
    copyStrokeInto(*copy);
    copy->m_originalBitmapData = m_originalBitmapData;
    return copy;
}

}  // namespace riaFramework::data
