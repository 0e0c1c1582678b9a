#pragma once

#include "kernel/content/IContentStream.h"

namespace kernel::content {

// The type under which sound streams are held.
class IContentSound : public virtual IContentStream {};

}  // namespace kernel::content
