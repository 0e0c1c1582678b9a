#include "platform/core/EventDispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using platform::core::Event;
using platform::core::EventDispatcher;
using platform::core::Listener;

namespace {

class Recorder {
public:
    std::vector<std::string> seen;
    void onEvent(Event& e) { seen.push_back("A:" + e.type()); }
    void onOther(Event& e) { seen.push_back("B:" + e.type()); }
};

class ValueEvent : public Event {
    PLATFORM_CLASS_NAME("tests.platform.core::ValueEvent", Event)
public:
    ValueEvent(std::string type, int value) : Event(std::move(type)), value(value) {}
    std::shared_ptr<Event> clone() const override { return std::make_shared<ValueEvent>(type(), value + 1); }
    int value;
};

// A node of a small tree that propagates events to its parent.
class Node : public EventDispatcher {
public:
    explicit Node(Node* parent = nullptr) : m_parent(parent) {}
    void setParent(Node* parent) { m_parent = parent; }

protected:
    EventDispatcher* eventParent() const override { return m_parent; }

private:
    Node* m_parent;
};

// root > mid > leaf, each destroyable by a listener, with a log of the listeners that ran.
struct Tree {
    std::unique_ptr<Node> root = std::make_unique<Node>();
    std::unique_ptr<Node> mid = std::make_unique<Node>(root.get());
    std::unique_ptr<Node> leaf = std::make_unique<Node>(mid.get());
    std::vector<std::string> log;

    // A listener that notes its name and the phase it ran in, then does `then`.
    Listener note(const std::string& who, std::function<void(Event&)> then = {})
    {
        return Listener::of([this, who, then](Event& e) {
            log.push_back(who + std::to_string(e.eventPhase()));
            if (then)
                then(e);
        });
    }
    std::vector<std::string> dispatch(const std::string& type = "x", bool bubbles = true)
    {
        log.clear();
        leaf->dispatchEvent(Event::make(type, bubbles));
        return log;
    }
};

using Log = std::vector<std::string>;

}  // namespace

TEST(EventDispatcher, OrdersByPriorityThenSubscription)
{
    EventDispatcher d;
    std::vector<int> order;
    d.addEventListener("x", [&](Event&) { order.push_back(1); });
    d.addEventListener("x", [&](Event&) { order.push_back(2); }, false, 5);
    d.addEventListener("x", [&](Event&) { order.push_back(3); });
    d.addEventListener("x", [&](Event&) { order.push_back(4); }, false, -1);
    d.addEventListener("x", [&](Event&) { order.push_back(5); }, false, 5);
    d.dispatchEvent("x");
    EXPECT_EQ(order, (std::vector<int>{2, 5, 1, 3, 4}));
}

TEST(EventDispatcher, SameListenerIsHeldOnceAndKeepsFirstPriority)
{
    EventDispatcher d;
    Recorder r;
    std::vector<std::string> order;
    d.addEventListener("x", &r, &Recorder::onEvent, false, 0);
    d.addEventListener("x", [&](Event&) { r.seen.push_back("lambda"); }, false, 1);
    d.addEventListener("x", &r, &Recorder::onEvent, false, 10);  // same owner and member: ignored
    auto handle = Listener::of([&](Event&) { r.seen.push_back("handle"); });
    d.addEventListener("x", handle);
    d.addEventListener("x", handle);
    d.addEventListener("x", &r, &Recorder::onOther);
    d.dispatchEvent("x");
    EXPECT_EQ(r.seen, (std::vector<std::string>{"lambda", "A:x", "handle", "B:x"}));

    r.seen.clear();
    d.removeEventListener("x", &r, &Recorder::onEvent);
    d.removeEventListener("x", handle);
    d.dispatchEvent("x");
    EXPECT_EQ(r.seen, (std::vector<std::string>{"lambda", "B:x"}));
}

