#include "kernel/integration/ims/IMSManifestUnzipper.h"

#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/core/Error.h"
#include "platform/core/EventTypes.h"
#include "platform/core/HTTPStatusEvent.h"
#include "platform/runtime/Scheduler.h"
#include "platform/zip/ZipLoader.h"

namespace kernel::integration::ims {

using foundation::kernel::captions::CaptionManager;
using foundation::utils::logging::CustomLogger;
using platform::core::EventTypes;
using platform::core::Variant;
using platform::zip::ZipLoader;

namespace {

bool contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

}  // namespace

IMSManifestUnzipper::IMSManifestUnzipper() : m_zipper(std::make_shared<ZipLoader>()) {}

IMSManifestUnzipper::~IMSManifestUnzipper()
{
    cleanUp(false);
}

void IMSManifestUnzipper::loadAndUnzip(const std::string& url)
{
    m_zipURL = url;
    start();
}

void IMSManifestUnzipper::start()
{
    if (!m_zipper)
        m_zipper = std::make_shared<ZipLoader>();
    m_zipper->addEventListener(EventTypes::COMPLETE, this, &IMSManifestUnzipper::onUnzipComplete);
    m_zipper->addEventListener(EventTypes::SECURITY_FAILURE, this, &IMSManifestUnzipper::onSecurityError);
    m_zipper->addEventListener(EventTypes::IO_FAILURE, this, &IMSManifestUnzipper::onIOError);
    m_zipper->addEventListener(EventTypes::PROGRESS, this, &IMSManifestUnzipper::onProgress);
    m_zipper->addEventListener(EventTypes::RESPONSE_STATUS, this, &IMSManifestUnzipper::onHTTPStatus);
    m_zipper->addEventListener(ZipLoader::PARSE_FAILURE, this, &IMSManifestUnzipper::onParseError);

    clearTimeout();
    m_timeout = platform::runtime::Scheduler::callAfter(TIMEOUT_MS, [this] { onTimeout(); });

    CustomLogger::getInstance(this).info("loading: " + m_zipURL);
    try {
        m_zipper->load(m_zipURL);
    } catch (const platform::Error&) {
        cleanUp(false);
        CustomLogger::getInstance(this).blocker("{INVALID_ZIP} " + CaptionManager::getCaption("ZipIOError"));
        dispatchEvent(UNZIP_FAILED);
    }
}

void IMSManifestUnzipper::clearTimeout()
{
    m_timeout.cancel();
    m_timeout = {};
}

void IMSManifestUnzipper::cleanUp(bool release)
{
    clearTimeout();
    if (m_zipper) {
        m_zipper->removeEventListener(EventTypes::COMPLETE, this, &IMSManifestUnzipper::onUnzipComplete);
        m_zipper->removeEventListener(EventTypes::SECURITY_FAILURE, this, &IMSManifestUnzipper::onSecurityError);
        m_zipper->removeEventListener(EventTypes::IO_FAILURE, this, &IMSManifestUnzipper::onIOError);
        m_zipper->removeEventListener(EventTypes::PROGRESS, this, &IMSManifestUnzipper::onProgress);
        m_zipper->removeEventListener(EventTypes::RESPONSE_STATUS, this, &IMSManifestUnzipper::onHTTPStatus);
        m_zipper->removeEventListener(ZipLoader::PARSE_FAILURE, this, &IMSManifestUnzipper::onParseError);
    }
    if (release)
        releaseZip();
}

void IMSManifestUnzipper::releaseZip()
{
    if (!m_zipper)
        return;
    // The reader may be dispatching the event that led here: it is dropped once that has returned.
    std::shared_ptr<ZipLoader> released = std::move(m_zipper);
    m_zipper.reset();
    platform::runtime::Scheduler::callLater([released] {});
}

void IMSManifestUnzipper::onProgress(platform::core::Event&)
{
    clearTimeout();
}

void IMSManifestUnzipper::onHTTPStatus(platform::core::Event& event)
{
    auto* status = dynamic_cast<platform::core::HTTPStatusEvent*>(&event);
    CustomLogger::getInstance(this).warn("HTTPStatus url: " + m_zipURL + "\n HTTPStatus type: " + event.type()
        + ", status: " + std::to_string(status ? status->status() : 0));
}

void IMSManifestUnzipper::onTimeout()
{
    m_timeout = {};
    cleanUp(false);
    --m_retryCount;
    if (m_retryCount >= 0) {
        CustomLogger::getInstance(this).warn("{ZIP_LOAD_TIMEOUT_ERROR} " + m_zipURL);
        m_zipper->close();
        start();
        return;
    }
    m_zipper->close();
    CustomLogger::getInstance(this).blocker("{ZIP_LOAD_TIMEOUT_ERROR} " + CaptionManager::getCaption("ZipTimeoutError"));
    dispatchEvent(UNZIP_FAILED);
}

void IMSManifestUnzipper::onUnzipComplete(platform::core::Event&)
{
    cleanUp(false);
    m_imsManifestContent.clear();
    const auto& reader = m_zipper->reader();
    const auto& entries = reader.entries();
    if (entries.empty()) {
        CustomLogger::getInstance(this).blocker("{EMPTY_ZIP} " + CaptionManager::getCaption("ZipIOError"));
        dispatchEvent(UNZIP_FAILED);
        releaseZip();
        return;
    }
    std::string manifest;
    std::map<std::string, Variant> resources;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string& name = entries[i].name;
        const bool isText = contains(name, ".xml") || contains(name, ".svg");
        Variant content;
        if (isText) {
            auto text = reader.entryText(i);
            if (!text.ok())
                return fail("{INVALID_ZIP} ", "ZipIOError");
            content = Variant(std::move(text).value());
        } else {
            auto bytes = reader.entryBytes(i);
            if (!bytes.ok())
                return fail("{INVALID_ZIP} ", "ZipIOError");
            content = Variant::bytes(std::move(bytes).value());
        }
        if (contains(name, ".xml") && contains(name, "imsmanifest"))
            manifest = content.asString();
        else
            resources[name] = std::move(content);
    }
    m_imsManifestContent = std::move(manifest);
    m_resources = std::move(resources);
    CustomLogger::getInstance(this).info("unzip complete. Unzipped " + std::to_string(entries.size()) + " items");
    dispatchEvent(UNZIP_COMPLETED);
    releaseZip();
}

void IMSManifestUnzipper::fail(const std::string& code, const std::string& captionKey)
{
    cleanUp(true);
    CustomLogger::getInstance(this).blocker(code + CaptionManager::getCaption(captionKey));
    dispatchEvent(UNZIP_FAILED);
}

void IMSManifestUnzipper::onIOError(platform::core::Event&)
{
    fail("{ZIP_LOAD_IO_ERROR} ", "ZipIOError");
}

void IMSManifestUnzipper::onSecurityError(platform::core::Event&)
{
    fail("{ZIP_LOAD_SECURITY_ERROR} ", "ZipIOError");
}

void IMSManifestUnzipper::onParseError(platform::core::Event&)
{
    fail("{INVALID_ZIP} ", "ZipIOError");
}

Variant IMSManifestUnzipper::getResourceContent(const std::string& name) const
{
    auto it = m_resources.find(name);
    return it == m_resources.end() ? Variant::null() : it->second;
}

}  // namespace kernel::integration::ims
