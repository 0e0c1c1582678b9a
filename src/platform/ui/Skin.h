#pragma once

#include "platform/ui/Group.h"

#include <map>
#include <memory>
#include <string>

namespace platform::ui {

class SkinnableComponent;

// The look of a skinnable component: a group with view states (the skin states) and named parts that
// the component finds after the skin has made its children.
class Skin : public Group {
    PLATFORM_CLASS_NAME("platform.ui::Skin", Group)
public:
    Skin() = default;

    // The component this skin serves, or null.
    SkinnableComponent* hostComponent() const { return m_host; }
    virtual void setHostComponent(SkinnableComponent* host) { m_host = host; }

    // Names a part; null removes the name.
    void setPart(const std::string& name, std::shared_ptr<display::DisplayObject> part);
    std::shared_ptr<display::DisplayObject> findPart(const std::string& name) const;

private:
    SkinnableComponent* m_host = nullptr;
    std::map<std::string, std::shared_ptr<display::DisplayObject>> m_parts;
};

using SkinPtr = std::shared_ptr<Skin>;

}  // namespace platform::ui