// Many listeners of one type (views following one object): each is still held once, in priority order, and
// one removed can be added again.
TEST(EventDispatcher, ALongListHoldsEachListenerOnceInPriorityOrder)
{
    EventDispatcher d;
    std::vector<Recorder> owners(100);
    std::vector<Listener> handles;
    std::vector<std::string> order;
    for (int i = 0; i < 100; ++i) {
        d.addEventListener("x", &owners[i], &Recorder::onEvent, false, i % 3);
        handles.push_back(Listener::of([&order, i](Event&) { order.push_back("h" + std::to_string(i)); }));
        d.addEventListener("x", handles.back(), false, i % 3);
    }
    EXPECT_EQ(d.listenerCount("x"), 200);
    for (int i = 0; i < 100; ++i) {
        d.addEventListener("x", &owners[i], &Recorder::onEvent, false, 5);  // held already: ignored
        d.addEventListener("x", handles[i], false, 5);
        d.addEventListener("x", &owners[i], &Recorder::onEvent, true);  // another phase: a new one
    }
    EXPECT_EQ(d.listenerCount("x"), 300);

    d.removeEventListener("x", &owners[7], &Recorder::onEvent);
    d.removeEventListener("x", handles[7]);
    EXPECT_EQ(d.listenerCount("x"), 298);
    d.addEventListener("x", handles[7], false, 9);
    d.addEventListener("x", &owners[7], &Recorder::onEvent, false, 9);
    d.addEventListener("x", &owners[7], &Recorder::onOther);
    EXPECT_EQ(d.listenerCount("x"), 301);

    d.dispatchEvent("x");
    std::vector<std::string> expected{"h7"};
    for (int priority : {2, 1, 0})
        for (int i = 0; i < 100; ++i)
            if (i % 3 == priority && i != 7)
                expected.push_back("h" + std::to_string(i));
    EXPECT_EQ(order, expected);
    const std::vector<std::string> once{"A:x"}, twice{"A:x", "B:x"};
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(owners[i].seen, i == 7 ? twice : once) << i;
}

TEST(EventDispatcher, CaptureFlagMakesADistinctRegistration)
{
    Node root;
    Node child(&root);
    Recorder r;
    root.addEventListener("x", &r, &Recorder::onEvent, true);
    root.addEventListener("x", &r, &Recorder::onEvent, false);
    EXPECT_EQ(root.listenerCount("x"), 2);
    child.dispatchEvent(Event::make("x", true));
    EXPECT_EQ(r.seen.size(), 2u);
    root.removeEventListener("x", &r, &Recorder::onEvent, true);
    EXPECT_EQ(root.listenerCount("x"), 1);
}

