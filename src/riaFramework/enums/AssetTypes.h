#pragma once

#include <string>

namespace riaFramework::enums {

// The kinds of presentation variable.
struct AssetTypes {
    static inline const std::string TRANSACTION = "transaction";
    static inline const std::string SCORE = "score";
    static inline const std::string TOTAL_SCORE = "totalScore";
};

}  // namespace riaFramework::enums
