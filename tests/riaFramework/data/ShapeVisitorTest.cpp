#include "riaFramework/data/IShapeVisitor.h"
#include "support/riaFramework/RecordingShapeVisitor.h"

#include <gtest/gtest.h>

#include <type_traits>

using riaFramework::data::IShapeVisitor;

static_assert(std::is_abstract_v<IShapeVisitor>);
static_assert(!std::is_abstract_v<test::RecordingShapeVisitor>, "a visitor that gives every operation is complete");

// Each operation reaches the implementer through the contract, and only that one: the bubble kinds of one
// generation, which derive from one another, stay apart.
TEST(ShapeVisitor, EachOperationReachesItsOwnImplementation)
{
    test::RecordingShapeVisitor recorder;
    IShapeVisitor& visitor = recorder;
    visitor.visitScreamBubble(nullptr);
    visitor.visitSpeakBubbleTLF(nullptr);
    visitor.visitMpcMpr(nullptr);
    visitor.visitGroup(nullptr);
    EXPECT_EQ(recorder.operations(),
        (std::vector<std::string>{"visitScreamBubble", "visitSpeakBubbleTLF", "visitMpcMpr", "visitGroup"}));
}
