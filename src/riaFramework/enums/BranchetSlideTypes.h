#pragma once

#include <map>
#include <string>

namespace riaFramework::enums {

// The slide types of a branching presentation, with the content type under which each kind is stored.
struct BranchetSlideTypes {
    using ContentTypesMap = std::map<std::string, std::string>;

    static inline const std::string BRANCHET_SLIDE = "BranchetSlide";
    static inline const std::string THEME_SLIDE = "ThemeSlide";
    static inline const std::string AUTOMATIC_EVALUATION = "AutomaticEvaluation";
    static inline const std::string INFORMATION_PAGE = "InformationPage";
    static inline const std::string PRESENTATION_SLIDE = "PresentationSlide";
    static inline const std::string BRANCH_SLIDE = "BranchSlide";
    static inline const std::string HOTSPOT_INTERACTION = "HotspotInteraction";
    static inline const std::string DRAG_DROP_INTERACTION = "DragDropInteraction";
    static inline const std::string MATCHING_INTERACTION = "MatchingInteraction";
    static inline const std::string FILL_IN_INTERACTION = "FillInInteraction";
    static inline const std::string ESSAY_INTERACTION = "EssayInteraction";
    static inline const std::string COMPOSITE_EDITOR_INTERACTION = "CompositeEditorInteraction";
    static inline const std::string COLORING_INTERACTION = "ColoringInteraction";
    static inline const std::string TABLE_OF_CONTENTS_SLIDE = "TableOfContentsSlide";
    static inline const std::string RESULT_PAGE = "ResultPage";
    static inline const std::string RANDOMIZING_SLIDE = "RandomizingSlide";
    static inline const std::string FORM_PAGE = "FormPage";

    // The process-wide map from slide type to content type, built at first use; a type without a content
    // type has no entry.
    static ContentTypesMap& slideContentTypesMap();
    // A fresh map at every call.
    static ContentTypesMap initSlideConentTypesMap();
};

}  // namespace riaFramework::enums
