#pragma once

#include <string>

namespace platform::remoting {

// Class aliases of the typed and externalizable objects of the remoting protocol. The client and
// the server side both use these.
struct AmfClassNames {
    static inline const std::string REMOTING_MESSAGE = "flex.messaging.messages.RemotingMessage";
    static inline const std::string COMMAND_MESSAGE = "flex.messaging.messages.CommandMessage";
    static inline const std::string ACKNOWLEDGE_MESSAGE = "flex.messaging.messages.AcknowledgeMessage";
    static inline const std::string ERROR_MESSAGE = "flex.messaging.messages.ErrorMessage";
    static inline const std::string ASYNC_MESSAGE = "flex.messaging.messages.AsyncMessage";

    // The server's list kind and its relatives: externalizable wrappers of one value.
    static inline const std::string ARRAY_COLLECTION = "flex.messaging.io.ArrayCollection";
    static inline const std::string ARRAY_LIST = "flex.messaging.io.ArrayList";
    static inline const std::string OBJECT_PROXY = "flex.messaging.io.ObjectProxy";

    // Compact externalized forms of acknowledge, async and command messages.
    static inline const std::string ACKNOWLEDGE_MESSAGE_EXT = "DSK";
    static inline const std::string ASYNC_MESSAGE_EXT = "DSA";
    static inline const std::string COMMAND_MESSAGE_EXT = "DSC";
};

}  // namespace platform::remoting
