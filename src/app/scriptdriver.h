// Runs a headless script against the real views: one step a line (see README). Exit codes:
// 0 the script ran to its end, 1 the first failed expect-*, 2 a bad script line.
#pragma once

#include <QPointF>
#include <QString>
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
    // Returns "" on success, else the failure text; `bad` marks a step that could not run.
    QString runStep(const ScriptStep& step, bool& bad);
    QQuickItem* find(const QString& name) const;
    QString touch(const QString& name, double dx, double dy, double moveMs, double restMs,
                  double holdMs);
    void mouse(int type, const QPointF& at);
    void frames(double ms);

    Application& m_app;
    QString m_file;
};

}  // namespace sw
