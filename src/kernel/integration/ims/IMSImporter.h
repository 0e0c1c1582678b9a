#pragma once

#include "kernel/integration/StructureImporter.h"
#include "platform/core/Variant.h"

#include <memory>
#include <string>

namespace kernel::contentModels {
class AbstractMediaModel;
}

namespace kernel::integration::ims {

class IMSDeserializer;
class IMSManifestUnzipper;

// Imports a content package from a URL: fetches and unpacks the zip, reads its manifest into models
// and fills every resource model from the archive, one after the other.
class IMSImporter : public StructureImporter {
    PLATFORM_CLASS_NAME("kernel.integration.ims::IMSImporter", StructureImporter)
public:
    // The file extension of the server's waveform pictures beside sound resources.
    static inline const std::string WAVEFORM_EXTENSION = ".svg";

    IMSImporter() = default;
    ~IMSImporter() override;

    // Throws platform::Error: packages come only from a URL.
    void load(double contentItemId) override;
    void loadFromUrl(const std::string& url) override;
    UIdList* items() override;
    UIdList* resources() override;

protected:
    virtual void createIMSDeserializer();
    virtual std::shared_ptr<IMSManifestUnzipper> createManifestUnzipper();
    virtual void onUnzipCompleted(platform::core::Event& event);
    // One step of the resource walk; goes on until the list ends or a resource is left to a subclass.
    virtual void loadNextResource();
    virtual bool isManifestUnziper() const { return m_manifestUnzipper != nullptr; }
    virtual void updateModelData(contentModels::AbstractMediaModel& model);
    virtual platform::core::Variant getResourceContent(const contentModels::AbstractMediaModel& model) const;
    const std::shared_ptr<IMSManifestUnzipper>& manifestUnzipper() const { return m_manifestUnzipper; }
    IMSDeserializer* imsDeserializer() const;

private:
    void onUnzipFailed(platform::core::Event& event);
    void stopListening();
    void fillResource(contentModels::AbstractMediaModel& model);
    void reportUnreadable(const std::string& what, const std::string& url, const platform::core::Variant& content,
        const std::exception& error);

    std::shared_ptr<IMSManifestUnzipper> m_manifestUnzipper;
};

}  // namespace kernel::integration::ims
