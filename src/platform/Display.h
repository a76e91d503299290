#pragma once

namespace tessar {

// What the program needs to know of the display: its size and the height above the taskbar.
struct DisplayMetrics {
    int width = 640;
    int height = 480;
    // Top edge of a taskbar docked at the bottom; equal to height when there is none.
    int usableHeight = 480;
};

// Reads the primary screen; a taskbar shows as the part of the screen outside the available area.
DisplayMetrics primaryDisplayMetrics();

} // namespace tessar
