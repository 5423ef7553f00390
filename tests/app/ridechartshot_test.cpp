// The chart page of the result and the ride detail in the real views, offscreen, in every
// language at the small phone and in a long and a CJK one at the large: the chart item lies in its
// plot, every series point was drawn inside it, and every text of the page fits its space and the
// screen. Each case leaves its screenshot in the test's working directory for looking at.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>
#include <fstream>
#include <vector>

#include "app/application.h"
#include "screens/ridehistory.h"
#include "support/localecase.h"
#include "support/offscreenviews.h"
#include "support/tempdatadir.h"

Q_IMPORT_QML_PLUGIN(SpokewiseControllersPlugin)

namespace sw {
namespace {

using Case = support::LocaleCase;

// Every pack at the small phone, a long language and a CJK one at the large as well.
std::vector<Case> cases() {
    std::vector<Case> out;
    for (const char* locale : support::kPackLocales) out.push_back({locale, QSize(360, 640)});
    for (const char* locale : {"de_DE", "ja_JP"}) out.push_back({locale, QSize(450, 800)});
    return out;
}

constexpr const char* kStamp = "20260302093000";

// 25 minutes at 1 Hz: 150 W with a 5 s sprint, a step to 260 W, a 2-minute pause.
void writeRide(const std::string& dir) {
    std::ofstream log(dir + "/" + kStamp + ".csv");
    log << "secs,cad,hr,km,km/h,power,balance,lon,lat\n";
    for (int s = 0; s < 1500; ++s) {
        const int secs = s < 700 ? s : s + 120;
        const int watts = s >= 300 && s < 305 ? 820 : s < 900 ? 150 : 260;
        log << secs << "," << 80 + s % 17 << "," << 120 + s / 30 << ",0," << 28 + s % 9 << ","
            << watts << "," << 47 + s % 5 << ",,\n";
    }
}

// Texts of `item` and under it that run over their box or out of the screen.
QStringList overflowing(QQuickItem* item, double screenWidth, double screenHeight) {
    QStringList out;
    if (!item->isVisible() || item->opacity() <= 0) return out;
    if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty()) {
        const double drawn = item->property("contentWidth").toDouble();
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const QString what =
            item->objectName().isEmpty() ? item->property("text").toString() : item->objectName();
        if (drawn > item->width() + 0.5)
            out << QString("%1: %2 wide in %3").arg(what).arg(drawn).arg(item->width());
        if (box.left() < -0.5 || box.right() > screenWidth + 0.5 || box.top() < -0.5 ||
            box.bottom() > screenHeight + 0.5)
            out << QString("%1: off the screen").arg(what);
    }
    for (QQuickItem* child : item->childItems())
        out << overflowing(child, screenWidth, screenHeight);
    return out;
}

class RideChartShot : public ::testing::TestWithParam<Case> {};

TEST_P(RideChartShot, SeriesInsideThePlotAndLabelsFit) {
    const auto& [locale, size] = GetParam();
    support::OffscreenGui gui;
    support::TempDataDir dir;
    writeRide(dir.path());
    {
        std::ofstream doc(dir.path() + "/qwerty");
        doc << R"({"name":"Rider","FTP":250,"firstOpen":0,"switchKmMi":1,"myTrainRecord":[],)"
            << R"("myRecord":[{"date":")" << kStamp
            << R"(","time":1500,"pasueTime":120,"avgPower":196,"pedalBalance":49,"FTP":250}]})";
    }
    AppOptions options = support::headlessOptions(dir.path());
    options.locale = locale;
    options.size = size;
    Application app(options);
    ASSERT_TRUE(app.start());
    app.workBySteps();
    QQuickItem* root = app.window()->contentItem();
    const QString where = QString("%1_%2x%3").arg(locale).arg(size.width()).arg(size.height());

    for (const char* scene : {"result", "recode_detail"}) {
        SCOPED_TRACE(scene);
        if (std::string(scene) == "result") {
            app.runtime().scenes().gotoScene(scene);
        } else {
            app.runtime().scenes().gotoScene("recode");
            app.runtime().advance(100);
            dynamic_cast<RideHistory*>(app.runtime().scenes().find("recode"))->openRow(1);
        }
        app.workDoneBeforeNextStep();
        app.runtime().advance(100);
        app.sync();
        QQuickItem* pages = support::findShown(root, "ridePages");
        ASSERT_NE(pages, nullptr);
        pages->setProperty("currentIndex", 1);
        app.runtime().advance(800);
        app.sync();
        support::polishAll(root);
        const QImage shot = app.window()->grabWindow();
        shot.save(QString("ridechart-%1-%2.png").arg(scene, where));

        QQuickItem* chart = support::findShown(root, "rideChart");
        ASSERT_NE(chart, nullptr);
        EXPECT_TRUE(chart->property("series").isValid());
        EXPECT_EQ(chart->property("strayPoints").toInt(), 0);
        const QRectF plot = chart->mapRectToScene(QRectF(0, 0, chart->width(), chart->height()));
        const QRectF page = pages->mapRectToScene(QRectF(0, 0, pages->width(), pages->height()));
        EXPECT_TRUE(page.contains(plot)) << "plot outside its page";
        EXPECT_GT(plot.width(), size.width() * 0.5);
        // The chart page's own texts: the value page beside it lies off the screen.
        const QStringList problems = overflowing(chart->parentItem(), size.width(), size.height());
        EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
        for (const char* name : {"best5sValue", "ftpEstimateValue", "zone1Value"}) {
            QQuickItem* item = support::findShown(root, name);
            ASSERT_NE(item, nullptr) << name;
            EXPECT_TRUE(
                page.contains(item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))))
                << name;
        }
        EXPECT_EQ(support::findShown(root, "best5sValue")->property("text").toString(), "820 W");
    }
}

INSTANTIATE_TEST_SUITE_P(Packs, RideChartShot, ::testing::ValuesIn(cases()),
                         support::localeCaseName);

}  // namespace
}  // namespace sw
