#pragma once

#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/contentModels/IImageModel.h"

#include <string>

namespace kernel::contentModels {

// A still image: a proxy until it receives content; marked parsed, it enters its media into the
// asset manager before announcing it.
class ImageModel : public AbstractMediaModel, public virtual IImageModel {
    PLATFORM_CLASS_NAME("kernel.contentModels::ImageModel", AbstractMediaModel)
public:
    static inline const std::string TYPE_NAME = "kernel.contentModels::ImageModel";

    // Reads an image document (a text or a document) and marks the model parsed; any other value
    // is stored unread and marks it parsed too.
    void setData(const platform::core::Variant& value) override;
    void setContentParsed(bool parsed) override;

    // Kept in the geometry record.
    double orgWidth() const override { return floatObstacleModel().orgWidth(); }
    void setOrgWidth(double width) override { floatObstacleModel().setOrgWidth(width); }
    double orgHeight() const override { return floatObstacleModel().orgHeight(); }
    void setOrgHeight(double height) override { floatObstacleModel().setOrgHeight(height); }
    // The logical name of the image-transition effect the image stands for; empty when none.
    const std::string& transition() const override { return m_transition; }
    void setTransition(const std::string& transition) override { m_transition = transition; }
    const std::string& mimeType() const override { return AbstractMediaModel::mimeType(); }
    void setMimeType(const std::string& type) override { AbstractMediaModel::setMimeType(type); }

protected:
    ImageModel(const std::string& objectType = {}, const std::string& logicalName = {},
        const std::string& title = {}, const std::string& description = {}, const std::string& contentType = {});

    void initialize() override;

private:
    std::string m_transition;
};

}  // namespace kernel::contentModels
