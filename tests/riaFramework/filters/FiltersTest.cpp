/*
 * Follows filters from easing curves and the colour filter, through the registry that maps kind
 * names to classes and back, to the manager that gathers the display filters of a clip. A filter
 * supplies its display filters through create, and the manager also tells filters that follow the
 * stream how far it has come. The list of loaded kinds and MediaClip::CORRECT_POSITION are static,
 * so the tests that change them reset them at their end.
 */
#include "kernel/content/MediaClip.h"
#include "kernel/filters/EasingFunctionRegistry.h"
#include "kernel/filters/FilterManager.h"
#include "kernel/filters/IRealTimeUpdatebleFilter.h"
#include "kernel/transitions/TransitionMediaClip.h"
#include "platform/display/filters/BlurFilter.h"
#include "platform/display/filters/ColorMatrixFilter.h"
#include "riaFramework/filters/ColorCorrectionFilter.h"
#include "riaFramework/filters/FilterRegistry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using kernel::content::MediaClip;
using kernel::filters::DisplayFilters;
using kernel::filters::EasingFunctionRegistry;
using kernel::filters::FilterManager;
using platform::display::filters::ColorMatrixFilter;
using riaFramework::filters::ColorCorrectionFilter;
using riaFramework::filters::Filter;
using riaFramework::filters::FilterRegistry;

namespace {

// A kind with one display filter of its own, registered by no one.
class MarkFilter : public Filter {
public:
    explicit MarkFilter(std::string name = "mark") : m_name(std::move(name)) {}
    std::string id() const override { return m_name; }
    std::string description() const override { return m_name; }
    // Public so that tests can recognise a filter by the identity of this object; create hands out
    // the same one each time.
    std::shared_ptr<platform::display::filters::BitmapFilter> display = std::make_shared<ColorMatrixFilter>();

protected:
    DisplayFilters create() override { return {display}; }

private:
    std::string m_name;
};

// A kind that follows the stream through the clip.
class FollowFilter : public MarkFilter, public kernel::filters::IRealTimeUpdatebleFilter {
public:
    // Records each call so that a test can check both the values and whether there was a call at
    // all. The other overrides exist only to make the class concrete.
    void realTimeUpdate(double percent) override { percents.push_back(percent); }
    platform::display::geom::Point focalPoint() const override { return {}; }
    void setFocalPoint(const platform::display::geom::Point&) override {}
    std::string zoomDirection() const override { return {}; }
    void setZoomDirection(const std::string&) override {}
    std::vector<double> percents;
};

}  // namespace

TEST(EasingFunctionRegistry, CurvesByName)
{
    struct Case {
        std::string name;
        double t;
        double value;
    };
    // A quintic ease-in at half time gives 0.5^5 = 0.03125 of the range, hence 3.125 of 100.
    // Ease-in-out at a quarter gives 16 * 0.25^5 = 0.015625, hence 1.5625. The linear curve at
    // 2000 of 1000 gives 200, so time past the end is not clamped.
    for (const Case& c : std::vector<Case>{{"quintic.easeIn", 500, 3.125}, {"quintic.easeOut", 500, 96.875},
             {"quintic.easeInOut", 250, 1.5625}, {"quintic.easeInOut", 750, 98.4375},
             {"linear.easeNone", 2000, 200}, {"linear.easeIn", 300, 30}, {"linear.easeOut", 300, 30},
             {"linear.easeInOut", 300, 30}}) {
        auto curve = EasingFunctionRegistry::getFunction(c.name);
        ASSERT_TRUE(curve) << c.name;
        EXPECT_DOUBLE_EQ(curve(c.t, 0, 100, 1000), c.value) << c.name << " " << c.t;
    }
    // An unknown name gives an empty function and no default curve, so callers must test the
    // result before calling it.
    EXPECT_EQ(EasingFunctionRegistry::getFunction("bounce.easeIn"), nullptr);
}

TEST(ColorCorrectionFilter, KeepsOneDisplayFilterWhoseMatrixChanges)
{
    auto filter = std::make_shared<ColorCorrectionFilter>();
    EXPECT_EQ(filter->id(), "colorPanel");
    filter->setPosition(700);
    // The position just set is not taken up and still reads 0.
    EXPECT_EQ(filter->position(), 0);
    EXPECT_EQ(filter->startValue(), 1);
    EXPECT_EQ(filter->endValue(), 1);
    EXPECT_EQ(filter->easingFunction(), "linear.easeNone");
    auto before = filter->getFilters(0);
    ASSERT_EQ(before.size(), 1u);
    // This pointer refers to the object the filter itself keeps, so later setter calls are visible
    // through it without asking for the filters again.
    auto matrix = std::dynamic_pointer_cast<ColorMatrixFilter>(before[0]);
    ASSERT_TRUE(matrix);
    EXPECT_EQ(matrix->matrix(), ColorMatrixFilter::identity());

    filter->setBrightness(20);
    EXPECT_NE(matrix->matrix(), ColorMatrixFilter::identity());
    EXPECT_EQ(filter->getFilters(5000), before);  // the same object at every time

    filter->setContrast(10);
    filter->setSaturation(-30);
    auto copy = std::dynamic_pointer_cast<ColorCorrectionFilter>(filter->clone());
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, filter);
    EXPECT_EQ(copy->brightness(), 20);
    EXPECT_EQ(copy->contrast(), 10);
    EXPECT_EQ(copy->saturation(), -30);
    // Hue was never set, and unset is NaN, not 0. The clone must preserve that, and since NaN does
    // not equal itself, the check needs isnan.
    EXPECT_TRUE(std::isnan(copy->hue()));
    EXPECT_EQ(copy->colorMatrixFilter()->matrix(), matrix->matrix());
}

