// The child of the kill test of ride ends: starts as the app does over DIR (the settings
// document loaded, saves on the background writer, "QAQ" written), then until it is killed
// rides, stores and mails one ride after another, writing QAQ anew between them. Each ride
// writes its sample log, its FIT and TCX files, the settings document and a message in the
// outbox. The clock starts at FIRST-SECOND so that each child's rides have stamps of their
// own. Says "ready" on stdout once started.
#include <cstdlib>
#include <iostream>
#include <string>

#include "core/ridelists.h"
#include "core/samplelog.h"
#include "core/settings.h"
#include "host/mailoutbox.h"
#include "support/shortride.h"
#include "tools/childcore.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: ride_end_loop DIR FIRST-SECOND\n";
        return 2;
    }
    const std::string dir = argv[1];
    sw::tools::ChildCore core(dir);
    core.effects.wall = std::atoll(argv[2]);
    core.effects.local = sw::toLocalTime(core.effects.wall);
    sw::loadSettings(core.ctx, "en_US", sw::returnTime(core.effects.local));
    core.writer.runInBackground();
    sw::startSampleLog(core.ctx);
    const sw::MailOutbox outbox(dir);
    std::cout << "ready" << std::endl;
    for (int i = 0;; ++i) {
        const auto kind = i % 2 ? sw::RideKind::Trainer : sw::RideKind::PowerMeter;
        sw::support::rideAndStore(core, core.effects, kind, 300);
        const std::string sample = sw::rideRecordAt(core.state.decoded, kind, 1).sampleFileName();
        if (outbox.send(outbox.rideAttachments(sample), core.effects.wall).message.empty())
            return 1;
        sw::startSampleLog(core.ctx);
        if (!core.effects.alerts.empty()) return 1;
    }
}
