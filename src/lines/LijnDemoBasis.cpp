/*
 * Builds the boxes and the Doorgaan button that the line demonstrations share, and runs a
 * demonstration one click at a time. A click ends up in DrukToetsClick, which has VoerStapUit
 * perform the step numbered in the button's Tag, then refreshes both boxes and hands the new
 * output to ZegStap. A step picks its successor by setting Tag, and through meteenVerder_ it can
 * let that successor run within the same click. NaarDrukToets takes the same route from an input
 * field, with stil_ set while the focus moves.
 */
#include "lines/LijnDemoBasis.h"

#include "math/kernel/Wiskhulp.h"
#include "platform/Messages.h"
#include "screens/Gedeeld.h"

#include <QApplication>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace tessar {

TLijnDemoBasis::TLijnDemoBasis(TOmgeving& omgeving, const QString& titel)
    : TopicScherm(omgeving, titel)
{
}

void TLijnDemoBasis::MaakTekstBox(int x, int y, int w, int h, const Font& font)
{
    TekstBox = new PaintBox(this);
    TekstBox->setObjectName(QStringLiteral("TekstBox"));
    place(TekstBox, x, y, w, h);
    setDesignFont(TekstBox, font);
}

void TLijnDemoBasis::MaakGrafiekBox(int x, int y, int w, int h)
{
    GrafiekBox = new PaintBox(this);
    GrafiekBox->setObjectName(QStringLiteral("GrafiekBox"));
    place(GrafiekBox, x, y, w, h);
}

void TLijnDemoBasis::MaakDrukToets(int x, int y, int w, int h)
{
    DrukToets = new TagKnop(QStringLiteral("&Doorgaan"), this);
    DrukToets->setObjectName(QStringLiteral("DrukToets"));
    place(DrukToets, x, y, w, h);
    setDesignFont(DrukToets, Font { .pixelSize = 17, .bold = true });
    DrukToets->setAutoDefault(true);
    // The lambda calls the virtual DrukToetsClick, so a screen that overrides it receives the
    // click.
    connect(DrukToets, &QPushButton::clicked, this, [this] { DrukToetsClick(); });
}

void TLijnDemoBasis::DemoIndeling()
{
    const int m = G.Marge;
    PlaatsTekstEnVlak(TekstBox, GrafiekBox);
    // Only the height changes: the button ends two margins above the status bar. With the bar at
    // 600, a margin of 10 and a button 30 high, it goes to y = 550. DrukToets must exist here,
    // while DrukToetsClick can do without it.
    DrukToets->move(DrukToets->x(), StatusBalk->y() - 2 * m - DrukToets->height());
}

void TLijnDemoBasis::DrukToetsClick()
{
    // The table demonstration runs on its timer and has no Doorgaan.
    if (!DrukToets)
        return;
    // The marks are taken before the first step, so that ZegStap gets the output of all steps
    // chained in this click.
    const quint64 tekstVanaf = G.TekstBord.mark();
    const quint64 figuurVanaf = G.GrafiekBord.mark();
    // The bound keeps a faulty chain from looping.
    int rest = 8;
    // The flag is cleared before each step, so only a step that calls MeteenVerder prolongs the
    // loop. At most eight steps run; if the eighth chains as well, Tag already holds the next
    // number and the next click performs it.
    do {
        meteenVerder_ = false;
        if (!VoerStapUit(DrukToets->Tag))
            GeenStap();
    } while (meteenVerder_ && --rest > 0);
    // A field's hint holds while the pupil fills that field in: once a step has left no field
    // with the focus, the status bar says again how to go on.
    auto* veld = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!veld || !isAncestorOf(veld))
        setFormHint(QStringLiteral("Druk een ENTER voor vervolg|Druk ENTER voor vervolg"));
    TekstBox->refresh();
    GrafiekBox->refresh();
    ZegStap(DrukToets, G, tekstVanaf, figuurVanaf);
}

void TLijnDemoBasis::SchrijfIntroductie(double eersteRegel)
{
    // Moves down k lines, rounded to whole units, and back to the left margin. With a line height
    // of 20, k = 1.5 takes y from 10 to 40.
    const auto regel = [this](double k) {
        G.TekstY += int(Round(k * G.RegelHoogte));
        G.TekstX = 10;
    };
    G.TekstX = 10;
    G.TekstY = 10;
    G.TekstBord.font.bold = true;
    G.Schrijf(QStringLiteral("Je mag zelf de gegevens"), kRood);
    regel(eersteRegel);
    G.Schrijf(QStringLiteral("kiezen. "), kRood);
    G.Schrijf(QStringLiteral("Daarna komt het"), kZwart);
    regel(1);
    G.Schrijf(QStringLiteral("antwoord stap voor stap"), kZwart);
    regel(1);
    G.Schrijf(QStringLiteral("op het scherm."), kZwart);
    G.TekstBord.font.bold = false;
}

void TLijnDemoBasis::Focus(QWidget* w)
{
    // The rollback restores the earlier value instead of writing false, so a call made while stil_
    // is already set leaves it set.
    QScopedValueRollback<bool> stil(stil_, true);
    w->setFocus(Qt::OtherFocusReason);
}

void TLijnDemoBasis::Weiger(QWidget* veld, const QString& tekst, const QString& uitleg)
{
    showMessage(this, MessageKind::Error, tekst, uitleg);
    Focus(veld);
}

bool TLijnDemoBasis::NaarDrukToets()
{
    // The focus moves before the step runs. A step that puts the focus in a field then keeps it
    // there; in the reverse order it would end on the button.
    Focus(DrukToets);
    DrukToetsClick();
    return false;
}

} // namespace tessar
