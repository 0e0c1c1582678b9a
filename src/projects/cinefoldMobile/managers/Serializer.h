#pragma once

#include "applications/cinefold/serialization/Serializer.h"

#include <string>

namespace projects::cinefoldMobile::managers {

// Writes the project document of a one-clip movie: the given clips and theme id, each clip on the layer
// of its layer type, theme music only on the theme-music layer.
class Serializer : public applications::cinefold::serialization::Serializer {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.managers::Serializer", applications::cinefold::serialization::Serializer)
public:
    std::string serializerData(Clips clips, double themeId);

protected:
    Clips getLayerData(const Layer& layer) override;
    void prepareSMIL(platform::xml::XMLNode& root) override;

private:
    Clips m_clips;
    double m_themeId = 0;
};

}  // namespace projects::cinefoldMobile::managers
