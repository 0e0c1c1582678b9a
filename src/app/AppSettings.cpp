/*
 * Reads a JSON settings file into an AppSettings value, then copies that value into the static
 * variables and setters that other parts of the program use. readFile hands the bytes to parse,
 * which throws SettingsError at the first bad value it meets, so a caller gets a complete object
 * or none. apply then changes program-wide state, in places only when a value was given. One table
 * of row names ties the two steps together: parse refuses names outside it and apply writes
 * through its pointers.
 */
#include "app/AppSettings.h"

#include "application/fileUploader/enums/FileUploadServer.h"
#include "applications/common/gui/waveform/PictureAddress.h"
#include "applications/cinefold/enums/SMILNamespaces.h"
#include "applications/cinefold/managers/ProxyConstants.h"
#include "applications/cms/session/StageSessionManager.h"
#include "foundation/utils/StringTools.h"
#include "kernel/text/tlf/parsers/ContentSectionImporter.h"

#include "platform/core/Text.h"
#include "platform/device/Capabilities.h"
#include "platform/files/RegularFile.h"
#include "platform/net/HTTPLoaderBase.h"
#include "platform/device/DesktopExtensionHost.h"
#include "platform/files/File.h"
#include "platform/resources/ResourceManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace app {

namespace {

using json = nlohmann::json;
using Proxy = applications::cinefold::managers::ProxyConstants;

// The most seconds a duration setting may give: its microseconds stay well within what a media time or a
// timer holds.
constexpr double MAX_SECONDS = 1000000;

// An absent key and an explicit null both give an empty string, so callers cannot tell them apart.
// Other kinds throw: a 12 without quotes is refused, not turned into text.
std::string text(const json& root, const char* key, const std::string& origin)
{
    auto found = root.find(key);
    if (found == root.end() || found->is_null())
        return {};
    if (!found->is_string())
        throw SettingsError(origin + ": \"" + key + "\" must be a text");
    return found->get<std::string>();
}

// A number above 0 and at most `most`; none when the key is absent.
std::optional<double> positiveNumber(const json& root, const char* key, double most, const std::string& origin)
{
    auto found = root.find(key);
    if (found == root.end() || found->is_null())
        return std::nullopt;
    // With most at 1000000, the values 0 and 1000000.5 throw while 0.5 and 1000000 pass. Integers
    // convert too, so 30 and 30.0 read alike.
    if (!found->is_number() || !(found->get<double>() > 0 && found->get<double>() <= most))
        throw SettingsError(origin + ": \"" + key + "\" must be a number above 0 and at most " + platform::core::numberToString(most));
    return found->get<double>();
}

// Strips all slashes at the end: host// becomes host, and a value of nothing but slashes becomes
// empty.
std::string withoutTrailingSlash(std::string value)
{
    while (!value.empty() && value.back() == '/')
        value.pop_back();
    return value;
}

// Pairs each row name a settings file may use with a pointer to the ProxyConstants variable it
// sets. The pointers lead to the statics themselves, so writing through one changes the program's
// value. The map is built anew on each call, but the pointers stay valid after it is gone.
std::map<std::string, std::string*> networkRows()
{
    return {
        {"CONTENT_BUCKET", &Proxy::CONTENT_BUCKET},
        {"PROXY_BUCKET_VIDEO", &Proxy::PROXY_BUCKET_VIDEO},
        {"PROXY_BUCKET_IMAGES", &Proxy::PROXY_BUCKET_IMAGES},
        {"PROXY_BUCKET_AUDIO", &Proxy::PROXY_BUCKET_AUDIO},
        {"EXPORT_BUCKET", &Proxy::EXPORT_BUCKET},
        {"TEST_PROXY_BUCKET_VIDEO", &Proxy::TEST_PROXY_BUCKET_VIDEO},
        {"TEST_PROXY_BUCKET_IMAGES", &Proxy::TEST_PROXY_BUCKET_IMAGES},
        {"TEST_PROXY_BUCKET_AUDIO", &Proxy::TEST_PROXY_BUCKET_AUDIO},
        {"TEST_EXPORT_BUCKET", &Proxy::TEST_EXPORT_BUCKET},
        {"PROXY_CLOUDFRONT_CONTENT", &Proxy::PROXY_CLOUDFRONT_CONTENT},
        {"PROXY_CLOUDFRONT_VIDEO", &Proxy::PROXY_CLOUDFRONT_VIDEO},
        {"PROXY_CLOUDFRONT_IMAGES", &Proxy::PROXY_CLOUDFRONT_IMAGES},
        {"PROXY_CLOUDFRONT_AUDIO", &Proxy::PROXY_CLOUDFRONT_AUDIO},
        {"EXPORT_CLOUDFRONT", &Proxy::EXPORT_CLOUDFRONT},
        {"TEST_PROXY_CLOUDFRONT_VIDEO", &Proxy::TEST_PROXY_CLOUDFRONT_VIDEO},
        {"TEST_PROXY_CLOUDFRONT_IMAGES", &Proxy::TEST_PROXY_CLOUDFRONT_IMAGES},
        {"TEST_PROXY_CLOUDFRONT_AUDIO", &Proxy::TEST_PROXY_CLOUDFRONT_AUDIO},
        {"TEST_EXPORT_CLOUDFRONT", &Proxy::TEST_EXPORT_CLOUDFRONT},
        {"PROXY_BUCKET_VIDEO_FLV", &Proxy::PROXY_BUCKET_VIDEO_FLV},
        {"TEST_PROXY_BUCKET_VIDEO_FLV", &Proxy::TEST_PROXY_BUCKET_VIDEO_FLV},
        {"PROXY_CLOUDFRONT_VIDEO_FLV", &Proxy::PROXY_CLOUDFRONT_VIDEO_FLV},
        {"TEST_PROXY_CLOUDFRONT_VIDEO_FLV", &Proxy::TEST_PROXY_CLOUDFRONT_VIDEO_FLV},
        {"THUMBNAIL_BUCKET", &Proxy::THUMBNAIL_BUCKET},
        {"TEST_THUMBNAIL_BUCKET", &Proxy::TEST_THUMBNAIL_BUCKET},
        {"THUMBNAIL_CLOUDFRONT", &Proxy::THUMBNAIL_CLOUDFRONT},
        {"TEST_THUMBNAIL_CLOUDFRONT", &Proxy::TEST_THUMBNAIL_CLOUDFRONT},
        {"EXPORT_POLICY_EXPIRES", &Proxy::EXPORT_POLICY_EXPIRES},
        {"EXPORT_POLICY_SIGNATURE", &Proxy::EXPORT_POLICY_SIGNATURE},
        {"TEST_EXPORT_POLICY_EXPIRES", &Proxy::TEST_EXPORT_POLICY_EXPIRES},
        {"TEST_EXPORT_POLICY_SIGNATURE", &Proxy::TEST_EXPORT_POLICY_SIGNATURE},
        {"EXPORT_POLICY_KEY_PAIR_ID", &Proxy::EXPORT_POLICY_KEY_PAIR_ID},
    };
}

}  // namespace

