// The command line (a public contract: see README).
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

namespace sw {

struct AppOptions {
    QString dataDir;
    QString host = "sim";
    QString locale;
    QString platform;
    QSize size{450, 800};
    quint32 seed = 1;
    bool headless = false;
    QString script;
    QString commandLog;
    QString clock;  // YYYY-MM-DDTHH:MM:SS, local time
};

struct ParsedOptions {
    std::optional<AppOptions> options;
    QString error;  // set when options is empty
};

ParsedOptions parseOptions(const QStringList& arguments);
QString usage();

}  // namespace sw
