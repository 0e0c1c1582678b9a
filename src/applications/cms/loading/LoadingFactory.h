#pragma once

#include "applications/cms/loading/Loading.h"

#include "platform/core/ClassName.h"

#include <memory>

namespace applications::cms::loading {

// Holds the application's one loading blocker; the application sets it at start.
class LoadingFactory {
    PLATFORM_CLASS_NAME("applications.cms.loading::LoadingFactory")
public:
    LoadingFactory() = default;
    virtual ~LoadingFactory() = default;

    // The shared factory; starts as a new one.
    static const std::shared_ptr<LoadingFactory>& instance();
    // Null puts a new factory in place.
    static void setInstance(std::shared_ptr<LoadingFactory> value);

    // The blocker, or null until the application sets it.
    const LoadingPtr& loading() const { return m_loading; }
    void setLoading(LoadingPtr value) { m_loading = std::move(value); }

private:
    LoadingPtr m_loading;
};

}  // namespace applications::cms::loading
