#include "platform/core/Bindable.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/PropertyChangeEvent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using platform::core::Bindable;
using platform::core::BindMode;
using platform::core::Event;
using platform::core::EventDispatcher;
using platform::core::PropertyChangeEvent;
using platform::core::Variant;

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

// A model with bindable properties of several kinds, recording what its listeners and setters saw.
class Model : public EventDispatcher {
public:
    Model()
    {
        addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, [this](PropertyChangeEvent& e) {
            log.push_back("event " + e.property());
            events.push_back(std::static_pointer_cast<PropertyChangeEvent>(e.clone()));
        });
        title.setSideEffect([this](const std::string& old) { log.push_back("effect " + old + "->" + title.get()); });
    }

    Bindable<std::string> title{*this, "title", "start"};
    Bindable<double> volume{*this, "volume", 1.0};
    Bindable<Variant> detail{*this, "detail"};
    Bindable<int> progress{*this, "progress", 0, BindMode::ALWAYS};
    Bindable<std::shared_ptr<int>> record{*this, "record"};
    Bindable<Variant> contacts{*this, "localContacts", Variant(), BindMode::ALWAYS};

    std::vector<std::string> log;
    std::vector<std::shared_ptr<PropertyChangeEvent>> events;
};

}  // namespace

TEST(Bindable, OnChangeStoresRunsTheSideEffectThenDispatches)
{
    Model m;
    EXPECT_TRUE(m.title.set("next"));
    EXPECT_EQ(m.title.get(), "next");
    EXPECT_EQ(m.log, (std::vector<std::string>{"effect start->next", "event title"}));
    ASSERT_EQ(m.events.size(), 1u);
    const PropertyChangeEvent& e = *m.events[0];
    EXPECT_EQ(e.type(), "propertyChange");
    EXPECT_EQ(e.kind(), "update");
    EXPECT_EQ(e.property(), "title");
    EXPECT_EQ(e.oldValue(), Variant("start"));
    EXPECT_EQ(e.newValue(), Variant("next"));
    EXPECT_EQ(e.source(), &m);
    EXPECT_FALSE(e.bubbles());
    EXPECT_FALSE(e.cancelable());

    m.log.clear();
    EXPECT_FALSE(m.title.set("next"));
    EXPECT_TRUE(m.log.empty()) << "an identical value does nothing at all";
}

TEST(Bindable, OnChangeUsesStrictEquality)
{
    Model m;
    struct Step {
        double value;
        bool notifies;
    };
    // NaN never equals itself, +0 equals -0.
    for (const Step& step : std::vector<Step>{{NaN, true}, {NaN, true}, {0.0, true}, {-0.0, false}, {0.0, false}})
        EXPECT_EQ(m.volume.set(step.value), step.notifies) << step.value;

    EXPECT_TRUE(m.detail.set(Variant(NaN)));
    EXPECT_TRUE(m.detail.set(Variant(NaN)));
    EXPECT_TRUE(m.detail.set(Variant(1)));
    EXPECT_FALSE(m.detail.set(Variant(1.0))) << "int and number of one value are strictly equal";
    EXPECT_TRUE(m.detail.set(Variant("1")));

    Variant object = Variant::object({{"a", 1}});
    EXPECT_TRUE(m.detail.set(object));
    EXPECT_FALSE(m.detail.set(object));
    EXPECT_TRUE(m.detail.set(Variant::object({{"a", 1}}))) << "an equal but distinct object is a change";

    auto shared = std::make_shared<int>(3);
    EXPECT_TRUE(m.record.set(shared));
    EXPECT_FALSE(m.record.set(shared));
    EXPECT_TRUE(m.record.set(std::make_shared<int>(3)));
    EXPECT_EQ(m.events.back()->oldValue().asNative<int>(), shared);
}

TEST(Bindable, AlwaysModeNotifiesEverySet)
{
    Model m;
    m.progress.set(5);
    m.progress.set(5);
    m.progress.set(5);
    ASSERT_EQ(m.events.size(), 3u);
    EXPECT_EQ(m.events[1]->oldValue(), Variant(5));
    EXPECT_EQ(m.events[1]->newValue(), Variant(5));
    EXPECT_TRUE(m.events[0]->newValue().isInt());
}

TEST(Bindable, ChangeWithoutOldValue)
{
    Model m;
    Variant first = Variant::list({"a"});
    m.contacts.set(first);
    Variant second = Variant::list({"b"});
    EXPECT_TRUE(m.contacts.setWithoutOldValue(second));
    ASSERT_EQ(m.events.size(), 2u);
    EXPECT_TRUE(m.events[1]->oldValue().isUndefined());
    EXPECT_EQ(m.events[1]->newValue(), second);
    EXPECT_EQ(m.events[1]->property(), "localContacts");
}

TEST(Bindable, SilentSetChangesNothingElse)
{
    Model m;
    m.title.setSilently("quiet");
    EXPECT_EQ(m.title.get(), "quiet");
    EXPECT_TRUE(m.log.empty());
}

TEST(Bindable, PropertyChangeEventCopiesKeepEverything)
{
    EventDispatcher source;
    auto original = std::make_shared<PropertyChangeEvent>(
        "custom", true, true, "transactionAssetUpdated", "asset", Variant(1), Variant("two"), &source);
    EventDispatcher first;
    EventDispatcher second;
    std::shared_ptr<PropertyChangeEvent> received;
    const void* seen = nullptr;
    first.addEventListener("custom", [&](Event&) { second.dispatchEvent(original); });
    second.addEventListener("custom", [&](PropertyChangeEvent& e) {
        seen = &e;
        received = std::make_shared<PropertyChangeEvent>(e);
    });
    first.dispatchEvent(original);

    ASSERT_TRUE(received);
    EXPECT_NE(seen, original.get()) << "re-dispatch sends a copy";
    EXPECT_EQ(received->type(), "custom");
    EXPECT_TRUE(received->bubbles());
    EXPECT_TRUE(received->cancelable());
    EXPECT_EQ(received->kind(), "transactionAssetUpdated");
    EXPECT_EQ(received->property(), "asset");
    EXPECT_EQ(received->oldValue(), Variant(1));
    EXPECT_EQ(received->newValue(), Variant("two"));
    EXPECT_EQ(received->source(), &source);
    EXPECT_EQ(received->toString(),
        "[PropertyChangeEvent type=\"custom\" bubbles=true cancelable=true eventPhase=2 "
        "kind=\"transactionAssetUpdated\" property=\"asset\" oldValue=1 newValue=\"two\"]");
}
