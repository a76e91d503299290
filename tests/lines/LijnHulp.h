#pragma once

// Shared steps of the lines-screen tests: start a session, and the answers a pupil types.

#include "lines/Lijnen2.h"
#include "support/Driver.h"

#include <QCheckBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace tessar::test {

inline TLijnScherm2& LijnScherm(Driver& d) { return d.prog().LijnScherm2(); }

// A fraction as the pupil may type it: "-7/4", "3".
inline QString BreukTekst(const TBreuk& b)
{
    const TBreuk n = Normaliseer(b);
    const long long teller = (long long)n.Geheel * n.Noemer + n.Teller;
    const QString teken = (n.Teken < 0 && teller != 0) ? QStringLiteral("-") : QString();
    if (n.Noemer == 1)
        return teken + QString::number(teller);
    return teken + QString::number(teller) + QLatin1Char('/') + QString::number(n.Noemer);
}

inline void KiesThemas(Driver& d, std::initializer_list<int> themas)
{
    for (int t : themas)
        if (auto* box = d.find<QCheckBox>(QStringLiteral("CheckBox%1").arg(t)); box && !box->isChecked())
            d.click(box);
}

inline void KiesNiveau(Driver& d, int niveau)
{
    if (auto* nivo = d.find<RadioGroup>(QStringLiteral("NivoBox")))
        d.click(nivo->button(niveau - 1));
}

// Opens the screen from the menu, checks the themes, picks the level and presses START.
inline void Begin(Driver& d, const char* knop, std::initializer_list<int> themas, int niveau = 1)
{
    d.click(knop);
    KiesThemas(d, themas);
    if (niveau > 1)
        KiesNiveau(d, niveau);
    d.click("StartButton");
}

inline QString Prompt(Driver& d) { return d.find<QLabel>(QStringLiteral("InvoerLabel"))->text(); }

inline bool VeldZichtbaar(Driver& d)
{
    QWidget* veld = d.find(QStringLiteral("InvoerVeld"));
    return veld && veld->isVisible();
}

// The right text for the input now asked on the lines screen.
inline QString JuistAntwoord(Driver& d)
{
    TLijnScherm2& s = LijnScherm(d);
    const TLijnOpgave& o = s.LijnOpgave();
    const int thema = d.G().Thema;
    const QString prompt = Prompt(d);
    if (thema == 15) {
        const int n = s.InvoerPanelTag;
        return s.VlakOpgave().JuistTeken[size_t(n)] > 0 ? QStringLiteral(">") : QStringLiteral("<");
    }
    if (thema <= 4)
        return BreukTekst(o.Verwacht);
    if (thema <= 8)
        return BreukTekst(prompt == QStringLiteral("het getal a:") ? o.RC : o.BGetal);
    if (thema <= 11)
        return BreukTekst(prompt == QStringLiteral("x-coörd.:") ? o.SnijX : o.SnijY);
    return QString::number(o.Hoek);
}

// A readable text that is wrong for the input now asked.
inline QString FoutAntwoord(Driver& d)
{
    const QString juist = JuistAntwoord(d);
    if (juist == QStringLiteral(">"))
        return QStringLiteral("<");
    if (juist == QStringLiteral("<"))
        return QStringLiteral(">");
    TBreuk b;
    LeesBreuk(juist.toStdString(), b);
    return BreukTekst(BreukPlus(b, GetalAlsBreuk(1)));
}

// Answers every input of the open item, right or wrong (a wrong item gets one wrong input).
inline void BeantwoordItem(Driver& d, bool goed)
{
    bool eersteFout = !goed;
    for (int stap = 0; stap < 6 && VeldZichtbaar(d); ++stap) {
        d.typeEnter(QStringLiteral("InvoerVeld"), eersteFout ? FoutAntwoord(d) : JuistAntwoord(d));
        eersteFout = false;
    }
}

} // namespace tessar::test
