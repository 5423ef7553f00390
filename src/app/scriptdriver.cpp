#include "app/scriptdriver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <map>

#include "app/application.h"

namespace sw {

namespace {

bool imageLoading(QQuickItem* item) {
    // Image.Loading; the image types are Qt's private classes, so they are told by name.
    if (item->inherits("QQuickImageBase") && item->property("status").toInt() == 2) return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(), imageLoading);
}

// Images decoded off the first frame arrive through the event loop, which headless frames do
// not turn; a screenshot waits for them, so that it shows the same on every machine.
void awaitImages(QQuickItem* root) {
    QElapsedTimer waited;
    waited.start();
    while (imageLoading(root) && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

}  // namespace

int ScriptDriver::run(const std::vector<ScriptStep>& steps) {
    m_app.writeInBackground();
    m_app.workBySteps();
    for (const ScriptStep& step : steps) {
        const QString failure = runStep(step);
        m_app.workDoneBeforeNextStep();
        m_app.writtenBeforeNextStep();
        m_app.finishViews();
        // Pictures decoded off the UI thread are there before the next step looks, so that
        // a touch finds everything where it will be.
        awaitImages(m_app.window()->contentItem());
        m_app.sync();
        // Window-system events (resizes, input the views post to themselves) between steps.
        QCoreApplication::processEvents();
        if (failure.isEmpty()) continue;
        std::cerr << QString("%1:%2: %3").arg(m_file).arg(step.line).arg(failure).toStdString()
                  << std::endl;
        return 1;
    }
    return 0;
}

void ScriptDriver::frames(double ms) {
    m_app.advance(ms);
    m_app.sync();
}

namespace {

// Visual children, depth first: items made by repeaters and loaders are not always QObject
// children of the item they show in.
void collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& out) {
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName() == name) out << child;
        collect(child, name, out);
    }
}

// Lists create their rows when they are polished, which normally happens before a frame is
// rendered; headless runs render only for screenshots, so polish before looking.
void polish(QQuickItem* item) {
    item->ensurePolished();
    for (QQuickItem* child : item->childItems()) polish(child);
}

QQuickItem* named(QQuickItem* root, const QString& name) {
    QList<QQuickItem*> found;
    collect(root, name, found);
    return found.isEmpty() ? nullptr : found.first();
}

}  // namespace

QQuickItem* ScriptDriver::find(const QString& name) const {
    QQuickWindow* window = m_app.window();
    if (!window) return nullptr;
    QQuickItem* root = window->contentItem();
    const QString layers[] = {"scene_" + m_app.scenes().current(), "persistentLayer",
                              "persistentNotices", "alertLayer"};
    for (const QString& layer : layers) {
        QQuickItem* container = named(root, layer);
        if (!container) continue;
        polish(container);
        QList<QQuickItem*> all;
        collect(container, name, all);
        // The first match that is visible wins, so a hidden twin does not shadow it.
        for (QQuickItem* item : all)
            if (item->isVisible()) return item;
        if (!all.isEmpty()) return all.first();
    }
    return nullptr;
}

namespace {

bool shown(QQuickItem* item) {
    for (QQuickItem* i = item; i; i = i->parentItem())
        if (!i->isVisible() || i->opacity() <= 0) return false;
    return true;
}

}  // namespace

void ScriptDriver::mouse(int type, const QPointF& at) {
    // Through the window-system input path, as a real touch would come: views that track a
    // press position (flickable lists) see the same event a user's finger makes.
    QQuickWindow* window = m_app.window();
    const QPoint point = at.toPoint();
    switch (static_cast<QEvent::Type>(type)) {
        case QEvent::MouseButtonPress:
            QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, point);
            break;
        case QEvent::MouseMove:
            QTest::mouseMove(window, point);
            break;
        default:
            QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, point);
            break;
    }
    // The touch is a unit where Qt delivers it, with all it sets off, as in the window; the
    // frame Qt's test input then renders is one of its own, as the window's frames are.
    const FrameTimes::Unit unit = m_app.timedWork();
    m_app.sync();
}

QString ScriptDriver::touch(const QString& name, double dx, double dy, double moveMs, double restMs,
                            double holdMs) {
    QQuickItem* item = find(name);
    if (!item) return "no item named '" + name + "'";
    if (!shown(item)) return "'" + name + "' is not visible";
    const QPointF start = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    mouse(QEvent::MouseButtonPress, start);
    if (holdMs > 0) frames(holdMs);
    const int steps = moveMs > 0 ? std::max(1, static_cast<int>(std::round(moveMs / 16.667))) : 0;
    for (int i = 1; i <= steps; ++i) {
        frames(moveMs / steps);
        mouse(QEvent::MouseMove, start + QPointF(dx * i / steps, dy * i / steps));
    }
    if (restMs > 0) frames(restMs);
    mouse(QEvent::MouseButtonRelease, start + QPointF(dx, dy));
    return {};
}

