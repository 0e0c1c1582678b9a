#pragma once

#include "platform/ui/Group.h"

#include <memory>
#include <vector>

namespace projects::cinefoldMobile::components {

// A row of step dots: `count` light grey circles, the one numbered `index` (from 1) bright, the others
// dim; an index outside 1..count leaves them all dim.
class Dots : public platform::ui::Group {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.components::Dots", platform::ui::Group)
public:
    static constexpr double DOT_SIZE = 10;
    static constexpr double GAP = 20;
    static constexpr uint32_t DOT_COLOR = 0xCCCCCC;
    static constexpr double CURRENT_ALPHA = 0.8;
    static constexpr double OTHER_ALPHA = 0.2;

    Dots(int index, int count);

    int index() const { return m_index; }
    int count() const { return m_count; }

protected:
    void createChildren() override;

private:
    int m_index;
    int m_count;
};

}  // namespace projects::cinefoldMobile::components
