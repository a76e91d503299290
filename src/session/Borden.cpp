#include "session/Borden.h"

#include "canvas/Kleuren.h"
#include "math/kernel/Wiskhulp.h"
#include "platform/Screen.h"
#include "screens/Gedeeld.h"
#include "screens/Startgegevens.h"
#include "screens/TopicScherm.h"
#include "session/Sessie.h"

#include <algorithm>

namespace tessar {

namespace {
// The widest text a board line must hold; the board font shrinks until it fits.
const QString kBreedsteRegel = QStringLiteral("+15 is het PRODUKT van +3 en +5");
// The menu's topic buttons are designed with this font size; the boards start from it.
constexpr int kKnopPixels = 17;
} // namespace

void MaakBorden(TGedeeld& G, TStartgegevens& start)
{
    const double factor = Screen::fitFactor(G.SchermBreedte, G.SchermHoogte);
    const QSize rand = start.VensterRand;
    // A screen fitted to the display: its client area and the status bar along its bottom.
    const int clientBreedte = std::max(1, G.SchermBreedte - rand.width());
    const int clientHoogte = std::max(1, G.SchermHoogte - rand.height());
    const int statusHoogte = Screen::scaledRect(kStatusBalkOntwerp, factor).height();
    const TekstEnVlak boxen = IndelingTekstEnVlak(Screen::scaledRect(kTekstBoxOntwerp, factor),
        Screen::scaledRect(kGrafiekBoxOntwerp, factor), clientHoogte, clientBreedte + rand.width(),
        statusHoogte, G.Marge);

    const int marge = G.Marge;
    const int zijde = std::max(1, std::min(boxen.vlak.width() - 2 * marge, boxen.vlak.height() - 2 * marge));
    G.GrafiekBord.setSize(zijde, zijde);
    G.TekstBord.setSize(std::max(1, boxen.tekst.width()), std::max(1, boxen.vlak.height()));
    G.GrafiekBoven = std::max(0, (clientHoogte - statusHoogte - zijde - marge) / 2);
    G.GrafiekLinks = (boxen.vlak.width() - zijde - marge) / 2;

    start.KnopFont = Font { .pixelSize = Screen::scaledFontSize(kKnopPixels, factor) };
    G.GrafiekBord.font = start.KnopFont;
    G.TekstBord.font = start.KnopFont;
    const int pen = std::max(1, int(Round(G.Schaal)));
    G.GrafiekBord.pen.width = pen;
    G.TekstBord.pen.width = pen;

    // RegelHoogte keeps the height measured before the font shrinks to fit the board.
    G.RegelHoogte = G.TekstBord.textHeight(QStringLiteral("yl"));
    while (
        G.TekstBord.textWidth(kBreedsteRegel) + 10 > G.TekstBord.width() && G.TekstBord.font.pixelSize > 1) {
        G.TekstBord.font.pixelSize
            = std::min(G.TekstBord.font.pixelSize - 1, PuntGrootte(G.TekstBord.font.pixelSize, -1));
        G.GrafiekBord.font.pixelSize = G.TekstBord.font.pixelSize;
    }
    G.vlak.WisVlak(G.GrafiekBord, KnopKleur);
    G.vlak.WisVlak(G.TekstBord, KnopKleur);

    start.TekstFont = G.TekstBord.font;
    start.RegelHoogte = G.RegelHoogte;
    start.vlak = G.vlak;
}

} // namespace tessar
