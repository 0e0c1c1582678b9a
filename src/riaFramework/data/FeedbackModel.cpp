/*
 * Keeps a feedback row's answer text in step with its verdict and converts the nested answer rows
 * between a plain vector and the observable list.
 */
#include "riaFramework/data/FeedbackModel.h"

#include "foundation/kernel/captions/CaptionManager.h"

namespace riaFramework::data {

using platform::core::ObservableList;
using platform::core::Variant;

FeedbackModel::FeedbackModel()
    : m_answers(*this, "answers", std::make_shared<ObservableList>())
{
}

void FeedbackModel::setAnswer(Answer value)
{
    m_answer = std::move(value);
    fillEmptyAnswer();
}

void FeedbackModel::setValue(bool value)
{
    m_value = value;
    fillEmptyAnswer();
}

// Once filled with a caption the answer is no longer empty, so a later setValue keeps that text.
// Set the value before an empty answer.
void FeedbackModel::fillEmptyAnswer()
{
    if (m_answer && m_answer->empty())
        m_answer = foundation::kernel::captions::CaptionManager::getCaption(m_value ? TRUE_CAPTION : FALSE_CAPTION);
}

FeedbackModel::Rows FeedbackModel::answerRows() const
{
    Rows rows;
    if (!answers())
        return rows;
    // Items of another type are skipped, so row indices can differ from list indices.
    for (const auto& item : answers()->toArray())
        if (auto row = item.asNative<FeedbackModel>())
            rows.push_back(std::move(row));
    return rows;
}

void FeedbackModel::setAnswerRows(const Rows& rows)
{
    std::vector<Variant> items;
    items.reserve(rows.size());
    for (const auto& row : rows)
        items.push_back(Variant::native(row));
    // A new list is set so that the change is announced.
    setAnswers(std::make_shared<ObservableList>(std::move(items)));
}

}  // namespace riaFramework::data
