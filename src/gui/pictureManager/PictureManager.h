#pragma once

#include "gui/pictureManager/IAssetManager.h"
#include "platform/core/ClassName.h"
#include "platform/ui/StyleDeclaration.h"

#include <map>
#include <memory>
#include <string>

namespace gui::pictureManager {

// Icons held as picture classes by the properties of one style declaration. Pictures made once are
// cached by name; a name without a picture gives a blank fallback and is not cached.
class PictureManager : public IAssetManager {
    PLATFORM_CLASS_NAME("gui.pictureManager::PictureManager")
public:
    static inline const std::string DEFAULT_BUNDLE = ".Editor";

    // 16 x 16, opaque white.
    static const std::shared_ptr<platform::display::BitmapData>& DUMMY_ICON();
    // The plain bitmap class.
    static const platform::ui::ClassFactoryPtr& DUMMY_ICON_CLASS();

    PictureManager() = default;

    const std::string& bundle() const { return m_bundle; }
    // Stores the selector and looks its declaration up at once; the cache stays.
    void setBundle(const std::string& selector);

    std::shared_ptr<platform::display::BitmapData> getBitmapData(const std::string& name) override;
    platform::ui::ClassFactoryPtr getClass(const std::string& name) override;

private:
    void lookUpDeclaration();

    std::string m_bundle = DEFAULT_BUNDLE;
    platform::ui::StyleDeclarationPtr m_declaration;
    std::map<std::string, std::shared_ptr<platform::display::BitmapData>> m_cache;
};

}  // namespace gui::pictureManager
