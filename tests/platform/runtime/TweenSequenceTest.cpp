#include "platform/core/Error.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Tween.h"
#include "platform/runtime/TweenSequence.h"
#include "platform/runtime/TweenTarget.h"

#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using platform::Error;
using platform::runtime::Scheduler;
using platform::runtime::Tween;
using platform::runtime::TweenSequence;
using platform::runtime::TweenTarget;

namespace {

// Properties kept in a map, so that each tween of a case can move its own.
struct Values {
    std::map<std::string, double, std::less<>> values;
    std::shared_ptr<TweenTarget> target()
    {
        return TweenTarget::of([this](std::string_view name) { return values.find(name)->second; },
            [this](std::string_view name, double value) { values.find(name)->second = value; });
    }
};

struct Span {
    double start;
    double end;
    bool operator==(const Span&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Span& span)
{
    return out << span.start << "-" << span.end;
}

}  // namespace

TEST(TweenSequence, PlacesAppendedTweensAtItsEndPlusTheirDelay)
{
    struct Placed {
        double delay;
        double duration;
    };
    struct Case {
        const char* name;
        std::vector<Placed> tweens;  // seconds, in append order
        std::vector<Span> expected;  // ms from the sequence's start
        double end;                  // seconds
    };
    // The delays are what a caller passes to start a tween with the one before it (negative) or after it.
    const std::vector<Case> cases = {
        {"three together", {{0, 1}, {-1, 1}, {-1, 1}}, {{0, 1000}, {0, 1000}, {0, 1000}}, 1},
        {"after, with, after", {{0, 1}, {-0.5, 1}, {0, 0.5}}, {{0, 1000}, {500, 1500}, {1500, 2000}}, 2},
        {"a long one first", {{0, 3}, {-3, 1}, {-1, 0.5}}, {{0, 3000}, {0, 1000}, {2000, 2500}}, 3},
        {"a delay after the end", {{0.2, 0.3}, {0.5, 0.1}}, {{200, 500}, {1000, 1100}}, 1.1},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::ManualClock clock;
        Scheduler::setFrameRate(100);  // a frame every 10 ms
        clock.advance(50);              // the sequence's time counts from when it is made
        const double origin = clock.now();

        Values values;
        std::vector<Span> seen(c.tweens.size(), Span{-1, -1});
        auto sequence = TweenSequence::create();
        EXPECT_EQ(sequence->end(), 0);
        std::vector<std::shared_ptr<Tween>> made;
        for (std::size_t i = 0; i < c.tweens.size(); ++i) {
            std::string name = "p" + std::to_string(i);
            values.values[name] = 0;
            auto tween = Tween::create(values.target(), c.tweens[i].duration, {{name, 1}},
                Tween::Options()
                    .delay(c.tweens[i].delay)
                    .onStart([&, i](Tween&, const Tween::Params&) { seen[i].start = clock.now() - origin; })
                    .onComplete([&, i](Tween&, const Tween::Params&) { seen[i].end = clock.now() - origin; }));
            sequence->append(tween);
            made.push_back(tween);
        }
        EXPECT_DOUBLE_EQ(sequence->end(), c.end);
        EXPECT_EQ(sequence->tweens(), made);

        clock.advance(c.end * 1000 + 100);
        // A tween due at the sequence's start begins on its first frame, 10 ms later.
        std::vector<Span> expected = c.expected;
        for (auto& span : expected)
            span.start = std::max(span.start, 10.0);
        EXPECT_EQ(seen, expected);
        for (const auto& [name, value] : values.values)
            EXPECT_EQ(value, 1) << name;
    }
}

TEST(TweenSequence, EndIsTheLatestEndEvenBeforeTheStart)
{
    test::ManualClock clock;
    Values values{{{"a", 0}, {"b", 0}}};
    auto sequence = TweenSequence::create();
    sequence->append(Tween::create(values.target(), 1, {{"a", 1}}, Tween::Options().delay(-2)));
    EXPECT_DOUBLE_EQ(sequence->end(), -1);
    sequence->append(Tween::create(values.target(), 0.5, {{"b", 1}}, Tween::Options().delay(2)));
    EXPECT_DOUBLE_EQ(sequence->end(), 1.5);

    clock.advanceFrames(1);  // the first tween ended before the sequence began: it ends on the first frame
    EXPECT_EQ(values.values["a"], 1);
    EXPECT_EQ(values.values["b"], 0);
}

TEST(TweenSequence, RejectsTweensItCannotPlace)
{
    test::ManualClock clock;
    Values values{{{"a", 0}}};
    auto sequence = TweenSequence::create();
    auto other = TweenSequence::create();

    auto placed = Tween::create(values.target(), 1, {{"a", 1}});
    sequence->append(placed);
    EXPECT_THROW(sequence->append(placed), Error);
    EXPECT_THROW(other->append(placed), Error);
    EXPECT_THROW(other->append(nullptr), Error);

    auto killed = Tween::create(values.target(), 1, {{"a", 1}});
    killed->kill();
    EXPECT_THROW(other->append(killed), Error);

    auto running = Tween::create(values.target(), 1, {{"a", 1}});
    clock.advanceFrames(1);
    EXPECT_THROW(other->append(running), Error);

    EXPECT_EQ(sequence->tweens().size(), 1u);
    EXPECT_TRUE(other->tweens().empty());
    EXPECT_EQ(other->end(), 0);
}
