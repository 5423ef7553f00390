// The palette as the QML singleton `Colors` of Spokewise.Controllers, each colour of
// screens/palette.h a QML color. A translucent one keeps its alpha as finely as Qt.rgba does,
// which a "#AARRGGBB" text would round to 8 bits. Each engine makes its own.
#pragma once

#include <QtQml/qqml.h>
#include <QColor>
#include <QObject>

#include "screens/palette.h"

namespace sw::qml {

// Each property reads through the getter of its own name, which passes the constant of that name
// to colour(). The object holds no colour data itself, so the instances of two engines answer
// alike. CONSTANT promises one value for the object's whole life: there is no notify signal, so a
// binding would not be evaluated again if a constant behind it changed. A new colour needs both a
// Q_PROPERTY line and a getter. The getters are neither slots nor invokable, so one without its
// property cannot be reached from QML.
class Palette : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Colors)
    QML_SINGLETON
    Q_PROPERTY(QColor pickerPanel READ pickerPanel CONSTANT)
    Q_PROPERTY(QColor pickerBand READ pickerBand CONSTANT)
    Q_PROPERTY(QColor backText READ backText CONSTANT)
    Q_PROPERTY(QColor backBand READ backBand CONSTANT)
    Q_PROPERTY(QColor tabLabel READ tabLabel CONSTANT)
    Q_PROPERTY(QColor modeTabLabel READ modeTabLabel CONSTANT)
    Q_PROPERTY(QColor modeTabCurrent READ modeTabCurrent CONSTANT)
    Q_PROPERTY(QColor modeTabEdge READ modeTabEdge CONSTANT)
    Q_PROPERTY(QColor modeTabOther READ modeTabOther CONSTANT)
    Q_PROPERTY(QColor dialogText READ dialogText CONSTANT)
    Q_PROPERTY(QColor dialogYes READ dialogYes CONSTANT)
    Q_PROPERTY(QColor window READ window CONSTANT)
    Q_PROPERTY(QColor scrim READ scrim CONSTANT)
    Q_PROPERTY(QColor shade READ shade CONSTANT)
    Q_PROPERTY(QColor text READ text CONSTANT)
    Q_PROPERTY(QColor line READ line CONSTANT)
    Q_PROPERTY(QColor box READ box CONSTANT)
    Q_PROPERTY(QColor touchArea READ touchArea CONSTANT)
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QColor accentEdge READ accentEdge CONSTANT)
    Q_PROPERTY(QColor subtitle READ subtitle CONSTANT)
    Q_PROPERTY(QColor darkText READ darkText CONSTANT)
    Q_PROPERTY(QColor inkText READ inkText CONSTANT)
    Q_PROPERTY(QColor darkAccent READ darkAccent CONSTANT)
    Q_PROPERTY(QColor tyreSizeText READ tyreSizeText CONSTANT)
    Q_PROPERTY(QColor statusText READ statusText CONSTANT)
    Q_PROPERTY(QColor unitText READ unitText CONSTANT)
    Q_PROPERTY(QColor progressTrack READ progressTrack CONSTANT)
    Q_PROPERTY(QColor progressFill READ progressFill CONSTANT)
    Q_PROPERTY(QColor alertBox READ alertBox CONSTANT)
    Q_PROPERTY(QColor alertMessage READ alertMessage CONSTANT)
    Q_PROPERTY(QColor alertButtonPressed READ alertButtonPressed CONSTANT)
    Q_PROPERTY(QColor alertDivider READ alertDivider CONSTANT)
    Q_PROPERTY(QColor noticeBand READ noticeBand CONSTANT)
    Q_PROPERTY(QColor sheet READ sheet CONSTANT)
    Q_PROPERTY(QColor sheetText READ sheetText CONSTANT)
    Q_PROPERTY(QColor sheetLine READ sheetLine CONSTANT)
    Q_PROPERTY(QColor faintLine READ faintLine CONSTANT)
    Q_PROPERTY(QColor tipBox READ tipBox CONSTANT)
    Q_PROPERTY(QColor tipText READ tipText CONSTANT)
    Q_PROPERTY(QColor pieCentre READ pieCentre CONSTANT)
    Q_PROPERTY(QColor outlineEdge READ outlineEdge CONSTANT)
    Q_PROPERTY(QColor focusRing READ focusRing CONSTANT)
    Q_PROPERTY(QColor outlinePressed READ outlinePressed CONSTANT)
    Q_PROPERTY(QColor goPressed READ goPressed CONSTANT)
    Q_PROPERTY(QColor darkBox READ darkBox CONSTANT)
    Q_PROPERTY(QColor boxEdge READ boxEdge CONSTANT)
    Q_PROPERTY(QColor mark READ mark CONSTANT)
    Q_PROPERTY(QColor infoPanel READ infoPanel CONSTANT)
    Q_PROPERTY(QColor chartPower READ chartPower CONSTANT)
    Q_PROPERTY(QColor chartPowerRaw READ chartPowerRaw CONSTANT)
    Q_PROPERTY(QColor chartHeartRate READ chartHeartRate CONSTANT)
    Q_PROPERTY(QColor chartCadence READ chartCadence CONSTANT)
    Q_PROPERTY(QColor chartSpeed READ chartSpeed CONSTANT)
    Q_PROPERTY(QColor chartBalance READ chartBalance CONSTANT)
    Q_PROPERTY(QColor chartGrid READ chartGrid CONSTANT)
    Q_PROPERTY(QColor chartPause READ chartPause CONSTANT)
    Q_PROPERTY(QColor chartPlot READ chartPlot CONSTANT)
    Q_PROPERTY(QColor profileColumn READ profileColumn CONSTANT)
    Q_PROPERTY(QColor profileFree READ profileFree CONSTANT)
    Q_PROPERTY(QColor profileMarker READ profileMarker CONSTANT)

