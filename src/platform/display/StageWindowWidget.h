#pragma once

class QWidget;

namespace platform::display {

class Stage;

// For the platform modules that lay native widgets over a stage (the web view): the widget of the
// window that shows `stage`, or null while no window shows it.
QWidget* stageWindowWidget(const Stage& stage);

}  // namespace platform::display
