#include "app/editor/EditorOptions.h"

#include <cstdlib>

namespace app::editor {

namespace {

int64_t projectIdOf(const std::string& text)
{
    if (text.empty() || text.size() > 15 || text.find_first_not_of("0123456789") != std::string::npos)
        throw OptionsError("--project-id takes a positive whole number, not \"" + text + "\"");
    const int64_t id = std::stoll(text);
    if (id <= 0)
        throw OptionsError("--project-id takes a positive whole number, not \"" + text + "\"");
    return id;
}

}  // namespace

EditorOptions EditorOptions::read(int argc, char** argv)
{
    EditorOptions options;
    if (const char* fromEnvironment = std::getenv("CAMERA_APP_SETTINGS"))
        options.settingsFile = fromEnvironment;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                throw OptionsError(argument + " needs a value");
            return argv[++i];
        };
        if (argument == "--settings")
            options.settingsFile = value();
        else if (argument == "--project-file")
            options.projectFile = value();
        else if (argument == "--project-id")
            options.projectId = projectIdOf(value());
        else if (argument == "--out")
            options.outFolder = value();
        else
            throw OptionsError("unknown option " + argument);
    }
    if (options.settingsFile.empty())
        throw OptionsError("no settings file");
    if (options.projectFile.empty() == !options.projectId)
        throw OptionsError("give either --project-file or --project-id");
    if (options.outFolder.empty())
        options.outFolder = std::filesystem::path(options.settingsFile).parent_path() / "saved";
    return options;
}

}  // namespace app::editor
