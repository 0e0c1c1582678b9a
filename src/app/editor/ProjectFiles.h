#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace app::editor {

// What the editor opens and saves: a project document with the drawing documents it names, on disk as files
// named after their logical names (escaped as the offline caches escape them), or inside a stored project's
// content-structure document.
class ProjectFiles {
public:
    static inline const std::string DOCUMENT_EXTENSION = ".smil";
    static inline const std::string DRAWING_EXTENSION = ".svg";
    static inline const std::string DRAWING_TYPE = "content_drawing";
    static inline const std::string SMIL_TYPE = "content_xml_smil";
    static inline const std::string TRANSITION_TYPE = "content_image_transition";

    // A project as read: what could not be read is listed in `problems`, one line each, and left out.
    struct Project {
        std::string name;  // the logical name the saved document takes
        std::string document;  // the project document; empty when it could not be read
        std::map<std::string, std::string> drawings;  // logical name -> drawing document
        std::vector<std::filesystem::path> inputs;  // the files it was read from
        std::vector<std::string> problems;
    };

    // The file's document and, from the same folder, each drawing it names.
    static Project readFile(const std::filesystem::path& file);
    // A stored project's content-structure document: its project document and the drawings of its system node.
    static Project readStructure(const std::string& text, const std::string& origin);
    // The logical names of the drawings a project document names, each once, in document order; none for a
    // document that is not well-formed.
    static std::vector<std::string> drawingNames(const std::string& document);
    // The clips of that object type a project document names, each logical name once, in document order, with
    // the content item id each names (-1 for none).
    struct Named {
        std::string logicalName;
        double contentItemId = -1;
    };
    static std::vector<Named> clipsOfType(const std::string& document, const std::string& objectType);

    // The file a logical name is saved under in `folder`.
    static std::filesystem::path fileFor(const std::filesystem::path& folder, const std::string& logicalName,
        const std::string& extension);

    // Writes the document and the drawings into `folder`, each under a temporary name first and renamed once all
    // are written; nothing is written when a target is one of `inputs`, and a failed write leaves the files of an
    // earlier save as they were. Empty on success, else the reason.
    static std::string write(const std::filesystem::path& folder, const std::string& name, const std::string& document,
        const std::map<std::string, std::string>& drawings, const std::vector<std::filesystem::path>& inputs);
};

}  // namespace app::editor
