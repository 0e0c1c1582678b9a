#pragma once

#include "riaFramework/serialization/ISerializer.h"

#include <memory>
#include <string>

namespace riaFramework::serialization {

// The drawing-document writer.
class Serializer : public ISerializer {
public:
    // Markup texts of text shapes are stored escaped while on; the readers consult it too. Set once at start.
    static inline bool ESCAPE_TEXT_CONTENT = true;

    ~Serializer() override = default;
};

}  // namespace riaFramework::serialization
