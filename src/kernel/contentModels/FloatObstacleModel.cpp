#include "kernel/contentModels/FloatObstacleModel.h"

#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"

#include "foundation/utils/DrawUtils.h"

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

void FloatObstacleModel::relToGlobal(double containerWidth, double containerHeight)
{
    if (std::isnan(m_relWidth)) {
        if (std::isnan(m_width) || m_width == m_orgWidth || std::isnan(m_height) || m_height == m_orgHeight) {
            m_width = m_orgWidth;
            m_height = m_orgHeight;
        }
        return;
    }
    double target = m_relWidth * containerWidth / 100;
    if (std::isnan(m_orgWidth) && std::isnan(m_orgHeight) && !std::isnan(target)) {
        m_width = target;
    } else if (m_float != FLOAT_NONE) {
        auto fitted = foundation::utils::DrawUtils::getRectFitSize(m_orgWidth, m_orgHeight, target, containerHeight);
        m_width = fitted.width;
        m_height = fitted.height;
    }
}

}  // namespace kernel::contentModels
