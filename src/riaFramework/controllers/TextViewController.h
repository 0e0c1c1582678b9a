#pragma once

#include "platform/core/Listener.h"
#include "riaFramework/controllers/ITextViewController.h"

#include <memory>

namespace platform::core {
class Event;
class IEventDispatcher;
}

namespace riaFramework::controllers {

// The base of the text controllers: sends the two editing events, tracks whether the pointer is over the
// view and over its text, and holds the undo command manager. It keeps no editing state of its own; the
// styling and format operations do nothing here.
class TextViewController : public virtual ITextViewController {
public:
    // Listens on the view for roll-over and roll-out at priority 2, ahead of default listeners. The view
    // holds those listeners weakly: they fall silent once the controller is gone.
    explicit TextViewController(views::shapes::ITextView* view);
    ~TextViewController() override = default;
    TextViewController(const TextViewController&) = delete;
    TextViewController& operator=(const TextViewController&) = delete;

    void applyStyle(const std::string& key, const platform::core::Variant& value) override {}
    void applyStyles(const Styles& styles) override {}
    void resetStyle() override {}

    void startEditing(int32_t x = 0, int32_t y = 0,
                      std::shared_ptr<platform::display::PointerEvent> event = nullptr) override;
    void finishEditing() override;
    void selectAllText() override {}

    void raiseTextFormatChange() override {}
    void raiseTextStartEditing() override;
    void raiseTextFinishEditing() override;

    std::shared_ptr<CommandManager> commandManager() const override { return m_commandManager.lock(); }
    void setCommandManager(std::shared_ptr<CommandManager> value) override { m_commandManager = value; }

    bool selectable() const override { return false; }
    std::optional<platform::text::TextFormat> textFormat() const override { return std::nullopt; }
    views::shapes::ITextView* view() const override { return m_view; }
    bool isOverText() const override { return m_overText; }
    bool isFeedback() const override { return m_isFeedback; }
    void setIsFeedback(bool value) override { m_isFeedback = value; }

protected:
    // For a subclass to register on its own text object.
    void onTextMouseDown(platform::core::Event& event);
    void onTextRollOver(platform::core::Event& event);
    void onTextRollOut(platform::core::Event& event);
    // Registered on the view by the base.
    void onViewRollOver(platform::core::Event& event);
    void onViewRollOut(platform::core::Event& event);

    // The view's event side.
    platform::core::IEventDispatcher* viewDispatcher() const;
    // A listener that falls silent once this controller is gone.
    template <class C>
    platform::core::Listener guarded(void (C::*fn)(platform::core::Event&))
    {
        return platform::core::Listener::member(static_cast<C*>(this), fn).guardedBy(m_alive);
    }

private:
    // Over the view, unless the view is a button of a branching menu.
    bool pointerOverView() const;
    void announceRollOver();

    views::shapes::ITextView* m_view;
    // The factory's manager, whose history may hold this controller's view: held weakly.
    std::weak_ptr<CommandManager> m_commandManager;
    bool m_overText = false;
    bool m_overView = false;
    bool m_isFeedback = false;
    std::shared_ptr<const char> m_alive = std::make_shared<const char>(0);
};

}  // namespace riaFramework::controllers
