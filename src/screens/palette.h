// Every colour the views draw with, named by what it paints (the picker wheels' own come with
// their options). They live here, not in the QML files, so that the views (through the QML
// singleton `Colors`, qmltypes/palette.h) and the contrast test read the very same values.
#pragma once

namespace sw {

struct Rgb {
    int r = 0, g = 0, b = 0;
    double alpha = 1;  // 0 transparent .. 1 opaque
};

namespace palette {
// The backdrop behind every scene, the black under dialogs and alerts (and the persistent black
// layer), and the shade of a pressed tab or answer and of the chosen device row; the views set
// how much of them shows.
inline constexpr Rgb window{4, 11, 30};
inline constexpr Rgb scrim{0, 0, 0};
inline constexpr Rgb shade{0, 0, 0};
// Texts, lines and marks on the dark backdrop, the opaque white boxes (the profile's fields,
// the spindown's status, the debug bar) and the touch areas, at testAlpha or lit when pressed.
inline constexpr Rgb text{255, 255, 255};
inline constexpr Rgb line{255, 255, 255};
inline constexpr Rgb box{255, 255, 255};
inline constexpr Rgb touchArea{255, 255, 255};
// The light blue of titles, links and highlights, and its faint edge of the device panel;
// the paler blue of subtitles.
inline constexpr Rgb accent{125, 195, 242};
inline constexpr Rgb accentEdge{125, 195, 242, 0.45};
inline constexpr Rgb subtitle{159, 208, 245};
// Texts on light grounds: the pie's cadence and the workout time; the fields' and the alert
// title's ink; the dark blue of the alert's answers, the spindown's status and the history's
// month band; the tyre size; the spindown's speeds; the profile's units.
inline constexpr Rgb darkText{0, 0, 0};
inline constexpr Rgb inkText{17, 26, 44};
inline constexpr Rgb darkAccent{26, 82, 137};
inline constexpr Rgb tyreSizeText{64, 64, 64};
inline constexpr Rgb statusText{34, 34, 34};
inline constexpr Rgb unitText{90, 107, 133};
// The crank calibration's progress bar: its track and how far it has come.
inline constexpr Rgb progressTrack{91, 107, 130};
inline constexpr Rgb progressFill{63, 196, 106};
// The alerts: their box, message, an answer's pressed ground and the lines between answers.
inline constexpr Rgb alertBox{244, 246, 250};
inline constexpr Rgb alertMessage{38, 50, 74};
inline constexpr Rgb alertButtonPressed{221, 227, 238};
inline constexpr Rgb alertDivider{201, 209, 222};
// The share notice's translucent band.
inline constexpr Rgb noticeBand{16, 24, 48, 217 / 255.0};
// The result of a power ride on its light sheet, its texts and lines; the trainer's result and
// the ride lists draw faint white lines on the dark backdrop instead.
inline constexpr Rgb sheet{238, 242, 248};
inline constexpr Rgb sheetText{60, 67, 80};
inline constexpr Rgb sheetLine{183, 192, 207};
inline constexpr Rgb faintLine{255, 255, 255, 0.45};
// The FTP tip of the ride values: its box and its text.
inline constexpr Rgb tipBox{251, 236, 236};
inline constexpr Rgb tipText{142, 20, 20};
// The pie's dark centre, also the outline of its figures.
inline constexpr Rgb pieCentre{11, 31, 68};
// The outline buttons' edge and pressed ground, and the go button's pressed ground.
inline constexpr Rgb outlineEdge{255, 255, 255, 0.88};
inline constexpr Rgb outlinePressed{0, 0, 0, 0.18};
inline constexpr Rgb goPressed{0, 0, 0, 0.2};
// The keyboard focus ring: amber, which reads on the navy screens and on the white boxes.
inline constexpr Rgb focusRing{255, 176, 0};
// The trainer's value boxes: the dark one's ground, their edges and the wheel's centre mark.
inline constexpr Rgb darkBox{0, 0, 0, 0.3};
inline constexpr Rgb boxEdge{255, 255, 255, 0.6};
inline constexpr Rgb mark{255, 255, 255, 0.5};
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
inline constexpr Rgb modeTabLabel = darkAccent;
inline constexpr Rgb modeTabCurrent{255, 255, 255};
inline constexpr Rgb modeTabEdge = accent;
inline constexpr Rgb modeTabOther{180, 202, 228};
// The texts of the dialogs and the circumference window on their opaque panel (#122c57 in the
// art): question, "No" and "Close" white, "Yes" and "Save" light blue.
inline constexpr Rgb dialogPanel{18, 44, 87};
inline constexpr Rgb dialogText{255, 255, 255};
inline constexpr Rgb dialogYes = accent;
// The device information's panel, of the dialogs' blue.
inline constexpr Rgb infoPanel = dialogPanel;
// A stored ride's chart: one colour a series, the raw power faint behind its 3 s average.
inline constexpr Rgb chartPower{255, 196, 61};
inline constexpr Rgb chartPowerRaw{255, 196, 61, 0.28};
inline constexpr Rgb chartHeartRate{242, 92, 112};
inline constexpr Rgb chartCadence{98, 214, 160};
inline constexpr Rgb chartSpeed{125, 195, 242};
inline constexpr Rgb chartBalance{186, 150, 255, 0.45};
inline constexpr Rgb chartGrid{255, 255, 255, 0.14};
inline constexpr Rgb chartPause{255, 255, 255, 0.55};
inline constexpr Rgb chartPlot{0, 0, 0, 0.22};
// A workout's profile: the targets' columns in the light blue, free stretches faint, the
// part ridden dimmed by the shade, and the marker of where the ride stands.
inline constexpr Rgb profileColumn = accent;
inline constexpr Rgb profileFree{255, 255, 255, 0.25};
inline constexpr Rgb profileMarker{255, 255, 255};
}  // namespace palette

}  // namespace sw
