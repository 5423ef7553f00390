// The device screen's values as drawn: a long value shrinks to fit its row, but never below
// 60 % of the row's size; beyond that it is elided in the middle (a tap shows it whole).
#include <gtest/gtest.h>

#include <QJSValue>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>
#include <filesystem>

#include "app/application.h"
#include "support/offscreenviews.h"
#include "support/tempdatadir.h"

Q_IMPORT_QML_PLUGIN(SpokewiseControllersPlugin)

namespace sw {
namespace {

// The pixel size a Text item is drawn at after fitting.
int drawnPixelSize(QQuickItem* text) {
    return text->property("fontInfo").value<QJSValue>().property("pixelSize").toInt();
}

TEST(DeviceInfoView, LongValuesStayReadableAndAreElidedInTheMiddle) {
    support::TempDataDir dir;
    support::OffscreenGui gui;
    Application app(support::headlessOptions(dir.path()));
    ASSERT_TRUE(app.start());
    app.runtime().scenes().gotoScene("info");
    app.runtime().advance(600);
    const std::string name = "Vantorin_P2041_with_an_extremely_long_device_name_XYZ";
    app.deliver({"pause", "BLE_ver1", name});
    app.deliver({"pause", "BLE_ver2", "Orvane"});
    app.runtime().advance(100);

    QQuickItem* root = app.window()->contentItem();
    QQuickItem* nameValue = support::findShown(root, "deviceNameValue");
    QQuickItem* makerValue = support::findShown(root, "manuFacturerValue");
    ASSERT_NE(nameValue, nullptr);
    ASSERT_NE(makerValue, nullptr);
    support::polishAll(root);
    const int rowSize = makerValue->property("font").value<QFont>().pixelSize();
    EXPECT_EQ(drawnPixelSize(makerValue), rowSize) << "a short value keeps its size";
    EXPECT_FALSE(makerValue->property("truncated").toBool());
    EXPECT_GE(drawnPixelSize(nameValue), 0.6 * rowSize);
    EXPECT_TRUE(nameValue->property("truncated").toBool());
    EXPECT_EQ(nameValue->property("text").toString().toStdString(), name);
}

}  // namespace
}  // namespace sw
