/*
 * Carries a transaction notice whose details travel in one variant, so sender and receiver have to
 * agree on what it holds for each type.
 */
#pragma once

#include "platform/core/Event.h"
#include "platform/core/Variant.h"

#include <memory>
#include <string>

namespace riaFramework::events {

// Notices between presentation variables and the transactions that change them.
class TransactionEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("riaFramework.events::TransactionEvent", platform::core::Event)
public:
    static inline const std::string TRANSACTION_ASSET_REMOVED = "transactionAssetRemoved";
    static inline const std::string TRANSACTION_ASSET_UPDATED = "transactionAssetUpdated";
    // A very general text: another event class using "remove" would share this type.
    static inline const std::string REMOVE = "remove";

    explicit TransactionEvent(std::string type, bool bubbles = false, bool cancelable = false,
        platform::core::Variant data = nullptr);

    std::shared_ptr<platform::core::Event> clone() const override;

    // Null unless the sender gives a payload; a receiver checks it before reading.
    platform::core::Variant data;
};

}  // namespace riaFramework::events
