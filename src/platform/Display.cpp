#include "platform/Display.h"

#include <QGuiApplication>
#include <QScreen>

namespace tessar {

DisplayMetrics primaryDisplayMetrics()
{
    DisplayMetrics m;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return m;
    const QRect full = screen->geometry();
    const QRect usable = screen->availableGeometry();
    m.width = full.width();
    m.height = full.height();
    // Only a bar at the bottom shortens the usable height; bars at the top or sides leave it.
    m.usableHeight = usable.top() == full.top() ? usable.bottom() - full.top() + 1 : m.height;
    return m;
}

} // namespace tessar
