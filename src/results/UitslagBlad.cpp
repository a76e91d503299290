/*
 * Builds the result sheet of one session as an HTML document and shows, saves or prints it.
 * VulBlad fills the document for screen and paper alike; DrukBlad lays it out in pages, keeps
 * items whole and prints it, for the PDF as well as for the printer. The dialog holds its own
 * TSessieUitslag, from which toon builds the text and which the PDF and the print use too, so a
 * changed name reaches all three.
 */
#include "results/UitslagBlad.h"

#include "canvas/Kleuren.h"
#include "platform/Messages.h"
#include "results/Score.h"
#include "results/Stijl.h"
#include "results/Uitslagen.h"
#include "results/VeiligBestand.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tessar {

namespace {

// Shown width of a figure on the sheet, in document pixels (96 per inch: about 6 cm).
constexpr int kFiguurBreedte = 230;
// Print resolution a figure is enlarged for, at most.
constexpr int kFiguurDpi = 360;
// The unit of the document's layout: 1/96 inch.
constexpr qreal kDocumentDpi = 96.0;
// The sheet's margin on paper: 2 cm on every side.
const QMarginsF kBladMarge(20, 20, 20, 20);

// Without escaping, an inequality such as a < b could be read as the start of a tag.
QString Html(const QString& s) { return s.toHtmlEscaped(); }

QString Seconden(qint64 ms)
{
    // Rounded to whole seconds, halves up: 59499 ms gives "59 s" and 59500 ms gives "1 min 0 s".
    const qint64 s = (ms + 500) / 1000;
    return s < 60 ? QStringLiteral("%1 s").arg(s) : QStringLiteral("%1 min %2 s").arg(s / 60).arg(s % 60);
}

QImage Vergroot(const QImage& beeld, int factor)
{
    if (factor <= 1 || beeld.isNull())
        return beeld;
    // The fast transformation repeats pixels and does not blend them: at factor 3 each pixel
    // becomes a block of 3 by 3.
    return beeld.scaled(beeld.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

QString ModusTekst(TSessieModus m)
{
    return m == TSessieModus::Test ? QStringLiteral("Test") : QStringLiteral("Oefenen");
}

QString NaamOfGeen(const QString& naam)
{
    // A name of blanks alone counts as none; any other name is returned as it was kept, blanks
    // included.
    return naam.trimmed().isEmpty() ? QStringLiteral("(geen naam)") : naam;
}

QString InvoerTekst(const TInvoerVerslag& invoer)
{
    const QString vraag = invoer.Vraag.simplified();
    const QString tekst = invoer.Tekst.simplified();
    const bool teken = tekst == QLatin1String("<") || tekst == QLatin1String(">");
    // A comparison sign fills the single question mark of its question: "3 ? 5" with "<" reads "3
    // < 5". With no mark, or several, its place is unclear and the sign goes after the question.
    if (teken && vraag.count(QLatin1Char('?')) == 1)
        return QString(vraag).replace(QLatin1Char('?'), tekst);
    // The trim removes the joining blank when the question or the text is empty.
    return (vraag + QLatin1Char(' ') + tekst).trimmed();
}

// Rebuilds reading order from positions alone: texts are gathered into lines, the lines are sorted
// by their top, and within a line the texts are sorted by their left edge and joined.
QStringList OpgaveRegels(const std::vector<TBordTekst>& opgave)
{
    // Lines in the order they stand on the board; a text belongs to the line it overlaps.
    struct Regel {
        int boven, onder;
        // These point into opgave and own nothing, so opgave has to stay unchanged while the lines
        // are built.
        std::vector<const TBordTekst*> delen;
    };
    std::vector<Regel> regels;
    for (const TBordTekst& t : opgave) {
        // A blank text would otherwise open a line of its own and leave an empty row.
        if (t.Tekst.trimmed().isEmpty())
            continue;
        const int midden = t.Plaats.center().y();
        // The first line that fits takes the text. A line keeps the top and bottom of the text
        // that opened it: one opened at 10 to 30 takes a text at 25 to 45, but a text at 35 to 50
        // then starts a new line.
        auto r = std::find_if(regels.begin(), regels.end(), [&](const Regel& rg) {
            return t.Plaats.top() <= rg.onder && t.Plaats.bottom() >= rg.boven
                && (midden >= rg.boven || midden <= rg.onder);
        });
        if (r == regels.end())
            regels.push_back({ t.Plaats.top(), t.Plaats.bottom(), { &t } });
        else
            r->delen.push_back(&t);
    }
    std::stable_sort(
        regels.begin(), regels.end(), [](const Regel& a, const Regel& b) { return a.boven < b.boven; });

    QStringList uit;
    for (Regel& r : regels) {
        // The stacking below compares a text only with its neighbours to the right, so it needs
        // this order.
        std::stable_sort(r.delen.begin(), r.delen.end(),
            [](const TBordTekst* a, const TBordTekst* b) { return a->Plaats.left() < b->Plaats.left(); });
        QString regel;
        int rechts = -1;
        for (size_t i = 0; i < r.delen.size();) {
            // Texts standing above one another (a fraction's numerator and denominator).
            std::vector<const TBordTekst*> stapel { r.delen[i] };
            int stapelRechts = r.delen[i]->Plaats.right();
            size_t j = i + 1;
            // The right edge grows with each text taken, so a stack can be a chain: 10 to 30, 28
            // to 40 and 38 to 50 become one.
            while (j < r.delen.size() && r.delen[j]->Plaats.left() <= stapelRechts) {
                stapel.push_back(r.delen[j]);
                stapelRechts = std::max(stapelRechts, r.delen[j]->Plaats.right());
                ++j;
            }
            std::stable_sort(stapel.begin(), stapel.end(),
                [](const TBordTekst* a, const TBordTekst* b) { return a->Plaats.top() < b->Plaats.top(); });
            QStringList stukken;
            for (const TBordTekst* t : stapel)
                stukken << t->Tekst.trimmed();
            // A 3 above a 4 reads "3/4". A text on its own keeps its outer blanks, which the
            // spacing below looks at.
            const QString stuk = stapel.size() > 1 ? stukken.join(QLatin1Char('/')) : stapel.front()->Tekst;
            // A gap of more than 2 becomes one blank, unless a blank is already there: after a
            // right edge of 50, a left edge of 53 gives a blank and 52 gives none. The first stack
            // of a line, with rechts still at -1, gets none.
            if (rechts >= 0 && r.delen[i]->Plaats.left() > rechts + 2 && !regel.endsWith(QLatin1Char(' '))
                && !stuk.startsWith(QLatin1Char(' ')))
                regel += QLatin1Char(' ');
            regel += stuk;
            rechts = stapelRechts;
            // Goes on behind the whole stack, so no text is written twice.
            i = j;
        }
        uit << regel.trimmed();
    }
    return uit;
}

// Plain text for a screen reader, so nothing is escaped. Class and mark are left out together with
// their commas when they are empty.
QString BladSamenvatting(const TSessieUitslag& u)
{
    const TSessieRij& s = u.Sessie;
    // The three texts go in with one call, so a "%2" inside a topic or name is not taken for a
    // placeholder.
    QString t = QStringLiteral("%1, %2. %3").arg(s.Onderwerp, ModusTekst(s.Modus), NaamOfGeen(s.Naam));
    if (!s.Klas.isEmpty())
        t += QStringLiteral(", klas ") + s.Klas;
    t += QStringLiteral(". ") + PuntenTekst(s.Punten, s.Maximum);
    if (const QString cijfer = CijferTekst(s); !cijfer.isEmpty())
        t += QStringLiteral(", cijfer ") + cijfer;
    t += QStringLiteral(". %1 %2: %3.")
             .arg(s.Items)
             .arg(s.Items == 1 ? QStringLiteral("item") : QStringLiteral("items"), PogingenTekst(s));
    return t;
}

void VulBlad(QTextDocument& doc, const TSessieUitslag& u, const QFont& letter, int figuurFactor)
{
    const TSessieRij& s = u.Sessie;
    doc.setDefaultFont(letter);
    // Has to be set before setHtml, since Qt applies the default style sheet only to HTML that is
    // set afterwards.
    doc.setDefaultStyleSheet(
        QStringLiteral("h1 { color: %1; } td { vertical-align: top; }").arg(kMarine.name()));
    QString html;
    html += QStringLiteral("<h1>Uitslag: %1</h1>").arg(Html(s.Onderwerp));
    html += QStringLiteral("<table cellspacing='0' cellpadding='2'>");
    // Escapes both parts, so the callers pass plain text.
    auto rij = [&](const QString& kop, const QString& waarde) {
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(Html(kop), Html(waarde));
    };
    rij(QStringLiteral("Naam:"), NaamOfGeen(s.Naam));
    rij(QStringLiteral("Klas:"), s.Klas);
    rij(QStringLiteral("Datum en tijd:"),
        s.Begin.toLocalTime().toString(QStringLiteral("dd-MM-yyyy  HH:mm")));
    rij(QStringLiteral("Onderwerp:"),
        s.Onderwerp + QStringLiteral(" (") + ModusTekst(s.Modus) + QLatin1Char(')'));
    // A level without a name is shown by its number.
    rij(QStringLiteral("Niveau:"), s.NiveauNaam.isEmpty() ? QString::number(s.Niveau) : s.NiveauNaam);
    html += QStringLiteral("</table>");
    html += QStringLiteral("<p style='font-size: large'><b>%1</b>")
                .arg(Html(PuntenTekst(s.Punten, s.Maximum)));
    // CijferTekst is empty for practice and for a test without a maximum; the heading then shows
    // the points alone.
    if (const QString cijfer = CijferTekst(s); !cijfer.isEmpty())
        html += QStringLiteral(" &nbsp; Cijfer: <b>%1</b>").arg(cijfer);
    html += QStringLiteral("</p><p>%1 %2: %3</p><hr/>")
                .arg(s.Items)
                .arg(s.Items == 1 ? QStringLiteral("item") : QStringLiteral("items"), Html(PogingenTekst(s)));

    int n = 0;
    for (const TItemVerslag& item : u.Items) {
        ++n;
        // Each item gets a table of its own at the top level of the document, which is the unit
        // HoudItemsHeel moves to a next page. Nesting the items in one outer table would end that.
        html += QStringLiteral("<table width='100%' cellspacing='0' cellpadding='4'><tr><td>");
        html += QStringLiteral("<p><b>Item %1</b> &nbsp; thema %2: %3</p><p>")
                    .arg(item.Volgnummer)
                    .arg(item.Thema)
                    .arg(Html(item.ThemaNaam));
        // The question as the item tells it; items kept before it did are rebuilt from the board.
        html += (item.Vraag.isEmpty() ? OpgaveRegels(item.Opgave) : item.Vraag)
                    .join(QLatin1Char('\n'))
                    .toHtmlEscaped()
                    .replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
        html += QStringLiteral("</p>");
        for (const TPogingVerslag& p : item.Pogingen) {
            QStringList invoer;
            for (const TInvoerVerslag& i : p.Invoer)
                invoer << InvoerTekst(i);
            // A named mistake stands beside the attempt it was made in.
            const QString fout = p.Fout.isEmpty() ? QString() : QStringLiteral(": %1").arg(Html(p.Fout));
            html += QStringLiteral("<p><i>Poging %1:</i> %2 &nbsp;&mdash; %3 (%4)%5</p>")
                        .arg(p.Nummer)
                        .arg(Html(invoer.join(QStringLiteral(";  "))))
                        .arg(p.Goed ? QStringLiteral("goed") : QStringLiteral("fout"), Seconden(p.DuurMs),
                            fout);
        }
        // An item that was right, but not at the first attempt, is reported as right at the
        // second.
        const QString oordeel = !item.Goed ? QStringLiteral("Fout")
            : item.GoedBijEerste()         ? QStringLiteral("Goed bij de eerste poging")
                                           : QStringLiteral("Goed bij de tweede poging");
        html += QStringLiteral("<p><b>%1, %2</b></p>").arg(oordeel, PuntenTekst(item.Punten, item.MaxPunten));
        if (!item.Antwoord.isEmpty())
            html += QStringLiteral("<p>Het juiste antwoord: %1</p>").arg(Html(item.Antwoord));
        html += QStringLiteral("</td>");
        if (!item.Figuur.isNull()) {
            // Numbered by the loop's counter, so two items with the same Volgnummer would still
            // have their own figure. The address is only a key into the document's resources;
            // nothing is fetched.
            const QString naam = QStringLiteral("figuur://%1").arg(n);
            // The factor changes only the pixels in the resource; the width on the sheet stays
            // kFiguurBreedte.
            doc.addResource(QTextDocument::ImageResource, QUrl(naam), Vergroot(item.Figuur, figuurFactor));
            // Keeps the figure's proportions in whole numbers: 300 by 200 gives 230 * 200 / 300 =
            // 153. The test avoids a division by zero.
            const int h
                = item.Figuur.width() > 0 ? kFiguurBreedte * item.Figuur.height() / item.Figuur.width() : 0;
            html += QStringLiteral("<td width='%1' align='right'><img src='%2' width='%1' height='%3'/></td>")
                        .arg(kFiguurBreedte)
                        .arg(naam)
                        .arg(h);
        }
        html += QStringLiteral("</tr></table><hr/>");
    }
    // Replaces the whole content, so the same document can be filled again after a change.
    doc.setHtml(html);
}

void DrukBlad(QPagedPaintDevice& apparaat, const TSessieUitslag& uitslag)
{
    // Figures are enlarged by a whole factor towards the print resolution, so every pixel of
    // the plane becomes a sharp square instead of being smeared by the printer's scaling.
    const int dpi = std::min(apparaat.logicalDpiX(), kFiguurDpi);
    // The first item's figure sets the factor for all of them; 300 is assumed when there is no
    // item or its figure is null.
    const int breedte = uitslag.Items.empty() || uitslag.Items.front().Figuur.isNull()
        ? 300
        : uitslag.Items.front().Figuur.width();
    // The pixels needed for the shown width at the print resolution: at 360 dpi that is 230 * 360
    // / 96 = 862.5. A figure 300 wide then needs 2.875 times its size, rounded up to factor 3.
    const double nodig = kFiguurBreedte * dpi / 96.0;
    const int factor = std::max(1, int(std::ceil(nodig / std::max(1, breedte))));
    QTextDocument doc;
    VulBlad(doc, uitslag, BladLetter(), factor);
    // Laid out in pages of the device's printable area (in the document's units of 1/96 inch),
    // so that the document is printed exactly as laid out here.
    QTextFrameFormat rand = doc.rootFrame()->frameFormat();
    // A document has a margin of its own by default, which would come on top of the margins of the
    // device.
    rand.setMargin(0);
    doc.rootFrame()->setFrameFormat(rand);
    // Device dots become document units, so the layout is the same at each resolution: 170 mm of
    // printable width is about 643 units.
    doc.setPageSize(QSizeF(apparaat.width() * kDocumentDpi / apparaat.logicalDpiX(),
        apparaat.height() * kDocumentDpi / apparaat.logicalDpiY()));
    // Needs the page size set above, and has to be done before printing, as it changes the layout.
    HoudItemsHeel(doc);
    doc.print(&apparaat);
}

void HoudItemsHeel(QTextDocument& doc)
{
    // Every item is a table of its own: one that would run over the end of a page starts on the
    // next one, unless it is taller than a page anyway.
    const qreal pagina = doc.pageSize().height();
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    for (QTextFrame* deel : doc.rootFrame()->childFrames()) {
        // Asked anew for each frame, from top to bottom, because a break set on an earlier one
        // moves those after it.
        const QRectF r = layout->frameBoundingRect(deel);
        if (r.height() >= pagina)
            continue;
        // The pages of the first and last unit are compared. With pages of 1000, a table from 900
        // to 1100 touches pages 0 and 1 and moves; one from 900 to 1000 ends at 999 and stays.
        if (int(r.top() / pagina) != int((r.bottom() - 1) / pagina)) {
            QTextFrameFormat f = deel->frameFormat();
            f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            deel->setFrameFormat(f);
        }
    }
}

bool SchrijfPdf(QIODevice& apparaat, const TSessieUitslag& uitslag)
{
    QPdfWriter pdf(&apparaat);
    if (!pdf.setPageSize(QPageSize(QPageSize::A4)))
        return false;
    // Page size and margins come before DrukBlad, which reads the printable area from the device.
    pdf.setPageMargins(kBladMarge, QPageLayout::Millimeter);
    pdf.setTitle(QStringLiteral("Uitslag %1").arg(NaamOfGeen(uitslag.Sessie.Naam)));
    pdf.setCreator(QStringLiteral("Tessar Algebra"));
    DrukBlad(pdf, uitslag);
    return true;
}

bool SchrijfPdf(const QString& pad, const TSessieUitslag& uitslag)
{
    // The QIODevice argument selects the form above, so this does not call itself. An empty text
    // from SchrijfBestand counts as success.
    return SchrijfBestand(pad, [&](QIODevice& apparaat) { return SchrijfPdf(apparaat, uitslag); }).isEmpty();
}

QString PdfNaam(const TSessieRij& s)
{
    // Only letters, digits, blanks and dashes: a name can never lead the file elsewhere.
    QString naam;
    // A missing name goes through the same filter: "(geen naam)" becomes "_geen naam_".
    for (const QChar c : NaamOfGeen(s.Naam))
        naam += c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-') ? c : QLatin1Char('_');
    // Runs of blanks become one, and at most 60 characters keep the file name within bounds.
    naam = naam.simplified().left(60);
    // The time has no colon, which Windows does not allow in a file name. With the year first, the
    // files of one pupil sort by time.
    return QStringLiteral("Uitslag %1 %2.pdf")
        .arg(naam, s.Begin.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HHmm")));
}

// Builds the text view and the row of buttons, connects them and fills the sheet last, since toon
// writes into Tekst.
TUitslagBlad::TUitslagBlad(TUitslagen& uitslagen, TSessieUitslag uitslag, double schaal, QWidget* ouder)
    : QDialog(ouder)
    , uitslagen_(uitslagen)
    , uitslag_(std::move(uitslag))
    , schaal_(schaal)
{
    setObjectName(QStringLiteral("UitslagBlad"));
    setWindowTitle(QStringLiteral("Uitslag — Tessar Algebra"));
    setFont(Letter(15, schaal));
    auto* lay = new QVBoxLayout(this);
    Tekst = new QTextBrowser(this);
    Tekst->setObjectName(QStringLiteral("Tekst"));
    // Readers get the sheet as a document named "Uitslag" that says its summary first.
    Tekst->setAccessibleName(QStringLiteral("Uitslag"));
    lay->addWidget(Tekst);
    auto* knoppen = new QHBoxLayout;
    NaamButton = Knop(this, QStringLiteral("NaamButton"), QStringLiteral("&Naam wijzigen"), schaal);
    PdfButton = Knop(this, QStringLiteral("PdfButton"), QStringLiteral("Opslaan als &PDF"), schaal);
    PrintButton = Knop(this, QStringLiteral("PrintButton"), QStringLiteral("&Afdrukken"), schaal);
    SluitButton = Knop(this, QStringLiteral("SluitButton"), QStringLiteral("&Sluiten"), schaal);
    knoppen->addWidget(NaamButton);
    // The stretch keeps the name button at the left and pushes the other three to the right.
    knoppen->addStretch();
    knoppen->addWidget(PdfButton);
    knoppen->addWidget(PrintButton);
    knoppen->addWidget(SluitButton);
    lay->addLayout(knoppen);
    connect(NaamButton, &QPushButton::clicked, this, &TUitslagBlad::NaamWijzigen);
    connect(PdfButton, &QPushButton::clicked, this, &TUitslagBlad::OpslaanAlsPdf);
    connect(PrintButton, &QPushButton::clicked, this, &TUitslagBlad::Afdrukken);
    connect(SluitButton, &QPushButton::clicked, this, &QDialog::accept);
    // Knop turns auto-default off, so Enter on the sheet goes to this button.
    SluitButton->setDefault(true);
    PasInScherm(this, QSize(int(640 * schaal), int(560 * schaal)));
    toon();
}

// The text and the summary for readers are renewed together, so that they cannot tell different
// names.
void TUitslagBlad::toon()
{
    VulBlad(*Tekst->document(), uitslag_, Letter(15, schaal_));
    Tekst->setAccessibleDescription(BladSamenvatting(uitslag_));
}

// Runs at every show, so a sheet that is hidden and shown again also starts at its top.
void TUitslagBlad::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The sheet opens at its top, the name and the totals, with the focus in it for reading.
    Tekst->verticalScrollBar()->setValue(0);
    Tekst->setFocus(Qt::OtherFocusReason);
}

// Runs the work of a button and then gives the focus back. NaamWijzigen, OpslaanAlsPdf and
// Afdrukken only wrap their lower-case namesakes in it, so an early return there still ends here.
template <class F> void TUitslagBlad::vanKnop(QPushButton* knop, F&& dialoog)
{
    dialoog();
    // A dialog that is cancelled (Escape) or done leaves the focus where it was taken from.
    if (isVisible()) {
        // Done only while the sheet is still visible, as it may have been closed while the dialog
        // was open.
        activateWindow();
        knop->setFocus(Qt::OtherFocusReason);
    }
}

void TUitslagBlad::NaamWijzigen()
{
    vanKnop(NaamButton, [this] { naamWijzigen(); });
}

void TUitslagBlad::naamWijzigen()
{
    const TLeerling huidig { uitslag_.Sessie.Naam, uitslag_.Sessie.Klas };
    const std::optional<TLeerling> nieuw = uitslagen_.Vragen.VraagNaam(this, huidig, schaal_);
    // No answer means the question was cancelled, and nothing changes.
    if (!nieuw)
        return;
    // The name is stored first. Only then does the copy in the sheet change, so after a failure
    // the sheet goes on showing the old name.
    if (!uitslagen_.WijzigNaam(uitslag_.Sessie.Id, *nieuw)) {
        showMessage(this, MessageKind::Error, QStringLiteral("De naam kon niet worden bewaard."));
        return;
    }
    uitslag_.Sessie.Naam = nieuw->Naam;
    uitslag_.Sessie.Klas = nieuw->Klas;
    toon();
}

void TUitslagBlad::OpslaanAlsPdf()
{
    vanKnop(PdfButton, [this] { opslaanAlsPdf(); });
}

void TUitslagBlad::opslaanAlsPdf()
{
    const QString map = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Proposes the name from PdfNaam in the user's documents folder.
    const QString pad = uitslagen_.Vragen.KiesBestand(this, QStringLiteral("Opslaan als PDF"),
        QDir(map).filePath(PdfNaam(uitslag_.Sessie)), QStringLiteral("PDF (*.pdf)"));
    // An empty path means that no file was chosen.
    if (pad.isEmpty())
        return;
    // Writes from the sheet's own copy, so a name changed just before is in the file.
    SchrijfBestandOfMeld(this, pad, [&](QIODevice& apparaat) { return SchrijfPdf(apparaat, uitslag_); });
}

void TUitslagBlad::Afdrukken()
{
    vanKnop(PrintButton, [this] { afdrukken(); });
}

void TUitslagBlad::afdrukken()
{
    QPrinter printer(QPrinter::HighResolution);
    // Set before the choice of printer, so that the dialog starts from A4 with the sheet's
    // margins.
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(kBladMarge, QPageLayout::Millimeter);
    printer.setDocName(QStringLiteral("Uitslag %1").arg(NaamOfGeen(uitslag_.Sessie.Naam)));
    if (!uitslagen_.Vragen.KiesPrinter(this, printer))
        return;
    // DrukBlad reads width, height and resolution from the printer after the choice, so the pages
    // follow the settings it then has.
    DrukBlad(printer, uitslag_);
}

} // namespace tessar
