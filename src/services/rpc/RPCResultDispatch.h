#pragma once

#include "platform/core/ClassName.h"
#include "platform/core/Variant.h"

#include <memory>
#include <optional>
#include <string>

namespace platform::remoting {
class ResultEvent;
}

namespace services::rpc {

class RPCConnection;

// The connection's one answer handler: counts the answer out of the batch (reporting the batch's
// duration when it ends), closes the call's entry in the record of unfinished calls, reads the answer
// as its operation requires and dispatches one typed result event on the connection.
class RPCResultDispatch {
    PLATFORM_CLASS_NAME("services.rpc::RPCResultDispatch")
public:
    RPCResultDispatch() = delete;

    // Makes onResult the connection's answer handler.
    static void install();
    // Handles one answer of a call sent through execute or execute_.
    static void onResult(RPCConnection& connection, platform::remoting::ResultEvent& event);

    // The readings that the operations share.
    static bool booleanAnswer(const platform::core::Variant& answer);
    static double numberAnswer(const platform::core::Variant& answer);
    // The number, or null.
    static platform::core::Variant numberOrNoneAnswer(const platform::core::Variant& answer);
    static double numericValue(const platform::core::Variant& answer);
    static std::optional<std::string> textAnswer(const platform::core::Variant& answer);
    // The array, or undefined.
    static platform::core::Variant arrayAnswer(const platform::core::Variant& answer);
    // The list, or undefined.
    static platform::core::Variant listAnswer(const platform::core::Variant& answer);

    // An array of records in the list's order: a User for each member entry, a ContentItem for every
    // other entry, nothing for empty entries. Anything but a list gives an empty array.
    static platform::core::Variant::Array loadFolderItemsIntoArray(const platform::core::Variant& answer);
    // The URL with everything after its last "Signature=" percent-escaped.
    static std::string escapeSignature(const std::string& url);

private:
    static void reportBatch(RPCConnection& connection);
};

}  // namespace services::rpc
