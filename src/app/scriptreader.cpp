/*
 * Turns a script's text into a list of steps, each with its line number for later messages. A line
 * is cut into a verb and the rest, the verb table says how many arguments the rest may hold, and
 * the arguments are then checked for number and form. The first bad line ends the reading with an
 * error, so the code that runs the steps can index required arguments and convert numbers without
 * checks of its own.
 */
#include "app/scriptreader.h"

#include <QRegularExpression>
#include <map>

namespace sw {

namespace {

struct Verb {
    int minArgs;
    int maxArgs;  // the last argument takes the rest of the line
};

const std::map<QString, Verb>& verbs() {
    static const std::map<QString, Verb> table = {
        {"wait", {1, 1}},         {"suspend", {1, 1}},
        {"tap", {1, 1}},          {"hold", {2, 2}},
        {"swipe", {3, 3}},        {"drag", {4, 4}},
        {"type", {1, 2}},         {"event", {1, 2}},
        {"event-phase", {2, 3}},  {"alert", {1, 1}},
        {"expect-scene", {1, 1}}, {"expect-text", {1, 2}},
        {"expect-alert", {0, 1}}, {"expect-no-alert", {0, 0}},
        {"screenshot", {1, 1}},   {"state", {1, 1}},
        {"key", {1, 1}},          {"expect-focus", {0, 1}},
    };
    return table;
}

// Where the first blank of `s` is (-1 for none). The pattern is made once: a script has many
// lines and compiling it is most of the reading.
int firstBlank(const QString& s) {
    static const QRegularExpression blank("\\s");
    return static_cast<int>(s.indexOf(blank));
}

// Splits into at most `max` words; the last takes the rest of the line as it stands.
QStringList words(const QString& rest, int max) {
    QStringList out;
    QString s = rest;
    // Stops one word short of max, so that the last argument keeps its blanks. With max 2, "speed
    // kph" gives "speed", and s is then "  kph", which is added whole below.
    while (!s.isEmpty() && static_cast<int>(out.size()) < max - 1) {
        s = s.trimmed();
        if (s.isEmpty()) break;
        const int space = firstBlank(s);
        if (space < 0) {
            out << s;
            // Keeps the word just added from being added again after the loop.
            s.clear();
            break;
        }
        out << s.left(space);
        s = s.mid(space + 1);
    }
    if (static_cast<int>(out.size()) < max) {
        // The last argument is the rest of the line after the one separating blank, so a
        // text with leading blanks ("  kph") can be expected.
        if (!s.isEmpty()) out << s;
    }
    return out;
}

bool isNumber(const QString& s) {
    bool ok = false;
    s.toDouble(&ok);
    return ok;
}

}  // namespace

std::optional<ScriptKey> scriptKey(const QString& name) {
    // Names match exactly, case included. Qt reports Tab with Shift held as a key of its own,
    // Key_Backtab.
    static const std::map<QString, ScriptKey> keys = {
        {"Tab", {Qt::Key_Tab, Qt::NoModifier}},
        {"Shift+Tab", {Qt::Key_Backtab, Qt::ShiftModifier}},
        {"Return", {Qt::Key_Return, Qt::NoModifier}},
        {"Enter", {Qt::Key_Enter, Qt::KeypadModifier}},
        {"Space", {Qt::Key_Space, Qt::NoModifier}},
        {"Up", {Qt::Key_Up, Qt::NoModifier}},
        {"Down", {Qt::Key_Down, Qt::NoModifier}},
        {"Left", {Qt::Key_Left, Qt::NoModifier}},
        {"Right", {Qt::Key_Right, Qt::NoModifier}},
        {"Esc", {Qt::Key_Escape, Qt::NoModifier}},
        {"Delete", {Qt::Key_Delete, Qt::NoModifier}},
    };
    const auto it = keys.find(name);
    if (it == keys.end()) return std::nullopt;
    return it->second;
}

ParsedScript parseScript(const QString& file, const QString& text) {
    ParsedScript parsed;
    const QStringList lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith('\r')) line.chop(1);
        const QString trimmed = line.trimmed();
        // A '#' further along a line belongs to an argument.
        if (trimmed.isEmpty() || trimmed.startsWith('#')) continue;
        const QString where = QString("%1:%2: ").arg(file).arg(i + 1);
        const int space = firstBlank(trimmed);
        const QString verb = space < 0 ? trimmed : trimmed.left(space);
        const QString rest = space < 0 ? QString() : trimmed.mid(space + 1);
        const auto it = verbs().find(verb);
        if (it == verbs().end()) {
            // Steps read before the bad line stay in the result, so a caller has to go by error,
            // not by whether steps is empty.
            parsed.error = where + "unknown step '" + verb + "'";
            return parsed;
        }
        QStringList args = it->second.maxArgs ? words(rest, it->second.maxArgs) : QStringList();
        // The argument list is left empty for such a verb, so without this check the extra text
        // would vanish unnoticed.
        if (!it->second.maxArgs && !rest.trimmed().isEmpty()) {
            parsed.error = where + verb + " takes no arguments";
            return parsed;
        }
        // Only too few can occur, since the last argument takes any surplus: "wait 5 6" gives the
        // single argument "5 6", refused below as no number. An optional argument left out makes
        // the list shorter, so readers of args must allow for that.
        if (static_cast<int>(args.size()) < it->second.minArgs) {
            parsed.error = where + verb + " needs more arguments";
            return parsed;
        }
        // A verb with number arguments has to be named here, or a bad word would reach its step
        // and be converted to 0. For "drag list 0 -200 300" this picks 0, -200 and 300.
        const QStringList numeric = verb == "wait" || verb == "suspend" ? args
                                    : verb == "hold"                    ? args.mid(1, 1)
                                    : verb == "swipe" || verb == "drag" ? args.mid(1)
                                                                        : QStringList();
        for (const QString& n : numeric) {
            // Swipe and drag accept negatives because their offsets may point left or up; the
            // times of wait, suspend and hold may not be below 0.
            if (!isNumber(n) || (verb != "swipe" && verb != "drag" && n.toDouble() < 0)) {
                parsed.error = where + verb + ": '" + n + "' is not a valid number";
                return parsed;
            }
        }
        // args[0] exists, since the count check above has already asked for one argument.
        if (verb == "key" && !scriptKey(args[0])) {
            parsed.error = where + "key: '" + args[0] + "' is not a key";
            return parsed;
        }
        parsed.steps.push_back({i + 1, verb, args});
    }
    return parsed;
}

}  // namespace sw
