#include "screens/Startgegevens.h"

#include "canvas/Kleuren.h"
#include "math/kernel/Wiskhulp.h"

namespace tessar {

namespace {

// Draws the chooser sticker for the scale, margin and line height of `start`.
Bitmap MaakKiesDemoSticker(const TStartgegevens& start)
{
    const int w = int(Round(120 * start.Schaal));
    const int h = int(Round(50 * start.Schaal));
    Bitmap sticker(w, h);
    Vlak vlak = start.vlak;
    vlak.WisVlak(sticker, kGeel);

    // From the design size of the chooser's buttons up to the largest that fits.
    sticker.font = Font { .pixelSize = 15, .colour = kRood };
    sticker.brush.style = BrushStyle::Clear;
    sticker.pen = Pen { kRood, int(Round(2 * start.Schaal)) };
    sticker.rectangle(0, 0, w, h);

    // The largest bold font in which the longest line still leaves a margin on both sides.
    const QString langste = QStringLiteral("(Klik op een knop)");
    sticker.font.bold = true;
    while (sticker.textWidth(langste) + 2 * start.Marge < w && sticker.font.pixelSize < 200)
        ++sticker.font.pixelSize;
    if (sticker.font.pixelSize > 1)
        --sticker.font.pixelSize;
    // A small screen starts above that size: shrink until the line fits.
    while (sticker.textWidth(langste) + 2 * start.Marge >= w && sticker.font.pixelSize > 1)
        --sticker.font.pixelSize;

    const auto regel = [&](const QString& tekst, double top) {
        sticker.textOut((w - sticker.textWidth(tekst)) / 2, int(Round(top)), tekst);
    };
    regel(QStringLiteral("Kies een"), 0.25 * start.RegelHoogte);
    regel(QStringLiteral("DEMONSTRATIE"), start.RegelHoogte);
    regel(langste, 1.75 * start.RegelHoogte);
    return sticker;
}

} // namespace

const Bitmap& TStartgegevens::KiesDemoSticker() const
{
    if (!kiesDemoSticker_)
        kiesDemoSticker_ = MaakKiesDemoSticker(*this);
    return *kiesDemoSticker_;
}

} // namespace tessar
