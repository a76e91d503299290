#include "platform/Display.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#ifdef TESSAR_HAS_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

#include <cstdlib>
#include <memory>
#include <type_traits>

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

// Whether a window manager runs on the X display: one that announces itself on the root window
// (the property every EWMH window manager sets), or an older one that holds the root window's
// substructure redirection, which only one client can. Without one nothing frames a window;
// when the question cannot be asked the answer is yes, so the probe waits for a frame.
bool xWindowManagerRuns()
{
#if defined(TESSAR_HAS_XCB) && QT_CONFIG(xcb)
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return true;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return true;
    const xcb_window_t root = screen->root;
    const auto reply = [](auto* r) {
        return std::unique_ptr<std::remove_pointer_t<decltype(r)>, decltype(&std::free)>(r, &std::free);
    };

    static constexpr char kName[] = "_NET_SUPPORTING_WM_CHECK";
    const auto atom
        = reply(xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof kName - 1, kName), nullptr));
    if (atom && atom->atom != XCB_ATOM_NONE) {
        const auto property = reply(xcb_get_property_reply(
            c, xcb_get_property(c, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr));
        if (property && xcb_get_property_value_length(property.get()) > 0)
            return true;
    }

    // Ask for the redirection and give it straight back: refused means a window manager has it.
    const auto attributes
        = reply(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, root), nullptr));
    if (!attributes)
        return true;
    const uint32_t own = attributes->your_event_mask;
    const uint32_t asked = own | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
    if (auto* refused
        = xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &asked))) {
        std::free(refused);
        return true;
    }
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &own);
    xcb_flush(c);
    return false;
#else
    return true;
#endif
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
        if (isPlatform("xcb") && !xWindowManagerRuns()) {
            d.frame = QSize(0, 0);
            return d;
        }
        probe.show();
        waitFor([&] { return !probe.windowHandle()->frameMargins().isNull(); }, 300);
        m = probe.windowHandle()->frameMargins();
    }
    probe.hide();
    d.frame = QSize(m.left() + m.right(), m.top() + m.bottom());
    return d;
}

} // namespace tessar
