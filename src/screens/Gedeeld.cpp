/*
 * Helpers the topic screens share for writing on the boards and keeping their controls in step.
 * ZetPositie sets the writing position that Schrijf then reads, and ZegStap voices what a step put
 * on the boards. The level button's picture is repainted only when the list's selection differs
 * from the index kept in the button's Tag.
 */
#include "screens/Gedeeld.h"

#include "platform/Access.h"
#include "platform/Controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>

namespace tessar {

void TGedeeld::ZetPositie(double x, double regel)
{
    TekstX = Max(0, int32_t(Round(x)));
    TekstY = Max(0, int32_t(Round(regel * RegelHoogte)));
}

void TGedeeld::TekstOpVlak(Bitmap& bord, const QString& tekst, const QColor& kleur, double x, double y) const
{
    bord.font.colour = kleur;
    bord.brush.colour = KnopKleur;
    bord.textOut(vlak.PixelX(bord, x), vlak.PixelY(bord, y), tekst);
}

void TGedeeld::Schrijf(const QString& tekst, const QColor& kleur)
{
    SchrijfTekst(TekstX, TekstY, tekst, kleur, TekstBord);
}

void AllesUit(QGroupBox* groep)
{
    // Read once before the loop, so a handler that moves the focus does not change which box is
    // spared.
    const QWidget* focus = QApplication::focusWidget();
    for (QCheckBox* box : groep->findChildren<QCheckBox*>())
        if (box != focus)
            box->setChecked(false);
}

void AllesAan(QGroupBox* groep)
{
    for (QCheckBox* box : groep->findChildren<QCheckBox*>())
        box->setChecked(true);
}

// Counts from the end of the list: of three levels index 0 gives 3, Starter, and index 2 gives 1,
// Prof !, while a list of two begins at Durver.
QString NiveauWoord(int n, int i)
{
    switch (n - i) {
    case 3:
        return QStringLiteral("Starter");
    case 2:
        return QStringLiteral("Durver");
    case 1:
        return QStringLiteral("Prof !");
    default:
        return {};
    }
}

void ZegStap(QWidget* knop, const TGedeeld& g, quint64 tekstVanaf, quint64 figuurVanaf)
{
    if (!knop || !knop->isVisible())
        return;
    // The figure's text is asked for only when the text board yields nothing, so the two are not
    // announced together.
    QString nieuw = spokenText(g.TekstBord, tekstVanaf);
    if (nieuw.isEmpty())
        nieuw = spokenText(g.GrafiekBord, figuurVanaf);
    if (!nieuw.isEmpty())
        announce(knop, nieuw, Presentation::KeepsFocus);
}

void TekenNiveau(TGedeeld& g, RadioGroup* groep, GlyphButton* knop)
{
    const int gekozen = groep->itemIndex();
    if (knop->Tag == gekozen)
        return;
    const int breedte = int(Round(60 * g.Schaal));
    Bitmap glyph(breedte, int(Round(0.7 * breedte)));
    g.vlak.WisVlak(glyph, KnopKleur);
    glyph.font = g.TekstBord.font;
    glyph.font.bold = true;
    glyph.font.colour = kPaars;
    glyph.brush.style = BrushStyle::Clear;
    const QString kop = QStringLiteral("NIVEAU");
    glyph.textOut((glyph.width() - glyph.textWidth(kop)) / 2, 1, kop);
    glyph.font.colour = kBlauw;
    const QString woord = NiveauWoord(groep->itemCount(), gekozen);
    if (!woord.isEmpty())
        glyph.textOut((glyph.width() - glyph.textWidth(woord)) / 2, int(Round(1.25 * g.RegelHoogte)), woord);
    knop->setGlyph(glyph.image());
    knop->setAccessibleName(QStringLiteral("Niveau: ") + woord);
    knop->setAccessibleDescription(kop + QLatin1Char(' ') + woord);
    knop->setProperty("tessarGlyphText", QStringList { kop, woord });
    // The next call with this selection returns early, even if the font or scale has changed
    // since.
    knop->Tag = gekozen;
}

} // namespace tessar
