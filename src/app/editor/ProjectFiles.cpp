#include "app/editor/ProjectFiles.h"

#include "projects/cinefoldMobile/managers/CacheFileNames.h"

#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLNode.h"
#include "platform/xml/XMLParseResult.h"

#include "platform/files/File.h"
#include "platform/files/RegularFile.h"

#include <cstring>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>

namespace app::editor {

namespace fs = std::filesystem;
using platform::xml::XMLDocument;
using platform::xml::XMLNode;

namespace {

using platform::files::RegularFile;
using projects::cinefoldMobile::managers::CacheFileNames;

// Beside a document while its save is put in place: the names of the save's files, one a line.
const std::string RECORD_SUFFIX = "%save";
constexpr uint64_t RECORD_LIMIT_BYTES = 16ull << 20;

ProjectFiles::SaveHook& saveHook()
{
    static ProjectFiles::SaveHook hook;
    return hook;
}

fs::path withSuffix(fs::path path, const std::string& suffix)
{
    path += suffix;
    return path;
}

fs::path partialOf(const fs::path& file)
{
    return withSuffix(file, CacheFileNames::PARTIAL_SUFFIX);
}

bool present(const fs::path& path)
{
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found && !error;
}

std::string errorText(int error)
{
    return std::strerror(error);
}

// Whether `path` is `folder` or lies below it; both without links.
bool isWithin(const fs::path& path, const fs::path& folder)
{
    auto at = path.begin();
    for (const auto& part : folder) {
        if (part.empty())
            continue;
        if (at == path.end() || *at != part)
            return false;
        ++at;
    }
    return true;
}

// The names a save's record lists; only names of files inside its folder.
std::vector<std::string> recordedNames(const std::string& text)
{
    std::vector<std::string> names;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string::npos)
            end = text.size();
        std::string name = text.substr(from, end - from);
        if (platform::files::File::isSafeName(name))
            names.push_back(std::move(name));
        from = end + 1;
    }
    return names;
}

// A step of a save: the hook's verdict, else the call's (0, or the errno of its failure).
int step(ProjectFiles::SaveStep what, const fs::path& file, const std::function<int()>& call)
{
    if (const auto& hook = saveHook())
        if (const int verdict = hook(what, file); verdict != 0)
            return verdict;
    return call();
}

int renameFile(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    fs::rename(from, to, error);
    return error.value();
}

// Puts in place what a recorded save left under temporary names and drops the record. Empty when done or
// when there was none; "stopped" when the hook stopped it; else the reason.
std::string finishRecordedSave(const fs::path& folder, const fs::path& record)
{
    if (!present(record))
        return {};
    const auto read = RegularFile::read(record.string(), RECORD_LIMIT_BYTES);
    if (!read.ok())
        return "cannot read " + record.string() + ": " + read.reason;
    for (const auto& name : recordedNames(read.bytes)) {
        const fs::path target = folder / name;
        if (!present(partialOf(target)))
            continue;
        const int result =
            step(ProjectFiles::SaveStep::RENAME, target, [&] { return renameFile(partialOf(target), target); });
        if (result == ProjectFiles::STOP)
            return "stopped";
        if (result != 0)
            return "cannot put " + target.string() + " in place: " + errorText(result);
    }
    RegularFile::syncFolder(folder.string());
    const int result =
        step(ProjectFiles::SaveStep::FINISH, record, [&] {
            std::error_code error;
            fs::remove(record, error);
            return error.value();
        });
    if (result == ProjectFiles::STOP)
        return "stopped";
    if (result != 0)
        return "cannot remove " + record.string() + ": " + errorText(result);
    RegularFile::syncFolder(folder.string());
    return {};
}

// The parse error of a text that is not well-formed; empty for a well-formed one.
std::string parseError(const std::string& text)
{
    if (text.empty())
        return "it is empty";
    auto parsed = XMLDocument::parse(text);
    return parsed ? std::string() : parsed.error();
}

bool sameFile(const fs::path& a, const fs::path& b)
{
    std::error_code error;
    if (fs::exists(a, error) && fs::exists(b, error))
        return fs::equivalent(a, b, error);
    return fs::weakly_canonical(a, error) == fs::weakly_canonical(b, error);
}

