#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace app {

// A settings file that cannot be used.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The values of the settings file: the addresses of the service's peers and the local folders. Nothing
// secret or signed is built into the program; what a file leaves out keeps the program's neutral value.
struct AppSettings {
    std::string contentHost;
    std::string uploadServer;
    std::string testUploadServer;
    std::string themesBase;
    std::string clipartBase;
    std::string analyticsAccountId;
    // Names of the storage-bucket and delivery-network rows (as ProxyConstants names them) to addresses.
    std::map<std::string, std::string> networks;
    std::string textFlowNamespace;
    std::string smilNamespace;
    // The address every link imported from a content section points to; empty: such links stay text.
    std::string contentLinkUrl;
    std::string storageFolder;
    std::string deviceLibraryFolder;
    std::string contactsFile;
    std::optional<double> trimLimitSeconds;
    // Seconds an upload request may go without progress before the client recovers from it.
    std::optional<double> uploadTimeoutSeconds;
    // Seconds a sign-in or project request may go without progress before it fails with a message.
    std::optional<double> requestTimeoutSeconds;
    std::optional<int> densityOverride;
    std::string resourceFolder;
    // Caption bundles: <localeFolder>/<locale>/<Bundle>.properties.
    std::string localeFolder;

    // The most bytes a settings file may hold.
    static constexpr uint64_t SETTINGS_FILE_LIMIT_BYTES = 16ull << 20;

    // Reads a settings file; a missing file, one that is not a regular file or is larger than the limit,
    // malformed JSON, a value of the wrong kind or a number out of its range throws SettingsError naming the
    // file and the key.
    static AppSettings readFile(const std::string& path);
    static AppSettings parse(const std::string& text, const std::string& origin = "settings");

    // Puts the values where the framework and the services read them; what only one program reads, that
    // program puts in place itself.
    void apply() const;
};

}  // namespace app
