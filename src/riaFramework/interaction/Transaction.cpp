/*
 * Applies an arithmetic step to a shared variable and keeps a stack of earlier values for undoing
 * it. Each change of variable goes through setTransactionAsset, which keeps the listener and the
 * stack in step with it. The condition isn't checked by execute.
 */
#include "riaFramework/interaction/Transaction.h"

#include "platform/runtime/UID.h"
#include "riaFramework/enums/TransactionArithmeticOperators.h"
#include "riaFramework/enums/TransactionConditionalOperators.h"
#include "riaFramework/events/TransactionEvent.h"
#include "riaFramework/interaction/TransactionAsset.h"

namespace riaFramework::interaction {

using events::TransactionEvent;

// The calculations branch on the two index fields; the operator texts are only stored and copied.
Transaction::Transaction()
    : arithmeticOperator(enums::TransactionArithmeticOperators::ADD)
    , conditionalOperator(enums::TransactionConditionalOperators::NONE)
    , uid(platform::runtime::UID::create())
{
}

Transaction::~Transaction()
{
    // The variable is shared and may outlive this object, so the listener bound to it must go.
    if (m_transactionAsset)
        m_transactionAsset->removeEventListener(
            TransactionEvent::TRANSACTION_ASSET_REMOVED, this, &Transaction::onAssetRemoved);
}

void Transaction::setTransactionAsset(std::shared_ptr<TransactionAsset> asset)
{
    // Setting the same variable again keeps the undo stack.
    if (asset == m_transactionAsset)
        return;
    if (m_transactionAsset)
        m_transactionAsset->removeEventListener(
            TransactionEvent::TRANSACTION_ASSET_REMOVED, this, &Transaction::onAssetRemoved);
    m_transactionAsset = std::move(asset);
    // These values belong to the previous variable; unexecute would otherwise write them into the
    // new one.
    m_valuesBefore.clear();
    if (m_transactionAsset)
        m_transactionAsset->addEventListener(
            TransactionEvent::TRANSACTION_ASSET_REMOVED, this, &Transaction::onAssetRemoved);
}

std::string Transaction::transactionAssetTitle() const
{
    return m_transactionAsset ? m_transactionAsset->title() : std::string();
}

std::string Transaction::transactionAssetGUID() const
{
    return m_transactionAsset ? m_transactionAsset->GUID : std::string();
}

bool Transaction::executable() const
{
    if (!m_transactionAsset)
        return false;
    const double value = m_transactionAsset->value();
    // The negated forms matter for NaN: it passes cases 1, 2 and 4 and fails case 3. For ordinary
    // numbers case 1 means greater, so 5 passes against 3.
    switch (conditionalOperatorIndex) {
    case 1:
        return !(value <= requiredValue);
    case 2:
        return !(value >= requiredValue);
    case 3:
        return !(value != requiredValue);
    case 4:
        return !(value == requiredValue);
    default:
        return true;
    }
}

bool Transaction::execute()
{
    if (!m_transactionAsset)
        return false;
    const double value = m_transactionAsset->value();
    double result = value;
    switch (arithmeticOperatorIndex) {
    case 0:
        result = value + changeValue;
        break;
    case 1:
        result = value - changeValue;
        break;
    case 2:
        result = value * changeValue;
        break;
    case 3:
        result = value / changeValue;
        break;
    case 4:
        result = changeValue;
        break;
    default:
        // An unknown index changes neither value nor stack.
        return true;
    }
    // Pushed before setValue, whose listeners run at once, and pushed even when the result equals
    // the old value, so every applied step has its entry.
    m_valuesBefore.push_back(value);
    m_transactionAsset->setValue(result);
    return true;
}

void Transaction::unexecute()
{
    if (!m_transactionAsset || m_valuesBefore.empty())
        return;
    // Restores a stored value rather than reversing the arithmetic: after 10, 15, 20 two calls
    // give 15, then 10, whatever was written in between.
    const double before = m_valuesBefore.back();
    m_valuesBefore.pop_back();
    m_transactionAsset->setValue(before);
}

// The copy starts with an empty undo stack and no slideUID.
std::shared_ptr<Transaction> Transaction::clone() const
{
    auto copy = std::make_shared<Transaction>();
    copy->setTransactionAsset(m_transactionAsset);
    copy->arithmeticOperator = arithmeticOperator;
    copy->arithmeticOperatorIndex = arithmeticOperatorIndex;
    copy->changeValue = changeValue;
    copy->conditionalOperator = conditionalOperator;
    copy->conditionalOperatorIndex = conditionalOperatorIndex;
    copy->requiredValue = requiredValue;
    return copy;
}

void Transaction::onAssetRemoved(platform::core::Event&)
{
    // Detaches first, so listeners of the remove event already find no variable.
    setTransactionAsset(nullptr);
    dispatchEvent(std::make_shared<TransactionEvent>(TransactionEvent::REMOVE));
}

}  // namespace riaFramework::interaction
