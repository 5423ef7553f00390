// The contrast figures measured from screenshots of the real views: in a text's box the most
// frequent colour is its backdrop and the pixel farthest from it is the text's own colour.
#include <gtest/gtest.h>

#include <QHash>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>

#include "app/application.h"
#include "support/contrast.h"
#include "support/offscreenviews.h"
#include "support/tempdatadir.h"

Q_IMPORT_QML_PLUGIN(SpokewiseControllersPlugin)

namespace sw {
namespace {

Rgb rgbAt(const QImage& image, int x, int y) {
    const QColor c = image.pixelColor(x, y);
    return {c.red(), c.green(), c.blue()};
}

// The contrast of the text in `box` of the screenshot with its backdrop.
double measuredContrast(const QImage& shot, const QRect& box) {
    QHash<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) ++counts[shot.pixel(x, y) | 0xff000000u];
    QRgb backdrop = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(backdrop)) backdrop = it.key();
    const Rgb back{qRed(backdrop), qGreen(backdrop), qBlue(backdrop)};
    double best = 1;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            best = std::max(best, support::contrastRatio(rgbAt(shot, x, y), back));
    return best;
}

TEST(ContrastShot, PickerRowsBackAndModeTabsReadInTheScreenshot) {
    support::OffscreenGui gui;
    support::TempDataDir dir;
    AppOptions options = support::headlessOptions(dir.path());
    options.locale = "de_DE";
    Application app(options);
    ASSERT_TRUE(app.start());
    QQuickWindow* window = app.window();

    const struct {
        const char* scene;
        const char* item;  // the text's box
    } cases[] = {
        {"genderPick", "wheel1Row1"},  // selected, on the dark band
        {"genderPick", "wheel1Row2"},  // on the light panel
        {"recode", "backTabLabel"},   {"trainerGo", "resistTabLabel"},  // the current mode
        {"trainerGo", "ergTabLabel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.item);
        app.runtime().scenes().gotoScene(c.scene);
        app.runtime().advance(600);
        app.sync();
        QQuickItem* item = support::findShown(window->contentItem(), c.item);
        ASSERT_NE(item, nullptr);
        const QImage shot = window->grabWindow();
        const QRect box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))
                              .toAlignedRect()
                              .intersected(shot.rect());
        ASSERT_FALSE(box.isEmpty());
        EXPECT_GE(measuredContrast(shot, box), 4.5);
    }
}

}  // namespace
}  // namespace sw