TEST(EventDispatcher, ChangesDuringDispatchApplyToLaterEventsOnly)
{
    EventDispatcher d;
    std::vector<std::string> calls;
    Listener second;
    Listener late = Listener::of([&](Event&) { calls.push_back("late"); });
    d.addEventListener("x", [&](Event&) {
        calls.push_back("first");
        d.removeEventListener("x", second);
        d.addEventListener("x", late);
    });
    second = d.addEventListener("x", [&](Event&) { calls.push_back("second"); });
    d.dispatchEvent("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    d.dispatchEvent("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST(EventDispatcher, DispatcherDestroyedByItsListenerStopsSafely)
{
    auto d = std::make_unique<EventDispatcher>();
    int after = 0;
    d->addEventListener("x", [&](Event&) { d.reset(); });
    d->addEventListener("x", [&](Event&) { ++after; });
    d->dispatchEvent("x");
    EXPECT_EQ(d, nullptr);
    EXPECT_EQ(after, 0);
}

TEST(EventDispatcher, PhasesAndPropagationStops)
{
    Node root;
    Node mid(&root);
    Node leaf(&mid);
    std::vector<std::string> log;
    auto note = [&](const char* who) {
        return [&log, who](Event& e) { log.push_back(std::string(who) + std::to_string(e.eventPhase())); };
    };
    root.addEventListener("x", note("rootCapture"), true);
    mid.addEventListener("x", note("midCapture"), true);
    leaf.addEventListener("x", note("leaf"));
    mid.addEventListener("x", note("midBubble"));
    root.addEventListener("x", note("rootBubble"));

    leaf.dispatchEvent(Event::make("x", false));
    EXPECT_EQ(log, (std::vector<std::string>{"rootCapture1", "midCapture1", "leaf2"}));

    log.clear();
    leaf.dispatchEvent(Event::make("x", true));
    EXPECT_EQ(log, (std::vector<std::string>{"rootCapture1", "midCapture1", "leaf2", "midBubble3", "rootBubble3"}));

    // stopPropagation finishes the current object's listeners; stopImmediatePropagation does not.
    log.clear();
    mid.addEventListener("x", [&](Event& e) { e.stopPropagation(); log.push_back("stopper"); });
    leaf.dispatchEvent(Event::make("x", true));
    EXPECT_EQ(log, (std::vector<std::string>{"rootCapture1", "midCapture1", "leaf2", "midBubble3", "stopper"}));

    log.clear();
    leaf.addEventListener("x", [&](Event& e) { e.stopImmediatePropagation(); }, false, 100);
    leaf.dispatchEvent(Event::make("x", true));
    EXPECT_EQ(log, (std::vector<std::string>{"rootCapture1", "midCapture1"}));
}

TEST(EventDispatcher, TargetsAndWillTrigger)
{
    Node root;
    Node leaf(&root);
    EXPECT_FALSE(leaf.willTrigger("x"));
    platform::core::IEventDispatcher* seenTarget = nullptr;
    platform::core::IEventDispatcher* seenCurrent = nullptr;
    root.addEventListener("x", [&](Event& e) {
        seenTarget = e.target();
        seenCurrent = e.currentTarget();
    });
    EXPECT_FALSE(leaf.hasEventListener("x"));
    EXPECT_TRUE(leaf.willTrigger("x"));
    leaf.dispatchEvent(Event::make("x", true));
    EXPECT_EQ(seenTarget, &leaf);
    EXPECT_EQ(seenCurrent, &root);

    EventDispatcher outer;
    EventDispatcher inner(&outer);
    inner.addEventListener("y", [&](Event& e) { seenTarget = e.target(); });
    inner.dispatchEvent("y");
    EXPECT_EQ(seenTarget, &outer);
}

TEST(EventDispatcher, PreventDefaultOnlyOnCancelable)
{
    EventDispatcher d;
    d.addEventListener("x", [](Event& e) { e.preventDefault(); });
    EXPECT_TRUE(d.dispatchEvent(Event::make("x", false, false)));
    EXPECT_FALSE(d.dispatchEvent(Event::make("x", false, true)));
}

TEST(EventDispatcher, RedispatchSendsTheClone)
{
    EventDispatcher a;
    EventDispatcher b;
    int received = 0;
    a.addEventListener("v", [&](ValueEvent& e) {
        received = e.value;
        b.dispatchEvent(std::make_shared<ValueEvent>(e));  // already dispatched: b sees its clone
    });
    b.addEventListener("v", [&](ValueEvent& e) { received = e.value; });
    a.dispatchEvent(std::make_shared<ValueEvent>("v", 7));
    EXPECT_EQ(received, 8);
    EXPECT_EQ(ValueEvent("v", 1).toString(), "[ValueEvent type=\"v\" bubbles=false cancelable=false eventPhase=0]");
}

TEST(EventDispatcher, ListenerExceptionsReachTheDispatcher)
{
    EventDispatcher d;
    bool later = false;
    d.addEventListener("x", [](Event&) { throw std::runtime_error("boom"); });
    d.addEventListener("x", [&](Event&) { later = true; });
    EXPECT_THROW(d.dispatchEvent("x"), std::runtime_error);
    EXPECT_FALSE(later);
    // A listener that expects another event class is a programming error.
    EventDispatcher e;
    e.addEventListener("v", [](ValueEvent&) {});
    EXPECT_THROW(e.dispatchEvent("v"), std::logic_error);
}

TEST(EventDispatcher, WeakListenerDropsOnceOwnerExpires)
{
    EventDispatcher d;
    auto owner = std::make_shared<Recorder>();
    std::weak_ptr<Recorder> watch = owner;
    d.addEventListener("x", owner, &Recorder::onEvent, false, 0, true);
    d.dispatchEvent("x");
    EXPECT_EQ(owner->seen.size(), 1u);
    owner.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(d.hasEventListener("x"));
    d.dispatchEvent("x");  // skipped, not called on a dead owner
    EXPECT_EQ(d.listenerCount("x"), 0);
}

// Objects on the path that listen to nothing when the event sets out are still visited: a listener that
// runs earlier may give them listeners.
TEST(EventDispatcher, ListenersAddedOnThePathDuringDispatchRunWhenReached)
{
    Tree t;
    t.root->addEventListener("x", t.note("rootCapture", [&](Event&) {
        t.mid->addEventListener("x", t.note("midCapture"), true);
        t.leaf->addEventListener("x", t.note("leaf"));
    }), true);
    EXPECT_EQ(t.dispatch(), (Log{"rootCapture1", "midCapture1", "leaf2"}));

    Tree u;
    u.leaf->addEventListener("x", u.note("leaf", [&](Event&) {
        u.root->addEventListener("x", u.note("rootBubble"));
        u.mid->addEventListener("x", u.note("midCaptureLater"), true);
    }));
    EXPECT_EQ(u.dispatch(), (Log{"leaf2", "rootBubble3"}));
    EXPECT_EQ(u.dispatch("x", false), (Log{"midCaptureLater1", "leaf2"}));
}

// Listeners of other types, or of the other phase, neither run nor stop the walk; a type's listeners are
// told apart from those of a type of the same length.
TEST(EventDispatcher, OnlyTheTypeAndPhaseListenedToRun)
{
    Tree t;
    t.root->addEventListener("y", t.note("rootY"), true);
    t.root->addEventListener("y", t.note("rootYBubble"));
    auto midBubble = t.mid->addEventListener("x", t.note("midBubble"));
    t.leaf->addEventListener("x", t.note("leafCaptureNeverAtTarget"), true);
    t.leaf->addEventListener("z", t.note("leafZ"));
    EXPECT_EQ(t.dispatch("x"), (Log{"midBubble3"}));
    EXPECT_EQ(t.dispatch("x", false), Log{});
    EXPECT_EQ(t.dispatch("y"), (Log{"rootY1", "rootYBubble3"}));
    EXPECT_EQ(t.dispatch("never listened to"), Log{});

    // Removing a registration that is not there changes nothing, also of the other phase.
    t.mid->removeEventListener("x", midBubble, true);
    t.root->removeEventListener("y", t.note("unknown"), true);
    EXPECT_EQ(t.dispatch("x"), (Log{"midBubble3"}));
    EXPECT_EQ(t.dispatch("y"), (Log{"rootY1", "rootYBubble3"}));
    t.root->removeAllEventListeners();
    EXPECT_EQ(t.dispatch("y"), Log{});
    t.root->addEventListener("y", t.note("rootYAgain"), true);
    EXPECT_EQ(t.dispatch("y"), (Log{"rootYAgain1"}));
}

// A stop in the capture phase holds also where the objects below listen to nothing.
TEST(EventDispatcher, CaptureStopHoldsOverObjectsWithoutListeners)
{
    Tree t;
    t.root->addEventListener("x", t.note("rootCapture", [](Event& e) { e.stopPropagation(); }), true);
    t.root->addEventListener("x", t.note("rootBubble"));
    EXPECT_EQ(t.dispatch(), (Log{"rootCapture1"}));
}

// Objects destroyed by a listener are passed over; the target destroyed in the capture phase still bubbles,
// destroyed by its own listener it does not.
TEST(EventDispatcher, ObjectsDestroyedDuringDispatchArePassedOver)
{
    Tree t;
    t.root->addEventListener("x", t.note("rootCapture", [&](Event&) { t.mid.reset(); }), true);
    t.root->addEventListener("x", t.note("rootBubble"));
    EXPECT_EQ(t.dispatch(), (Log{"rootCapture1", "rootBubble3"}));

    Tree u;
    u.mid->addEventListener("x", u.note("midCapture", [&](Event&) { u.leaf.reset(); }), true);
    u.mid->addEventListener("x", u.note("midBubble"));
    auto* leaf = u.leaf.get();
    leaf->addEventListener("x", u.note("leaf"));
    u.log.clear();
    EXPECT_TRUE(leaf->dispatchEvent(Event::make("x", true)));
    EXPECT_EQ(u.log, (Log{"midCapture1", "midBubble3"}));

    Tree v;
    v.leaf->addEventListener("x", v.note("leaf", [&](Event&) { v.leaf.reset(); }));
    v.leaf->addEventListener("x", v.note("leafLater"));
    v.root->addEventListener("x", v.note("rootBubble"));
    EXPECT_EQ(v.dispatch(), (Log{"leaf2"}));
}

// A dispatch made by a listener, destroying an object of the outer dispatch's path, and a listener's
// exception, which ends its dispatch: the outer dispatch and later ones go on safely.
TEST(EventDispatcher, NestedDispatchesAndExceptionsKeepTheirOwnPaths)
{
    Tree t;
    Node other;
    other.addEventListener("y", t.note("otherY", [&](Event&) { t.mid.reset(); }));
    t.root->addEventListener("x", t.note("rootCapture", [&](Event&) { other.dispatchEvent("y"); }), true);
    t.root->addEventListener("x", t.note("rootBubble"));
    EXPECT_EQ(t.dispatch(), (Log{"rootCapture1", "otherY2", "rootBubble3"}));

    Tree u;
    u.mid->addEventListener("x", [](Event&) { throw std::runtime_error("boom"); });
    EXPECT_THROW(u.dispatch(), std::runtime_error);
    u.mid.reset();
    u.leaf->setParent(u.root.get());
    u.root->addEventListener("x", u.note("rootBubble"));
    EXPECT_EQ(u.dispatch(), (Log{"rootBubble3"}));
}

// The path is the one the event set out on: an object moved meanwhile does not take the event along.
TEST(EventDispatcher, PathIsFixedWhenTheEventSetsOut)
{
    Tree t;
    Node elsewhere;
    elsewhere.addEventListener("x", t.note("elsewhere"));
    t.root->addEventListener("x", t.note("rootCapture", [&](Event&) { t.leaf->setParent(&elsewhere); }), true);
    t.mid->addEventListener("x", t.note("midBubble"));
    EXPECT_EQ(t.dispatch(), (Log{"rootCapture1", "midBubble3"}));
    EXPECT_EQ(t.dispatch(), (Log{"elsewhere3"}));
}

// A weak listener whose owner went is dropped where the event reaches it, also on an ancestor.
TEST(EventDispatcher, ExpiredWeakListenerOnAnAncestorIsDropped)
{
    Tree t;
    auto owner = std::make_shared<Recorder>();
    t.root->addEventListener("x", owner, &Recorder::onEvent, true, 0, true);
    t.root->addEventListener("x", t.note("rootBubble"));
    t.dispatch();
    EXPECT_EQ(owner->seen, (std::vector<std::string>{"A:x"}));
    owner.reset();
    EXPECT_EQ(t.dispatch(), (Log{"rootBubble3"}));
    EXPECT_EQ(t.root->listenerCount("x"), 1);
}

TEST(ClassInfo, NamesAndAncestry)
{
    const auto& info = ValueEvent::staticClassInfo();
    EXPECT_EQ(info.qualifiedName, "tests.platform.core::ValueEvent");
    EXPECT_EQ(info.shortName(), "ValueEvent");
    EXPECT_EQ(info.dottedName(), "tests.platform.core.ValueEvent");
    EXPECT_TRUE(info.isA(Event::staticClassInfo()));
    EXPECT_FALSE(Event::staticClassInfo().isA(info));
    ValueEvent v("v", 1);
    Event& asBase = v;
    EXPECT_EQ(asBase.className(), "tests.platform.core::ValueEvent");
}
