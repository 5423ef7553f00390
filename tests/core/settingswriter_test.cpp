// Saves in the background: the newest save wins, flushing waits for the disk, and a write
// that failed there is told on the UI thread, once a run.
#include "core/settingswriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/settings.h"
#include "corefixture.h"

namespace sw {
namespace {

TEST(SettingsWriter, BackgroundSavesEndWithTheNewestDocumentOnDisk) {
    corefx::CoreHarness h;
    h.writer.runInBackground();
    for (int i = 0; i < 200; ++i) {
        h.state.decoded["name"] = "rider " + std::to_string(i);
        ASSERT_TRUE(saveSettings(h.ctx));
    }
    h.writer.flush();
    EXPECT_EQ(corefx::readText(h.dir.file("qwerty")), h.state.decoded.encode());
    EXPECT_FALSE(h.writer.takeFailure());
}

TEST(SettingsWriter, AFailedBackgroundWriteIsToldBetweenFramesOnce) {
    corefx::CoreHarness h;
    h.writer.runInBackground();
    // A directory where the temporary file goes: no save can succeed, even as root.
    std::filesystem::create_directory(h.dir.file("qwerty.saving"));
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_TRUE(saveSettings(h.ctx)) << "queued";
        h.writer.flush();
        EXPECT_EQ(h.effects.alerts.size(), static_cast<std::size_t>(attempt))
            << "nothing is shown from the writer's thread";
        reportWriterFailure(h.ctx);
        ASSERT_EQ(h.effects.alerts.size(), 1u);
        EXPECT_EQ(h.effects.alerts[0].text,
                  "Rides can't be saved: the data folder can't be written.");
    }
    EXPECT_FALSE(std::filesystem::exists(h.dir.file("qwerty")));
}

TEST(SettingsWriter, ALockedDocumentIsNeverQueued) {
    corefx::CoreHarness h;
    h.writer.runInBackground();
    h.state.settingsLocked = true;
    EXPECT_FALSE(saveSettings(h.ctx));
    h.writer.flush();
    EXPECT_FALSE(std::filesystem::exists(h.dir.file("qwerty")));
}

}  // namespace
}  // namespace sw
