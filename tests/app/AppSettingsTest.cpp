/*
 * Feeds small JSON texts to AppSettings::parse and checks the fields it fills or the SettingsError
 * it throws. One test goes on to apply(), which writes the network rows into static state that
 * PictureAddress then consults, so that test puts the state back at its end. The last test gives
 * readFile paths that are not regular files.
 */
#include "app/AppSettings.h"
#include "applications/cinefold/managers/ProxyConstants.h"
#include "applications/common/gui/waveform/PictureAddress.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

using app::AppSettings;
using app::SettingsError;

namespace {

std::string withHost(const std::string& members)
{
    // The raw string stops before the closing brace so that members can follow it. Empty members
    // add no comma, since JSON allows none before the brace.
    return R"({"contentHost": "http://127.0.0.1:1")" + (members.empty() ? "" : ", " + members) + "}";
}

}  // namespace

TEST(AppSettings, ReadsNumbersWithinTheirFields)
{
    const auto settings = AppSettings::parse(withHost(R"("densityOverride": 320, "trimLimitSeconds": 12.5)"));
    EXPECT_EQ(settings.densityOverride, 320);
    EXPECT_EQ(settings.trimLimitSeconds, 12.5);
    EXPECT_FALSE(AppSettings::parse(withHost("")).densityOverride);
}

// A number that its field cannot hold is refused with the key named, never wrapped into a valid value
// nor left to abort the program.
TEST(AppSettings, RefusesNumbersOutOfRangeNamingTheKey)
{
    // Several values would look valid after wrapping: 4294967456 - 2^32 and -4294967136 + 2^32 are
    // both 160. 1e400 overflows a double, while 1e300 fits one and so must fail the field's own
    // range. The last row puts another key first, and the message must still name the faulty one.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"("densityOverride": 4294967456)", "densityOverride"},  // 160 modulo 2^32
        {R"("densityOverride": 18446744073709551776)", "densityOverride"},  // beyond 64 bits
        {R"("densityOverride": -4294967136)", "densityOverride"},
        {R"("densityOverride": 160.5)", "densityOverride"},
        {R"("densityOverride": 1e400)", "densityOverride"},
        {R"("trimLimitSeconds": 1e400)", "trimLimitSeconds"},
        {R"("trimLimitSeconds": 1e300)", "trimLimitSeconds"},
        {R"("trimLimitSeconds": 0)", "trimLimitSeconds"},
        {R"("networks": {"CONTENT_BUCKET": "x"}, "trimLimitSeconds": -1e999)", "trimLimitSeconds"},
    };
    for (const auto& [members, key] : cases) {
        SCOPED_TRACE(members);
        try {
            (void)AppSettings::parse(withHost(members), "test.json");
            // Reached only when parse returns normally; the failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const SettingsError& error) {
            EXPECT_NE(std::string(error.what()).find("test.json: \"" + key + "\""), std::string::npos) << error.what();
        }
    }
}

// The editor's pictures load from the addresses of the network rows, as the settings file gives them.
TEST(AppSettings, TrustsTheNetworkRowsForTheEditorsPictures)
{
    using applications::cinefold::managers::ProxyConstants;
    using applications::common::gui::waveform::PictureAddress;
    const std::string before = ProxyConstants::THUMBNAIL_CLOUDFRONT;
    AppSettings::parse(withHost(R"("networks": {"THUMBNAIL_CLOUDFRONT": "https://waves.example.org/"})")).apply();
    EXPECT_FALSE(PictureAddress::refusal("https://waves.example.org/w/sound.png"));
    // This row is absent from the settings text, yet its address is accepted as well.
    EXPECT_FALSE(PictureAddress::refusal(ProxyConstants::PROXY_BUCKET_AUDIO + "/sound.png"));
    EXPECT_TRUE(PictureAddress::refusal("https://elsewhere.example.org/w/sound.png"));
    ProxyConstants::THUMBNAIL_CLOUDFRONT = before;
    PictureAddress::setTrustedAddresses(nullptr);
}

// A settings file is read only when it is a regular file: a FIFO or a device is refused at once, naming why.
TEST(AppSettings, ReadsOnlyARegularFile)
{
    const auto folder = std::filesystem::temp_directory_path() / ("app-settings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto fifo = (folder / "fifo").string();
    // Opening a FIFO to read normally blocks until a writer appears, so a missing check would hang
    // here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto zero = folder / "zero";
    // The link leads to an endless device, so the check has to follow links to see it.
    std::filesystem::create_symlink("/dev/zero", zero);
    for (const auto& [path, reason] : std::vector<std::pair<std::string, std::string>>{
             {fifo, "it is a FIFO"}, {zero.string(), "it is a device"}}) {
        try {
            AppSettings::readFile(path);
            ADD_FAILURE() << path << " was read";
        } catch (const SettingsError& error) {
            EXPECT_NE(std::string(error.what()).find(reason), std::string::npos) << error.what();
        }
    }
    // Removes the link itself, not its target.
    std::filesystem::remove_all(folder);
}
