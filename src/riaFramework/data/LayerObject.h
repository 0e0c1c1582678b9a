#pragma once

#include <memory>
#include <string>
#include <vector>

namespace riaFramework::views::shapes {
class IShapeView;
}

namespace riaFramework::data {

// One named layer of a slide canvas: the shape views filed on it, split by whether their shape was locked when
// filed. The canvas keeps their drawing order.
class LayerObject {
public:
    using Views = std::vector<std::shared_ptr<views::shapes::IShapeView>>;

    const std::string& name() const { return m_name; }
    void setName(std::string value) { m_name = std::move(value); }
    // The key under which the canvas keeps the drawing order of the layer groups.
    const std::string& owner() const { return m_owner; }
    void setOwner(std::string value) { m_owner = std::move(value); }
    // Whether the video shapes loaded onto it show thumbnails instead of video.
    bool useThumbnails() const { return m_useThumbnails; }
    void setUseThumbnails(bool value) { m_useThumbnails = value; }
    bool hasChanged() const { return m_hasChanged; }
    void setHasChanged(bool value) { m_hasChanged = value; }
    bool populated() const { return m_populated; }
    void setPopulated(bool value) { m_populated = value; }

    const Views& lockedShapes() const { return m_lockedShapes; }
    void setLockedShapes(Views value) { m_lockedShapes = std::move(value); }
    const Views& unlockedShapes() const { return m_unlockedShapes; }
    void setUnlockedShapes(Views value) { m_unlockedShapes = std::move(value); }

    // Files the view by its shape's lock state at this moment.
    void addShape(const std::shared_ptr<views::shapes::IShapeView>& view);
    // False when the view is on neither list.
    bool removeShape(const std::shared_ptr<views::shapes::IShapeView>& view);
    // A new list: the locked views, then the unlocked ones, each in filing order.
    Views shapes() const;
    // Empties both lists and files each view in order.
    void setShapes(Views views);

private:
    std::string m_name;
    std::string m_owner;
    bool m_useThumbnails = false;
    bool m_hasChanged = false;
    Views m_lockedShapes;
    Views m_unlockedShapes;
    bool m_populated = false;
};

}  // namespace riaFramework::data
