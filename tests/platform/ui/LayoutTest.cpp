#include "support/display/ImageCompare.h"
#include "support/main/ManualClock.h"
#include "platform/core/Error.h"
#include "platform/display/Stage.h"
#include "platform/ui/Group.h"
#include "platform/ui/HorizontalAlign.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/ScrollPolicy.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/Spacer.h"
#include "platform/ui/VerticalAlign.h"
#include "platform/ui/VerticalLayout.h"

#include <gtest/gtest.h>

#include <memory>

using namespace platform::ui;
using platform::display::Stage;

namespace {

// Fills its area with one colour, or two halves one above the other.
class Box : public UIComponent {
    PLATFORM_CLASS_NAME("tests.ui::Box", UIComponent)
public:
    explicit Box(uint32_t color, double w = NO_SIZE, double h = NO_SIZE, uint32_t lowerColor = 0xFFFFFFFF)
        : m_color(color), m_lower(lowerColor)
    {
        setWidth(w);
        setHeight(h);
    }

protected:
    void updateDisplayList(double w, double h) override
    {
        auto& g = graphics();
        g.clear();
        const bool halves = m_lower != 0xFFFFFFFF;
        g.beginFill(m_color);
        g.drawRect(0, 0, w, halves ? h / 2 : h);
        g.endFill();
        if (halves) {
            g.beginFill(m_lower);
            g.drawRect(0, h / 2, w, h / 2);
            g.endFill();
        }
    }

private:
    uint32_t m_color, m_lower;
};

std::shared_ptr<Group> group(std::shared_ptr<LayoutBase> layout)
{
    auto g = std::make_shared<Group>();
    g->setLayout(std::move(layout));
    return g;
}

struct Geometry {
    double x, y, w, h;
};

void expectGeometry(const UIComponent& c, Geometry g, const char* what)
{
    EXPECT_EQ(c.x(), g.x) << what;
    EXPECT_EQ(c.y(), g.y) << what;
    EXPECT_EQ(c.width(), g.w) << what;
    EXPECT_EQ(c.height(), g.h) << what;
}

}  // namespace

TEST(Layout, NestedGroupsFollowTheStageSize)
{
    test::ManualClock clock;
    auto stage = std::make_shared<Stage>(400, 300);
    auto rootLayout = std::make_shared<VerticalLayout>();
    rootLayout->setPadding(10);
    rootLayout->setGap(5);
    rootLayout->setHorizontalAlign(HorizontalAlign::CENTER);
    auto root = group(rootLayout);
    root->setPercentWidth(100);
    root->setPercentHeight(100);

    auto headerLayout = std::make_shared<HorizontalLayout>();
    headerLayout->setPaddingLeft(8);
    headerLayout->setPaddingRight(8);
    headerLayout->setVerticalAlign(VerticalAlign::MIDDLE);
    auto header = group(headerLayout);
    header->setPercentWidth(100);
    header->setHeight(40);
    auto title = std::make_shared<Box>(0x0000FF, 100, 20);
    auto spacer = std::make_shared<Spacer>();
    spacer->setPercentWidth(100);
    auto button = std::make_shared<Box>(0x00FF00, 50, 30);
    header->addElement(title);
    header->addElement(spacer);
    header->addElement(button);

    auto bodyLayout = std::make_shared<HorizontalLayout>();
    bodyLayout->setGap(0);
    auto body = group(bodyLayout);
    body->setPercentWidth(100);
    body->setPercentHeight(100);
    auto sidebar = std::make_shared<Box>(0xFF0000, 80);
    sidebar->setPercentHeight(100);
    auto content = std::make_shared<Box>(0xFFFF00);
    content->setPercentWidth(100);
    content->setPercentHeight(100);
    body->addElement(sidebar);
    body->addElement(content);

    auto footer = std::make_shared<Box>(0x00FFFF, 60, 20);
    root->addElement(header);
    root->addElement(body);
    root->addElement(footer);
    stage->addChild(root);
    clock.advanceFrames(1);

    expectGeometry(*root, {0, 0, 400, 300}, "root");
    expectGeometry(*header, {10, 10, 380, 40}, "header");
    expectGeometry(*title, {8, 10, 100, 20}, "title");
    expectGeometry(*spacer, {114, 20, 202, 0}, "spacer");
    expectGeometry(*button, {322, 5, 50, 30}, "button");
    expectGeometry(*body, {10, 55, 380, 210}, "body");
    expectGeometry(*sidebar, {0, 0, 80, 210}, "sidebar");
    expectGeometry(*content, {80, 0, 300, 210}, "content");
    expectGeometry(*footer, {170, 270, 60, 20}, "footer");

    auto frame = stage->render();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(test::pixelIs(*frame, 50, 150, 0xFFFF0000));   // sidebar
    EXPECT_TRUE(test::pixelIs(*frame, 250, 150, 0xFFFFFF00));  // content
    EXPECT_TRUE(test::pixelIs(*frame, 360, 35, 0xFF00FF00));   // button
    EXPECT_TRUE(test::pixelIs(*frame, 200, 280, 0xFF00FFFF));  // footer
    EXPECT_TRUE(test::pixelIs(*frame, 100, 280, 0xFFFFFFFF));  // beside the footer: stage colour
    EXPECT_TRUE(test::pixelIs(*frame, 5, 150, 0xFFFFFFFF));    // root padding

    stage->setSize(600, 400);
    clock.advanceFrames(1);
    expectGeometry(*root, {0, 0, 600, 400}, "root");
    expectGeometry(*header, {10, 10, 580, 40}, "header");
    expectGeometry(*spacer, {114, 20, 402, 0}, "spacer");
    expectGeometry(*button, {522, 5, 50, 30}, "button");
    expectGeometry(*body, {10, 55, 580, 310}, "body");
    expectGeometry(*content, {80, 0, 500, 310}, "content");
    expectGeometry(*footer, {270, 370, 60, 20}, "footer");
}

