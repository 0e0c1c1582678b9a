#pragma once

#include "platform/core/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace riaFramework::interaction {

class TransactionAsset;

// One change of one presentation variable: an arithmetic step with an operand, guarded by an optional
// comparison of the variable's value with a required value. The caller asks executable before execute.
// When its variable is removed, the transaction drops it and raises "remove".
class Transaction : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("riaFramework.interaction::Transaction", platform::core::EventDispatcher)
public:
    Transaction();
    ~Transaction() override;

    const std::shared_ptr<TransactionAsset>& transactionAsset() const { return m_transactionAsset; }
    void setTransactionAsset(std::shared_ptr<TransactionAsset> asset);
    // The variable's title and GUID; empty without a variable.
    std::string transactionAssetTitle() const;
    std::string transactionAssetGUID() const;

    // Whether the comparison lets the transaction run; false without a variable.
    bool executable() const;
    // Applies the step through the variable's observable value, remembering the value before it; false only
    // without a variable.
    bool execute();
    // Restores the value from before the latest step not yet undone; nothing when there is none.
    void unexecute();
    // A new transaction with a fresh uid on the same variable, with the same operators and operands.
    std::shared_ptr<Transaction> clone() const;

    std::string arithmeticOperator;
    int32_t arithmeticOperatorIndex = 0;
    double changeValue = 0;
    std::string conditionalOperator;
    int32_t conditionalOperatorIndex = 0;
    double requiredValue = 0;
    std::string uid;
    std::optional<std::string> slideUID;

private:
    void onAssetRemoved(platform::core::Event& event);

    std::shared_ptr<TransactionAsset> m_transactionAsset;
    std::vector<double> m_valuesBefore;  // one per step not yet undone
};

}  // namespace riaFramework::interaction
