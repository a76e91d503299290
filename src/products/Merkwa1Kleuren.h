#pragma once

#include <QColor>

namespace tessar::merkwa1 {

// The colours of the area demonstration.
inline const QColor Rood(255, 0, 0);
inline const QColor Blauw(0, 0, 255);
inline const QColor Groen(0, 128, 0);
inline const QColor Paars(128, 0, 128);
inline const QColor Geel(255, 255, 0);
inline const QColor Zwart(0, 0, 0);
inline const QColor Wit(255, 255, 255);

} // namespace tessar::merkwa1
