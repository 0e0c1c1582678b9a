#pragma once

#include <string>

namespace services::rpc::enums {

// The content server's content-type words, compared and sent letter for letter.
struct ContentTypeConstants {
    static inline const std::string COMIQO_STRUCTURE = "content_activity_root_comiqo";
    static inline const std::string CLIPART = "content_activity_root_clipart";
    static inline const std::string CLIPART_WANDERLYNX = "content_structure_wanderlynx_clipart";
    static inline const std::string COMPOSITE_PAGE = "content_activity_root_flash_plugin_composite_page";
    static inline const std::string CROSSWORD = "content_xml_crossword";
    static inline const std::string DOCUMENT = "content_document";
    static inline const std::string WANDERLYNX = "content_xml_structure_wanderlynx";
    static inline const std::string COMIQO = "content_xml_structure_comiqo";
    static inline const std::string FLASHCARD = "content_wordcard";
    static inline const std::string FLASHCARD_STRUCTURE = "content_activity_root_wordcardcollection";
    static inline const std::string FOLDER = "content_folder";
    static inline const std::string IMAGE = "content_image";
    static inline const std::string IMAGE_SPRITE_SHEET = "content_image_sprite_sheet";
    static inline const std::string IMAGE_TRANSITION = "content_image_transition";
    static inline const std::string JIGSAW = "content_xml_jigsaw";
    static inline const std::string BRANCHET = "content_xml_roamlynx";
    static inline const std::string BRANCHET_STRUCTURE = "content_activity_root_flash_plugin_roamlynx";
    static inline const std::string MEDIA = "content_media";
    static inline const std::string BRANCHLY = "content_xml_branchly";
    static inline const std::string BRANCHLY_CS = "content_xml_structure_branchly";
    static inline const std::string BRANCHLY_STRUCTURE = "content_activity_root_flash_plugin_branchly";
    static inline const std::string CINEFOLD = "content_xml_structure_cinefold";
    static inline const std::string MOVIE_STRUCTURE = "content_activity_root_flash_plugin_splicery_video";
    static inline const std::string QTI = "content_question";
    static inline const std::string QTI_CUSTOM_INTERACTION = "content_question_qti2_custom_interaction";
    static inline const std::string QTI_GAP_GRAPHIC = "content_question_qti2_graphicgapmatch";
    static inline const std::string QTI_GAP_TEXT = "content_question_qti2_gapmatch";
    static inline const std::string QTI_HOTSPOT = "content_question_qti2_hotspot";
    static inline const std::string QTI_MATCH = "content_question_qti2_match";
    static inline const std::string QTI_COMPOSITE_EDITOR = "content_question_qti2_composite_editor";
    static inline const std::string QTI_XML_FILL_IN = "content_question_qti2_xml_fill_in";
    static inline const std::string QTI_XML_ESSAY = "content_question_qti2_extendedtext";
    static inline const std::string QTI_XML_CALCUVIA = "content_question_qti2_xml_calcuvia";
    static inline const std::string QTI_XML_COLORING = "content_question_qti2_coloring";
    static inline const std::string QTI_XML_MPC = "content_question_qti2_xml_multiple_choice";
    static inline const std::string SMIL = "content_xml_smil";
    static inline const std::string SOUND = "content_sound";
    static inline const std::string SOUND_RECORDING = "content_sound_recording";
    static inline const std::string SOUND_STRUCTURE = "content_activity_root_flash_plugin_splicery_audio";
    static inline const std::string SPLIT_SCREEN = "content_activity_root_splitscreen";
    static inline const std::string STRUCTURE_NODE = "content_activity_node";
    static inline const std::string STRUCTURE_NODE_REVISION = "content_activity_node_revision";
    static inline const std::string SVG = "content_drawing";
    static inline const std::string SVG_ANIMATION = "content_drawing_animation";
    static inline const std::string SVG_EXPLORE = "content_drawing_explore";
    static inline const std::string THEME = "content_drawing_theme";
    static inline const std::string USER = "user";
    static inline const std::string VIDEO = "content_video";
    static inline const std::string VIDEO_FLASH = "content_video_flash";
    static inline const std::string VIDEO_MP4 = "content_video_h264";
    static inline const std::string SYMLINK = "content_symlink";

    ContentTypeConstants() = delete;
};

}  // namespace services::rpc::enums
