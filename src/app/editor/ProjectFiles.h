#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::xml {
class XMLDocument;
}

namespace app::editor {

// What the editor opens and saves: a project document with the drawing documents it names, on disk as files
// named after their logical names (escaped as the offline caches escape them), or inside a stored project's
// content-structure document.
//
// A save writes every file under a temporary name, then records the names of its files beside the document
// ("<document>%save"), puts them in place and drops the record. A folder holding a record reads as that save,
// each file from its temporary name where it is still there, and the next save into it completes it first:
// whenever a save stops, the folder reads either as the save before or as the new one.
class ProjectFiles {
public:
    static inline const std::string DOCUMENT_EXTENSION = ".smil";
    static inline const std::string DRAWING_EXTENSION = ".svg";
    static inline const std::string DRAWING_TYPE = "content_drawing";
    static inline const std::string SMIL_TYPE = "content_xml_smil";
    static inline const std::string TRANSITION_TYPE = "content_image_transition";

    // The most bytes a file may hold to be read; projectFileLimitBytes and drawingFileLimitBytes in the
    // settings file.
    struct Limits {
        uint64_t projectFileBytes = 256ull << 20;
        uint64_t drawingFileBytes = 64ull << 20;
    };

    // A clip a project document names: its logical name and content item id (-1 for none).
    struct Named {
        std::string logicalName;
        double contentItemId = -1;
    };

    // A project as read: what could not be read is listed in `problems`, one line each, and left out.
    struct Project {
        std::string name;  // the logical name the saved document takes
        std::string document;  // the project document; empty when it could not be read
        std::map<std::string, std::string> drawings;  // logical name -> drawing document
        std::vector<std::filesystem::path> inputs;  // the files it was read from
        std::vector<std::string> problems;
        // The transition clips the document names, as clipsOfType gives them, when the read has found them.
        std::optional<std::vector<Named>> transitions;
        // The document as the read parsed it (its blanks between elements left out), for the reader to take
        // over instead of parsing it again; none when the read did not parse it.
        std::shared_ptr<platform::xml::XMLDocument> parsed;

        // False when no project document was read: nothing was opened, and there is nothing to save.
        bool opened() const { return !document.empty(); }
    };

    // The file's document and, from the same folder, each drawing it names. Only regular files within the
    // limits are read (a link is followed to its file); a drawing's file must lie inside the document's folder
    // once its links are followed.
    static Project readFile(const std::filesystem::path& file, const Limits& limits);
    static Project readFile(const std::filesystem::path& file) { return readFile(file, Limits()); }
    // A stored project's content-structure document: its project document and the drawings of its system node.
    // `origin` names it in the problems ("project 16").
    static Project readStructure(const std::string& text, const std::string& origin);
    // The logical names of the drawings a project document names, each once, in document order; none for a
    // document that is not well-formed.
    static std::vector<std::string> drawingNames(const std::string& document);
    // The clips of that object type a project document names, each logical name once, in document order, with
    // the content item id each names (-1 for none).
    static std::vector<Named> clipsOfType(const std::string& document, const std::string& objectType);

    // The file a logical name is saved under in `folder`.
    static std::filesystem::path fileFor(const std::filesystem::path& folder, const std::string& logicalName,
        const std::string& extension);

    // Writes the document and the drawings into `folder` as a whole (see above); nothing is written when a
    // target is one of `inputs`, and a write that fails leaves the files of the earlier save as they were.
    // Empty on success, else the reason, with the system's words for the call that failed.
    static std::string write(const std::filesystem::path& folder, const std::string& name, const std::string& document,
        const std::map<std::string, std::string>& drawings, const std::vector<std::filesystem::path>& inputs);

    // The steps of a save, each on one file.
    enum class SaveStep {
        WRITE,   // a file under its temporary name
        RECORD,  // the record of the save's files put in place
        RENAME,  // a file put in place
        FINISH,  // the record dropped
    };
    // Tests see each step before it is taken: 0 takes it, an errno value makes it fail with that error, and
    // STOP ends the save there and then, as a kill would. No hook: every step is taken.
    static constexpr int STOP = -1;
    using SaveHook = std::function<int(SaveStep, const std::filesystem::path&)>;
    static void setSaveHook(SaveHook hook);
};

}  // namespace app::editor
