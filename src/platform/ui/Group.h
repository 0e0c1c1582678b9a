#pragma once

#include "platform/ui/LayoutBase.h"
#include "platform/ui/UIComponent.h"

#include <memory>
#include <vector>

namespace platform::display {
class Shape;
}

namespace platform::ui {

// A component whose elements its layout measures and places. Elements are the components added with
// the element operations; raw children added with addChild are drawn but never laid out. With
// clipAndEnableScrolling the group shows only its own area, shifted by the scroll positions.
class Group : public UIComponent {
    PLATFORM_CLASS_NAME("platform.ui::Group", UIComponent)
public:
    Group();
    ~Group() override;

    // The absolute layout unless set; null restores it.
    const std::shared_ptr<LayoutBase>& layout() const { return m_layout; }
    void setLayout(std::shared_ptr<LayoutBase> layout);

    int numElements() const { return static_cast<int>(m_elements.size()); }
    // Index errors throw platform::Error.
    std::shared_ptr<UIComponent> getElementAt(int index) const;
    // -1 when not an element of this group.
    int getElementIndex(const UIComponent* element) const;
    std::shared_ptr<UIComponent> addElement(std::shared_ptr<UIComponent> element);
    std::shared_ptr<UIComponent> addElementAt(std::shared_ptr<UIComponent> element, int index);
    std::shared_ptr<UIComponent> removeElement(const std::shared_ptr<UIComponent>& element);
    std::shared_ptr<UIComponent> removeElementAt(int index);
    void removeAllElements();
    void setElementIndex(const std::shared_ptr<UIComponent>& element, int index);
    // The elements that take part in layout, in order.
    std::vector<UIComponent*> layoutElements() const;

    // The extent of the elements as the layout placed them, paddings included.
    double contentWidth() const { return m_contentWidth; }
    double contentHeight() const { return m_contentHeight; }
    // For layouts; dispatches "propertyChange" for each dimension that changes.
    void setContentSize(double width, double height);

    bool clipAndEnableScrolling() const { return m_clip; }
    void setClipAndEnableScrolling(bool value);
    double horizontalScrollPosition() const { return m_horizontalScrollPosition; }
    double verticalScrollPosition() const { return m_verticalScrollPosition; }
    // Dispatches "propertyChange" on a change.
    void setHorizontalScrollPosition(double value);
    void setVerticalScrollPosition(double value);

protected:
    void measure() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;
    double childScrollX() const override { return m_clip ? m_horizontalScrollPosition : 0; }
    double childScrollY() const override { return m_clip ? m_verticalScrollPosition : 0; }

private:
    void onChildAttached(core::Event& event);
    void onChildDetached(core::Event& event);
    // Moves every child except the clip by (dx, dy).
    void shiftChildren(double dx, double dy);
    void checkElementIndex(int index, int size) const;

    std::shared_ptr<LayoutBase> m_layout;
    std::vector<std::shared_ptr<UIComponent>> m_elements;
    double m_contentWidth = 0;
    double m_contentHeight = 0;
    bool m_clip = false;
    double m_horizontalScrollPosition = 0;
    double m_verticalScrollPosition = 0;
    std::shared_ptr<display::Shape> m_clipMask;
};

using GroupPtr = std::shared_ptr<Group>;

}  // namespace platform::ui
