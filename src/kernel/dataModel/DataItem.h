#pragma once

#include "foundation/utils/IIndexable.h"
#include "kernel/dataModel/IBaseObject.h"
#include "platform/core/EventDispatcher.h"

#include <memory>
#include <string>

namespace kernel::dataModel {

// A list entry that wraps a data object (a clip) for the component that shows it.
class DataItem : public platform::core::EventDispatcher, public foundation::utils::IIndexable {
    PLATFORM_CLASS_NAME("kernel.dataModel::DataItem", platform::core::EventDispatcher)
public:
    static inline const std::string DATA_CHANGE = "dataChange";

    DataItem(platform::core::IEventDispatcher* owner, std::shared_ptr<IBaseObject> data);

    platform::core::IEventDispatcher* owner() const { return m_owner; }
    // The wrapped object's uid at construction.
    const std::string& uid() const { return m_uid; }
    const std::shared_ptr<IBaseObject>& data() const { return m_data; }
    // Stores the object and announces "dataChange".
    void setData(std::shared_ptr<IBaseObject> data);

    // The wrapped object's index; 0 when it keeps none.
    uint32_t index() const override;
    void setIndex(uint32_t index) override;

private:
    platform::core::IEventDispatcher* m_owner;
    std::shared_ptr<IBaseObject> m_data;
    // The wrapped object as an indexable one, looked up when it is stored: lists number their items often.
    foundation::utils::IIndexable* m_indexable = nullptr;
    std::string m_uid;
};

}  // namespace kernel::dataModel
