#include "platform/device/DesktopMediaPicker.h"

#include "platform/core/ObservableList.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/IndexChangeEvent.h"
#include "platform/ui/Label.h"
#include "platform/ui/StyleValue.h"
#include "platform/ui/List.h"
#include "platform/ui/VerticalLayout.h"

namespace platform::device {

DesktopMediaPicker::DesktopMediaPicker(std::vector<Action> actions, std::vector<files::File> files, Chosen chosen)
    : m_actions(std::move(actions)), m_files(std::move(files)), m_chosen(std::move(chosen))
{
    setStyle("color", ui::StyleValue::color(TEXT_COLOR));
    auto layout = std::make_shared<ui::VerticalLayout>();
    layout->setPadding(10);
    layout->setGap(8);
    setLayout(layout);

    m_title = std::make_shared<ui::Label>();
    m_title->setText(TITLE);
    m_title->setPercentWidth(100);
    addElement(m_title);

    std::vector<core::Variant> names;
    for (const auto& file : m_files)
        names.emplace_back(core::Variant::object({{"label", file.name()}}));
    m_list = std::make_shared<ui::List>();
    m_list->setPercentWidth(100);
    m_list->setPercentHeight(100);
    m_list->setDataProvider(std::make_shared<core::ObservableList>(std::move(names)));
    m_list->addEventListener(ui::IndexChangeEvent::CHANGE, this, &DesktopMediaPicker::onSelection);
    addElement(m_list);

    auto row = std::make_shared<ui::Group>();
    auto rowLayout = std::make_shared<ui::HorizontalLayout>();
    rowLayout->setGap(8);
    row->setLayout(rowLayout);
    row->setPercentWidth(100);
    for (const auto& action : m_actions) {
        auto button = std::make_shared<ui::Button>();
        button->setLabel(action.label);
        button->addEventListener(ui::Button::CLICK, [this, id = action.id](core::Event&) {
            const int index = m_list->selectedIndex();
            files::File file = index >= 0 && index < int(m_files.size()) ? m_files[index] : files::File();
            if (m_chosen)
                m_chosen(id, file);
        });
        row->addElement(button);
        m_buttons.push_back(button);
    }
    addElement(row);
    enableButtons();
}

DesktopMediaPicker::~DesktopMediaPicker()
{
    m_list->removeEventListener(ui::IndexChangeEvent::CHANGE, this, &DesktopMediaPicker::onSelection);
}

void DesktopMediaPicker::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    graphics().clear();
    graphics().beginFill(BACKGROUND_COLOR);
    graphics().drawRect(0, 0, unscaledWidth, unscaledHeight);
    graphics().endFill();
    Group::updateDisplayList(unscaledWidth, unscaledHeight);
}

void DesktopMediaPicker::onSelection(core::Event&)
{
    enableButtons();
}

void DesktopMediaPicker::enableButtons()
{
    const bool chosen = m_list->selectedIndex() != ui::List::NO_SELECTION;
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setEnabled(chosen || m_actions[i].id == "cancel");
}

}  // namespace platform::device