TEST(Layout, MeasuresAlignsAndSharesPercentSpace)
{
    test::ManualClock clock;
    auto layout = std::make_shared<VerticalLayout>();
    layout->setPadding(4);
    layout->setGap(10);
    auto g = group(layout);
    auto a = std::make_shared<Box>(0, 50, 20);
    auto b = std::make_shared<Box>(0, 30, 10);
    auto hidden = std::make_shared<Box>(0, 500, 500);
    hidden->setIncludeInLayout(false);
    g->addElement(a);
    g->addElement(hidden);
    g->addElement(b);
    g->initialize();
    g->validateNow();
    // Sized by its measure: widest element, heights and one gap, paddings.
    EXPECT_EQ(g->measuredWidth(), 58);
    EXPECT_EQ(g->measuredHeight(), 4 + 20 + 10 + 10 + 4);
    expectGeometry(*b, {4, 34, 30, 10}, "b");

    // Alignment in a larger area, as table cases.
    struct Case {
        const std::string& h;
        const std::string& v;
        Geometry expectedB;
    };
    const Case cases[] = {
        {HorizontalAlign::RIGHT, VerticalAlign::BOTTOM, {166, 186, 30, 10}},
        {HorizontalAlign::CENTER, VerticalAlign::MIDDLE, {85, 110, 30, 10}},
        {HorizontalAlign::JUSTIFY, VerticalAlign::TOP, {4, 34, 192, 10}},
        {HorizontalAlign::CONTENT_JUSTIFY, VerticalAlign::TOP, {4, 34, 192, 10}},
    };
    g->setWidth(200);
    g->setHeight(200);
    for (const auto& c : cases) {
        layout->setHorizontalAlign(c.h);
        layout->setVerticalAlign(c.v);
        g->validateNow();
        expectGeometry(*b, c.expectedB, c.h.c_str());
    }
    EXPECT_THROW(layout->setHorizontalAlign("middle"), platform::Error);

    // Percent heights share what the fixed elements leave, scaled when they pass 100, within minimums.
    layout->setHorizontalAlign(HorizontalAlign::LEFT);
    layout->setVerticalAlign(VerticalAlign::TOP);
    g->removeElement(hidden);
    a->setPercentHeight(100);
    b->setPercentHeight(100);
    g->validateNow();
    EXPECT_EQ(a->height(), 91);  // (200 - 8 - 10) / 2
    EXPECT_EQ(b->height(), 91);
    b->setMinHeight(150);
    g->validateNow();
    EXPECT_EQ(b->height(), 150);
    EXPECT_EQ(a->height(), 32);
    a->setPercentHeight(25);
    b->setMinHeight(NAN);
    b->setPercentHeight(NAN);
    b->setHeight(10);
    g->validateNow();
    EXPECT_EQ(a->height(), 43);  // a quarter of 172
}

