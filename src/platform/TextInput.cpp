#include "platform/TextInput.h"

#include <QByteArray>
#include <QtGlobal>

#ifdef TESSAR_HAS_WAYLAND
#include <wayland-client.h>

#include <cstring>
#endif

namespace tessar {

namespace {

// Whether the toolkit will connect to a Wayland compositor: chosen by name, or a Wayland
// session where Qt tries Wayland first.
bool waylandChosen()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        return platform.startsWith("wayland");
    return qgetenv("XDG_SESSION_TYPE") == "wayland" || qEnvironmentVariableIsEmpty("DISPLAY");
}

#ifdef TESSAR_HAS_WAYLAND
void global(void* data, wl_registry*, uint32_t, const char* interface, uint32_t)
{
    if (std::strcmp(interface, "wl_seat") == 0)
        *static_cast<bool*>(data) = true;
}

void globalRemove(void*, wl_registry*, uint32_t) { }

// Asks the compositor for its globals once; true when it has a seat, or cannot be asked (then
// the toolkit fails or succeeds on its own).
bool compositorHasSeat()
{
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return true;
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return true;
    static const wl_registry_listener listener { global, globalRemove };
    bool seat = false;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &seat);
    const bool answered = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return seat || !answered;
}
#else
// Without the Wayland client library to ask with, a seat cannot be assumed.
bool compositorHasSeat() { return false; }
#endif

} // namespace

void chooseTextInput()
{
    if (!qEnvironmentVariableIsEmpty("QT_IM_MODULE") || !waylandChosen() || compositorHasSeat())
        return;
    qputenv("QT_IM_MODULE", "compose");
}

} // namespace tessar
