// The command line (a public contract: see README). None of these names is one of Qt's own
// options; Qt never sees the command line at all (see main.cpp).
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
    QString os;  // "iOS" or "Android"; empty keeps the machine's own
    QSize size{450, 800};
    quint32 seed = 1;
    bool simDropouts = false;  // the simulated devices drop now and then and come back
    bool help = false;         // print the usage and end
    bool version = false;      // print the version and end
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
// "spokewise X.Y.Z", the project's version in the build.
QString versionText();

}  // namespace sw
