#pragma once

#include <QColor>

namespace tessar {

// The program's colours under their names. Green comes in two shades: kGroen is the dark green
// of headers and tracks, kLimoen the bright one.
inline const QColor kZwart { 0, 0, 0 };
inline const QColor kWit { 255, 255, 255 };
inline const QColor kRood { 255, 0, 0 };
inline const QColor kBlauw { 0, 0, 255 };
inline const QColor kGroen { 0, 128, 0 };
inline const QColor kLimoen { 0, 255, 0 };
inline const QColor kGeel { 255, 255, 0 };
inline const QColor kFuchsia { 255, 0, 255 };
inline const QColor kCyaan { 0, 255, 255 };
inline const QColor kPaars { 128, 0, 128 };
inline const QColor kKastanje { 128, 0, 0 };
inline const QColor kMarine { 0, 0, 128 };
inline const QColor kGrijs { 128, 128, 128 };
inline const QColor kTaling { 0, 128, 128 };
// Dark blue of the focus line and of the info picture's ring: it stands out on silver and on white.
inline const QColor kDonkerblauw { 0, 0, 160 };
// The colour of button faces and of cleared boards: silver.
inline const QColor KnopKleur { 192, 192, 192 };

} // namespace tessar
