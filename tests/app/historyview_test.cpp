// The history view over ten thousand rides: the list view makes only the rows in view, also
// after scrolling far down, so a long history costs no more than a short one.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QtQml/QQmlExtensionPlugin>
#include <filesystem>
#include <functional>

#include "app/application.h"
#include "core/loadsave.h"
#include "core/settings.h"
#include "support/offscreenviews.h"

Q_IMPORT_QML_PLUGIN(SpokewiseControllersPlugin)

namespace sw {
namespace {

void visit(QQuickItem* item, const std::function<void(QQuickItem*)>& fn) {
    fn(item);
    for (QQuickItem* child : item->childItems()) visit(child, fn);
}

// The history rows that exist, by their names.
QStringList rowsBuilt(QQuickItem* root) {
    static const QRegularExpression rowName("^historyRow\\d+$");
    QStringList out;
    visit(root, [&](QQuickItem* item) {
        if (rowName.match(item->objectName()).hasMatch()) out << item->objectName();
    });
    return out;
}

TEST(HistoryView, TenThousandRidesBuildOnlyTheRowsInView) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("spokewise-history-view-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    nlohmann::json doc = completedSettingsDocument(2);
    doc["firstOpen"] = 0;
    for (int i = 0; i < 10000; ++i)
        doc["myRecord"].push_back({{"date", "20260302100000"}, {"time", i}, {"distance", 10}});
    ASSERT_TRUE(LoadSave({dir.string(), dir.string(), dir.string()}).saveTable(doc, "qwerty"));

    support::OffscreenGui gui;
    const AppOptions options = support::headlessOptions(dir.string());
    {
        Application app(options);
        ASSERT_TRUE(app.start());
        app.runtime().scenes().gotoScene("recode");
        app.runtime().advance(100);
        QQuickItem* root = app.window()->contentItem();
        auto* list = support::findShown(root, "historyList");
        ASSERT_NE(list, nullptr);
        list->ensurePolished();
        ASSERT_EQ(list->property("count").toInt(), 10000);

        const QStringList first = rowsBuilt(root);
        EXPECT_TRUE(first.contains("historyRow1"));
        EXPECT_LE(first.size(), 12) << first.join(' ').toStdString();

        // Far down the list: the rows there exist, and still only a screenful of them.
        const int beginning = 1;  // ListView.Beginning
        ASSERT_TRUE(QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, 7000),
                                              Q_ARG(int, beginning)));
        list->ensurePolished();
        const QStringList far = rowsBuilt(root);
        EXPECT_TRUE(far.contains("historyRow7001")) << far.join(' ').toStdString();
        EXPECT_FALSE(far.contains("historyRow1"));
        EXPECT_LE(far.size(), 12) << far.join(' ').toStdString();
    }
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

}  // namespace
}  // namespace sw
