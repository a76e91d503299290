#pragma once

namespace tessar::modus {

// The modes a screen is shown with, written into its Tag by the screen that opens it.

// The lines and products practice screens.
inline constexpr int kOefenen = 0;
inline constexpr int kTest = 10;

// The graphs screen.
inline constexpr int kGrafDemo = 0;
inline constexpr int kGrafOefenen = 10;
inline constexpr int kGrafTest = 20;

// The methods of the formula-unknown demonstration. Each starts a range of Tag values: a method
// may move its Tag on within its range while it runs.
inline constexpr int kYAs = 0;
inline constexpr int kInvul = 10;
inline constexpr int kLoodlijn = 20;
inline constexpr int kSchuif = 60;
inline constexpr int kTweePunten = 100;

// The two line bundles.
inline constexpr int kVastPunt = 0;
inline constexpr int kVasteRichting = 10;

} // namespace tessar::modus
