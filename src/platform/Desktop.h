#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

namespace tessar {

// The one line the program prints when it finds no graphical display to show its windows on.
inline constexpr const char* kGeenBeeldscherm
    = "Tessar Algebra heeft een grafisch bureaublad nodig: er is geen beeldscherm gevonden.";

// Whether the environment names any display the toolkit could connect to: an X display, a
// Wayland socket, or an explicitly chosen platform (offscreen for tests, say).
bool environmentNamesADisplay();

// Guards the making of the application object: while it lives, the toolkit's own messages are
// held back, and a failure to set up the display (no platform plugin could be loaded or
// connected) prints kGeenBeeldscherm alone and ends the program with status 1. `release`, once
// the application object exists, passes the held-back messages on and restores the handler.
class DesktopStartGuard {
public:
    DesktopStartGuard();
    ~DesktopStartGuard();
    DesktopStartGuard(const DesktopStartGuard&) = delete;
    DesktopStartGuard& operator=(const DesktopStartGuard&) = delete;
    void release();

private:
    bool active_ = true;
};

} // namespace tessar
