// Easing curves of the app's tweens. Progress t runs from 0 to 1.
#pragma once

namespace sw {

enum class Easing { Linear, OutCubic, OutQuart };

double ease(Easing easing, double t);

}  // namespace sw
