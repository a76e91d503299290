/*
 * Shows either a drawn help page or the program information, chosen at each activation by the
 * context in Tag, which must therefore be set before the screen opens. The constructor builds the
 * controls at design size, scales them and then stretches them over the real client area.
 * FormActivate hides the calling screen, draws the page into blad_ and hands the same lines,
 * grouped into paragraphs, to HelpTekst for screen readers. paintEvent only copies blad_, and
 * FormClose deals with the screen that was hidden.
 */
#include "help/Tessarhelp.h"

#include "canvas/Kleuren.h"
#include "platform/Access.h"
#include "platform/Document.h"
#include "screens/Gedeeld.h"
#include "screens/Navigatie.h"
#include "screens/Startgegevens.h"

#include <QApplication>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTextEdit>

namespace tessar {

namespace {

// The width that xProcent refers to: 50 percent is x = 316 on the page.
constexpr int kOntwerpBreedte = 632;

const QStringList& programmaRegels()
{
    static const QStringList regels {
        QStringLiteral("Tessar Algebra"),
        QStringLiteral("Veltrum4win  Versie: V1.1"),
        QStringLiteral("augustus 2003"),
        QString(),
        QStringLiteral("Rechte Lijnen, Kwadraat en Co"),
        QStringLiteral("en Verwante Grafieken"),
    };
    return regels;
}

const QStringList& contactRegels()
{
    static const QStringList regels {
        QStringLiteral("Vragen, opmerkingen of fouten gevonden?"),
        QStringLiteral("Laat het ons weten:"),
        QString(),
        QStringLiteral("De Veltrum, afdeling onderwijsprogramma's"),
        QStringLiteral("Postbus 1000"),
        QStringLiteral("1000 AA  Voorbeeldstad"),
        QString(),
        QStringLiteral("e-mail:    info@veltrum.example"),
        QStringLiteral("internet:  www.veltrum.example"),
        QString(),
        QStringLiteral("Dit programma mag vrij worden gebruikt op school en thuis."),
    };
    return regels;
}

} // namespace

// Returns indices into regels, not texts, so that the caller can look up both the text and the
// drawn place of each line. Four lines of one style at 1, 2, 3.5 and 5.1 give {0, 1, 2} and {3}:
// the gap of 1.5 still joins, 1.6 does not.
std::vector<std::vector<int>> HelpAlineas(const std::vector<THelpRegel>& regels)
{
    std::vector<std::vector<int>> alineas;
    for (int i = 0; i < int(regels.size()); ++i) {
        const THelpRegel& r = regels[size_t(i)];
        bool verder = !alineas.empty();
        if (verder) {
            // The comparison is with the last line of the current paragraph, not its first, so a
            // paragraph may grow to any length. Two texts at the same height stay apart, because
            // the position must really increase.
            const THelpRegel& vorige = regels[size_t(alineas.back().back())];
            verder = r.kleur == vorige.kleur && r.vet == vorige.vet && r.grootte == vorige.grootte
                && r.regel > vorige.regel && r.regel - vorige.regel <= 1.5
                && !r.tekst.trimmed().startsWith(QLatin1String("- "));
        }
        if (verder)
            alineas.back().push_back(i);
        else
            alineas.push_back({ i });
    }
    return alineas;
}

// Each pixel combined with the button face by a bitwise AND: white becomes the button face,
// black stays black.
QImage EnMetKnopKleur(const QImage& bron)
{
    // RGB32 stores one 32-bit QRgb per pixel, which the cast of the scan line below depends on.
    QImage beeld = bron.convertToFormat(QImage::Format_RGB32);
    // The alpha byte of the mask is all ones, so the AND leaves the alpha of the pixels as it is.
    // With a face of 0xC0C0C0, a red pixel 0xFF0000 would become 0xC00000.
    const QRgb masker = KnopKleur.rgb() | 0xff000000u;
    for (int y = 0; y < beeld.height(); ++y) {
        auto* rij = reinterpret_cast<QRgb*>(beeld.scanLine(y));
        for (int x = 0; x < beeld.width(); ++x)
            rij[x] &= masker;
    }
    return beeld;
}

THelpScherm::THelpScherm(TOmgeving& omgeving)
    : TopicScherm(omgeving, QStringLiteral("Tessar Algebra: Aanvullende informatie"))
{
    setObjectName(QStringLiteral("HelpScherm"));
    setDesignFont(this, Font { .pixelSize = 17 });
    bouw();
    // 1-2: design size, the program picture.
    setOuterSize(kDesignWidth, kDesignHeight);
    // Must follow bouw(), which creates the ProgramIcon that receives the picture.
    maakProgrammaPlaatje();
    // 3: fit to the display.
    PasSchermAan();
    // The controls keep their scaled size; the panel fills the screen above the OK button,
    // which stays centred, and the picture stays at the top right.
    const int rand = G.Marge;
    OKButton->move((clientWidth() - OKButton->width()) / 2, OKButton->y());
    VeltrumLogo->move(clientWidth() - rand - VeltrumLogo->width(), VeltrumLogo->y());
    // The panel ends one margin above the OK button. The memos below take their widths from the
    // panel, so it has to be resized before them.
    Panel1->resize(clientWidth() - 2 * Panel1->x(), OKButton->y() - rand - Panel1->y());
    ProgramMemo->resize(Panel1->width() - ProgramMemo->x() - rand, ProgramMemo->height());
    Memo1->resize(Panel1->width() - 2 * Memo1->x(), Memo1->height());
    // 5: the contact memo reaches down to the panel's bottom.
    Memo1->resize(Memo1->width(), int(Round(Panel1->height() - Memo1->y() - 2 * G.Schaal)));
    // 6: the help line height.
    Bitmap maat(1, 1);
    // font() is read after the fit to the display, so the line height follows the scaled font. The
    // 1 x 1 bitmap serves for measuring only.
    maat.font = Font { .pixelSize = font().pixelSize() };
    helpRegelHoogte_ = maat.textHeight(QStringLiteral("yl"));
}

// Places everything in design coordinates of 632 by 448; the controls in Panel1 are placed
// relative to the panel. The panel is 394 high and starts at 4, so it ends at 398, 8 above the OK
// button at 406.
void THelpScherm::bouw()
{
    VeltrumLogo = new ImageBox(this);
    VeltrumLogo->setObjectName(QStringLiteral("VeltrumLogo"));
    place(VeltrumLogo, 632 - 8 - 166, 8, 166, 126);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    place(OKButton, (632 - 90) / 2, 448 - 8 - 34, 90, 34);
    setDesignFont(OKButton, Font { .pixelSize = 17 });
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });
    // Escape leaves the help as OK does, back to the screen that called it.
    onEscape = [this] { OKButtonClick(); };

    Panel1 = new Panel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(2);
    place(Panel1, 4, 4, 624, 448 - 8 - 34 - 8 - 4);

    ProgramIcon = new ImageBox(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    place(ProgramIcon, 10, 10, 200, 173);

    ProgramMemo = new QTextEdit(Panel1);
    ProgramMemo->setObjectName(QStringLiteral("ProgramMemo"));
    place(ProgramMemo, 220, 10, 394, 173);
    setDesignFont(ProgramMemo, Font { .pixelSize = 23 });
    ProgramMemo->setFrameStyle(QFrame::NoFrame);
    ProgramMemo->setReadOnly(true);
    ProgramMemo->setEnabled(false);
    ProgramMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ProgramMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    {
        QPalette pal = ProgramMemo->palette();
        // The memo is disabled, so the Disabled group needs the colours too; otherwise its text
        // would appear in the greyed colours of the style.
        for (auto groep : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
            pal.setColor(groep, QPalette::Base, KnopKleur);
            pal.setColor(groep, QPalette::Text, Qt::black);
        }
        ProgramMemo->setPalette(pal);
    }
    ProgramMemo->setPlainText(programmaRegels().join(QLatin1Char('\n')));
    {
        // Alignment belongs to the text blocks, so centring has to come after setPlainText, which
        // replaces the whole contents.
        QTextCursor c(ProgramMemo->document());
        c.select(QTextCursor::Document);
        QTextBlockFormat f;
        f.setAlignment(Qt::AlignHCenter);
        c.mergeBlockFormat(f);
    }

    Memo1 = new QPlainTextEdit(Panel1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    place(Memo1, 10, 193, 604, 150);
    setDesignFont(Memo1, Font { .pixelSize = 17, .colour = kBlauw });
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    {
        QPalette pal = Memo1->palette();
        pal.setColor(QPalette::Base, Qt::white);
        pal.setColor(QPalette::Text, kBlauw);
        Memo1->setPalette(pal);
    }
    Memo1->setPlainText(contactRegels().join(QLatin1Char('\n')));
    Panel1->hide();

    HelpTekst = new Document(this);
    HelpTekst->setObjectName(QStringLiteral("HelpTekst"));
    // FormActivate stretches this control over the whole client area; at the bottom of the
    // stacking order it does not lie over the OK button or the logo.
    HelpTekst->lower();
}

void THelpScherm::maakProgrammaPlaatje()
{
    const Bitmap& logo = Start.Logo;
    // Without a logo the picture stays a 1 x 1 bitmap in the button colour, as a bitmap needs at
    // least one pixel to be wiped.
    ProgrammaPlaatje = Bitmap(std::max(1, logo.width()), std::max(1, logo.height()));
    // A local copy of the plane, so that what WisVlak sets in its own fields does not reach
    // Start.vlak.
    Vlak vlak = Start.vlak;
    vlak.WisVlak(ProgrammaPlaatje, KnopKleur);
    if (!logo.isEmpty()) {
        ProgrammaPlaatje = logo;
        ProgrammaPlaatje.setPixels(EnMetKnopKleur(logo.image()));
    }
    ProgramIcon->setPicture(ProgrammaPlaatje.image());
}

Screen* THelpScherm::AanroepScherm() const { return Navigatie.HelpBeller(THelpContext(Tag)); }

void THelpScherm::SchrijfHelpRegel(
    const QString& tekst, const QColor& kleur, bool vet, double grootte, double regel, double xProcent)
{
    blad_.font = Font {
        .pixelSize = int(Round(grootte * OKButton->font().pixelSize())), .bold = vet, .colour = kleur
    };
    blad_.brush.colour = KnopKleur;
    blad_.brush.style = BrushStyle::Solid;
    blad_.textOut(int(Round(xProcent * 0.01 * kOntwerpBreedte)), int(Round(regel * helpRegelHoogte_)), tekst);
}

void THelpScherm::FormActivate()
{
    // 1: a clean surface.
    blad_ = Bitmap(clientWidth(), clientHeight());
    // In information mode nothing more is drawn on this surface, and it is the plain background
    // behind the panel.
    G.vlak.WisVlak(blad_, KnopKleur);
    // The calling screen goes out of sight while the help is open; only a screen that was
    // visible is hidden, so that closing never brings up a screen that was not there.
    verborgen_ = nullptr;
    if (Screen* s = AanroepScherm(); s && s != this && s->isVisible()) {
        s->hide();
        verborgen_ = s;
    }
    QString voorlezen;
    if (ToontInformatie(THelpContext(Tag))) {
        // 2: the program information only.
        VeltrumLogo->hide();
        Panel1->show();
        HelpTekst->hide();
        voorlezen = (programmaRegels() + contactRegels()).join(QLatin1Char('\n')).simplified();
    } else {
        // 3: a help page.
        Panel1->hide();
        VeltrumLogo->setPicture(ProgrammaPlaatje.image());
        VeltrumLogo->show();
        const std::vector<THelpRegel>& regels = HelpPagina(THelpContext(Tag));
        for (const THelpRegel& r : regels)
            SchrijfHelpRegel(r.tekst, r.kleur, r.vet, r.grootte, r.regel, r.xProcent);
        // Readers get the page as paragraphs at the places of their lines.
        std::vector<Paragraph> alineas;
        // Entry i is taken as the place of line i. This counts on blad_ being new and on each
        // SchrijfHelpRegel call adding one entry, in order; an extra or skipped text on the page
        // would shift the places of the paragraphs.
        const std::vector<TextEntry>& teksten = blad_.texts();
        for (const std::vector<int>& alinea : HelpAlineas(regels)) {
            Paragraph p;
            for (int i : alinea) {
                p.text += (p.text.isEmpty() ? QString() : QStringLiteral(" "))
                    + regels[size_t(i)].tekst.simplified();
                // The rectangle starts out null, and uniting a null rectangle with another gives
                // the other, so the first line needs no special case.
                if (size_t(i) < teksten.size())
                    p.rect = p.rect.united(teksten[size_t(i)].rect);
            }
            alineas.push_back(p);
        }
        HelpTekst->setGeometry(0, 0, clientWidth(), clientHeight());
        // The first paragraph is read here because the next line moves the list away.
        HelpTekst->setAccessibleName(alineas.empty() ? QString() : alineas.front().text);
        HelpTekst->setParagraphs(std::move(alineas));
        HelpTekst->show();
        voorlezen = HelpTekst->text();
    }
    // The page is read when the help opens: it is what OK, which has the focus, describes.
    announce(OKButton, voorlezen);
    OKButton->setFocus();
    update();
}

void THelpScherm::FormClose()
{
    // The pointer is a QPointer, so it reads null if the hidden screen was destroyed while the
    // help was open. Only a hidden screen other than the opener is shown again here.
    if (verborgen_ && verborgen_ != opener())
        verborgen_->show();
    verborgen_ = nullptr;
}

void THelpScherm::OKButtonClick() { closeWith(1); }

void THelpScherm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Until the first activation there is no page yet, and the background is filled directly.
    if (blad_.isEmpty())
        p.fillRect(rect(), KnopKleur);
    else
        p.drawImage(0, 0, blad_.image());
}

} // namespace tessar
