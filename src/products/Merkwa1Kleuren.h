#pragma once

#include "canvas/Kleuren.h"

namespace tessar::merkwa1 {

// The colours of the area demonstration, from the palette.
inline const QColor& Rood = kRood;
inline const QColor& Blauw = kBlauw;
inline const QColor& Groen = kGroen;
inline const QColor& Paars = kPaars;
inline const QColor& Geel = kGeel;
inline const QColor& Zwart = kZwart;
inline const QColor& Wit = kWit;

} // namespace tessar::merkwa1
