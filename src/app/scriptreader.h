// The script reader: a headless script's text to its steps, one a line (see README), or the
// first bad line. Qt Core only, so the script fuzzer builds it without the views.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace sw {

struct ScriptStep {
    int line = 0;
    QString verb;
    QStringList args;
};

struct ParsedScript {
    std::vector<ScriptStep> steps;
    QString error;  // "FILE:LINE: what"; empty when the script is good
};

ParsedScript parseScript(const QString& file, const QString& text);

// A key the `key` step presses: those that move, press and leave the controls.
struct ScriptKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
// The key named as the script names it ("Tab", "Shift+Tab", "Return", "Up" …); none for a name
// the step does not know.
std::optional<ScriptKey> scriptKey(const QString& name);

}  // namespace sw
