#include "app/editor/ProjectFiles.h"

#include "projects/cinefoldMobile/managers/CacheFileNames.h"

#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLNode.h"
#include "platform/xml/XMLParseResult.h"

#include <fstream>
#include <iterator>
#include <set>
#include <system_error>

namespace app::editor {

namespace fs = std::filesystem;
using platform::xml::XMLDocument;
using platform::xml::XMLNode;

namespace {

bool readText(const fs::path& file, std::string& text)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The parse error of a text that is not well-formed; empty for a well-formed one.
std::string parseError(const std::string& text)
{
    if (text.empty())
        return "it is empty";
    auto parsed = XMLDocument::parse(text);
    return parsed ? std::string() : parsed.error();
}

// The value of the attribute of that local name, whatever its prefix.
std::string attributeNamed(const XMLNode& element, std::string_view localName)
{
    for (const auto& attribute : element.attributes())
        if (attribute.localName() == localName)
            return attribute.value();
    return {};
}

bool sameFile(const fs::path& a, const fs::path& b)
{
    std::error_code error;
    if (fs::exists(a, error) && fs::exists(b, error))
        return fs::equivalent(a, b, error);
    return fs::weakly_canonical(a, error) == fs::weakly_canonical(b, error);
}

}  // namespace

std::vector<ProjectFiles::Named> ProjectFiles::clipsOfType(const std::string& document, const std::string& objectType)
{
    std::vector<Named> named;
    auto parsed = XMLDocument::parse(document);
    if (!parsed)
        return named;
    std::set<std::string> seen;
    for (const auto& element : parsed.document().root().descendants()) {
        if (!element.isElement() || attributeNamed(element, "objectType") != objectType)
            continue;
        const std::string name = attributeNamed(element, "logicalName");
        if (name.empty() || !seen.insert(name).second)
            continue;
        const std::string id = attributeNamed(element, "contentItemId");
        double contentItemId = -1;
        if (!id.empty() && id.size() <= 15 && id.find_first_not_of("0123456789") == std::string::npos)
            contentItemId = std::stod(id);
        named.push_back({name, contentItemId});
    }
    return named;
}

std::vector<std::string> ProjectFiles::drawingNames(const std::string& document)
{
    std::vector<std::string> names;
    for (const auto& clip : clipsOfType(document, DRAWING_TYPE))
        names.push_back(clip.logicalName);
    return names;
}

fs::path ProjectFiles::fileFor(const fs::path& folder, const std::string& logicalName, const std::string& extension)
{
    return folder / (projects::cinefoldMobile::managers::CacheFileNames::escape(logicalName) + extension);
}

ProjectFiles::Project ProjectFiles::readFile(const fs::path& file)
{
    Project project;
    project.name = file.stem().string();
    project.inputs.push_back(file);
    std::string text;
    if (!readText(file, text)) {
        project.problems.push_back("Cannot read the project file " + file.string());
        return project;
    }
    if (const auto error = parseError(text); !error.empty()) {
        project.problems.push_back("The project file " + file.string() + " is not well-formed: " + error);
        return project;
    }
    project.document = std::move(text);
    for (const auto& name : drawingNames(project.document)) {
        const auto path = fileFor(file.parent_path(), name, DRAWING_EXTENSION);
        std::string drawing;
        if (!readText(path, drawing)) {
            project.problems.push_back("The drawing \"" + name + "\" is missing: no file " + path.string());
            continue;
        }
        project.inputs.push_back(path);
        if (const auto error = parseError(drawing); !error.empty()) {
            project.problems.push_back("The drawing \"" + name + "\" in " + path.string() + " is not well-formed: " + error);
            continue;
        }
        project.drawings[name] = std::move(drawing);
    }
    return project;
}

ProjectFiles::Project ProjectFiles::readStructure(const std::string& text, const std::string& origin)
{
    Project project;
    auto parsed = XMLDocument::parse(text);
    if (!parsed) {
        project.problems.push_back("The stored project " + origin + " is not well-formed: " + parsed.error());
        return project;
    }
    std::vector<std::string> drawingNamesFound;
    for (const auto& resource : parsed.document().root().descendants("resource")) {
        const std::string type = resource.attribute("contentType").value();
        const std::string name = resource.attribute("logicalName").value();
        const XMLNode content = resource.firstElement();
        if (type == SMIL_TYPE && project.document.empty()) {
            if (!content) {
                project.problems.push_back("The stored project " + origin + " holds an empty project document");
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
        project.problems.push_back("The stored project " + origin + " holds no project document");
    for (const auto& name : drawingNames(project.document))
        if (!project.drawings.count(name))
            project.problems.push_back("The drawing \"" + name + "\" is missing from the stored project " + origin);
    return project;
}

std::string ProjectFiles::write(const fs::path& folder, const std::string& name, const std::string& document,
    const std::map<std::string, std::string>& drawings, const std::vector<fs::path>& inputs)
{
    using projects::cinefoldMobile::managers::CacheFileNames;
    std::vector<std::pair<fs::path, const std::string*>> targets;
    targets.emplace_back(fileFor(folder, name.empty() ? "project" : name, DOCUMENT_EXTENSION), &document);
    for (const auto& [logicalName, text] : drawings)
        targets.emplace_back(fileFor(folder, logicalName, DRAWING_EXTENSION), &text);
    for (const auto& [target, text] : targets)
        for (const auto& input : inputs)
            if (sameFile(target, input))
                return "it would write over the opened file " + input.string();

    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        return "cannot make the folder " + folder.string() + ": " + error.message();
    // The drawings first, the document last: a document never names a drawing that is not yet in place.
    std::vector<fs::path> written;
    auto dropWritten = [&] {
        for (const auto& partial : written)
            fs::remove(partial, error);
    };
    for (auto at = targets.rbegin(); at != targets.rend(); ++at) {
        fs::path partial = at->first;
        partial += CacheFileNames::PARTIAL_SUFFIX;
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (out)
            written.push_back(partial);
        if (out)
            out.write(at->second->data(), static_cast<std::streamsize>(at->second->size()));
        if (out)
            out.close();
        if (!out) {
            dropWritten();
            return "cannot write " + partial.string();
        }
    }
    std::size_t index = 0;
    for (auto at = targets.rbegin(); at != targets.rend(); ++at, ++index) {
        fs::rename(written[index], at->first, error);
        if (error) {
            const std::string reason = "cannot put " + at->first.string() + " in place: " + error.message();
            for (std::size_t rest = index; rest < written.size(); ++rest)
                fs::remove(written[rest], error);
            return reason;
        }
    }
    return {};
}

}  // namespace app::editor