QString ScriptDriver::typeText(const QString& name, const QString& text) {
    QQuickItem* item = find(name);
    if (!item) return "no text field named '" + name + "'";
    item->forceActiveFocus();
    QQuickWindow* window = m_app.window();
    const auto key = [&](int code, Qt::KeyboardModifiers mods, const QString& chars) {
        const FrameTimes::Unit unit = m_app.timedWork();
        QKeyEvent press(QEvent::KeyPress, code, mods, chars);
        QCoreApplication::sendEvent(window, &press);
        QKeyEvent release(QEvent::KeyRelease, code, mods, chars);
        QCoreApplication::sendEvent(window, &release);
        m_app.sync();
    };
    key(Qt::Key_A, Qt::ControlModifier, QString());
    if (text.isEmpty()) key(Qt::Key_Backspace, Qt::NoModifier, QString());
    for (const QChar c : text) key(0, Qt::NoModifier, QString(c));
    item->setFocus(false);
    if (QQuickItem* focused = window->activeFocusItem(); focused == item)
        window->contentItem()->forceActiveFocus();
    return {};
}

void ScriptDriver::deliver(const std::string& phase, const QStringList& modeAndPayload) {
    NativeEvent event;
    event.phase = phase;
    event.mode = modeAndPayload[0].toStdString();
    const QString payload = modeAndPayload.value(1);
    event.kt = payload == "<false>" ? nlohmann::json(false) : nlohmann::json(payload.toStdString());
    m_app.deliver(std::move(event));
}

QString ScriptDriver::runStep(const ScriptStep& step) {
    using Step = std::function<QString(ScriptDriver&, const QStringList&)>;
    // The reader has checked each step's arguments: how many and which are numbers.
    static const std::map<QString, Step> steps = {
        {"wait",
         [](ScriptDriver& d, const QStringList& a) {
             d.frames(a[0].toDouble());
             return QString();
         }},
        {"suspend",
         [](ScriptDriver& d, const QStringList& a) {
             d.m_app.suspend(a[0].toDouble());
             return QString();
         }},
        {"tap", [](ScriptDriver& d, const QStringList& a) { return d.touch(a[0], 0, 0, 0, 0, 0); }},
        {"hold", [](ScriptDriver& d,
                    const QStringList& a) { return d.touch(a[0], 0, 0, 0, 0, a[1].toDouble()); }},
        {"swipe",
         [](ScriptDriver& d, const QStringList& a) {
             return d.touch(a[0], a[1].toDouble(), a[2].toDouble(), 100, 0, 0);
         }},
        {"drag",
         [](ScriptDriver& d, const QStringList& a) {
             return d.touch(a[0], a[1].toDouble(), a[2].toDouble(), a[3].toDouble(), 100, 0);
         }},
        {"type",
         [](ScriptDriver& d, const QStringList& a) { return d.typeText(a[0], a.value(1)); }},
        {"event",
         [](ScriptDriver& d, const QStringList& a) {
             d.deliver("pause", a);
             return QString();
         }},
        {"event-phase",
         [](ScriptDriver& d, const QStringList& a) {
             d.deliver(a[0].toStdString(), a.mid(1));
             return QString();
         }},
        {"alert",
         [](ScriptDriver& d, const QStringList& a) -> QString {
             AlertQueue& alerts = d.m_app.runtime().alerts();
             if (!alerts.open()) return "no alert is open";
             const FrameTimes::Unit unit = d.m_app.timedWork();
             if (!alerts.press(a[0].toStdString()))
                 return "the open alert has no button '" + a[0] + "'";
             return {};
         }},
        {"expect-scene",
         [](ScriptDriver& d, const QStringList& a) -> QString {
             const QString current = d.m_app.scenes().current();
             if (current != a[0]) return "expected scene '" + a[0] + "', found '" + current + "'";
             return {};
         }},
        {"expect-text",
         [](ScriptDriver& d, const QStringList& a) -> QString {
             QQuickItem* item = d.find(a[0]);
             if (!item) return "no item named '" + a[0] + "'";
             const QString want = a.value(1);
             const QString found = item->property("text").toString();
             if (found != want)
                 return "expected '" + a[0] + "' to show '" + want + "', found '" + found + "'";
             return {};
         }},
        {"expect-alert",
         [](ScriptDriver& d, const QStringList& a) -> QString {
             const QString want = a.value(0);
             const Alert* top = d.m_app.runtime().alerts().top();
             if (!top) return "expected alert '" + want + "', found none";
             const QString found = QString::fromStdString(top->text);
             if (found != want) return "expected alert '" + want + "', found '" + found + "'";
             return {};
         }},
        {"expect-no-alert",
         [](ScriptDriver& d, const QStringList&) -> QString {
             if (const Alert* top = d.m_app.runtime().alerts().top())
                 return "expected no alert, found '" + QString::fromStdString(top->text) + "'";
             return {};
         }},
        {"screenshot",
         [](ScriptDriver& d, const QStringList& a) -> QString {
             QQuickWindow* window = d.m_app.window();
             awaitImages(window->contentItem());
             const QImage image = window->grabWindow();
             QFile out(a[0]);
             if (!out.open(QIODevice::WriteOnly))
                 return "could not write the screenshot " + a[0] + ": " + out.errorString();
             if (image.isNull() || !image.save(&out, "PNG"))
                 return "could not write the screenshot " + a[0];
             return {};
         }},
        {"state",
         [](ScriptDriver& d, const QStringList& a) -> QString {
             QFile out(a[0]);
             if (!out.open(QIODevice::WriteOnly) ||
                 out.write(QByteArray::fromStdString(stateDump(d.m_app.state()) + '\n')) < 0)
                 return "could not write the state file " + a[0] + ": " + out.errorString();
             return {};
         }},
    };
    const auto row = steps.find(step.verb);
    return row == steps.end() ? QString() : row->second(*this, step.args);
}

}  // namespace sw
