// What a screen reader meets on every scene, in two languages: each control (a button, a row,
// a field, a wheel, the level bar) is exposed with a name, no name or description is a text of
// the other language, and every touch area is a named control or marked as no control (the
// layers that only swallow touches). An alert is exposed as one and announced as it opens.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>
#include <functional>
#include <memory>
#include <set>

#include "app/alertannouncer.h"
#include "app/application.h"
#include "core/catalogue.h"
#include "core/loadsave.h"
#include "core/settings.h"
#include "runtime/alerts.h"
#include "screens/alertsview.h"
#include "screens/legalnotice.h"
#include "support/offscreenviews.h"
#include "support/tempdatadir.h"

Q_IMPORT_QML_PLUGIN(SpokewiseControllersPlugin)

namespace sw {
namespace {

constexpr int kEnglish = 2;
constexpr int kGerman = 5;

// The texts of `other` that `shown` does not have for any key: seen on a screen in `shown`'s
// language, they are in the wrong one.
std::set<QString> foreignTexts(int shown, int other) {
    Catalogue mine, theirs;
    mine.initial(languageCode(shown));
    theirs.initial(languageCode(other));
    std::set<QString> own;
    std::set<QString> foreign;
    for (const auto* keys : {&Catalogue::keys(), &Catalogue::ownKeys()}) {
        for (const std::string& key : *keys) {
            own.insert(QString::fromStdString(mine.text(key)));
            foreign.insert(QString::fromStdString(theirs.text(key)));
        }
    }
    for (const QString& text : own) foreign.erase(text);
    // The legal notices keep their fixed English title in every language, as they show it.
    const std::string_view legal = legalNoticeTitle();
    foreign.erase(QString::fromUtf8(legal.data(), static_cast<qsizetype>(legal.size())));
    return foreign;
}

bool shown(const QQuickItem* item) {
    for (const QQuickItem* i = item; i; i = i->parentItem())
        if (!i->isVisible() || i->opacity() <= 0) return false;
    return true;
}

bool isControl(QAccessible::Role role) {
    static const std::set<QAccessible::Role> controls = {
        QAccessible::Button,       QAccessible::Link,        QAccessible::ListItem,
        QAccessible::PageTab,      QAccessible::SpinBox,     QAccessible::Slider,
        QAccessible::EditableText, QAccessible::PageTabList, QAccessible::CheckBox};
    return controls.count(role) > 0;
}

// Where a touch area says it is no control: its `Accessible.ignored`.
bool markedIgnored(const QQuickItem* item) {
    for (const QObject* child : item->children())
        if (child->inherits("QQuickAccessibleAttached")) return child->property("ignored").toBool();
    return false;
}

QString describe(const QQuickItem* item) {
    QStringList path;
    for (const QQuickItem* i = item; i; i = i->parentItem())
        if (!i->objectName().isEmpty()) path.prepend(i->objectName());
    return path.join('/') + " (" + item->metaObject()->className() + ")";
}

void visit(QQuickItem* item, const std::function<void(QQuickItem*)>& fn) {
    fn(item);
    for (QQuickItem* child : item->childItems()) visit(child, fn);
}

// The faults a screen reader meets on the window as it stands.
QStringList faults(QQuickWindow* window, const std::set<QString>& foreign,
                   int* controls = nullptr) {
    QStringList out;
    const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* iface) {
        auto* item = qobject_cast<QQuickItem*>(iface->object());
        if (item && !shown(item)) return;
        const QString name = iface->text(QAccessible::Name);
        const QString description = iface->text(QAccessible::Description);
        if (item && isControl(iface->role())) {
            if (name.trimmed().isEmpty()) out << "no name: " + describe(item);
            if (controls) ++*controls;
        }
        for (const QString& said : {name, description})
            if (item && foreign.count(said))
                out << "'" + said + "' in the wrong language: " + describe(item);
        for (int i = 0; i < iface->childCount(); ++i)
            if (QAccessibleInterface* child = iface->child(i)) walk(child);
    };
    walk(QAccessible::queryAccessibleInterface(window));

