#pragma once

#include "platform/core/Bindable.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/ObservableList.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace riaFramework::views::shapes {
class IShapeView;
}

namespace riaFramework::data {

// One row of a feedback list, or one answer row inside another row. An empty answer is filled with the
// captioned verdict whenever the value or the answer is written; a null answer stays null.
class FeedbackModel : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("riaFramework.data::FeedbackModel", platform::core::EventDispatcher)
public:
    using Answer = std::optional<std::string>;  // nullopt: null
    using Rows = std::vector<std::shared_ptr<FeedbackModel>>;

    static inline const std::string TRUE_CAPTION = "TrueValue";
    static inline const std::string FALSE_CAPTION = "FalseValue";

    FeedbackModel();

    const std::string& title() const { return m_title; }
    void setTitle(std::string value) { m_title = std::move(value); }
    const Answer& answer() const { return m_answer; }
    void setAnswer(Answer value);
    bool value() const { return m_value; }
    void setValue(bool value);
    const std::shared_ptr<views::shapes::IShapeView>& view() const { return m_view; }
    void setView(std::shared_ptr<views::shapes::IShapeView> value) { m_view = std::move(value); }
    bool hovered() const { return m_hovered; }
    void setHovered(bool value) { m_hovered = value; }

    // Items hold std::shared_ptr<FeedbackModel>. Replacing the list dispatches "propertyChange" for "answers".
    const std::shared_ptr<platform::core::ObservableList>& answers() const { return m_answers.get(); }
    void setAnswers(std::shared_ptr<platform::core::ObservableList> value) { m_answers.set(std::move(value)); }
    // The rows of answers() in order.
    Rows answerRows() const;
    void setAnswerRows(const Rows& rows);

private:
    void fillEmptyAnswer();

    std::string m_title;
    Answer m_answer = std::string();
    bool m_value = false;
    std::shared_ptr<views::shapes::IShapeView> m_view;
    platform::core::Bindable<std::shared_ptr<platform::core::ObservableList>> m_answers;
    bool m_hovered = false;
};

}  // namespace riaFramework::data
