#pragma once

#include "platform/Controls.h"
#include "platform/Screen.h"

#include <QPushButton>

#include <functional>

namespace tessar {

class TNavigatie;
struct TGedeeld;
struct TOmgeving;
struct TStartgegevens;

// The status bar's design place at the bottom of every topic screen.
inline constexpr QRect kStatusBalkOntwerp { 0, 448 - 40, 632, 40 };

// The places of a text box at the left and the plane at the right.
struct TekstEnVlak {
    QRect tekst;
    QRect vlak;
};
// The text-left, plane-right layout from the boxes' fitted places: both as high as the room
// above the status bar, the text up to the plane, the plane to the right edge of a screen
// `buitenBreedte` wide (frame included) whose client area is `clientHoogte` high.
TekstEnVlak IndelingTekstEnVlak(
    const QRect& tekst, const QRect& vlak, int clientHoogte, int buitenBreedte, int statusHoogte, int marge);

// What every topic screen has: the shared state, a status bar at the bottom with Einde at the
// left and the help button (the menu's glyph, at the menu's left) at the right, and the
// fitting to the display at creation. It reaches other screens only through the navigation.
class TopicScherm : public Screen {
public:
    TopicScherm(TOmgeving& omgeving, const QString& caption);

    Panel* StatusBalk = nullptr;
    QPushButton* Eind = nullptr;
    GlyphButton* HelpButton = nullptr;

protected:
    // Builds the status bar at its design place (40 pixels high, italic font of the given size).
    void BouwStatusBalk(int fontPixels = 20);
    // Fits the screen to the display and gives the help button the menu's glyph and left.
    void PasSchermAan();
    // The layout of a screen with text at the left and the plane at the right: both as high as
    // the room above the status bar, the text up to the plane, the plane to the right edge.
    void PlaatsTekstEnVlak(QWidget* tekstBox, QWidget* grafiekBox);
    // Shows the help screen with a context; `after` runs when it has closed again.
    void ToonHelp(int context, std::function<void()> after = {});
    // Opens another screen modally on top of this one.
    void ToonScherm(Screen& scherm, std::function<void(int)> after = {});

    virtual void EindClick();
    virtual void HelpButtonClick();
    // The help context when the help button is pressed; screens override it.
    virtual int HelpContext() const { return 0; }

    TGedeeld& G;
    TNavigatie& Navigatie;
    const TStartgegevens& Start;
};

} // namespace tessar
