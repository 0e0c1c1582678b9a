/*
 * Declares the purely abstract interface of a tree node, through which groups are added, found,
 * moved and labelled. Nodes, slides and thumbnails pass through it as shared pointers, so a caller
 * can keep one alive after it has left the tree.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::display {
// Declaring the names is enough for shared pointers in signatures; code that uses a bitmap's or
// slide's members needs the full headers.
class BitmapData;
}
namespace riaFramework::data {
class ISlideData;
}

namespace applications::common::gui::controls::slideContainer {

// One node of the tree of slide groups a slide container shows: it holds child groups and may stand for
// one slide.
class ISlideGroup {
public:
    using Groups = std::vector<std::shared_ptr<ISlideGroup>>;

    // Virtual, so that deleting an implementation through an ISlideGroup pointer runs its own
    // destructor.
    virtual ~ISlideGroup() = default;

    virtual void addGroup(const std::shared_ptr<ISlideGroup>& group) = 0;
    virtual void addGroupAt(const std::shared_ptr<ISlideGroup>& group, int32_t index) = 0;
    virtual void addSlide(const std::shared_ptr<riaFramework::data::ISlideData>& slide) = 0;
    virtual void addSlideAt(const std::shared_ptr<riaFramework::data::ISlideData>& slide, int32_t index) = 0;
    virtual std::shared_ptr<ISlideGroup> clone() = 0;
    virtual std::shared_ptr<ISlideGroup> getGroupAt(int32_t index) = 0;
    // Default arguments follow the static type of the call, so an override that declares another
    // default would behave differently when called through this interface.
    virtual std::shared_ptr<ISlideGroup> getGroupForSlide(const std::shared_ptr<riaFramework::data::ISlideData>& slide,
        const std::shared_ptr<ISlideGroup>& start = nullptr) = 0;
    virtual int32_t getGroupIndex(const std::shared_ptr<ISlideGroup>& group) = 0;
    virtual bool isAncestor(const std::shared_ptr<ISlideGroup>& group) = 0;
    virtual void removeGroup(const std::shared_ptr<ISlideGroup>& group) = 0;
    virtual void removeGroupAt(int32_t index) = 0;
    virtual void resetOver() = 0;
    // Returned by value: adding to or erasing from the result leaves the node's own list alone,
    // but the groups in it are the same objects the tree holds.
    virtual Groups children() const = 0;
    virtual void setChildren(const Groups& children) = 0;
    virtual bool enableLevels() const = 0;
    virtual void setEnableLevels(bool enable) = 0;
    // Read only in this interface, which has no setter for it.
    virtual int32_t index() const = 0;
    virtual std::string label() const = 0;
    virtual void setLabel(const std::string& label) = 0;
    // 1, 2 or 3.
    virtual int32_t level() const = 0;
    virtual void setLevel(int32_t level) = 0;
    virtual int32_t maxChildLevel() const = 0;
    virtual bool overBottom() const = 0;
    virtual void setOverBottom(bool over) = 0;
    virtual bool overTop() const = 0;
    virtual void setOverTop(bool over) = 0;
    // A node that owned its parent through a shared pointer, while the parent owned it in the same
    // way, would form a cycle that is never freed.
    virtual std::shared_ptr<ISlideGroup> parent() const = 0;
    virtual void setParent(const std::shared_ptr<ISlideGroup>& parent) = 0;
    virtual std::shared_ptr<riaFramework::data::ISlideData> slideData() const = 0;
    virtual void setSlideData(const std::shared_ptr<riaFramework::data::ISlideData>& slide) = 0;
    virtual std::shared_ptr<platform::display::BitmapData> thumb() const = 0;
    virtual void setThumb(const std::shared_ptr<platform::display::BitmapData>& thumb) = 0;
    // Every group below this one.
    virtual Groups allChildren() const = 0;
    virtual bool hasChildren() const = 0;
};

}  // namespace applications::common::gui::controls::slideContainer
