#pragma once

#include "applications/mobile/views/IMobileStorageView.h"
#include "applications/mobile/views/UploadProgress.h"

#include <memory>
#include <string>

namespace platform::ui {
class Label;
}

namespace applications::mobile::views {

// The storage gauge: the fill of UploadProgress, a "full" picture ("fullImage") shown only at level 1,
// and optionally a label under the pictures, across the gauge, that reads storageInfo().
class MobileStorageView : public UploadProgress, public IMobileStorageView {
    PLATFORM_CLASS_NAME("applications.mobile.views::MobileStorageView", UploadProgress)
public:
    MobileStorageView();
    ~MobileStorageView() override;

    double percentage() const override { return UploadProgress::percentage(); }
    void setPercentage(double value) override;
    // The level from a percentage of the storage in use: below 1 rounded to one significant digit,
    // from 1 on its whole part, negatives unchanged (and clamped to 0 by the level).
    void setUsedSpace(double percent) override;
    static double shortenedPercent(double percent);

    // Set before the gauge builds its children.
    bool useLabel() const { return m_useLabel; }
    void setUseLabel(bool value) { m_useLabel = value; }
    virtual std::string storageInfo() const { return {}; }

    const std::shared_ptr<platform::display::DisplayObject>& fullPicture() const { return m_full; }
    const std::shared_ptr<platform::ui::Label>& label() const { return m_label; }

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;
    std::vector<platform::display::DisplayObject*> pictures() const override;
    double picturesHeight(double unscaledHeight) const override;

private:
    bool m_useLabel = false;
    std::shared_ptr<platform::display::DisplayObject> m_full;
    std::shared_ptr<platform::ui::Label> m_label;
};

}  // namespace applications::mobile::views
