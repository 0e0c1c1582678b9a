#include "kernel/integration/ims/IMSImporter.h"

#include "foundation/application/ApplicationParameters.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/contentModels/AbstractManifestResourceModel.h"
#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/dataModel/IStructureRoot.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/integration/StructureImportEvent.h"
#include "kernel/integration/ims/IMSDeserializer.h"
#include "kernel/integration/ims/IMSManifestUnzipper.h"
#include "kernel/meta/DirectURL.h"
#include "platform/core/Error.h"
#include "platform/runtime/Scheduler.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"

namespace kernel::integration::ims {

using contentModels::AbstractManifestResourceModel;
using contentModels::AbstractMediaModel;
using foundation::utils::logging::CustomLogger;
using platform::core::Variant;

IMSImporter::~IMSImporter()
{
    stopListening();
}

void IMSImporter::load(double)
{
    throw platform::Error("Not implemented. Use loadFromUrl");
}

IMSDeserializer* IMSImporter::imsDeserializer() const
{
    return dynamic_cast<IMSDeserializer*>(m_deserializer.get());
}

IStructureImporter::UIdList* IMSImporter::items()
{
    auto* deserializer = imsDeserializer();
    return deserializer ? &deserializer->items() : nullptr;
}

IStructureImporter::UIdList* IMSImporter::resources()
{
    auto* deserializer = imsDeserializer();
    return deserializer ? &deserializer->resources() : nullptr;
}

void IMSImporter::createIMSDeserializer()
{
    m_deserializer = std::make_shared<IMSDeserializer>();
}

std::shared_ptr<IMSManifestUnzipper> IMSImporter::createManifestUnzipper()
{
    return std::make_shared<IMSManifestUnzipper>();
}

void IMSImporter::stopListening()
{
    if (!m_manifestUnzipper)
        return;
    m_manifestUnzipper->removeEventListener(IMSManifestUnzipper::UNZIP_COMPLETED, this, &IMSImporter::onUnzipCompleted);
    m_manifestUnzipper->removeEventListener(IMSManifestUnzipper::UNZIP_FAILED, this, &IMSImporter::onUnzipFailed);
}

void IMSImporter::loadFromUrl(const std::string& url)
{
    stopListening();
    if (m_manifestUnzipper) {
        // A new import may start from a listener of the previous one, inside its unzipper's event.
        std::shared_ptr<IMSManifestUnzipper> previous = std::move(m_manifestUnzipper);
        platform::runtime::Scheduler::callLater([previous] {});
    }
    createIMSDeserializer();
    m_manifestUnzipper = createManifestUnzipper();
    m_manifestUnzipper->addEventListener(IMSManifestUnzipper::UNZIP_COMPLETED, this, &IMSImporter::onUnzipCompleted);
    m_manifestUnzipper->addEventListener(IMSManifestUnzipper::UNZIP_FAILED, this, &IMSImporter::onUnzipFailed);
    m_manifestUnzipper->loadAndUnzip(url);
}

void IMSImporter::onUnzipFailed(platform::core::Event&)
{
    stopListening();
    dispatchEvent(std::make_shared<StructureImportEvent>(StructureImportEvent::IMPORT_FAILED));
}

void IMSImporter::onUnzipCompleted(platform::core::Event&)
{
    stopListening();
    auto document = std::make_shared<platform::xml::XMLDocument>();
    const std::string& manifest = m_manifestUnzipper->imsManifestContent();
    bool readable = true;
    if (!manifest.empty()) {
        platform::xml::XMLParseOptions options;
        options.dropWhitespaceText = true;
        options.ignoreComments = true;
        options.ignoreProcessingInstructions = true;
        auto parsed = platform::xml::XMLDocument::parse(manifest, options);
        if (parsed) {
            *document = std::move(parsed).document();
        } else {
            readable = false;
            CustomLogger::getInstance(this).fatal("{INVALID_MANIFEST_XML} " + parsed.error() + " at offset "
                + std::to_string(parsed.offset()) + " of the manifest of " + m_manifestUnzipper->zipURL());
        }
    }
    m_model = readable && m_deserializer ? m_deserializer->deserialize(document) : nullptr;
    loadNextResource();
    const bool done = m_model != nullptr;
    dispatchEvent(std::make_shared<StructureImportEvent>(
        done ? StructureImportEvent::IMPORT_DONE : StructureImportEvent::IMPORT_FAILED));
}

void IMSImporter::loadNextResource()
{
    UIdList* list = resources();
    UIdList* itemList = items();
    if (!list || !itemList)
        return;
    while (list->hasNext()) {
        const std::string uid = list->next();
        auto model = dataModel::ObjectFactory::getObjectAs<AbstractMediaModel>(uid);
        if (!model || model->mediaURL().empty() || dynamic_cast<AbstractManifestResourceModel*>(model.get()))
            continue;
        if (auto* sound = dynamic_cast<contentModels::SoundModel*>(model.get())) {
            const std::string& name = sound->logicalName();
            const std::string folder =
                foundation::application::ApplicationParameters::getInstance().getOr("RESOURCE_FOLDER", "");
            sound->setWaveFormURL(meta::DirectURL::getThumbURL(name, folder + "waveform/" + name + WAVEFORM_EXTENSION));
        }
        if (!isManifestUnziper())
            return;  // a subclass fills this one and walks on
        fillResource(*model);
    }
    if (itemList->currentIndex() == -1) {
        itemList->first();
        list->first();
    }
}

void IMSImporter::fillResource(AbstractMediaModel& model)
{
    try {
        updateModelData(model);
    } catch (const platform::Error& error) {
        // Content the model cannot read leaves it as it was; the rest of the package still imports.
        reportUnreadable("resource", model.mediaURL(), getResourceContent(model), error);
    }
    model.setContentLoaded(true);
    model.setContentParsed(false);
    model.setProxy(false);
    if (!model.fileResources())
        return;
    for (const auto& [name, file] : *model.fileResources()) {
        if (!file || file->mediaURL().empty())
            continue;
        const Variant content = getResourceContent(*file);
        try {
            file->setData(content);
        } catch (const platform::Error& error) {
            reportUnreadable("file resource", file->mediaURL(), content, error);
        }
    }
}

void IMSImporter::reportUnreadable(const std::string& what, const std::string& url, const Variant& content,
    const std::exception& error)
{
    if (content.isNullOrUndefined())
        CustomLogger::getInstance(this).debug("No " + what + " " + url + " in the package");
    else
        CustomLogger::getInstance(this).error("Cannot read " + what + " " + url + ": " + error.what());
}

void IMSImporter::updateModelData(AbstractMediaModel& model)
{
    model.setData(getResourceContent(model));
}

Variant IMSImporter::getResourceContent(const AbstractMediaModel& model) const
{
    return m_manifestUnzipper ? m_manifestUnzipper->getResourceContent(model.mediaURL()) : Variant::null();
}

}  // namespace kernel::integration::ims
