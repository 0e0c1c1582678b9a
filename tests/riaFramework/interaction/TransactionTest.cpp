/*
 * Checks how a transaction changes a numeric variable, when it may run and how it takes a step
 * back. A transaction applies its arithmetic to the asset it points at, remembers the earlier
 * value for undo, and lets a second operator decide whether it is executable. Several transactions
 * may share one asset, and they listen for its removal so that they can let go of it and announce
 * their own. The asset in turn announces changes to its title and value.
 */
#include "platform/core/PropertyChangeEvent.h"
#include "riaFramework/enums/TransactionArithmeticOperators.h"
#include "riaFramework/enums/TransactionConditionalOperators.h"
#include "riaFramework/events/TransactionEvent.h"
#include "riaFramework/interaction/Transaction.h"
#include "riaFramework/interaction/TransactionAsset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using platform::core::Event;
using platform::core::PropertyChangeEvent;
using riaFramework::events::TransactionEvent;
using riaFramework::interaction::Transaction;
using riaFramework::interaction::TransactionAsset;

namespace {

// Sets the operator indices but leaves the operator names at their defaults, so the results below
// follow from the index alone. The default comparison index 0 lets the transaction run whatever
// the value is.
std::shared_ptr<Transaction> transactionOn(const std::shared_ptr<TransactionAsset>& asset, int arithmetic,
    double operand, int conditional = 0, double required = 0)
{
    auto transaction = std::make_shared<Transaction>();
    transaction->setTransactionAsset(asset);
    transaction->arithmeticOperatorIndex = arithmetic;
    transaction->changeValue = operand;
    transaction->conditionalOperatorIndex = conditional;
    transaction->requiredValue = required;
    return transaction;
}

std::shared_ptr<TransactionAsset> variable(double value)
{
    auto asset = std::make_shared<TransactionAsset>();
    // Gives the starting value without sending a change notice.
    asset->setValueWithoutUpdate(value);
    return asset;
}

}  // namespace

TEST(Transaction, ANewTransactionAddsAndMayAlwaysRun)
{
    auto asset = variable(5);
    Transaction transaction;
    transaction.setTransactionAsset(asset);
    transaction.changeValue = 2;
    EXPECT_EQ(transaction.arithmeticOperator, "add");
    EXPECT_EQ(transaction.conditionalOperator, "none");
    EXPECT_TRUE(transaction.executable());
    // The defaults are add and no comparison, so 5 with a change value of 2 becomes 7.
    EXPECT_TRUE(transaction.execute());
    EXPECT_EQ(asset->value(), 7);
    EXPECT_EQ(asset->type, "transaction");
    EXPECT_FALSE(asset->GUID.empty());
    // Identifiers are made per asset, so a temporary one already has a different GUID.
    EXPECT_NE(asset->GUID, TransactionAsset().GUID);
}

