#include "platform/files/QtFileBrowserBackend.h"

#include <QFileDialog>
#include <QStringList>

#include <memory>

namespace platform::files {

namespace {

// "Images (*.jpg *.png)": Qt's filter form of one filter.
QString qtFilter(const FileFilter& filter)
{
    QStringList patterns = QString::fromStdString(filter.extension).split(';', Qt::SkipEmptyParts);
    return QString::fromStdString(filter.description) + " (" + patterns.join(' ') + ")";
}

}  // namespace

void QtFileBrowserBackend::open(const std::vector<FileFilter>& filters, bool multiple, Done done)
{
    auto* dialog = new QFileDialog();
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    QStringList names;
    for (const auto& filter : filters)
        names << qtFilter(filter);
    if (!names.isEmpty())
        dialog->setNameFilters(names);
    auto shared = std::make_shared<Done>(std::move(done));
    QObject::connect(dialog, &QFileDialog::filesSelected, dialog, [shared](const QStringList& files) {
        std::vector<std::string> paths;
        for (const auto& file : files)
            paths.push_back(file.toStdString());
        auto call = std::move(*shared);
        *shared = nullptr;
        if (call)
            call(std::move(paths));
    });
    QObject::connect(dialog, &QFileDialog::finished, dialog, [shared](int) {
        auto call = std::move(*shared);
        *shared = nullptr;
        if (call)
            call(std::nullopt);
    });
    dialog->open();
}

}  // namespace platform::files
