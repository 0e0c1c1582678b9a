#pragma once

#include "platform/ui/Skin.h"
#include "platform/ui/SkinPartInfo.h"
#include "platform/ui/UIComponent.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::ui {

// A component whose look is a skin made from its "skinClass" style. When the skin is attached the
// component finds the parts it declares (partAdded for each one found; a required part that is missing
// throws platform::Error), and at each property commit after invalidateSkinState() it puts the skin in
// the state getCurrentSkinState() names. A change of "skinClass" replaces the skin at the next commit.
// The component measures as its skin and sizes the skin to itself.
class SkinnableComponent : public UIComponent {
    PLATFORM_CLASS_NAME("platform.ui::SkinnableComponent", UIComponent)
public:
    static inline const std::string SKIN_CLASS = "skinClass";

    SkinnableComponent() = default;

    const std::shared_ptr<Skin>& skin() const { return m_skin; }
    // The part found under that name in the current skin, or null.
    std::shared_ptr<display::DisplayObject> skinPart(const std::string& name) const;
    template <class T>
    std::shared_ptr<T> skinPartAs(const std::string& name) const
    {
        return std::dynamic_pointer_cast<T>(skinPart(name));
    }

    // Asks for the skin's state to be set again at the next commit.
    void invalidateSkinState();
    void setEnabled(bool value) override;

protected:
    // The parts this class looks for in its skin.
    virtual std::vector<SkinPartInfo> skinParts() const { return {}; }
    virtual void partAdded(const std::string& partName, const std::shared_ptr<display::DisplayObject>& instance) {}
    virtual void partRemoved(const std::string& partName, const std::shared_ptr<display::DisplayObject>& instance) {}
    // "disabled" when disabled, else "normal".
    virtual std::string getCurrentSkinState() const;

    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;
    void styleChanged(const std::string& styleProp) override;

    void attachSkin();
    void detachSkin();

private:
    std::shared_ptr<Skin> m_skin;
    std::shared_ptr<ClassFactory> m_skinFactory;
    std::map<std::string, std::shared_ptr<display::DisplayObject>> m_parts;
    bool m_skinChanged = false;
    bool m_skinStateInvalid = false;
};

}  // namespace platform::ui