AppSettings AppSettings::readFile(const std::string& path)
{
    const auto read = platform::files::RegularFile::read(path, SETTINGS_FILE_LIMIT_BYTES);
    if (!read.ok())
        throw SettingsError("cannot read the settings file " + path + ": " + read.reason);
    // The path doubles as the origin, so errors from parse name the file.
    return parse(read.bytes, path);
}

AppSettings AppSettings::parse(const std::string& source, const std::string& origin)
{
    json root;
    std::string lastKey;  // the key whose value is being read, to name it when the value cannot be held
    try {
        // The callback sees a key before its value is read, so lastKey names the innermost key
        // when a number cannot be held: for 1e999 under EXPORT_BUCKET inside networks, it is
        // EXPORT_BUCKET. Returning true keeps what was parsed.
        root = json::parse(source, [&lastKey](int, json::parse_event_t event, json& parsed) {
            if (event == json::parse_event_t::key)
                lastKey = parsed.get<std::string>();
            return true;
        });
    } catch (const json::out_of_range&) {
        // This handler must come before the one for json::exception, its base class, or the
        // message would lose the key.
        throw SettingsError(origin + ": \"" + lastKey + "\" holds a number out of range");
    } catch (const json::exception& e) {
        throw SettingsError(origin + ": not valid JSON (" + e.what() + ")");
    }
    if (!root.is_object())
        throw SettingsError(origin + ": the settings must be a JSON object");

    AppSettings settings;
    settings.contentHost = withoutTrailingSlash(text(root, "contentHost", origin));
    settings.uploadServer = withoutTrailingSlash(text(root, "uploadServer", origin));
    settings.testUploadServer = withoutTrailingSlash(text(root, "testUploadServer", origin));
    settings.themesBase = withoutTrailingSlash(text(root, "themesBase", origin));
    settings.clipartBase = withoutTrailingSlash(text(root, "clipartBase", origin));
    settings.analyticsAccountId = text(root, "analyticsAccountId", origin);
    settings.textFlowNamespace = text(root, "textFlowNamespace", origin);
    settings.smilNamespace = text(root, "smilNamespace", origin);
    settings.contentLinkUrl = text(root, "contentLinkUrl", origin);
    settings.storageFolder = text(root, "storageFolder", origin);
    settings.deviceLibraryFolder = text(root, "deviceLibraryFolder", origin);
    settings.contactsFile = text(root, "contactsFile", origin);
    settings.resourceFolder = text(root, "resourceFolder", origin);
    settings.localeFolder = text(root, "localeFolder", origin);
    // Tested after the slashes are stripped, so a lone slash counts as missing too. No other key
    // is required.
    if (settings.contentHost.empty())
        throw SettingsError(origin + ": \"contentHost\" is missing");

    if (auto found = root.find("networks"); found != root.end() && !found->is_null()) {
        if (!found->is_object())
            throw SettingsError(origin + ": \"networks\" must be an object of row names and addresses");
        const auto rows = networkRows();
        for (const auto& [name, value] : found->items()) {
            // A misspelt row stops the load here, which also means that rows.at(name) in apply
            // finds each name that parse let through.
            if (!rows.count(name))
                throw SettingsError(origin + ": \"networks\" has no row named \"" + name + "\"");
            if (!value.is_string())
                throw SettingsError(origin + ": \"networks." + name + "\" must be a text");
            // An empty address is kept and will overwrite the row, whereas a row left out keeps
            // its present value.
            settings.networks[name] = withoutTrailingSlash(value.get<std::string>());
        }
    }
    settings.trimLimitSeconds = positiveNumber(root, "trimLimitSeconds", MAX_SECONDS, origin);
    settings.uploadTimeoutSeconds = positiveNumber(root, "uploadTimeoutSeconds", MAX_SECONDS, origin);
    settings.requestTimeoutSeconds = positiveNumber(root, "requestTimeoutSeconds", MAX_SECONDS, origin);
    if (auto found = root.find("densityOverride"); found != root.end() && !found->is_null()) {
        // Compared as the number written, before it is taken as an int.
        const auto& classes = platform::device::DensityClass::classes();
        // Integers are held in 64 bits, unsigned when written without a minus sign, so each form
        // is compared in its own type. Cast to int first, 4294967456 could wrap to 160 and pass. A
        // value written as 160.0 is a floating-point number and is refused.
        const bool known = found->is_number_integer() && std::any_of(classes.begin(), classes.end(), [&](int density) {
            return found->is_number_unsigned() ? found->get<uint64_t>() == static_cast<uint64_t>(density)
                                               : found->get<int64_t>() == density;
        });
        if (!known)
            throw SettingsError(origin + ": \"densityOverride\" must be one of 120, 160, 240, 320, 480, 640");
        settings.densityOverride = static_cast<int>(found->get<int64_t>());
    }
    return settings;
}

