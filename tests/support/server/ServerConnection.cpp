#include "support/server/ServerConnection.h"

#include <algorithm>

namespace test {

std::size_t ServerConnection::sendableEnd() const
{
    switch (phase) {
    case Phase::Sending:
    case Phase::Stalled:
        return std::min({out.size(), sendLimit, sendCap});
    case Phase::Draining:
        return outPos;
    default:
        return out.size();  // an interim "100 Continue" may wait there
    }
}

}  // namespace test
