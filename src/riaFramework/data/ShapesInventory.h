#pragma once

#include <map>
#include <memory>
#include <string>

namespace riaFramework::data {

class IShape;
class ISlideData;

// The process-wide record of which slide shows each shape, by the shape's uid. The slides are not held: an
// entry of a slide that is gone reads as none.
class ShapesInventory {
public:
    using Relations = std::map<std::string, std::weak_ptr<ISlideData>, std::less<>>;

    static ShapesInventory& instance();

    // Starts a new, empty map.
    void init();
    // None before init.
    const Relations* shapeSlideRelations() const { return m_relations.get(); }
    // Replaces an earlier entry of the shape's uid; nothing before init.
    void addElement(const std::shared_ptr<IShape>& shape, const std::shared_ptr<ISlideData>& slide);
    void deleteElement(const std::shared_ptr<IShape>& shape);
    // The slide recorded for the shape, none when there is none or it is gone.
    std::shared_ptr<ISlideData> slideOf(const std::shared_ptr<IShape>& shape) const;

private:
    ShapesInventory() = default;

    std::unique_ptr<Relations> m_relations;
};

}  // namespace riaFramework::data
