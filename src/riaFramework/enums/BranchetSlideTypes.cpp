/*
 * Supplies the lookup from slide type to content type. One function builds a fresh map, the other
 * keeps the first result and hands out that single instance.
 */
#include "riaFramework/enums/BranchetSlideTypes.h"

#include "services/rpc/enums/ContentTypeConstants.h"

namespace riaFramework::enums {

BranchetSlideTypes::ContentTypesMap& BranchetSlideTypes::slideContentTypesMap()
{
    // Built once, on the first call. The reference is mutable, so a caller's change is seen by all
    // later callers.
    static ContentTypesMap map = initSlideConentTypesMap();
    return map;
}

BranchetSlideTypes::ContentTypesMap BranchetSlideTypes::initSlideConentTypesMap()
{
    using services::rpc::enums::ContentTypeConstants;
    // Fifteen of the seventeen slide types are listed; AutomaticEvaluation and RandomizingSlide
    // are not. Look types up with find(), because operator[] would insert an empty entry for them
    // into the shared map.
    return {
        {BRANCHET_SLIDE, ContentTypeConstants::SVG},
        {THEME_SLIDE, ContentTypeConstants::SVG},
        {INFORMATION_PAGE, ContentTypeConstants::SVG},
        {PRESENTATION_SLIDE, ContentTypeConstants::SVG},
        {BRANCH_SLIDE, ContentTypeConstants::SVG},
        {HOTSPOT_INTERACTION, ContentTypeConstants::QTI_HOTSPOT},
        {DRAG_DROP_INTERACTION, ContentTypeConstants::QTI_GAP_GRAPHIC},
        {MATCHING_INTERACTION, ContentTypeConstants::QTI_MATCH},
        {FILL_IN_INTERACTION, ContentTypeConstants::QTI_XML_FILL_IN},
        {ESSAY_INTERACTION, ContentTypeConstants::QTI_XML_ESSAY},
        {COMPOSITE_EDITOR_INTERACTION, ContentTypeConstants::QTI_COMPOSITE_EDITOR},
        {COLORING_INTERACTION, ContentTypeConstants::QTI_XML_COLORING},
        {TABLE_OF_CONTENTS_SLIDE, ContentTypeConstants::SVG},
        {RESULT_PAGE, ContentTypeConstants::SVG},
        {FORM_PAGE, ContentTypeConstants::SVG},
    };
}

}  // namespace riaFramework::enums
