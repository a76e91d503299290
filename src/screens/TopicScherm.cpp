/*
 * The common frame of the topic screens: it takes over the shared state, builds the status bar and
 * fits everything to the display. A derived screen calls BouwStatusBalk before PlaatsTekstEnVlak,
 * which reads the bar's height, and PasSchermAan in between, so that the layout starts from fitted
 * places. The two buttons end in virtual handlers that a screen may override.
 */
#include "screens/TopicScherm.h"

#include "screens/Gedeeld.h"
#include "screens/Navigatie.h"
#include "screens/Omgeving.h"
#include "screens/Startgegevens.h"

namespace tessar {

TopicScherm::TopicScherm(TOmgeving& omgeving, const QString& caption)
    : Screen(omgeving.Hints)
    , G(omgeving.G)
    , Navigatie(omgeving.Navigatie)
    , Start(omgeving.Start)
{
    setDesktop(Start.BureaubladHoek, Start.VensterRand);
    setDesignScale(fitFactor(G.SchermBreedte, G.SchermHoogte));
    setWindowTitle(caption);
    setDesignFont(this, Font { .pixelSize = 13 });
}

// The buttons are children of the bar, so their places count from its corner and they are deleted
// with it. The help button runs from 532 to 628 of the bar's 632.
void TopicScherm::BouwStatusBalk(int fontPixels)
{
    StatusBalk = new Panel(this);
    StatusBalk->setObjectName(QStringLiteral("StatusBalk"));
    StatusBalk->alignBottom = true;
    place(StatusBalk, kStatusBalkOntwerp);
    setDesignFont(StatusBalk, Font { .pixelSize = fontPixels, .italic = true });
    setStatusBar(StatusBalk);

    Eind = new QPushButton(QStringLiteral("&Einde"), StatusBalk);
    Eind->setObjectName(QStringLiteral("Eind"));
    place(Eind, 8, 6, 90, 28);
    setDesignFont(Eind, Font { .pixelSize = 15, .bold = true });
    connect(Eind, &QPushButton::clicked, this, [this] { EindClick(); });

    HelpButton = new GlyphButton(StatusBalk);
    HelpButton->setObjectName(QStringLiteral("HelpButton"));
    HelpButton->setAccessibleName(QStringLiteral("Help"));
    place(HelpButton, 632 - 100, 2, 96, 36);
    connect(HelpButton, &QToolButton::clicked, this, [this] { HelpButtonClick(); });
}

void TopicScherm::PasSchermAan()
{
    // Scaling comes first: HelpKnop is already a fitted place and must not be scaled again.
    SchaalScherm(G.SchermBreedte, G.SchermHoogte);
    if (HelpButton) {
        HelpButton->setGlyph(Start.HelpGlyph);
        HelpButton->setGeometry(Start.HelpKnop);
    }
}

// For a text box at x 5, a plane at x 230, margin 5, client height 448, status bar 40 and outer
// width 640, both boxes become 398 high, the text 225 wide and the plane 410, ending at 640.
TekstEnVlak IndelingTekstEnVlak(
    const QRect& tekst, const QRect& vlak, int clientHoogte, int buitenBreedte, int statusHoogte, int marge)
{
    const int hoogte = clientHoogte - 2 * marge - statusHoogte;
    const int tekstBreedte = vlak.x() - tekst.x();
    return { QRect(tekst.x(), tekst.y(), tekstBreedte, hoogte),
        QRect(vlak.x(), vlak.y(), buitenBreedte - tekstBreedte - marge, hoogte) };
}

void TopicScherm::PlaatsTekstEnVlak(QWidget* tekstBox, QWidget* grafiekBox)
{
    // The corners are kept, so a repeated call gives the same layout.
    const TekstEnVlak indeling = IndelingTekstEnVlak(tekstBox->geometry(), grafiekBox->geometry(),
        clientHeight(), outerWidth(), StatusBalk->height(), G.Marge);
    tekstBox->setGeometry(indeling.tekst);
    grafiekBox->setGeometry(indeling.vlak);
}

void TopicScherm::ToonHelp(int context, std::function<void()> after)
{
    Navigatie.ToonHelp(context, *this, std::move(after));
}

void TopicScherm::ToonScherm(Screen& scherm, std::function<void(int)> after)
{
    scherm.showModal(this, std::move(after));
}

void TopicScherm::EindClick() { closeWith(1); }

void TopicScherm::HelpButtonClick() { ToonHelp(HelpContext()); }

} // namespace tessar
