/*
 * Turns the command line into a checked EditorOptions or throws OptionsError with a text for the
 * user. read takes the environment first, then the arguments, then checks the combination, fills
 * in the default folder and last reads the two file limits from the settings file. Callers
 * therefore get either a complete set of options or an exception.
 */
#include "app/editor/EditorOptions.h"

#include "app/AppSettings.h"
#include "platform/files/RegularFile.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace app::editor {

namespace {

// 2 to the power of 40, that is 1,099,511,627,776 bytes.
constexpr uint64_t MOST_FILE_LIMIT_BYTES = 1ull << 40;

// The value of a limit key, or `fallback` when the key is absent.
uint64_t limitOf(const nlohmann::json& root, const char* key, uint64_t fallback, const std::string& origin)
{
    auto found = root.find(key);
    if (found == root.end() || found->is_null())
        return fallback;
    // The JSON library marks only whole numbers without a sign as unsigned, so -1, 1.5, 1e6 and
    // "100" in quotes are all refused. The type test comes first because get would convert a
    // number of another kind.
    if (!found->is_number_unsigned() || found->get<uint64_t>() == 0 || found->get<uint64_t>() > MOST_FILE_LIMIT_BYTES)
        throw OptionsError(origin + ": \"" + key + "\" must be a whole number of bytes above 0 and at most " +
                           std::to_string(MOST_FILE_LIMIT_BYTES));
    return found->get<uint64_t>();
}

ProjectFiles::Limits fileLimitsOf(const std::string& settingsFile)
{
    const auto read = platform::files::RegularFile::read(settingsFile, AppSettings::SETTINGS_FILE_LIMIT_BYTES);
    if (!read.ok())
        throw OptionsError("cannot read the settings file " + settingsFile + ": " + read.reason);
    ProjectFiles::Limits limits;
    // With exceptions switched off, a parse error gives a discarded value, which is not an object;
    // the default limits are then returned.
    const auto root = nlohmann::json::parse(read.bytes, nullptr, false);
    if (!root.is_object())
        return limits;
    limits.projectFileBytes = limitOf(root, "projectFileLimitBytes", limits.projectFileBytes, settingsFile);
    limits.drawingFileBytes = limitOf(root, "drawingFileLimitBytes", limits.drawingFileBytes, settingsFile);
    return limits;
}

int64_t projectIdOf(const std::string& text)
{
    // At most 15 digits always fit in 64 bits, so stoll cannot overflow. A sign or a space is
    // refused here; "000" passes and is caught by the test for 0 below.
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
        // Takes the next argument and moves i past it, so the loop does not read the value as an
        // option. When an option is repeated, the last value wins.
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
    // Both sides are true when neither option is given and both are false when both are given, so
    // equality means a wrong combination.
    if (options.projectFile.empty() == !options.projectId)
        throw OptionsError("give either --project-file or --project-id");
    // "/data/app.json" gives "/data/saved"; a bare "app.json" gives "saved" in the working
    // directory.
    if (options.outFolder.empty())
        options.outFolder = std::filesystem::path(options.settingsFile).parent_path() / "saved";
    options.fileLimits = fileLimitsOf(options.settingsFile);
    return options;
}

}  // namespace app::editor
