#pragma once

#include <QRect>
#include <QSize>

namespace tessar {

// What the program needs to know of the display: the space the desktop gives to windows and
// the frame it puts around each of them.
struct DisplayMetrics {
    // Width of the space for windows (the screen less any panel at a side).
    int width = 640;
    int height = 480;
    // Height of the space for windows: the screen less its panels; equal to height without any.
    int usableHeight = 480;
    // Top-left corner of that space: windows are placed there.
    int left = 0;
    int top = 0;
    // Border and title bar the desktop adds to a window (by default those of the design, with
    // which a 640 x 480 screen has a 632 x 448 client area).
    int frameWidth = 8;
    int frameHeight = 32;
};

// Reads the primary screen's available area and the frame of a window on this desktop.
DisplayMetrics primaryDisplayMetrics();

// The space the desktop gives to windows and the border and title bar it puts around each,
// learnt from a window shown for a moment: on Wayland maximized (the compositor gives it the
// space its panels leave, and the program draws the frame itself), on X plain (the window
// manager frames it once mapped; without a window manager there is no frame). Without any
// windowing (offscreen) the design frame and the screen's available area are returned.
struct Desktop {
    QRect area;
    QSize frame;
};
Desktop probeDesktop();

} // namespace tessar