    // Every touch area a finger can reach is a control or says it is none.
    visit(window->contentItem(), [&](QQuickItem* item) {
        if (!item->inherits("QQuickMouseArea") || !shown(item) || !item->isEnabled()) return;
        if (markedIgnored(item)) return;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(item);
        if (!iface || !isControl(iface->role())) out << "touch area not exposed: " + describe(item);
    });
    return out;
}

// The app with the accessibility layer on, over a document past the first run with one ride
// on each side, so that every scene has its rows and its detail.
struct ReadApp {
    explicit ReadApp(int language) {
        QAccessible::setActive(true);
        nlohmann::json doc = completedSettingsDocument(language);
        doc["firstOpen"] = 0;
        const nlohmann::json ride = {{"date", "20260302100000"}, {"time", 3600}, {"distance", 30}};
        doc["myRecord"].push_back(ride);
        doc["myTrainRecord"].push_back(ride);
        const std::string& d = dir.path();
        saved = LoadSave({d, d, d}).saveTable(doc, "qwerty");
        app = std::make_unique<Application>(support::headlessOptions(d));
    }
    support::OffscreenGui gui;
    support::TempDataDir dir;
    bool saved = false;
    std::unique_ptr<Application> app;
};

class Accessibility : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(Accessibility, EveryControlOfEverySceneIsNamedInTheRidersLanguage) {
    const auto [language, other] = GetParam();
    ReadApp read(language);
    ASSERT_TRUE(read.saved);
    Application& app = *read.app;
    ASSERT_TRUE(app.start());
    const std::set<QString> foreign = foreignTexts(language, other);
    ASSERT_FALSE(foreign.empty());
    app.state().nowShowRecord = 1;
    // Every scene there is, those added later with the rest.
    const std::vector<std::string> scenes = app.runtime().scenes().registered();
    EXPECT_GE(scenes.size(), 23u);
    for (const std::string& name : scenes) {
        SCOPED_TRACE(name);
        app.runtime().scenes().gotoScene(name);
        app.runtime().advance(600);
        app.sync();
        app.finishViews();
        support::polishAll(app.window()->contentItem());
        EXPECT_EQ(app.scenes().current().toStdString(), name);
        int controls = 0;
        const QStringList found = faults(app.window(), foreign, &controls);
        EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
        // Every scene has a way back at least: the walk reached its controls.
        EXPECT_GT(controls, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(TwoLanguages, Accessibility,
                         ::testing::Values(std::pair{kEnglish, kGerman},
                                           std::pair{kGerman, kEnglish}));

// The focus ring shows round the control Tab reached, and goes at a touch, so that touch runs
// look as they do without a keyboard.
TEST(KeyboardFocus, TheRingShowsWhileTheKeyboardMovesTheFocus) {
    ReadApp read(kEnglish);
    ASSERT_TRUE(read.saved);
    Application& app = *read.app;
    ASSERT_TRUE(app.start());
    QQuickWindow* window = app.window();
    auto* ring = window->findChild<QQuickItem*>("focusRing");
    ASSERT_NE(ring, nullptr);
    EXPECT_FALSE(ring->isVisible());

    QTest::keyClick(window, Qt::Key_Tab);
    QQuickItem* button = support::findShown(window->contentItem(), "powerMeterButton");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(ring->isVisible());
    const QRectF around = ring->mapRectToScene(QRectF(0, 0, ring->width(), ring->height()));
    const QRectF control = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
    EXPECT_TRUE(around.contains(control));

    // A touch where nothing is, below the pictures: the focus stays, the ring goes.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(10, 790));
    EXPECT_FALSE(ring->isVisible());
    EXPECT_TRUE(window->activeFocusItem()->activeFocusOnTab());
    QTest::keyClick(window, Qt::Key_Tab);
    EXPECT_TRUE(ring->isVisible());
}

// The open alert is one thing to a screen reader: the alert's role, its title for a name and
// its message for a description.
TEST(AccessibilityAlert, TheOpenAlertIsExposedWithItsTitleAndMessage) {
    ReadApp read(kGerman);
    ASSERT_TRUE(read.saved);
    Application& app = *read.app;
    ASSERT_TRUE(app.start());
    app.runtime().alerts().show({"Nachricht", "Kein Gerät verbunden.", {"OK"}, {}});
    app.sync();
    auto* box = app.window()->findChild<QQuickItem*>("alertBox");
    ASSERT_NE(box, nullptr);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::AlertMessage);
    EXPECT_EQ(iface->text(QAccessible::Name), "Nachricht");
    EXPECT_EQ(iface->text(QAccessible::Description), "Kein Gerät verbunden.");
    EXPECT_TRUE(faults(app.window(), foreignTexts(kGerman, kEnglish)).isEmpty());
}

// Each alert is announced once as it comes to the top of the queue, never as it closes.
TEST(AccessibilityAlert, EachAlertIsAnnouncedOnceAsItOpens) {
    support::OffscreenGui gui;
    AlertQueue queue;
    AlertsView view(queue);
    QQuickWindow window;
    QQuickItem box(window.contentItem());
    box.setObjectName("alertBox");
    int announced = 0;
    AlertAnnouncer announcer(view, window, [&](QQuickItem& item) {
        EXPECT_EQ(&item, &box);
        ++announced;
    });
    queue.show({"Message", "first", {"OK"}, {}});
    EXPECT_EQ(announced, 1);
    queue.show({"Message", "second", {"OK"}, {}});  // waits behind the first
    EXPECT_EQ(announced, 1);
    queue.pressIndex(1);
    EXPECT_EQ(announced, 2);
    queue.pressIndex(1);
    EXPECT_EQ(announced, 2);
    EXPECT_FALSE(queue.open());
}

}  // namespace
}  // namespace sw
