#pragma once

#include "riaFramework/data/ITableOfContentsProperties.h"
#include "riaFramework/data/ShapeMpcMpr.h"

#include <cstdint>
#include <memory>
#include <string>

namespace applications::common::gui::controls::slideContainer {
class ISlideGroup;
}

namespace riaFramework::data {

// One row of a results list: the score of a slide group, and of the groups below it on the deepest level the
// page shows.
class ShapeResultOption : public ShapeMpcMpr, public ITableOfContentsProperties {
    PLATFORM_CLASS_NAME("riaFramework.data::ShapeResultOption", ShapeMpcMpr)
public:
    using SlideGroupPtr = std::shared_ptr<applications::common::gui::controls::slideContainer::ISlideGroup>;

    static inline const std::string INITIAL_SCORE = "0/0";

    using ShapeMpcMpr::ShapeMpcMpr;

    // The placeholder's copy into a row; the group, levels and style stay behind.
    std::shared_ptr<IShape> clone(const std::shared_ptr<ShapeBasic>& target = nullptr) override;

    // Marks the group's slide as not visited and sends "shapeUpdated".
    void refresh();
    // "earned/available"; "0/0" while the slide's canvas is edited.
    std::string score() const;

    const SlideGroupPtr& slideGroup() const { return m_slideGroup; }
    void setSlideGroup(SlideGroupPtr value) { m_slideGroup = std::move(value); }
    // Empty without a group or slide.
    std::string slideUID() const;
    bool visited() const;

    int32_t numberOfLevels() const override { return m_numberOfLevels; }
    void setNumberOfLevels(int32_t value) override { m_numberOfLevels = value; }
    std::string numberingStyle() const override { return m_numberingStyle; }
    void setNumberingStyle(const std::string& value) override { m_numberingStyle = value; }

private:
    SlideGroupPtr m_slideGroup;
    int32_t m_numberOfLevels = 3;
    std::string m_numberingStyle = "1.1";
};

}  // namespace riaFramework::data
