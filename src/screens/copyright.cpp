#include "screens/copyright.h"

#include "core/sceneids.h"
#include "screens/legalnotice.h"

namespace sw {

namespace {

QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void Copyright::didShow() {
    m_parts.nav.nowPage = scene::copyright;
    // The screen shows its fixed texts; a screen reader names Close in the rider's language.
    setTexts({"_CLOSE"});
}

QString Copyright::title() const {
    return fromView(legalNoticeTitle());
}

QString Copyright::notice() const {
    return fromView(legalNotice());
}

void Copyright::close() {
    rt().scenes().gotoScene(scene::info);
}

}  // namespace sw
