#pragma once

#include "kernel/integration/cs/CSExporter.h"
#include "platform/core/Variant.h"

#include <cstdint>
#include <memory>
#include <string>

namespace applications::cinefold::modules {

// Stores a movie project as a content structure: the project's file resources go into the system
// node, the store call carries the item properties and asks for a 128x72 jpg thumbnail, and only the
// answer or fault of its own call (followed through re-sent calls) ends the export.
class CinefoldExporter : public kernel::integration::cs::CSExporter {
    PLATFORM_CLASS_NAME("applications.cinefold.modules::CinefoldExporter", kernel::integration::cs::CSExporter)
public:
    static inline const std::string SYSTEM_NODE_TITLE = "SystemNode";
    static inline const std::string ITEM_OBJECT_TYPE = "item";

    CinefoldExporter() = default;
    ~CinefoldExporter() override;

    // Property name to value; an object variant.
    const platform::core::Variant& itemPropertiesToSave() const { return m_itemPropertiesToSave; }
    void setItemPropertiesToSave(platform::core::Variant properties) { m_itemPropertiesToSave = std::move(properties); }
    // The structure root given to export_.
    const std::shared_ptr<kernel::dataModel::IStructureRoot>& organizationModel() const { return m_orgModel; }

protected:
    void prepareStructureForSave(kernel::dataModel::IStructureRoot& root) override;
    void store(kernel::dataModel::IStructureRoot& root, const std::string& document) override;
    void onContentItemStored(platform::core::Event& event) override;
    void onStoreFailed(platform::core::Event& event) override;

    int32_t thumbWidth() const override { return 128; }
    int32_t thumbHeight() const override { return 72; }
    std::string thumbType() const override { return "jpg"; }

private:
    // Whether the event answers this exporter's call; follows the token when the call was re-sent.
    bool takeOwnAnswer(platform::core::Event& event);

    platform::core::Variant m_itemPropertiesToSave = platform::core::Variant::object({});
    std::shared_ptr<platform::remoting::AsyncToken> m_ownToken;
};

}  // namespace applications::cinefold::modules
