#include "kernel/contentModels/FloatObstacleModel.h"

#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"

namespace kernel::contentModels {

void FloatObstacleModel::setFloat(const std::string& value)
{
    if (value == FLOAT_LEFT || value == FLOAT_RIGHT)
        m_float = value;
}

double FloatObstacleModel::realHeight() const
{
    if (!std::isnan(m_realHeight))
        return m_realHeight;
    auto owner = dataModel::ObjectFactory::getObject(m_uid);
    if (owner && owner->objectType() == VideoModel::TYPE_NAME)
        return height() + 40;
    return height() + m_captionHeight;
}

void FloatObstacleModel::update(const platform::core::Variant& values)
{
    if (!values.isObject())
        return;
    const auto& bag = values.asObject();
    auto take = [&](const char* name, double& field) {
        const auto* value = bag.find(name);
        if (value && !value->isNullOrUndefined())
            field = value->toNumber();
    };
    take("x", m_x);
    take("y", m_y);
    take("width", m_width);
    take("height", m_height);
}

}  // namespace kernel::contentModels
