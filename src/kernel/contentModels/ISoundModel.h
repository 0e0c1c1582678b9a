#pragma once

#include "kernel/contentModels/IStreamModel.h"

#include <string>

namespace kernel::contentModels {

class ISoundModel : public virtual IStreamModel {
public:
    virtual const std::string& waveFormURL() const = 0;
    virtual void setWaveFormURL(const std::string& url) = 0;
};

}  // namespace kernel::contentModels
