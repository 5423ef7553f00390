// The colours the views draw readable texts with and the backdrops those texts sit on: the
// picker wheels' light panel and dark selection band, the Back control's text and band, the
// tab labels, the trainer's mode tabs, the dialogs' answers. They live here, not in the QML
// files, so that the views (through the QML singleton `Colors`) and the contrast test read the
// very same values.
#pragma once

#include <QObject>
#include <QString>

namespace sw {

struct Rgb {
    int r = 0, g = 0, b = 0;
    // "#RRGGBB", as QML takes colours.
    QString name() const { return QString::asprintf("#%02X%02X%02X", r, g, b); }
};

namespace palette {
// Behind the value pickers' wheels: the rows on a light panel, the centre row on a dark band.
inline constexpr Rgb pickerPanel{232, 238, 246};
inline constexpr Rgb pickerBand{23, 56, 107};
// The Back control of the list screens: its text in the back-text blue on a light band, the
// arrow in the same blue.
inline constexpr Rgb backText{30, 110, 170};
inline constexpr Rgb backBand{234, 241, 248};
// Every tab's label, on the dark tab band.
inline constexpr Rgb tabLabel{255, 255, 255};
// The trainer's mode tabs: every label in the tab blue; the current mode's tab white with a
// light-blue edge, the others an opaque light steel blue, dimmer than white yet light enough for
// the label to read.
inline constexpr Rgb modeTabLabel{26, 82, 137};
inline constexpr Rgb modeTabCurrent{255, 255, 255};
inline constexpr Rgb modeTabEdge{125, 195, 242};
inline constexpr Rgb modeTabOther{180, 202, 228};
// The texts of the dialogs and the circumference window on their opaque panel (#122c57 in the
// art): question, "No" and "Close" white, "Yes" and "Save" light blue.
inline constexpr Rgb dialogPanel{18, 44, 87};
inline constexpr Rgb dialogText{255, 255, 255};
inline constexpr Rgb dialogYes{125, 195, 242};
}  // namespace palette

class Palette : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString pickerPanel READ pickerPanel CONSTANT)
    Q_PROPERTY(QString pickerBand READ pickerBand CONSTANT)
    Q_PROPERTY(QString backText READ backText CONSTANT)
    Q_PROPERTY(QString backBand READ backBand CONSTANT)
    Q_PROPERTY(QString tabLabel READ tabLabel CONSTANT)
    Q_PROPERTY(QString modeTabLabel READ modeTabLabel CONSTANT)
    Q_PROPERTY(QString modeTabCurrent READ modeTabCurrent CONSTANT)
    Q_PROPERTY(QString modeTabEdge READ modeTabEdge CONSTANT)
    Q_PROPERTY(QString modeTabOther READ modeTabOther CONSTANT)
    Q_PROPERTY(QString dialogText READ dialogText CONSTANT)
    Q_PROPERTY(QString dialogYes READ dialogYes CONSTANT)

public:
    explicit Palette(QObject* parent = nullptr) : QObject(parent) {}

    QString pickerPanel() const { return palette::pickerPanel.name(); }
    QString pickerBand() const { return palette::pickerBand.name(); }
    QString backText() const { return palette::backText.name(); }
    QString backBand() const { return palette::backBand.name(); }
    QString tabLabel() const { return palette::tabLabel.name(); }
    QString modeTabLabel() const { return palette::modeTabLabel.name(); }
    QString modeTabCurrent() const { return palette::modeTabCurrent.name(); }
    QString modeTabEdge() const { return palette::modeTabEdge.name(); }
    QString modeTabOther() const { return palette::modeTabOther.name(); }
    QString dialogText() const { return palette::dialogText.name(); }
    QString dialogYes() const { return palette::dialogYes.name(); }
};

}  // namespace sw
