#pragma once

#include "platform/vector/Geometry.h"

#include <string>

namespace platform::vector {

// A geometry drawn from path text in the SVG path data syntax: M, L, H, V, Q, T and Z, absolute
// (upper case) and relative (lower case). Setting the text as `data` rebuilds the commands; text that
// breaks off keeps the commands read before the fault, as SVG renderers do, and isDataValid() is false.
class Path : public Geometry {
    PLATFORM_CLASS_NAME("platform.vector::Path", Geometry)
public:
    Path() = default;
    explicit Path(const std::string& pathData) { setData(pathData); }

    // A text rebuilds the path; any other value is only kept.
    void setData(core::Variant data) override;
    bool isDataValid() const { return m_dataValid; }

private:
    bool m_dataValid = true;
};

}  // namespace platform::vector