TEST(Transaction, EachStepAndItsUndo)
{
    struct Case {
        int index;
        double start, operand, after;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Index 9 stands for no operator: the value stays 3, yet execute() still reports true.
    // Dividing 3 by 0 gives infinity, as floating-point division does.
    const Case cases[] = {{0, 3, 4, 7}, {1, 3, 4, -1}, {2, 3, 4, 12}, {3, 3, 4, 0.75}, {4, 3, 7, 7}, {2, 3, 0, 0},
        {3, 3, 0, inf}, {4, 0, 7, 7}, {0, 0.1, 0.2, 0.1 + 0.2}, {9, 3, 4, 3}};
    for (const auto& c : cases) {
        auto asset = variable(c.start);
        auto transaction = transactionOn(asset, c.index, c.operand);
        EXPECT_TRUE(transaction->execute());
        EXPECT_EQ(asset->value(), c.after) << "step " << c.index << " of " << c.start << " by " << c.operand;
        transaction->unexecute();
        // Undo has to restore the remembered value, since reversing the arithmetic would fail
        // here: nothing turns 3 times 0 back into 3, and 0.1 + 0.2 - 0.2 is not exactly 0.1.
        EXPECT_EQ(asset->value(), c.start) << "undo of step " << c.index << " by " << c.operand;
    }
}

// Undo works as a stack of earlier values. The value goes from 3 to 0, is set to 5 from outside
// and then doubled to 10; the undos give 5, then 3, and a further one changes nothing. The outside
// change to 5 has no entry of its own.
TEST(Transaction, UndoRestoresEachStepInTurnAndNothingBeforeTheFirst)
{
    auto asset = variable(3);
    auto multiply = transactionOn(asset, 2, 0);
    multiply->unexecute();
    EXPECT_EQ(asset->value(), 3) << "nothing to undo yet";

    multiply->execute();
    asset->setValue(5);
    multiply->changeValue = 2;
    multiply->execute();
    EXPECT_EQ(asset->value(), 10);
    multiply->unexecute();
    EXPECT_EQ(asset->value(), 5);
    multiply->unexecute();
    EXPECT_EQ(asset->value(), 3);
    multiply->unexecute();
    EXPECT_EQ(asset->value(), 3);
}

TEST(Transaction, TheComparisonDecidesWhetherItMayRun)
{
    struct Case {
        int index;
        double value;
        bool runs;
    };
    const double nan = std::nan("");
    // The required value is 5 throughout, and the unlisted index 7 lets the transaction run. A NaN
    // value passes both greater and less, where a direct nan > 5 would be false, so rewriting
    // those comparisons as plain ones would change the outcome.
    const Case cases[] = {{1, 5, false}, {2, 5, false}, {3, 5, true}, {4, 5, false}, {1, 6, true}, {2, 4, true},
        {3, 4, false}, {4, 4, true}, {7, 5, true}, {1, nan, true}, {2, nan, true}, {3, nan, false}, {4, nan, true}};
    for (const auto& c : cases) {
        auto asset = variable(c.value);
        EXPECT_EQ(transactionOn(asset, 0, 1, c.index, 5)->executable(), c.runs)
            << "comparison " << c.index << " of " << c.value << " with 5";
    }
    // Without a variable the transaction neither may run nor runs, undo does nothing, and title
    // and GUID read as empty strings.
    Transaction alone;
    EXPECT_FALSE(alone.executable());
    EXPECT_FALSE(alone.execute());
    alone.unexecute();
    EXPECT_EQ(alone.transactionAssetTitle(), "");
    EXPECT_EQ(alone.transactionAssetGUID(), "");
}

// A real change sends two notices, first a general one with no property name or values, then an
// update with the old and new value. Two changes therefore give four notices; repeated values and
// setValueWithoutUpdate give none.
TEST(Transaction, AVariableAnnouncesEachRealChangeTwice)
{
    auto asset = variable(1);
    std::vector<std::string> notices;
    auto handle = asset->addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, [&](Event& event) {
        auto& change = static_cast<PropertyChangeEvent&>(event);
        EXPECT_EQ(change.source(), asset.get());
        notices.push_back(change.kind() + ":" + change.property() + ":" + change.oldValue().toString() + ">" +
            change.newValue().toString());
    });
    asset->setTitle("Points");
    asset->setTitle("Points");
    asset->setValue(4);
    asset->setValue(4);
    asset->setValueWithoutUpdate(9);
    EXPECT_EQ(notices, (std::vector<std::string>{"transactionAssetUpdated::undefined>undefined",
                           "update:title:>Points", "transactionAssetUpdated::undefined>undefined", "update:value:1>4"}));
    // The silent setter did store 9, although no listener was told.
    EXPECT_EQ(asset->value(), 9);
}

