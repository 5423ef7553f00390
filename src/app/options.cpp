/*
 * Turns the command line into one set of options, or into an error text with no options, and holds
 * the usage and version texts. The parser walks the arguments once, left to right, and stops at
 * the first mistake or at a request for help or version. Values are checked as they are read,
 * while the rules that tie two options together wait until the walk is over. Options not given
 * keep the defaults of the struct.
 */
#include "app/options.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

namespace sw {

QString usage() {
    return QStringLiteral(
        "usage: spokewise [--data-dir DIR] [--host sim|ble|none] [--locale ID] [--os iOS|Android]\n"
        "                 [--size WxH] [--seed N] [--sim-dropouts] [--help] [--version]\n"
        "                 [--headless --script FILE [--command-log FILE] "
        "[--clock YYYY-MM-DDTHH:MM:SS]]\n");
}

QString versionText() {
    // The compiler joins the two literals, so SPOKEWISE_VERSION must be defined as a quoted
    // string.
    return QStringLiteral("spokewise " SPOKEWISE_VERSION);
}

ParsedOptions parseOptions(const QStringList& arguments) {
    AppOptions o;
    const auto fail = [](const QString& why) { return ParsedOptions{std::nullopt, why}; };
    // Index 0 holds the program's name. An option given twice keeps its last value.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == "--headless") {
            o.headless = true;
            continue;
        }
        if (a == "--sim-dropouts") {
            o.simDropouts = true;
            continue;
        }
        // Either ends the run at once, whatever else the line holds after it.
        if (a == "--help" || a == "--version") {
            // A fresh object drops what was read before, and returning here skips the checks after
            // the loop, so "--headless --help" succeeds without a script. A mistake earlier on the
            // line still wins.
            AppOptions only;
            only.help = a == "--help";
            only.version = a == "--version";
            return ParsedOptions{only, {}};
        }
        // Each name here needs a branch in the chain below; without one, the option and its value
        // would be accepted and ignored.
        static const QStringList withValue = {"--data-dir", "--host",        "--locale",
                                              "--os",       "--size",        "--seed",
                                              "--script",   "--command-log", "--clock"};
        if (!withValue.contains(a)) return fail("unknown option: " + a);
        if (i + 1 >= arguments.size()) return fail(a + " needs a value");
        // Steps past the value, which is taken as it stands even if it starts with "--".
        const QString v = arguments[++i];
        if (a == "--data-dir") {
            o.dataDir = v;
        } else if (a == "--host") {
            if (v != "sim" && v != "ble" && v != "none")
                return fail("--host takes sim, ble or none");
            o.host = v;
        } else if (a == "--locale") {
            o.locale = v;
        } else if (a == "--os") {
            if (v != "iOS" && v != "Android") return fail("--os takes iOS or Android");
            o.os = v;
        } else if (a == "--size") {
            // At most five digits a side, so toInt cannot overflow.
            static const QRegularExpression re("^(\\d{2,5})x(\\d{2,5})$");
            const auto m = re.match(v);
            if (!m.hasMatch()) return fail("--size takes WxH, for example 450x800");
            o.size = QSize(m.captured(1).toInt(), m.captured(2).toInt());
        } else if (a == "--seed") {
            bool ok = false;
            // A negative number, a fraction or anything above 4294967295 clears ok.
            o.seed = v.toUInt(&ok);
            if (!ok) return fail("--seed takes a whole number");
        } else if (a == "--script") {
            o.script = v;
        } else if (a == "--command-log") {
            o.commandLog = v;
        } else if (a == "--clock") {
            static const QRegularExpression re(
                "^(\\d{4})-(\\d{2})-(\\d{2})T(\\d{2}):(\\d{2}):(\\d{2})$");
            const auto m = re.match(v);
            const auto part = [&m](int n) { return m.captured(n).toInt(); };
            if (!m.hasMatch()) return fail("--clock takes YYYY-MM-DDTHH:MM:SS");
            // A day or a time of day that does not exist would start the clock anywhere.
            if (!QDate::isValid(part(1), part(2), part(3)) ||
                !QTime::isValid(part(4), part(5), part(6)))
                return fail("--clock: no such date and time: " + v);
            o.clock = v;
        }
    }
    // Checked after the loop because --script may come before or after --headless. An empty script
    // name counts as none.
    if (o.headless && o.script.isEmpty()) return fail("--headless needs --script FILE");
    if (!o.headless && !o.script.isEmpty()) return fail("--script needs --headless");
    return ParsedOptions{o, {}};
}

}  // namespace sw
