// Settings of the app's own choosing that are not the user's, kept in one place so that a
// release can point them elsewhere without touching a screen.
#pragma once

namespace sw {

// The maker's privacy and terms page, opened from the profile's terms line. A reserved
// example domain until the release sets the published address here.
inline constexpr const char* kTermsUrl = "https://www.orvane.example/spokewise/terms";

}  // namespace sw