// Nothing is rolled back on failure: the caption bundles load last, and when that throws, the
// values before them are already in place. Texts assigned without a test for empty replace the
// present value even when the file left them out.
void AppSettings::apply() const
{
    applications::cms::session::StageSessionManager::HOSTNAME = contentHost;

    using application::fileUploader::enums::FileUploadServer;
    if (!uploadServer.empty())
        FileUploadServer::LUMACUT_UPLOAD_SERVER = uploadServer;
    // A file that gives only uploadServer uses it for both servers; with neither given, the test
    // address becomes empty.
    FileUploadServer::TEST_LUMACUT_UPLOAD_SERVER = testUploadServer.empty() ? uploadServer : testUploadServer;
    // The setting is in seconds and the target gets 1000 times that: 30 becomes 30000.
    if (uploadTimeoutSeconds)
        FileUploadServer::REQUEST_TIMEOUT = *uploadTimeoutSeconds * 1000;
    if (requestTimeoutSeconds)
        platform::net::HTTPLoaderBase::setDefaultIdleTimeout(*requestTimeoutSeconds * 1000);

    const auto rows = networkRows();
    for (const auto& [name, address] : networks)
        *rows.at(name) = address;
    // The editor's pictures load from the content host and the network addresses only.
    applications::common::gui::waveform::PictureAddress::setTrustedAddresses([] {
        // Built from the rows as they stand when the function runs; it captures nothing, so it
        // does not depend on this object staying alive.
        std::vector<std::string> addresses;
        // Rows without a scheme are left out, such as one that holds a bare bucket name.
        for (const auto& [name, row] : networkRows())
            if (row->find("://") != std::string::npos)
                addresses.push_back(*row);
        return addresses;
    });
    if (!textFlowNamespace.empty())
        foundation::utils::StringTools::TEXT_FLOW_NS = textFlowNamespace;
    if (!smilNamespace.empty())
        applications::cinefold::enums::SMILNamespaces::NS_TOVRAND = smilNamespace;
    kernel::text::tlf::parsers::ContentSectionImporter::CONTENT_LINK_URL = contentLinkUrl;

    if (!storageFolder.empty())
        platform::files::File::setApplicationStorageDirectory(storageFolder);
    platform::device::DesktopExtensionHost::DEVICE_LIBRARY_FOLDER = deviceLibraryFolder;
    platform::device::DesktopExtensionHost::CONTACTS_FILE = contactsFile;
    // Passed on in seconds, unlike the two timeouts above.
    if (trimLimitSeconds)
        platform::device::DesktopExtensionHost::TRIM_LIMIT_SECONDS = *trimLimitSeconds;
    platform::device::DensityClass::setOverride(densityOverride);
    if (!localeFolder.empty()) {
        auto loaded = platform::resources::ResourceManager::getInstance().loadBundles(localeFolder);
        if (!loaded.ok())
            throw SettingsError("cannot read the caption bundles of " + localeFolder);
    }
}

}  // namespace app
