// The Share notice of the persistent layer: what the host's "mailed" event says, in the
// rider's language, for 3 s, the last half second fading.
#include <gtest/gtest.h>

#include "screenfixture.h"
#include "screens/persistentlayer.h"

namespace sw::test {
namespace {

class ShareNoticeTest : public ScreenFixture {
protected:
    // The layer as the app publishes it after every frame.
    void after(double ms) {
        wait(ms);
        layer.sync();
    }
    PersistentLayer layer{appCore.app, PersistentLayer::Parts(state)};
};

TEST_F(ShareNoticeTest, ShowsWhatCameOfTheMailForThreeSeconds) {
    layer.sync();
    EXPECT_EQ(layer.shareNoticeOpacity(), 0);
    event("mailed", "OK,20260302093000-20260302100000.eml");
    layer.sync();
    EXPECT_EQ(layer.shareNotice().toStdString(),
              "Message written: 20260302093000-20260302100000.eml");
    EXPECT_EQ(layer.shareNoticeOpacity(), 1);
    after(2400);
    EXPECT_EQ(layer.shareNoticeOpacity(), 1);
    after(400);
    EXPECT_GT(layer.shareNoticeOpacity(), 0);
    EXPECT_LT(layer.shareNoticeOpacity(), 1);
    after(300);
    EXPECT_EQ(layer.shareNoticeOpacity(), 0);
}

// The same text again shows again, for its own 3 s; a bad payload shows nothing.
TEST_F(ShareNoticeTest, EachMailHasItsOwnNoticeInTheRidersLanguage) {
    state.lang.initial("de");
    event("mailed", "NO,the file cannot be read");
    layer.sync();
    after(2000);
    event("mailed", "NO,the file cannot be read");
    layer.sync();
    EXPECT_EQ(layer.shareNotice().toStdString(),
              "Die Nachricht konnte nicht geschrieben werden: the file cannot be read");
    after(2400);
    EXPECT_EQ(layer.shareNoticeOpacity(), 1);
    after(700);
    EXPECT_EQ(layer.shareNoticeOpacity(), 0);
    event("mailed", "sent");
    layer.sync();
    EXPECT_EQ(layer.shareNoticeOpacity(), 0);
}

}  // namespace
}  // namespace sw::test