// The clips of each of the object types below the node, in one walk: each logical name once per type, in
// document order.
std::map<std::string, std::vector<ProjectFiles::Named>> clipsOfTypes(
    const XMLNode& top, const std::vector<std::string>& objectTypes)
{
    std::map<std::string, std::vector<ProjectFiles::Named>> named;
    std::map<std::string, std::set<std::string>, std::less<>> seen;
    for (const auto& type : objectTypes)
        named[type];
    // The descendants in document order, walked in place: a large document is looked at without copies.
    auto next = [&top](const XMLNode& at) {
        if (XMLNode child = at.firstChild())
            return child;
        for (XMLNode up = at; up && !(up == top); up = up.parent())
            if (XMLNode sibling = up.nextSibling())
                return sibling;
        return XMLNode();
    };
    for (XMLNode element = top.firstChild(); element; element = next(element)) {
        if (!element.isElement())
            continue;
        // The first attribute of each local name counts, whatever its prefix.
        std::optional<std::string_view> type, name, id;
        element.forEachAttribute([&](std::string_view qualified, std::string_view value) {
            const auto colon = qualified.find(':');
            const std::string_view local = colon == std::string_view::npos ? qualified : qualified.substr(colon + 1);
            auto* slot = local == "objectType" ? &type : local == "logicalName" ? &name
                : local == "contentItemId"                                      ? &id
                                                                                : nullptr;
            if (slot && !*slot)
                *slot = value;
        });
        if (!type || !name)
            continue;
        auto found = named.find(std::string(*type));
        if (found == named.end() || name->empty() || !seen[found->first].insert(std::string(*name)).second)
            continue;
        double contentItemId = -1;
        if (id && !id->empty() && id->size() <= 15 && id->find_first_not_of("0123456789") == std::string_view::npos)
            contentItemId = std::stod(std::string(*id));
        found->second.push_back({std::string(*name), contentItemId});
    }
    return named;
}

// The types an attribute of the document can hold: in a text of single bytes a value is written out, or spelt
// with character references. A document that names none of them is not walked.
std::vector<std::string> typesNamedIn(std::string_view text, const std::vector<std::string>& types)
{
    if (text.find('\0') != std::string_view::npos || text.find("&#") != std::string_view::npos)
        return types;
    std::vector<std::string> named;
    for (const auto& type : types)
        if (text.find(type) != std::string_view::npos)
            named.push_back(type);
    return named;
}

std::vector<std::string> logicalNamesOf(const std::vector<ProjectFiles::Named>& named)
{
    std::vector<std::string> names;
    for (const auto& clip : named)
        names.push_back(clip.logicalName);
    return names;
}

}  // namespace

std::vector<ProjectFiles::Named> ProjectFiles::clipsOfType(const std::string& document, const std::string& objectType)
{
    auto parsed = XMLDocument::parse(document);
    if (!parsed)
        return {};
    return std::move(clipsOfTypes(parsed.document().root(), {objectType})[objectType]);
}

std::vector<std::string> ProjectFiles::drawingNames(const std::string& document)
{
    return logicalNamesOf(clipsOfType(document, DRAWING_TYPE));
}

fs::path ProjectFiles::fileFor(const fs::path& folder, const std::string& logicalName, const std::string& extension)
{
    return folder / (projects::cinefoldMobile::managers::CacheFileNames::escape(logicalName) + extension);
}

ProjectFiles::Project ProjectFiles::readFile(const fs::path& file, const Limits& limits)
{
    Project project;
    project.name = file.stem().string();
    project.inputs.push_back(file);
    const fs::path folder = file.parent_path();

    // A save that was recorded but not all put in place: its files are read where they still wait.
    std::set<std::string> waiting;
    if (const auto record = withSuffix(file, RECORD_SUFFIX); present(record)) {
        const auto read = RegularFile::read(record.string(), RECORD_LIMIT_BYTES);
        if (read.ok()) {
            for (auto& name : recordedNames(read.bytes))
                waiting.insert(std::move(name));
        } else {
            project.problems.push_back(
                "The record of an unfinished save " + record.string() + " cannot be read: " + read.reason);
        }
    }
    auto source = [&](const fs::path& path) {
        return waiting.count(path.filename().string()) && present(partialOf(path)) ? partialOf(path) : path;
    };

    auto read = RegularFile::read(source(file).string(), limits.projectFileBytes);
    if (!read.ok()) {
        project.problems.push_back("Cannot read the project file " + file.string() + ": " + read.reason);
        return project;
    }
    // One parse tells whether the document is well-formed and which drawings and transitions it names.
    const std::string malformed = "The project file " + file.string() + " is not well-formed: ";
    if (read.bytes.empty()) {
        project.problems.push_back(malformed + "it is empty");
        return project;
    }
    std::map<std::string, std::vector<Named>> named;
    {
        // Parsed as the project reader parses it, which takes the tree over.
        platform::xml::XMLParseOptions options;
        options.dropWhitespaceText = true;
        auto parsed = XMLDocument::parse(read.bytes, options);
        if (!parsed) {
            project.problems.push_back(malformed + parsed.error());
            return project;
        }
        project.parsed = std::make_shared<XMLDocument>(std::move(parsed.document()));
        if (const auto types = typesNamedIn(read.bytes, {DRAWING_TYPE, TRANSITION_TYPE}); !types.empty())
            named = clipsOfTypes(project.parsed->root(), types);
    }
    project.document = std::move(read.bytes);
    project.transitions = std::move(named[TRANSITION_TYPE]);

    std::error_code error;
    fs::path inside = fs::canonical(folder.empty() ? fs::path(".") : folder, error);
    if (error)
        inside = fs::absolute(folder, error).lexically_normal();
    for (const auto& name : logicalNamesOf(named[DRAWING_TYPE])) {
        const auto path = fileFor(folder, name, DRAWING_EXTENSION);
        const std::string missing = "The drawing \"" + name + "\" is missing: no file " + path.string();
        const std::string unreadable = "The drawing \"" + name + "\" cannot be read from " + path.string() + ": ";
        const fs::path resolved = fs::canonical(source(path), error);
        if (error) {
            const bool absent = error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
            project.problems.push_back(absent ? missing : unreadable + error.message());
            continue;
        }
        if (!isWithin(resolved, inside)) {
            project.problems.push_back(unreadable + "it leads out of the project's folder, to " + resolved.string());
            continue;
        }
        auto drawing = RegularFile::read(resolved.string(), limits.drawingFileBytes);
        if (!drawing.ok()) {
            const bool absent = drawing.failure == RegularFile::Failure::MISSING;
            project.problems.push_back(absent ? missing : unreadable + drawing.reason);
            continue;
        }
        project.inputs.push_back(path);
        if (const auto parseFailure = parseError(drawing.bytes); !parseFailure.empty()) {
            project.problems.push_back(
                "The drawing \"" + name + "\" in " + path.string() + " is not well-formed: " + parseFailure);
            continue;
        }
        project.drawings[name] = std::move(drawing.bytes);
    }
    return project;
}

