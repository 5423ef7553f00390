// The desktop's mail composer: xdg-email gets one --attach a file, as separate arguments that
// no shell reads, and the outbox's message opens instead when it fails or is not there.
#include "app/desktopmail.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/offscreenviews.h"
#include "support/tempdatadir.h"

namespace sw {
namespace {

namespace fs = std::filesystem;

// A fake xdg-email first on PATH: it writes its arguments one a line, waits `seconds` (as for
// the mail program it would start) and ends with `exitCode`.
class FakeXdgEmail {
public:
    explicit FakeXdgEmail(int exitCode, int seconds = 0) : m_path(qgetenv("PATH")) {
        const fs::path script = fs::path(m_dir.path()) / "xdg-email";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << arguments().string()
                              << ".part'\nmv '" << arguments().string() << ".part' '"
                              << arguments().string() << "'\nsleep " << seconds << "\nexit "
                              << exitCode << "\n";
        fs::permissions(script, fs::perms::owner_all);
        qputenv("PATH", QByteArray::fromStdString(m_dir.path()) + ":" + m_path);
    }
    ~FakeXdgEmail() { qputenv("PATH", m_path); }

    fs::path arguments() const { return fs::path(m_dir.path()) / "arguments"; }
    std::vector<std::string> argumentsGiven() const {
        std::ifstream in(arguments());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

private:
    support::TempDataDir m_dir;
    QByteArray m_path;
};

TEST(DesktopMail, AttachesEachFileAsItsOwnArgument) {
    support::OffscreenGui gui;
    FakeXdgEmail fake(0);
    // Names a shell would split, expand or run.
    const std::vector<fs::path> files{"/data/2027 03 02.csv", "/data/a;touch pwned.fit",
                                      "/data/$(id)'`x`\".tcx"};
    int fallbacks = 0;
    composeMail(files, [&] { ++fallbacks; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(fake.arguments()); }, 10000));
    QTest::qWait(50);  // its end reaches the app
    EXPECT_EQ(fake.argumentsGiven(), (std::vector<std::string>{"--attach", files[0], "--attach",
                                                               files[1], "--attach", files[2]}));
    EXPECT_EQ(fallbacks, 0);
}

TEST(DesktopMail, OpensTheMessageWhenTheComposerFailsOrIsMissing) {
    support::OffscreenGui gui;
    for (const bool missing : {false, true}) {
        FakeXdgEmail fake(3);  // "no mail program"
        support::TempDataDir empty;
        // Nothing on PATH, so not the machine's own xdg-email either.
        if (missing) qputenv("PATH", QByteArray::fromStdString(empty.path()));
        int fallbacks = 0;
        composeMail({"/data/ride.csv"}, [&] { ++fallbacks; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return fallbacks > 0; }, 10000)) << missing;
        QTest::qWait(50);
        EXPECT_EQ(fallbacks, 1) << missing;
    }
}

TEST(DesktopMail, AComposerStillOpenWhenTheAppEndsIsNoFailure) {
    FakeXdgEmail fake(0, 5);
    int fallbacks = 0;
    {
        support::OffscreenGui gui;
        composeMail({"/data/ride.csv"}, [&] { ++fallbacks; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(fake.arguments()); }, 10000));
    }
    EXPECT_EQ(fallbacks, 0);
}

}  // namespace
}  // namespace sw
