#pragma once

#include "riaFramework/common/gui/controls/animation/data/IAnimationModel.h"

#include <memory>
#include <string>

namespace applications::common::gui::controls::animation::data {

// The part models of the two zoom pulses: "ZoomInOut" grows the shape to one and a half times its extent
// and back, "ZoomOutIn" shrinks it to half and back. A part is known by its list and place, not its type.
class SequencialAnimationRegistry {
public:
    static inline const std::string ZOOM_IN_150 = "ZoomIn150";
    static inline const std::string ZOOM_OUT_100 = "ZoomOut100";

    SequencialAnimationRegistry();

    // The registry's own list of parts for "ZoomInOut" or "ZoomOutIn"; a new empty list for any other type.
    ModelParametersPtr getSequencialAnimation(const std::string& type) const;
    static bool isSequancialPart(const std::string& type);

    const ModelParametersPtr& zoomInOut() const { return m_zoomInOut; }
    const ModelParametersPtr& zoomOutIn() const { return m_zoomOutIn; }

private:
    ModelParametersPtr m_zoomInOut;
    ModelParametersPtr m_zoomOutIn;
};

}  // namespace applications::common::gui::controls::animation::data
