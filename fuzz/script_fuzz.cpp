// The script reader over any text. A script that reads gives steps of known verbs with as
// many arguments as each takes, in the order of their lines; one that does not names its
// line ("FILE:LINE: what"). Written back, one step a line, the steps read the same again.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "app/scriptreader.h"
#include "fuzzbase.h"

namespace sw::fuzz {
namespace {

QString written(const std::vector<ScriptStep>& steps) {
    QString text;
    for (const ScriptStep& step : steps)
        text += (QStringList{step.verb} + step.args).join(' ') + '\n';
    return text;
}

void run(const QString& text) {
    const ParsedScript parsed = parseScript("f.script", text);
    const qsizetype lines = text.count('\n') + 1;
    int last = 0;
    for (const ScriptStep& step : parsed.steps) {
        require(step.line > last && step.line <= lines, "a step out of its line order");
        last = step.line;
        require(!step.verb.isEmpty() && !step.args.contains(QString()), "an empty verb or word");
    }
    if (!parsed.error.isEmpty()) {
        require(parsed.error.startsWith("f.script:"), "an error that names no line");
        return;
    }
    const ParsedScript again = parseScript("g.script", written(parsed.steps));
    require(again.error.isEmpty() && again.steps.size() == parsed.steps.size(),
            "the steps written back do not read");
    for (std::size_t i = 0; i < again.steps.size(); ++i)
        require(again.steps[i].verb == parsed.steps[i].verb &&
                    again.steps[i].args == parsed.steps[i].args,
                "a step written back reads differently");
}

}  // namespace
}  // namespace sw::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    sw::fuzz::run(
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
