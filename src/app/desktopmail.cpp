#include "app/desktopmail.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <memory>

namespace sw {

void composeMail(const std::vector<std::filesystem::path>& attachments,
                 std::function<void()> fallback) {
    QStringList arguments;
    for (const std::filesystem::path& file : attachments)
        arguments << "--attach" << QString::fromStdString(file.string());
    // It may run as long as the mail program it starts; it goes when it ends.
    auto* process = new QProcess(QCoreApplication::instance());
    auto failed = std::make_shared<std::function<void()>>(std::move(fallback));
    QObject::connect(process, &QProcess::finished, process,
                     [process, failed](int code, QProcess::ExitStatus status) {
                         // The app's end kills one still running; that is no failure.
                         if (QCoreApplication::closingDown()) return;
                         if (status != QProcess::NormalExit || code != 0) (*failed)();
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, failed](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart) return;
                         (*failed)();
                         process->deleteLater();
                     });
    process->setStandardInputFile(QProcess::nullDevice());
    process->start("xdg-email", arguments);
}

}  // namespace sw
