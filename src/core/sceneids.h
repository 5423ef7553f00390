// Every scene by the name the scene manager, scripts and `nowPage` know it, and the sides and
// presence flags of the navigation state by name. The state record keeps them as the numbers
// the app has always stored and dumped; these names say what the numbers mean.
#pragma once

namespace sw {

namespace scene {
inline constexpr char titleMenu[] = "titleMenu";
inline constexpr char profile[] = "profile";
inline constexpr char birthPick[] = "birthPick";
inline constexpr char genderPick[] = "genderPick";
inline constexpr char cmPick[] = "cmPick";
inline constexpr char kgPick[] = "kgPick";
inline constexpr char cirPick[] = "cirPick";
inline constexpr char languagePick[] = "languagePick";
inline constexpr char mainMenu[] = "mainMenu";
inline constexpr char mainMenu_single[] = "mainMenu_single";
inline constexpr char result[] = "result";
inline constexpr char result_2[] = "result_2";
inline constexpr char blueConnect[] = "blueConnect";
inline constexpr char mainMenu_2[] = "mainMenu_2";
inline constexpr char spindown[] = "spindown";
inline constexpr char recode[] = "recode";
inline constexpr char recode_2[] = "recode_2";
inline constexpr char recode_detail[] = "recode_detail";
inline constexpr char recode_detail_2[] = "recode_detail_2";
inline constexpr char copyright[] = "copyright";
inline constexpr char info[] = "info";
inline constexpr char calibration[] = "calibration";
inline constexpr char trainerGo[] = "trainerGo";
inline constexpr char workouts[] = "workouts";
inline constexpr char workoutDetail[] = "workoutDetail";
}  // namespace scene

// The side in use (`nowMenu`); `modeSwitch` tells the host the same number.
enum MenuSide : int { kNoSide = 0, kPowerMeterSide = 1, kTrainerSide = 2 };

// How many units the linked power meter has (`_nowSingle`).
enum UnitCount : int { kPairUnits = 0, kSingleUnit = 1 };

// A screen-presence flag (`_infoPageLoad`, `_menu2Load`, `inCalibration`, `inSpindown`): the
// core calls a screen's slot only while the screen is there.
enum Presence : int { kAbsent = 0, kPresent = 1 };

}  // namespace sw