ProjectFiles::Project ProjectFiles::readStructure(const std::string& text, const std::string& origin)
{
    Project project;
    auto parsed = XMLDocument::parse(text);
    if (!parsed) {
        project.problems.push_back("The stored " + origin + " is not well-formed: " + parsed.error());
        return project;
    }
    for (const auto& resource : parsed.document().root().descendants("resource")) {
        const std::string type = resource.attribute("contentType").value();
        const std::string name = resource.attribute("logicalName").value();
        const XMLNode content = resource.firstElement();
        if (type == SMIL_TYPE && project.document.empty()) {
            if (!content) {
                project.problems.push_back("The stored " + origin + " holds an empty project document");
                continue;
            }
            project.name = name.empty() ? origin : name;
            project.document = content.toString();
        } else if (type == DRAWING_TYPE && !name.empty()) {
            if (content)
                project.drawings[name] = content.toString();
        }
    }
    if (project.document.empty() && project.problems.empty())
        project.problems.push_back("The stored " + origin + " holds no project document");
    for (const auto& name : drawingNames(project.document))
        if (!project.drawings.count(name))
            project.problems.push_back("The drawing \"" + name + "\" is missing from the stored " + origin);
    return project;
}

void ProjectFiles::setSaveHook(SaveHook hook)
{
    saveHook() = std::move(hook);
}

std::string ProjectFiles::write(const fs::path& folder, const std::string& name, const std::string& document,
    const std::map<std::string, std::string>& drawings, const std::vector<fs::path>& inputs)
{
    // The drawings first, the document last.
    std::vector<std::pair<fs::path, const std::string*>> targets;
    for (const auto& [logicalName, text] : drawings)
        targets.emplace_back(fileFor(folder, logicalName, DRAWING_EXTENSION), &text);
    const fs::path documentFile = fileFor(folder, name.empty() ? "project" : name, DOCUMENT_EXTENSION);
    targets.emplace_back(documentFile, &document);
    for (const auto& [target, text] : targets)
        for (const auto& input : inputs)
            if (sameFile(target, input))
                return "it would write over the opened file " + input.string();

    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        return "cannot make the folder " + folder.string() + ": " + error.message();
    const fs::path record = withSuffix(documentFile, RECORD_SUFFIX);
    if (auto reason = finishRecordedSave(folder, record); !reason.empty())
        return reason == "stopped" ? reason : "cannot finish the earlier save: " + reason;

    std::string names;
    for (const auto& [target, text] : targets)
        names += target.filename().string() + "\n";
    // The record is written as the files are, and renamed once they all are.
    targets.emplace_back(record, &names);

    std::vector<fs::path> created;
    // A failure drops what this save wrote; a stop leaves the folder as it is.
    auto failed = [&](int result, const std::string& what) -> std::string {
        if (result == STOP)
            return "stopped";
        for (const auto& partial : created)
            fs::remove(partial, error);
        return what + ": " + errorText(result);
    };
    for (const auto& [target, text] : targets) {
        const fs::path partial = partialOf(target);
        const int result = step(SaveStep::WRITE, target, [&, text = text] {
            bool made = false;
            const int written = RegularFile::writeNew(partial.string(), *text, made);
            if (made)
                created.push_back(partial);
            return written;
        });
        if (result != 0)
            return failed(result, "cannot write " + target.string());
    }
    RegularFile::syncFolder(folder.string());

    // From here on the folder reads as the new save.
    const int recorded = step(SaveStep::RECORD, record, [&] { return renameFile(partialOf(record), record); });
    if (recorded != 0)
        return failed(recorded, "cannot put " + record.string() + " in place");
    RegularFile::syncFolder(folder.string());
    // What cannot be put in place now waits under its temporary name, and the folder still reads as this save.
    return finishRecordedSave(folder, record);
}

}  // namespace app::editor
