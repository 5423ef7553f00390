// The window as a desktop app: the phone screen keeps its logical layout and scales to fit the
// window, letterboxed and centred; touches land where they are drawn; Esc works the shown
// screen's back control.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include "app/application.h"
#include "support/offscreenviews.h"
#include "support/tempdatadir.h"

Q_IMPORT_QML_PLUGIN(SpokewiseControllersPlugin)

namespace sw {
namespace {

using support::findShown;

TEST(DesktopWindow, ScalesTheScreenToFitAndTakesEscape) {
    support::OffscreenGui gui;
    support::TempDataDir dir;
    const AppOptions options = support::headlessOptions(dir.path());
    Application app(options);
    ASSERT_TRUE(app.start());
    QQuickWindow* window = app.window();
    QQuickItem* phone = findShown(window->contentItem(), "phone");
    ASSERT_NE(phone, nullptr);

    const struct {
        QSize window;
        double scale;
        QPointF origin;
    } sizes[] = {
        {{450, 800}, 1, {0, 0}},      {{900, 1600}, 2, {0, 0}},
        {{1200, 800}, 1, {375, 0}},  // wider: bars left and right
        {{450, 1600}, 1, {0, 400}},  // taller: bars above and below
        {{225, 1000}, 0.5, {0, 300}},
    };
    for (const auto& s : sizes) {
        SCOPED_TRACE(testing::Message() << s.window.width() << "x" << s.window.height());
        window->resize(s.window);
        QCoreApplication::processEvents();
        EXPECT_DOUBLE_EQ(phone->scale(), s.scale);
        const QRectF shown = phone->mapRectToScene(QRectF(0, 0, phone->width(), phone->height()));
        EXPECT_EQ(shown.topLeft(), s.origin);
        EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(s.window)).contains(shown));
    }

    // A touch on the scaled button, where it is drawn, chooses the power meter.
    window->resize(1200, 800);
    QCoreApplication::processEvents();
    QQuickItem* button = findShown(window->contentItem(), "powerMeterButton");
    ASSERT_NE(button, nullptr);
    const QPoint centre =
        button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre);
    app.runtime().advance(600);
    ASSERT_EQ(app.runtime().scenes().current(), "profile");

    // Esc where there is no back control does nothing; nor while an alert is open; on the
    // history it goes back.
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    app.runtime().alerts().show({"Message", "An open alert", {"OK"}, {}});
    app.runtime().scenes().gotoScene("recode");
    app.runtime().advance(600);
    app.sync();
    QTest::keyClick(window, Qt::Key_Escape);
    app.runtime().advance(600);
    EXPECT_EQ(app.runtime().scenes().current(), "recode");
    app.runtime().alerts().press("OK");
    app.sync();
    app.runtime().scenes().gotoScene("profile");
    app.runtime().advance(600);
    QTest::keyClick(window, Qt::Key_Escape);
    app.runtime().advance(600);
    EXPECT_EQ(app.runtime().scenes().current(), "profile");
    app.runtime().scenes().gotoScene("recode");
    app.runtime().advance(600);
    QTest::keyClick(window, Qt::Key_Escape);
    app.runtime().advance(600);
    EXPECT_EQ(app.runtime().scenes().current(), "mainMenu");
}

}  // namespace
}  // namespace sw
