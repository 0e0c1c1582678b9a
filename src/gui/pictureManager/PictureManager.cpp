#include "gui/pictureManager/PictureManager.h"

#include "foundation/utils/BitmapUtils.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/ui/StyleManager.h"

#include <cmath>

namespace gui::pictureManager {

using platform::display::Bitmap;
using platform::display::BitmapData;
using platform::display::DisplayObject;

const std::shared_ptr<BitmapData>& PictureManager::DUMMY_ICON()
{
    static const auto icon = foundation::utils::BitmapUtils::createBitmapData(
        "gui.pictureManager::PictureManager", 16, 16, false, 0xFFFFFF);
    return icon;
}

const platform::ui::ClassFactoryPtr& PictureManager::DUMMY_ICON_CLASS()
{
    static const auto cls = std::make_shared<platform::ui::ClassFactory>(
        "platform.display::Bitmap", [] { return std::static_pointer_cast<DisplayObject>(std::make_shared<Bitmap>()); });
    return cls;
}

void PictureManager::setBundle(const std::string& selector)
{
    m_bundle = selector;
    lookUpDeclaration();
}

void PictureManager::lookUpDeclaration()
{
    m_declaration = platform::ui::StyleManager::instance().getStyleDeclaration(m_bundle);
}

std::shared_ptr<BitmapData> PictureManager::getBitmapData(const std::string& name)
{
    if (!m_declaration)
        lookUpDeclaration();
    if (auto it = m_cache.find(name); it != m_cache.end())
        return it->second;
    const auto cls = m_declaration ? m_declaration->getStyle(name).classFactory() : nullptr;
    if (!cls)
        return DUMMY_ICON();
    std::shared_ptr<BitmapData> data;
    const auto picture = cls->newInstance();
    if (auto bitmap = std::dynamic_pointer_cast<Bitmap>(picture)) {
        data = bitmap->bitmapData();
    } else if (picture) {
        // A drawn picture: its pixels at its size.
        const auto bounds = picture->getBounds(picture.get());
        data = foundation::utils::BitmapUtils::createBitmapData(
            this, std::ceil(bounds.width), std::ceil(bounds.height), true, 0);
        data->draw(*picture, platform::display::geom::Matrix(1, 0, 0, 1, -bounds.x, -bounds.y));
    }
    if (!data)
        return DUMMY_ICON();
    m_cache[name] = data;
    return data;
}

platform::ui::ClassFactoryPtr PictureManager::getClass(const std::string& name)
{
    if (!m_declaration)
        lookUpDeclaration();
    const auto cls = m_declaration ? m_declaration->getStyle(name).classFactory() : nullptr;
    return cls ? cls : DUMMY_ICON_CLASS();
}

}  // namespace gui::pictureManager
