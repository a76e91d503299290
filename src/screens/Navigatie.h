#pragma once

#include <functional>

namespace tessar {

class Screen;

// The help page a screen asks for. The help screen's Tag carries its number.
enum class THelpContext : int {
    Overig = -99, // every context without a page of its own
    Informatie = -1, // the program information (the menu's logo)
    Menu = 0,
    DemoKiezer = 1,
    LijnDemo = 2,
    TweePuntenDemo = 3,
    BundelDemo = 4,
    LijnKeuze = 5,
    Vlakdeel = 6,
    LijnOefenen = 7,
    ProdKeuze = 8,
    ProdOefenen = 9,
    GrafDemoKeuze = 10,
    GrafDemo = 11,
    GrafKeuze = 12,
    GrafOefenen = 13,
};

// Whether the help screen shows the program information rather than a page (every context
// below the menu's).
inline bool ToontInformatie(THelpContext context) { return int(context) < int(THelpContext::Menu); }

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
    virtual void ToonHelp(THelpContext context, Screen& opener, std::function<void()> after = {}) = 0;
    // The screen that a help context belongs to (null when the context names none).
    virtual Screen* HelpBeller(THelpContext context) = 0;
    // The main menu, to which every topic returns.
    virtual Screen& Menu() = 0;
};

} // namespace tessar
