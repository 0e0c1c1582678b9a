#include "projects/cinefoldMobile/components/Dots.h"

#include "platform/display/Graphics.h"
#include "platform/ui/HorizontalAlign.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/VerticalAlign.h"

namespace projects::cinefoldMobile::components {

namespace {

// One circle of the row.
class Dot : public platform::ui::UIComponent {
public:
    Dot()
    {
        setWidth(Dots::DOT_SIZE);
        setHeight(Dots::DOT_SIZE);
        const double r = Dots::DOT_SIZE / 2;
        graphics().beginFill(Dots::DOT_COLOR);
        graphics().drawCircle(r, r, r);
        graphics().endFill();
    }
};

}  // namespace

Dots::Dots(int index, int count) : m_index(index), m_count(count)
{
    auto layout = std::make_shared<platform::ui::HorizontalLayout>();
    layout->setGap(GAP);
    layout->setHorizontalAlign(platform::ui::HorizontalAlign::CENTER);
    layout->setVerticalAlign(platform::ui::VerticalAlign::MIDDLE);
    setLayout(layout);
}

void Dots::createChildren()
{
    Group::createChildren();
    for (int number = 1; number <= m_count; ++number) {
        auto dot = std::make_shared<Dot>();
        dot->setAlpha(number == m_index ? CURRENT_ALPHA : OTHER_ALPHA);
        addElement(dot);
    }
}

}  // namespace projects::cinefoldMobile::components
