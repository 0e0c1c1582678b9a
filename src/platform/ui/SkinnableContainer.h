#pragma once

#include "platform/ui/Group.h"
#include "platform/ui/SkinnableComponent.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::ui {

class LayoutBase;

// A skinnable component that holds elements. Its skin may supply the part "contentGroup": the elements
// live there, in order. Elements added before the skin has its content group (or while a skin without
// one is attached) are held and move into the content group when it arrives; a skin that is replaced
// hands its elements on to the next one. A layout set on the container serves its content group.
// Without a "skinClass" style it takes SkinnableContainerSkin.
class SkinnableContainer : public SkinnableComponent {
    PLATFORM_CLASS_NAME("platform.ui::SkinnableContainer", SkinnableComponent)
public:
    static inline const std::string CONTENT_GROUP = "contentGroup";

    SkinnableContainer();
    ~SkinnableContainer() override;

    // The skin's content group, or null.
    std::shared_ptr<Group> contentGroup() const { return m_contentGroup; }

    // Element operations; index errors throw platform::Error as on a group.
    int numElements() const;
    std::shared_ptr<UIComponent> getElementAt(int index) const;
    // -1 when not an element of this container.
    int getElementIndex(const UIComponent* element) const;
    std::shared_ptr<UIComponent> addElement(std::shared_ptr<UIComponent> element);
    std::shared_ptr<UIComponent> addElementAt(std::shared_ptr<UIComponent> element, int index);
    std::shared_ptr<UIComponent> removeElement(const std::shared_ptr<UIComponent>& element);
    std::shared_ptr<UIComponent> removeElementAt(int index);
    void removeAllElements();
    void setElementIndex(const std::shared_ptr<UIComponent>& element, int index);

    // The layout set on the container, else the content group's own; null when there is neither.
    std::shared_ptr<LayoutBase> layout() const;
    // Null gives the content group back its own layout.
    void setLayout(std::shared_ptr<LayoutBase> layout);

    // The factory of SkinnableContainerSkin.
    static const std::shared_ptr<ClassFactory>& defaultSkinClass();

protected:
    std::vector<SkinPartInfo> skinParts() const override;
    void partAdded(const std::string& partName, const std::shared_ptr<display::DisplayObject>& instance) override;
    void partRemoved(const std::string& partName, const std::shared_ptr<display::DisplayObject>& instance) override;
    void createChildren() override;

    // A skin class when no style names one.
    virtual std::shared_ptr<ClassFactory> fallbackSkinClass() const { return defaultSkinClass(); }

private:
    void checkIndex(int index, int size) const;

    std::shared_ptr<Group> m_contentGroup;
    std::shared_ptr<LayoutBase> m_layout;
    // Elements waiting for a content group.
    std::vector<std::shared_ptr<UIComponent>> m_pending;
    // The layout the content group had before the container's own replaced it.
    std::shared_ptr<LayoutBase> m_skinLayout;
};

using SkinnableContainerPtr = std::shared_ptr<SkinnableContainer>;

}  // namespace platform::ui
