#include "kernel/dataModel/DataItem.h"

#include "foundation/utils/IndexableVariants.h"

namespace kernel::dataModel {

DataItem::DataItem(platform::core::IEventDispatcher* owner, std::shared_ptr<IBaseObject> data)
    : m_owner(owner), m_data(std::move(data)), m_indexable(dynamic_cast<foundation::utils::IIndexable*>(m_data.get())),
      m_uid(m_data ? m_data->uid() : std::string())
{
    // Items held as dynamic values in a list are numbered by it as well.
    static const bool registered = (foundation::utils::IndexableVariants::add<DataItem>(), true);
    (void)registered;
}

void DataItem::setData(std::shared_ptr<IBaseObject> data)
{
    m_data = std::move(data);
    m_indexable = dynamic_cast<foundation::utils::IIndexable*>(m_data.get());
    dispatchEvent(DATA_CHANGE);
}

uint32_t DataItem::index() const
{
    return m_indexable ? m_indexable->index() : 0;
}

void DataItem::setIndex(uint32_t index)
{
    if (m_indexable)
        m_indexable->setIndex(index);
}

}  // namespace kernel::dataModel
