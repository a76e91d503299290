#pragma once

#include <functional>

namespace tessar {

class Screen;

// The program's screens, in the order in which they are made.
enum class SchermId {
    TessarMain,
    LijnScherm2,
    LijnScherm1,
    LijnDemo1,
    LijnDemo2,
    LijnDemo4,
    LijnDemo5,
    ProdScherm2,
    ProdScherm1,
    GrafScherm,
    HelpScherm,
};

// How a screen reaches the other screens without knowing their types; the program object
// implements it.
class TNavigatie {
public:
    virtual ~TNavigatie() = default;

    // The screen with this id, made when it is first needed.
    virtual Screen& Scherm(SchermId id) = 0;
    // Shows the screen with this id modally on top of `opener`, with `tag` as its mode;
    // `after` runs with the modal result once it has closed.
    virtual void ToonScherm(SchermId id, Screen& opener, int tag, std::function<void(int)> after = {}) = 0;
    // Shows the help page of `context` on top of `opener`; `after` runs when it has closed.
    virtual void ToonHelp(int context, Screen& opener, std::function<void()> after = {}) = 0;
    // The screen that a help context belongs to (null when the context names none).
    virtual Screen* HelpBeller(int context) = 0;
    // The main menu, to which every topic returns.
    virtual Screen& Menu() = 0;
};

} // namespace tessar
