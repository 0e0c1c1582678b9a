// What the editor takes of its command line and of the settings file.
#include "app/editor/EditorOptions.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using app::editor::EditorOptions;
using app::editor::OptionsError;

// Takes CAMERA_APP_SETTINGS out of the environment for the length of each test, so a value set on
// the developer's machine cannot mix with the file given by --settings.
class EditorOptionsTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("editor-options-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        // getenv() gives null for an unset variable. The value is copied because the pointer need
        // not stay valid after unsetenv().
        if (const char* set = std::getenv("CAMERA_APP_SETTINGS"))
            previous = set;
        ::unsetenv("CAMERA_APP_SETTINGS");
    }
    void TearDown() override
    {
        // An empty string stands for no earlier value, and then nothing is put back.
        if (!previous.empty())
            ::setenv("CAMERA_APP_SETTINGS", previous.c_str(), 1);
        fs::remove_all(folder);
    }

    // The options of `movie_editor --settings <settings> --project-file movie.smil`.
    EditorOptions read(const fs::path& settings)
    {
        std::vector<std::string> arguments{
            "movie_editor", "--settings", settings.string(), "--project-file", "movie.smil"};
        // The pointers lead into the strings of arguments, which must not be changed or go out of
        // scope before read() returns.
        std::vector<char*> argv;
        for (auto& argument : arguments)
            argv.push_back(argument.data());
        return EditorOptions::read(static_cast<int>(argv.size()), argv.data());
    }

    // Each call overwrites the same file, so one test can try several settings in turn.
    EditorOptions readSettings(const std::string& json)
    {
        std::ofstream(folder / "settings.json") << json;
        return read(folder / "settings.json");
    }

    fs::path folder;
    std::string previous;
};

TEST_F(EditorOptionsTest, TheFileLimitsComeFromTheSettingsFile)
{
    // Neither limit is named here, so both defaults show: 256u << 20 is 268435456 bytes and 64u <<
    // 20 is 67108864.
    const auto defaults = readSettings(R"({"contentHost": "http://127.0.0.1:1"})").fileLimits;
    EXPECT_EQ(defaults.projectFileBytes, 256u << 20);
    EXPECT_EQ(defaults.drawingFileBytes, 64u << 20);

    const auto given =
        readSettings(R"({"contentHost": "h", "projectFileLimitBytes": 1000, "drawingFileLimitBytes": 10})");
    EXPECT_EQ(given.fileLimits.projectFileBytes, 1000u);
    EXPECT_EQ(given.fileLimits.drawingFileBytes, 10u);
    // What is not JSON is the application settings' to report.
    EXPECT_EQ(readSettings("not json").fileLimits.projectFileBytes, 256u << 20);

    // Each text is pasted into the JSON as it stands, so "\"big\"" becomes a string value. The
    // last number is 2 to the power of 40, plus 1: whole and positive, yet refused for its size
    // with the same message.
    for (const std::string bad : {"0", "-1", "1.5", "\"big\"", "1099511627777"}) {
        SCOPED_TRACE(bad);
        try {
            readSettings(R"({"drawingFileLimitBytes": )" + bad + "}");
            ADD_FAILURE() << "taken";
        } catch (const OptionsError& error) {
            // Only this part of the message is looked for, so the text around it may change.
            EXPECT_NE(std::string(error.what()).find("\"drawingFileLimitBytes\" must be a whole number of bytes above 0"),
                std::string::npos)
                << error.what();
        }
    }
}

// A settings file that is a FIFO is refused at once, as one that is missing is.
TEST_F(EditorOptionsTest, ASettingsFileThatIsNotARegularFileIsRefused)
{
    // A plain open of a FIFO for reading waits until something opens it for writing, and nothing
    // here does; without the refusal the test would hang.
    ASSERT_EQ(::mkfifo((folder / "fifo.json").c_str(), 0600), 0);
    // none.json is never created. Its reason is the system's own text for a missing file, and the
    // whole message is compared.
    for (const auto& [file, reason] : std::vector<std::pair<fs::path, std::string>>{
             {folder / "fifo.json", "it is a FIFO"}, {folder / "none.json", "No such file or directory"}}) {
        try {
            read(file);
            ADD_FAILURE() << "taken";
        } catch (const OptionsError& error) {
            EXPECT_EQ(std::string(error.what()), "cannot read the settings file " + file.string() + ": " + reason);
        }
    }
}

}  // namespace
