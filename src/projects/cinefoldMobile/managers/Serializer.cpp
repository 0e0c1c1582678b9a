/*
 * Keeps the clips and theme id of one movie in members, where the getLayerData and prepareSMIL
 * overrides read them while the base class serializes.
 */
#include "projects/cinefoldMobile/managers/Serializer.h"

#include "applications/cinefold/data/LayerData.h"
#include "applications/cinefold/managers/SMILManagerConstants.h"
#include "platform/core/Text.h"

namespace projects::cinefoldMobile::managers {

using Constants = applications::cinefold::managers::SMILManagerConstants;

std::string Serializer::serializerData(Clips clips, double themeId)
{
    m_clips = std::move(clips);
    m_themeId = themeId;
    return serialize();
}

Serializer::Clips Serializer::getLayerData(const Layer& layer)
{
    Clips clips;
    for (const auto& clip : m_clips) {
        if (!clip || clip->layerType() != layer.type())
            continue;
        // The layer type alone cannot tell a plain audio layer from the theme-music layer. Without
        // this test both would return the same music clips.
        if (clip->layerType() == Constants::AUDIO_LAYER && layer.preciseType() != Constants::THEME_AUDIO_LAYER)
            continue;
        clips.push_back(clip);
    }
    return clips;
}

void Serializer::prepareSMIL(platform::xml::XMLNode& root)
{
    root.setAttribute(NS_TOVRAND, TOVRAND_PREFIX + ":themeContentItemId", platform::core::numberToString(m_themeId));
}

}  // namespace projects::cinefoldMobile::managers