TEST(Transaction, ACopySharesTheVariableAndHearsItsRemoval)
{
    auto asset = variable(2);
    asset->setTitle("Lives");
    auto source = transactionOn(asset, 3, 2, 1, 0);
    // The names are set by hand next to the indices, since neither follows from the other, and the
    // copy has to carry both.
    source->arithmeticOperator = "devide";
    source->conditionalOperator = ">";
    source->slideUID = "slide-1";
    // Leaves 2 / 2 = 1 in the variable and one entry in the source's undo history.
    source->execute();

    auto copy = source->clone();
    EXPECT_NE(copy->uid, source->uid);
    EXPECT_EQ(copy->transactionAsset(), asset);
    EXPECT_EQ(copy->transactionAssetTitle(), "Lives");
    EXPECT_EQ(copy->transactionAssetGUID(), asset->GUID);
    EXPECT_EQ(copy->arithmeticOperator, "devide");
    EXPECT_EQ(copy->arithmeticOperatorIndex, 3);
    EXPECT_EQ(copy->changeValue, 2);
    EXPECT_EQ(copy->conditionalOperator, ">");
    EXPECT_EQ(copy->conditionalOperatorIndex, 1);
    EXPECT_EQ(copy->requiredValue, 0);
    // The slide is not carried over, so the copy belongs to none until one is set.
    EXPECT_FALSE(copy->slideUID);
    // Had the history been copied, this would bring the value back to 2.
    copy->unexecute();
    EXPECT_EQ(asset->value(), 1) << "the copy starts with nothing to undo";

    int removed = 0;
    auto a = source->addEventListener(TransactionEvent::REMOVE, [&](Event&) { ++removed; });
    auto b = copy->addEventListener(TransactionEvent::REMOVE, [&](Event&) { ++removed; });
    // Both transactions hear this from the shared asset: each lets go of it, sends its own removal
    // notice and takes its listener off, which leaves the count at 0.
    asset->dispatchEvent(std::make_shared<TransactionEvent>(TransactionEvent::TRANSACTION_ASSET_REMOVED));
    EXPECT_EQ(removed, 2);
    EXPECT_EQ(source->transactionAsset(), nullptr);
    EXPECT_EQ(copy->transactionAsset(), nullptr);
    EXPECT_EQ(asset->listenerCount(TransactionEvent::TRANSACTION_ASSET_REMOVED), 0);
}

// Setting another asset must also end the listening on the first one. Otherwise removing the first
// variable would detach the transaction from the second, which it still uses.
TEST(Transaction, MovingToAnotherVariableMovesTheRemovalListener)
{
    auto first = variable(0);
    auto second = variable(0);
    Transaction transaction;
    transaction.setTransactionAsset(first);
    transaction.setTransactionAsset(second);
    int removed = 0;
    auto handle = transaction.addEventListener(TransactionEvent::REMOVE, [&](Event&) { ++removed; });
    first->dispatchEvent(std::make_shared<TransactionEvent>(TransactionEvent::TRANSACTION_ASSET_REMOVED));
    EXPECT_EQ(removed, 0);
    EXPECT_EQ(transaction.transactionAsset(), second);
    second->dispatchEvent(std::make_shared<TransactionEvent>(TransactionEvent::TRANSACTION_ASSET_REMOVED));
    EXPECT_EQ(removed, 1);
}

TEST(Transaction, OperatorListsAndACopiedNoticeKeepTheirValues)
{
    using riaFramework::enums::TransactionArithmeticOperators;
    using riaFramework::enums::TransactionConditionalOperators;
    // A name's position is the index that transactions store, for example 2 for multiply, so
    // reordering a list would change what existing indices mean. The strings are compared exactly,
    // spelling included.
    EXPECT_EQ(TransactionArithmeticOperators::operators,
        (std::vector<std::string>{"add", "substract", "multiply", "devide", "set_value_to"}));
    EXPECT_EQ(TransactionArithmeticOperators::operatorSymbols,
        (std::vector<std::string>{"+", "-", "x", "\xC3\xB7", "="}));
    EXPECT_EQ(TransactionConditionalOperators::operators, (std::vector<std::string>{"none", ">", "<", "=", "<>"}));
    EXPECT_EQ(TransactionConditionalOperators::operatorSymbols, (std::vector<std::string>{"", ">", "<", "=", "<>"}));

    TransactionEvent event(TransactionEvent::REMOVE, true, true, 42);
    // The copy has to be a TransactionEvent in full, not just the base event, or the attached
    // value 42 would be lost.
    auto copy = std::static_pointer_cast<TransactionEvent>(event.clone());
    EXPECT_EQ(copy->type(), "remove");
    EXPECT_TRUE(copy->bubbles());
    EXPECT_TRUE(copy->cancelable());
    EXPECT_EQ(copy->data.toInt(), 42);
}