TEST(FilterRegistry, TheColourFilterIsRegisteredSoAStoredEffectReadsBack)
{
    ColorCorrectionFilter stored(12, -8, 0, 40);
    const std::string kind = FilterRegistry::getFilterType(stored);
    EXPECT_EQ(kind, "colorPanel");
    // The colour kind can be created without appearing here: the list holds kinds added through
    // loadFilter only. The check also relies on other tests leaving the list empty.
    EXPECT_TRUE(FilterRegistry::AVAILABLE_FILTERS.empty());

    // What a document reader does with a stored effect: a filter of the stored kind, given the stored values.
    auto read = std::dynamic_pointer_cast<ColorCorrectionFilter>(FilterRegistry::createFilter(kind));
    ASSERT_TRUE(read);
    read->setBrightness(stored.brightness());
    read->setContrast(stored.contrast());
    read->setSaturation(stored.saturation());
    read->setHue(stored.hue());
    // Equal matrices show that applying the four values one by one gives the same result as
    // passing them to the constructor.
    EXPECT_EQ(read->colorMatrixFilter()->matrix(), stored.colorMatrixFilter()->matrix());
    EXPECT_EQ(FilterRegistry::createFilter("sepia"), nullptr);
}

TEST(FilterRegistry, UnregisteredKindsAreNormalAndLoadingListsTheId)
{
    auto a = std::make_shared<MarkFilter>("a");
    auto b = std::make_shared<MarkFilter>("b");
    // The registry goes by class and not by id: the id here is "a", yet an unregistered class is
    // reported as "normal".
    EXPECT_EQ(FilterRegistry::getFilterType(*a), "normal");
    // The names differ and the filters are still shallowly equal, so this comparison leaves the id
    // out; a different class makes it fail.
    EXPECT_TRUE(a->shallowEquals(*b));
    EXPECT_FALSE(a->shallowEquals(ColorCorrectionFilter()));
    EXPECT_FALSE(a->equals(*b));  // unset position and duration equal nothing
    a->setPosition(0), b->setPosition(0), a->setDuration(100), b->setDuration(100);
    EXPECT_TRUE(a->equals(*b));
    // The clone is the same object, so whoever holds a "clone" of such a kind shares its later
    // changes.
    EXPECT_EQ(a->clone(), a);

    // Its id is still the inherited "mark", so the "sepia" reported below can come only from the
    // registration.
    class Sepia : public MarkFilter {};
    FilterRegistry::loadFilter("sepia", FilterRegistry::Kind::of<Sepia>());
    // Loading the same kind twice is allowed and lists it twice; the list is not reduced to
    // distinct names.
    FilterRegistry::loadFilter("sepia", FilterRegistry::Kind::of<Sepia>());
    EXPECT_EQ(FilterRegistry::AVAILABLE_FILTERS, (std::vector<std::string>{"sepia", "sepia"}));
    EXPECT_TRUE(std::dynamic_pointer_cast<Sepia>(FilterRegistry::createFilter("sepia")));
    EXPECT_EQ(FilterRegistry::getFilterType(Sepia()), "sepia");
    // Emptied because the list is static and the colour filter test expects it to be empty.
    FilterRegistry::AVAILABLE_FILTERS.clear();
}

TEST(FilterManager, CollectsInReverseOrderAndFollowsRealTimeFilters)
{
    MediaClip::CORRECT_POSITION = false;
    auto clip = std::make_shared<MediaClip>("x");
    clip->setDuration(20000);
    clip->setOutPoint(6000);
    clip->setInPoint(2000);
    auto a = std::make_shared<MarkFilter>();
    auto b = std::make_shared<MarkFilter>();
    auto c = std::make_shared<FollowFilter>();
    // The null entry stays in the clip's list and counts towards its size of 4, but the manager
    // skips it when collecting.
    clip->setFilters({a, b, nullptr, c});
    FilterManager manager;
    EXPECT_EQ(manager.getActiveFiltersFor(clip, 3000, 320, 240), (DisplayFilters{c->display, b->display, a->display}));
    EXPECT_TRUE(manager.hasRealtimeUpdateableFilter(clip));
    EXPECT_TRUE(manager.getActiveFiltersFor(nullptr, 0, 0, 0).empty());

    // A 1000 ms transition on each side: 0 per cent where the left one begins, 100 where the right one ends.
    auto left = std::make_shared<kernel::transitions::TransitionMediaClip>("l");
    auto right = std::make_shared<kernel::transitions::TransitionMediaClip>("r");
    clip->setLeftClip(left);
    clip->setRightClip(right);
    c->percents.clear();
    for (double position : {1000, 7000, 4000})
        manager.getActiveFiltersFor(clip, position, 320, 240);
    // The clip runs from 2000 to 6000, so with the transitions the span is 1000 to 7000. Position
    // 4000 gives (4000 - 1000) / 6000 = 50 per cent. The positions are visited out of order to
    // show that the result does not depend on the previous call.
    EXPECT_EQ(c->percents, (std::vector<double>{0, 100, 50}));
    c->percents.clear();
    // Unlike getActiveFiltersFor, this call collects without reporting progress to the filters.
    manager.getFiltersFor(clip, 4000, 320, 240);
    EXPECT_TRUE(c->percents.empty());

    // Switching filters off only hides the list; switching them on again brings back all four
    // entries, the null one included.
    clip->setApplyFilters(false);
    EXPECT_TRUE(clip->filters().empty());
    clip->setApplyFilters(true);
    EXPECT_EQ(clip->filters().size(), 4u);
    auto copy = clip->clone();
    ASSERT_EQ(copy->filters().size(), 4u);
    EXPECT_EQ(copy->filters()[0], a);  // the base kind's clone is the filter itself
    MediaClip::CORRECT_POSITION = true;
}
