/*
 * Adds a trim player and a button row to the preview base, which supplies the showing, fitting and
 * emptying of the player. Values given through the setters are used when createChildren runs, and
 * the buttons then report to the protected handlers. A subclass can replace the player group, the
 * token or the steps after an upload without touching the rest.
 */
#pragma once

#include "projects/cinefoldMobile/views/PreviewViewBase.h"

#include <memory>
#include <string>

namespace platform::ui {
class Button;
class Group;
}
namespace projects::cinefoldMobile::models {
class TrimToken;
}

namespace projects::cinefoldMobile::views {

class TrimMediaPlayer;
class TrimMediaPlayerContext;

// The trim preview screen: the active clip in a trim player above Back, Upload and optionally Reset.
// Upload hands the trim to "upload" and closes the screen. Labels, margins and the gap are read once,
// when the screen builds its children.
class PreviewView : public PreviewViewBase {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.views::PreviewView", PreviewViewBase)
public:
    PreviewView();
    ~PreviewView() override;

    bool includeReset() const { return m_includeReset; }
    // Has to be set before the children are built; a later change neither adds nor removes the
    // button.
    void setIncludeReset(bool value) { m_includeReset = value; }
    const std::string& backButtonLabel() const { return m_backButtonLabel; }
    void setBackButtonLabel(std::string value) { m_backButtonLabel = std::move(value); }
    const std::string& uploadButtonLabel() const { return m_uploadButtonLabel; }
    void setUploadButtonLabel(std::string value) { m_uploadButtonLabel = std::move(value); }
    const std::string& resetButtonLabel() const { return m_resetButtonLabel; }
    void setResetButtonLabel(std::string value) { m_resetButtonLabel = std::move(value); }
    double verticalGap() const { return m_verticalGap; }
    void setVerticalGap(double value) { m_verticalGap = value; }
    double paddingLeft() const { return m_paddingLeft; }
    void setPaddingLeft(double value) { m_paddingLeft = value; }
    double paddingRight() const { return m_paddingRight; }
    void setPaddingRight(double value) { m_paddingRight = value; }
    double paddingBottom() const { return m_paddingBottom; }
    void setPaddingBottom(double value) { m_paddingBottom = value; }

    // This group and the buttons below are null until createChildren has run, and the reset button
    // stays null when it is not included.
    const std::shared_ptr<platform::ui::Group>& buttonsGroup() const { return m_buttonsGroup; }
    const std::shared_ptr<platform::ui::Button>& backButton() const { return m_back; }
    const std::shared_ptr<platform::ui::Button>& uploadButton() const { return m_upload; }
    const std::shared_ptr<platform::ui::Button>& resetButton() const { return m_reset; }
    // Null before the player is set, or if a subclass supplies a player that is not a
    // TrimMediaPlayer.
    std::shared_ptr<TrimMediaPlayer> trimPlayer() const;

protected:
    void createChildren() override;
    // An override has to call setMediaPlayer and watchMediaPlayerContainer itself, otherwise
    // nothing is previewed or fitted.
    virtual void createPlayerGroup();
    void cleanup() override;
    // Does not return null here; a token without a usable trim has enabled set to false.
    virtual std::shared_ptr<models::TrimToken> createTrimToken();
    virtual void onBack(platform::core::Event& event);
    virtual void onUpload(platform::core::Event& event);
    // Runs right after the upload command has been issued; it closes the screen and calls cleanup.
    virtual void onAfterUpload();

    std::shared_ptr<platform::ui::Group> m_buttonsGroup;

private:
    void onReset(platform::core::Event& event);
    TrimMediaPlayerContext* trimContext() const;
    // The handler is a member of this class, and the destructor must remove it from each button
    // made here.
    std::shared_ptr<platform::ui::Button> makeButton(const std::string& label, void (PreviewView::*handler)(platform::core::Event&));

    bool m_includeReset = false;
    std::string m_backButtonLabel;
    std::string m_uploadButtonLabel;
    std::string m_resetButtonLabel;
    double m_verticalGap = -1;
    double m_paddingLeft = 42;
    double m_paddingRight = 42;
    double m_paddingBottom = 21;
    std::shared_ptr<platform::ui::Group> m_playerGroup;
    std::shared_ptr<platform::ui::Button> m_back;
    std::shared_ptr<platform::ui::Button> m_upload;
    std::shared_ptr<platform::ui::Button> m_reset;
};

}  // namespace projects::cinefoldMobile::views