public:
    // The default argument matters: with no static create() in this class, the QML engine makes
    // the singleton through the default constructor, and then owns and deletes it. The singletons
    // of singletons.cpp differ there, as the app makes and keeps those.
    explicit Palette(QObject* parent = nullptr) : QObject(parent) {}

    // Like the getters below, this builds a new QColor on every read and caches nothing. That is
    // cheap, as a QColor is a small value, and a caller that changes its copy cannot alter the
    // palette.
    QColor pickerPanel() const { return colour(palette::pickerPanel); }
    QColor pickerBand() const { return colour(palette::pickerBand); }
    QColor backText() const { return colour(palette::backText); }
    QColor backBand() const { return colour(palette::backBand); }
    QColor tabLabel() const { return colour(palette::tabLabel); }
    QColor modeTabLabel() const { return colour(palette::modeTabLabel); }
    QColor modeTabCurrent() const { return colour(palette::modeTabCurrent); }
    QColor modeTabEdge() const { return colour(palette::modeTabEdge); }
    QColor modeTabOther() const { return colour(palette::modeTabOther); }
    QColor dialogText() const { return colour(palette::dialogText); }
    QColor dialogYes() const { return colour(palette::dialogYes); }
    QColor window() const { return colour(palette::window); }
    QColor scrim() const { return colour(palette::scrim); }
    QColor shade() const { return colour(palette::shade); }
    // The palette:: prefix is needed here and in the other getters: inside the class a bare `text`
    // would name this method, not the constant.
    QColor text() const { return colour(palette::text); }
    QColor line() const { return colour(palette::line); }
    QColor box() const { return colour(palette::box); }
    QColor touchArea() const { return colour(palette::touchArea); }
    QColor accent() const { return colour(palette::accent); }
    QColor accentEdge() const { return colour(palette::accentEdge); }
    QColor subtitle() const { return colour(palette::subtitle); }
    QColor darkText() const { return colour(palette::darkText); }
    QColor inkText() const { return colour(palette::inkText); }
    QColor darkAccent() const { return colour(palette::darkAccent); }
    QColor tyreSizeText() const { return colour(palette::tyreSizeText); }
    QColor statusText() const { return colour(palette::statusText); }
    QColor unitText() const { return colour(palette::unitText); }
    QColor progressTrack() const { return colour(palette::progressTrack); }
    QColor progressFill() const { return colour(palette::progressFill); }
    QColor alertBox() const { return colour(palette::alertBox); }
    QColor alertMessage() const { return colour(palette::alertMessage); }
    QColor alertButtonPressed() const { return colour(palette::alertButtonPressed); }
    QColor alertDivider() const { return colour(palette::alertDivider); }
    QColor noticeBand() const { return colour(palette::noticeBand); }
    QColor sheet() const { return colour(palette::sheet); }
    QColor sheetText() const { return colour(palette::sheetText); }
    QColor sheetLine() const { return colour(palette::sheetLine); }
    QColor faintLine() const { return colour(palette::faintLine); }
    QColor tipBox() const { return colour(palette::tipBox); }
    QColor tipText() const { return colour(palette::tipText); }
    QColor pieCentre() const { return colour(palette::pieCentre); }
    QColor outlineEdge() const { return colour(palette::outlineEdge); }
    QColor focusRing() const { return colour(palette::focusRing); }
    QColor outlinePressed() const { return colour(palette::outlinePressed); }
    QColor goPressed() const { return colour(palette::goPressed); }
    QColor darkBox() const { return colour(palette::darkBox); }
    QColor boxEdge() const { return colour(palette::boxEdge); }
    QColor mark() const { return colour(palette::mark); }
    QColor infoPanel() const { return colour(palette::infoPanel); }
    // Nothing on this side tells which colours are translucent; the alpha in the constant decides
    // it. A shade or its alpha is therefore changed in screens/palette.h alone, with no edit here.
    QColor chartPower() const { return colour(palette::chartPower); }
    QColor chartPowerRaw() const { return colour(palette::chartPowerRaw); }
    QColor chartHeartRate() const { return colour(palette::chartHeartRate); }
    QColor chartCadence() const { return colour(palette::chartCadence); }
    QColor chartSpeed() const { return colour(palette::chartSpeed); }
    QColor chartBalance() const { return colour(palette::chartBalance); }
    QColor chartGrid() const { return colour(palette::chartGrid); }
    QColor chartPause() const { return colour(palette::chartPause); }
    QColor chartPlot() const { return colour(palette::chartPlot); }
    QColor profileColumn() const { return colour(palette::profileColumn); }
    QColor profileFree() const { return colour(palette::profileFree); }
    // To rename a colour for the views, change the Q_PROPERTY name and its uses as Colors.<name>
    // together. A view left with the old name still loads, but reads undefined there at run time.
    QColor profileMarker() const { return colour(palette::profileMarker); }

private:
    // The one place where an Rgb becomes a QColor, so that opaque and translucent colours take the
    // same path. It is static because the result depends on the argument alone.
    static QColor colour(const Rgb& c) {
        // The three-number constructor takes channels of 0..255 and makes the colour fully opaque.
        // A translucent constant would lose its transparency if the function stopped here.
        QColor out(c.r, c.g, c.b);
        // Alpha is a fraction from 0 to 1, unlike the channels above, so it must go through
        // setAlphaF and not setAlpha, which counts 0..255. QColor stores it in 16 bits: 0.35
        // becomes 22937 of 65535, about 0.349996, where 8 bits would give 89 of 255, about 0.349.
        // The cast spells out the conversion to the float that setAlphaF takes.
        out.setAlphaF(static_cast<float>(c.alpha));
        return out;
    }
};

}  // namespace sw::qml
