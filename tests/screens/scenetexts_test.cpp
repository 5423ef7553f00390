/*
 * Checks that a text lookup logs a warning only for a key the catalogue does not know, although a
 * known key that was never set also reads as empty. Each lookup runs with Qt's message handler
 * swapped for one that collects warnings into a shared list.
 */
#include "screens/scenetexts.h"

#include <gtest/gtest.h>

#include <QtGlobal>

namespace sw::test {
namespace {

// Qt takes the handler as a plain function pointer, which cannot capture anything, so the list has
// to live outside the function that reads it.
QStringList g_warnings;

void recordWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg) g_warnings << message;
}

// The warnings logged while `read` runs.
template <typename Read>
QStringList warningsOf(Read read) {
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordWarning);
    read();
    qInstallMessageHandler(previous);
    return g_warnings;
}

TEST(SceneTexts, ReadsTakenTextsAndReportsOnlyKeysOutsideTheCatalogue) {
    SceneTexts texts;
    texts.set("_BACK", "Back");
    const struct {
        const char* key;
        const char* text;
        bool reported;
    } cases[] = {
        {"_BACK", "Back", false},
        {"_HOME", "", false},  // a catalogue key the screen has not taken yet
        {"_BAKC", "", true},
        {"", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        QString got;
        const QStringList warnings = warningsOf([&] { got = texts.get(c.key); });
        EXPECT_EQ(got, c.text);
        // Stops the test on a wrong count, because warnings[0] is read next.
        ASSERT_EQ(warnings.size(), c.reported ? 1 : 0);
        if (c.reported) {
            EXPECT_EQ(warnings[0], QString("spokewise: no catalogue text ") + c.key);
        }
    }
}

}  // namespace
}  // namespace sw::test
