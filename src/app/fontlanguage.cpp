#include "app/fontlanguage.h"

#include <QRegularExpression>

namespace sw {

QString fontconfigLanguage(const QString& localeId) {
    // Language, then script and region parts of two characters or more, then an encoding or
    // a modifier ("UTF-8" is none of these).
    static const QRegularExpression form(
        "^([A-Za-z]{2,3})(?:[_-]([A-Za-z0-9]{2,}(?:[_-][A-Za-z0-9]{2,})*))?(?:[.@].*)?$");
    const auto m = form.match(localeId);
    if (!m.hasMatch()) return {};
    const QString language = m.captured(1).toLower();
    if (language != "zh") return language;
    // Traditional characters where the region or the script says so.
    const auto named = [&](const char* parts) {
        return QRegularExpression(QString("(^|[_-])(%1)($|[_-])").arg(parts),
                                  QRegularExpression::CaseInsensitiveOption)
            .match(m.captured(2))
            .hasMatch();
    };
    if (named("HK|MO")) return "zh-hk";
    return named("Hant|TW") ? "zh-tw" : "zh-cn";
}

void setFontconfigLanguage(const QString& localeId) {
    if (!qEnvironmentVariableIsEmpty("FC_LANG")) return;
    const QString language = fontconfigLanguage(localeId);
    if (!language.isEmpty()) qputenv("FC_LANG", language.toUtf8());
}

}  // namespace sw