TEST(Layout, ElementOperationsAreApartFromRawChildren)
{
    test::ManualClock clock;
    auto g = group(std::make_shared<HorizontalLayout>());
    auto a = std::make_shared<Box>(0, 10, 10);
    auto b = std::make_shared<Box>(0, 20, 10);
    auto c = std::make_shared<Box>(0, 30, 10);
    auto raw = std::make_shared<Box>(0, 99, 99);
    g->addElement(a);
    g->addChild(raw);
    g->addElement(c);
    g->addElementAt(b, 1);
    ASSERT_EQ(g->numElements(), 3);
    EXPECT_EQ(g->numChildren(), 4);
    EXPECT_EQ(g->getElementAt(1), b);
    EXPECT_EQ(g->getElementIndex(c.get()), 2);
    EXPECT_EQ(g->getElementIndex(raw.get()), -1);
    EXPECT_LT(g->getChildIndex(b.get()), g->getChildIndex(c.get()));
    EXPECT_THROW(g->getElementAt(3), platform::Error);
    EXPECT_THROW(g->removeElement(raw), platform::Error);

    g->initialize();
    g->validateNow();
    EXPECT_EQ(b->x(), 16);
    EXPECT_EQ(c->x(), 42);
    EXPECT_EQ(raw->x(), 0);  // drawn but not laid out
    EXPECT_EQ(g->measuredWidth(), 72);

    g->removeElement(b);
    EXPECT_EQ(b->parent(), nullptr);
    g->removeChild(a);  // the raw operation takes it out of the elements too
    EXPECT_EQ(g->numElements(), 1);
    g->validateNow();
    EXPECT_EQ(c->x(), 0);
}

TEST(Layout, ScrollerClipsAndScrollsItsViewport)
{
    test::ManualClock clock;
    auto stage = std::make_shared<Stage>(200, 300);
    auto scroller = std::make_shared<Scroller>();
    scroller->setWidth(100);
    scroller->setHeight(200);
    auto viewport = group(std::make_shared<VerticalLayout>());
    auto tall = std::make_shared<Box>(0xFF0000, 100, 500, 0x0000FF);
    viewport->addElement(tall);
    scroller->setViewport(viewport);
    stage->addChild(scroller);
    clock.advanceFrames(1);

    EXPECT_EQ(viewport->contentHeight(), 500);
    EXPECT_TRUE(scroller->verticalScrollBar()->visible());
    EXPECT_TRUE(scroller->horizontalScrollBar()->visible());  // the bar narrows the viewport below 100
    EXPECT_EQ(viewport->width(), 100 - ScrollBar::THICKNESS);
    EXPECT_EQ(scroller->maxVerticalScrollPosition(), 500 - (200 - ScrollBar::THICKNESS));

    scroller->setVerticalScrollPosition(150);
    clock.advanceFrames(1);
    EXPECT_EQ(tall->y(), 0);  // the element keeps its place in the content
    EXPECT_EQ(tall->localToGlobal({0, 0}).y, -150);
    EXPECT_EQ(scroller->verticalScrollBar()->value(), 150);
    auto frame = stage->render();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(test::pixelIs(*frame, 40, 50, 0xFFFF0000));   // content y 200
    EXPECT_TRUE(test::pixelIs(*frame, 40, 150, 0xFF0000FF));  // content y 300
    EXPECT_TRUE(test::pixelIs(*frame, 40, 250, 0xFFFFFFFF));  // below the scroller: clipped
    EXPECT_TRUE(test::pixelIs(*frame, 150, 50, 0xFFFFFFFF));  // beside it

    scroller->setHorizontalScrollPolicy(ScrollPolicy::OFF);
    scroller->setVerticalScrollPolicy(ScrollPolicy::OFF);
    clock.advanceFrames(1);
    EXPECT_FALSE(scroller->verticalScrollBar()->visible());
    EXPECT_EQ(viewport->width(), 100);
    EXPECT_THROW(scroller->setVerticalScrollPolicy("sometimes"), platform::Error);
}
