#include "platform/Display.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace tessar {

namespace {

bool isPlatform(const char* name) { return QGuiApplication::platformName() == QLatin1String(name); }

// Processes events until `done` holds or `ms` milliseconds have passed.
template <class F> void waitFor(F done, int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

DisplayMetrics primaryDisplayMetrics()
{
    DisplayMetrics m;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return m;
    const QRect full = screen->geometry();
    const Desktop desktop = probeDesktop();
    const QRect usable = desktop.area.isEmpty() ? full : desktop.area;
    m.width = usable.width();
    m.height = full.height();
    m.usableHeight = usable.height();
    m.left = usable.left();
    m.top = usable.top();
    m.frameWidth = desktop.frame.width();
    m.frameHeight = desktop.frame.height();
    return m;
}

Desktop probeDesktop()
{
    const DisplayMetrics design;
    Desktop d;
    d.frame = QSize(design.frameWidth, design.frameHeight);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return d;
    d.area = screen->availableGeometry();
    if (isPlatform("offscreen") || isPlatform("minimal"))
        return d;

    QWidget probe(
        nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    probe.setAttribute(Qt::WA_ShowWithoutActivating);
    probe.setWindowOpacity(0.0);
    constexpr QSize kProbe(160, 40);
    probe.resize(kProbe);
    QMargins m;
    if (isPlatform("wayland")) {
        // A Wayland client learns neither its place nor the compositor's panels; a maximized
        // window is given the whole space for windows, and the program draws its frame itself.
        probe.showMaximized();
        waitFor([&] { return probe.size() != kProbe; }, 1000);
        m = probe.windowHandle()->frameMargins();
        if (probe.size() != kProbe)
            d.area = QRect(screen->geometry().topLeft(), probe.frameGeometry().size()).intersected(d.area);
    } else {
        // A window manager frames a window after it is mapped; without one nothing frames it.
        probe.show();
        waitFor([&] { return !probe.windowHandle()->frameMargins().isNull(); }, 300);
        m = probe.windowHandle()->frameMargins();
    }
    probe.hide();
    d.frame = QSize(m.left() + m.right(), m.top() + m.bottom());
    return d;
}

} // namespace tessar
