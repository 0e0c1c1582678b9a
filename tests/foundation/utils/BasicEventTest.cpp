#include "foundation/utils/BasicEvent.h"

#include "platform/core/EventDispatcher.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using foundation::utils::BasicEvent;
using platform::core::Variant;

namespace {

TEST(BasicEvent, KeepsOnlyADetailThatCountsAsTrue)
{
    const Variant absent[] = {Variant(), Variant::null(), Variant(false), Variant(0), Variant(0.0), Variant(NAN),
        Variant("")};
    for (const auto& detail : absent)
        EXPECT_TRUE(BasicEvent("x", detail).detail().isUndefined()) << detail.toDebugString();

    auto object = Variant::object({{"id", Variant(7)}});
    BasicEvent withObject("x", object);
    EXPECT_TRUE(Variant::strictEquals(withObject.detail(), object));
    EXPECT_EQ(BasicEvent("x", Variant("0")).detail().asString(), "0");

    BasicEvent later("x", Variant(0));
    later.setDetail(Variant(0));
    EXPECT_TRUE(later.detail().isNumber());
    EXPECT_EQ(later.detail().toNumber(), 0);
}

TEST(BasicEvent, FlagsDefaultToCancelableWithoutBubbling)
{
    BasicEvent plain(BasicEvent::COMPLETE);
    EXPECT_EQ(plain.type(), "complete");
    EXPECT_FALSE(plain.bubbles());
    EXPECT_TRUE(plain.cancelable());
    plain.preventDefault();
    EXPECT_TRUE(plain.isDefaultPrevented());

    BasicEvent flags(BasicEvent::SAVE_DATA, Variant(), true, false);
    EXPECT_EQ(flags.type(), "save");
    EXPECT_TRUE(flags.bubbles());
    EXPECT_FALSE(flags.cancelable());
}

TEST(BasicEvent, PassingItOnDeliversACloneWithTheSameDetail)
{
    auto asset = std::make_shared<int>(42);
    platform::core::EventDispatcher first;
    platform::core::EventDispatcher second;
    std::shared_ptr<BasicEvent> received;
    first.addEventListener(BasicEvent::ON_LOADED, [&](platform::core::Event& event) {
        second.dispatchEvent(std::static_pointer_cast<BasicEvent>(event.clone()));
        auto original = std::static_pointer_cast<BasicEvent>(event.clone());
        EXPECT_NE(original.get(), &event);
    });
    second.addEventListener(BasicEvent::ON_LOADED, [&](platform::core::Event& event) {
        auto* basic = dynamic_cast<BasicEvent*>(&event);
        ASSERT_NE(basic, nullptr);
        received = std::static_pointer_cast<BasicEvent>(basic->clone());
    });

    auto event = BasicEvent::make(BasicEvent::ON_LOADED, Variant::native(asset), true, false);
    first.dispatchEvent(event);

    ASSERT_TRUE(received);
    EXPECT_EQ(received->type(), "onLoaded");
    EXPECT_TRUE(received->bubbles());
    EXPECT_FALSE(received->cancelable());
    EXPECT_EQ(received->detail().asNative<int>(), asset);

    // A detail of 0 set after construction survives the copy.
    BasicEvent zero("x");
    zero.setDetail(Variant(0));
    auto copy = std::static_pointer_cast<BasicEvent>(zero.clone());
    EXPECT_TRUE(copy->detail().isNumber());
}

}  // namespace
