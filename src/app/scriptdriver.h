// Runs a headless script against the real views: one step a line (see README). Exit codes:
// 0 the script ran to its end, 1 the first step that failed (an expect-*, a touch or an alert
// button that finds nothing, a file that could not be written); a bad script line is refused
// with 2 before the run.
#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "app/scriptreader.h"

class QQuickItem;

namespace sw {

class Application;

class ScriptDriver {
public:
    ScriptDriver(Application& app, QString file) : m_app(app), m_file(std::move(file)) {}
    int run(const std::vector<ScriptStep>& steps);

private:
    // Returns "" on success, else the failure text.
    QString runStep(const ScriptStep& step);
    QQuickItem* find(const QString& name) const;
    QString touch(const QString& name, double dx, double dy, double moveMs, double restMs,
                  double holdMs);
    void mouse(int type, const QPointF& at);
    void frames(double ms);
    QString typeText(const QString& name, const QString& text);
    // A key pressed and released through the window's input, as a keyboard's would come.
    void pressKey(const QString& name);
    // The name of the control the keyboard's focus is on ("" for none): its own, else that of
    // the nearest named item it lies in.
    QString focusedName() const;
    // A native event of `phase`: the mode, then the payload (possibly none).
    void deliver(const std::string& phase, const QStringList& modeAndPayload);

    Application& m_app;
    QString m_file;
};

}  // namespace sw
