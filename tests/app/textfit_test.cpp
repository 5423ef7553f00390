// Texts that fit, in every language at both screen shapes: on every screen each visible text
// lies within the screen's width, and a text given a width of its own stays inside it (a long
// label shrinks, wraps or is elided instead of running out). The real views, offscreen.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>
#include <functional>
#include <vector>

#include "app/application.h"
#include "screens/powerdashboard.h"
#include "screens/ridehistory.h"
#include "screens/trainerdashboard.h"
#include "screens/trainergo.h"
#include "support/localecase.h"
#include "support/offscreenviews.h"
#include "support/tempdatadir.h"

Q_IMPORT_QML_PLUGIN(SpokewiseControllersPlugin)

namespace sw {
namespace {

using Case = support::LocaleCase;

// Every pack, by a locale that selects it, at both screen shapes.
std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (const char* locale : support::kPackLocales) {
        for (const QSize size : {QSize(450, 800), QSize(450, 1000)})
            cases.push_back({locale, size});
    }
    return cases;
}

// The horizontal extent of `rect` leaves [from, to]; a box centred outside the screen is on
// another page of a strip and is not looked at.
bool runsOut(const QRectF& rect, double from, double to, double screenWidth) {
    const double centre = rect.center().x();
    if (centre < 0 || centre > screenWidth) return false;
    return rect.left() < from - 0.5 || rect.right() > to + 0.5;
}

// Texts whose drawn extent leaves the screen or their own box, outlined boxes and named items
// that leave the screen, and buttons that leave its middle nine tenths, as "name: why" lines.
QStringList overflowing(QQuickItem* item, double screenWidth) {
    QStringList out;
    if (!item->isVisible() || item->opacity() <= 0) return out;
    const QString name = item->objectName();
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const auto where = [](const QRectF& r) {
        return QString("%1..%2").arg(r.left()).arg(r.right());
    };
    if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty()) {
        const double drawn = item->property("contentWidth").toDouble();
        const int align = item->property("horizontalAlignment").toInt();
        const double left = align == Qt::AlignRight     ? item->width() - drawn
                            : align == Qt::AlignHCenter ? (item->width() - drawn) / 2
                                                        : 0;
        const QRectF rect = item->mapRectToScene(QRectF(left, 0, drawn, item->height()));
        const QString what = name.isEmpty() ? item->property("text").toString() : name;
        if (runsOut(rect, 0, screenWidth, screenWidth))
            out << QString("%1: drawn at %2").arg(what, where(rect));
        if (drawn > item->width() + 0.5)
            out << QString("%1: %2 wide in %3").arg(what).arg(drawn).arg(item->width());
    }
    const auto* border =
        item->inherits("QQuickRectangle") ? item->property("border").value<QObject*>() : nullptr;
    if (border && border->property("width").toDouble() > 0 &&
        runsOut(box, 0, screenWidth, screenWidth))
        out << QString("outline of %1: at %2").arg(item->parentItem()->objectName(), where(box));
    // Every other named thing a user sees (signs, icons, bars) stays on the screen too.
    if (!name.isEmpty() && runsOut(box, 0, screenWidth, screenWidth))
        out << QString("%1: at %2").arg(name, where(box));
    if (name.endsWith("Button") &&
        runsOut(box, screenWidth * 0.05, screenWidth * 0.95, screenWidth))
        out << QString("%1: at %2, past the middle nine tenths").arg(name, where(box));
    for (QQuickItem* child : item->childItems()) out << overflowing(child, screenWidth);
    return out;
}

class TextFit : public ::testing::TestWithParam<Case> {};

TEST_P(TextFit, EveryTextStaysWithinItsSpaceOnEveryScreen) {
    const auto& [locale, size] = GetParam();
    support::OffscreenGui gui;
    support::TempDataDir dir;
    AppOptions options = support::headlessOptions(dir.path());
    options.locale = locale;
    options.size = size;
    Application app(options);
    ASSERT_TRUE(app.start());
    SceneManager& scenes = app.runtime().scenes();
    QQuickItem* root = app.window()->contentItem();
    QStringList problems;
    // Looks at the scene shown, which must be `scene`.
    const auto look = [&](const char* scene, const QString& where) {
        app.runtime().advance(600);
        app.sync();
        support::polishAll(root);
        EXPECT_EQ(scenes.current(), scene) << where.toStdString();
        for (const QString& problem : overflowing(root, size.width()))
            problems << where + " " + problem;
    };
    const auto show = [&](const char* scene) {
        scenes.gotoScene(scene);
        look(scene, scene);
    };

    show("titleMenu");
    // On a first run a dashboard's first showing opens the profile at once, and its battery
    // advice follows.
    for (const char* side : {"mainMenu", "mainMenu_single"}) {
        scenes.gotoScene(side);
        app.runtime().advance(1100);
        app.runtime().alerts().press("OK");
    }
    show("profile");
    for (const char* picker :
         {"birthPick", "genderPick", "cmPick", "kgPick", "cirPick", "languagePick"})
        show(picker);
    for (const char* side : {"mainMenu", "mainMenu_single"}) {
        show(side);
        auto* dashboard = dynamic_cast<PowerDashboard*>(scenes.find(side));
        ASSERT_NE(dashboard, nullptr);
        // Each page in turn, riding on the last, the end-of-ride dialog over it.
        for (int page = 2; page <= dashboard->pageCount(); ++page) {
            dashboard->touchBegan(size.width() * 0.8);
            dashboard->touchEnded(size.width() * 0.2);
            look(side, QString("%1 page %2").arg(side).arg(page));
        }
        dashboard->ride()->play();
        app.runtime().advance(5000);
        dashboard->ride()->pause();
        look(side, QString(side) + " paused");
        dashboard->ride()->stop();
        look(side, QString(side) + " end dialog");
        dashboard->ride()->confirmEnd();
        look("result", "result");
    }
    show("blueConnect");
    show("recode");
    dynamic_cast<RideHistory*>(scenes.find("recode"))->openRow(1);
    look("recode_detail", "recode_detail");
    show("info");
    show("calibration");
    show("copyright");
    show("spindown");
    show("mainMenu_2");
    dynamic_cast<TrainerDashboard*>(scenes.find("mainMenu_2"))->openWindow();
    look("mainMenu_2", "mainMenu_2 circumference window");
    show("trainerGo");
    auto* trainer = dynamic_cast<TrainerGo*>(scenes.find("trainerGo"));
    ASSERT_NE(trainer, nullptr);
    for (int mode : {2, 3}) {
        trainer->selectMode(mode);
        look("trainerGo", QString("trainerGo mode %1").arg(mode));
    }
    trainer->ride()->play();
    trainer->ride()->pause();
    EXPECT_TRUE(trainer->ride()->paused());
    look("trainerGo", "trainerGo paused");
    EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Packs, TextFit, ::testing::ValuesIn(allCases()), support::localeCaseName);

}  // namespace
}  // namespace sw
