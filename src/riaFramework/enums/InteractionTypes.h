/*
 * Text values that tell the kinds of quiz interaction apart.
 */
#pragma once

#include <string>

namespace riaFramework::enums {

// The interactionType of an interaction.
struct InteractionTypes {
    // These values differ from the slide types in BranchetSlideTypes, where the same kind is
    // "HotspotInteraction"; the two sets are not interchangeable.
    static inline const std::string HOTSPOT_INTERACTION = "hotspot";
    static inline const std::string DRAG_AND_DROP_INTERACTION = "dragAndDrop";
    static inline const std::string MATCHING_INTERACTION = "matching";
    static inline const std::string FILL_IN_INTERACTION = "fillIn";
    static inline const std::string ESSAY_INTERACION = "essay";
    static inline const std::string COMPOSITE_EDITOR_INTERACTION = "compositeEditorInteraction";
    static inline const std::string COLORING_INTERACTION = "coloringInteraction";
};

}  // namespace riaFramework::enums
