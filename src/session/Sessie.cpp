/*
 * Drives an exercise session from choosing a level and themes, through questions and judged
 * answers, to the final score. ToonKeuze shows the choice screen, StartButtonClick opens a
 * session, and NieuweOpgave picks a theme and has ToonOpgave present the item, with VraagInvoer as
 * the way to ask for input. Leaving the input field is what submits an answer: InvoerVeldExit
 * reads it and hands it to BeoordeelInvoer, and BoekUitslag books a verdict and offers Doorgaan
 * for the next round. The methods steer each other through G, above all G.SessieActief and
 * G.Poging, where 0 means no item is open and 1 or 2 is the running attempt. Alongside this, item_
 * and poging_ collect a report for verslaggever_, outside demonstrations. BouwSessie has to run
 * first, since the other methods use its controls without checking for null.
 */
#include "session/Sessie.h"

#include "canvas/Kleuren.h"
#include "math/formula/Formule.h"
#include "platform/Access.h"
#include "platform/Hints.h"
#include "platform/Messages.h"
#include "platform/Pictures.h"
#include "screens/Gedeeld.h"
#include "screens/Startgegevens.h"
#include "session/Borden.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

namespace tessar {

namespace {

const QString kDoorgaanHint = QStringLiteral("|Druk op  'Doorgaan'  of  'Einde'");
// The hint's first line below the verdict, in RegelHoogte.
constexpr double kHintAfstand = 1.25;

// A button that shows its caption at the top and its glyph (the icon) below it.
class TekstBovenKnop : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    // The style draws the button from an option without text or icon, so frame, focus and pressed
    // state stay native; the caption and icon are then painted on top by hand.
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        opt.text.clear();
        opt.icon = QIcon();
        p.drawControl(QStyle::CE_PushButton, opt);
        const QFontMetrics fm(font());
        const int tekstH = fm.height();
        const int boven = 4;
        p.setPen(isEnabled() ? palette().color(QPalette::ButtonText)
                             : palette().color(QPalette::Disabled, QPalette::ButtonText));
        p.drawText(
            QRect(0, boven, width(), tekstH), Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic, text());
        if (!icon().isNull()) {
            // The icon gets what is left under the caption, with 4 pixels free at each side. A 96
            // x 95 button with a 24 pixel font gives x 4, y 30, width 88 and height 59, which
            // leaves 6 pixels at the bottom. A square icon is then scaled to 59 x 59, up or down,
            // and centred.
            const QRect ruimte(4, boven + tekstH + 2, width() - 8, height() - boven - tekstH - 8);
            const QPixmap pm = icon().pixmap(iconSize(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
            const QSize s = pm.size().scaled(ruimte.size(), Qt::KeepAspectRatio);
            p.drawPixmap(QRect(ruimte.x() + (ruimte.width() - s.width()) / 2,
                             ruimte.y() + (ruimte.height() - s.height()) / 2, s.width(), s.height()),
                pm);
        }
    }
};

// The container itself counts as inside, and a null on either side gives false, so a focus change
// that goes to no widget can be passed in directly.
bool binnen(const QWidget* container, const QWidget* w)
{
    return w && container && (w == container || container->isAncestorOf(w));
}

// Pads to a fixed width by cutting the last three characters: 7 becomes "0007" and then "007". A
// number above 999 shows its last three digits only.
QString DrieCijfers(int n) { return (QStringLiteral("000") + QString::number(n)).right(3); }

} // namespace

TSessieScherm::TSessieScherm(
    TOmgeving& omgeving, const QString& caption, const TSessieInstellingen& instellingen)
    : TopicScherm(omgeving, caption)
    , S(instellingen)
{
}

// Creates the controls at their design positions; PasLayoutAan later shifts the ones that depend
// on the window size. The input, equipment and continue controls start hidden because they belong
// to a running item.
void TSessieScherm::BouwSessie()
{

    TekstBox = new PaintBox(this);
    TekstBox->setObjectName(QStringLiteral("TekstBox"));
    place(TekstBox, kTekstBoxOntwerp);
    setDesignFont(TekstBox, Font { .pixelSize = 15 });
    TekstBox->setAccessibleName(QStringLiteral("Tekst"));

    GrafiekBox = new PaintBox(this);
    GrafiekBox->setObjectName(QStringLiteral("GrafiekBox"));
    place(GrafiekBox, kGrafiekBoxOntwerp);
    GrafiekBox->setAccessibleName(QStringLiteral("Figuur"));

    KeuzeBox = new QGroupBox(this);
    KeuzeBox->setObjectName(QStringLiteral("KeuzeBox"));
    place(KeuzeBox, 230, 5, 401, 401);
    setDesignFont(KeuzeBox, Font { .pixelSize = 20, .bold = true, .colour = kGroen });
    setHint(KeuzeBox, QStringLiteral("Kies een thema|Kies een thema"));
    // A child widget is transparent by default in Qt; filling the background lets the theme list
    // cover the figure that lies under it.
    KeuzeBox->setAutoFillBackground(true);

    ContinueButton = new QPushButton(QStringLiteral("&Doorgaan"), this);
    ContinueButton->setObjectName(QStringLiteral("ContinueButton"));
    place(ContinueButton, 5, 5, 221, 31);
    setDesignFont(ContinueButton, Font { .pixelSize = 20, .bold = true });
    setHint(ContinueButton, QStringLiteral("Nieuwe opgave|Druk op  'Doorgaan'  of  'Einde'"));
    ContinueButton->hide();
    connect(ContinueButton, &QPushButton::clicked, this, [this] { ContinueButtonClick(); });
    setEnterHandler(ContinueButton, [this] { ContinueButtonEnter(); });

    InvoerPanel = new Panel(this);
    InvoerPanel->setObjectName(QStringLiteral("InvoerPanel"));
    place(InvoerPanel, 5, 160, 221, 40);
    InvoerLabel = new QLabel(InvoerPanel);
    InvoerLabel->setObjectName(QStringLiteral("InvoerLabel"));
    place(InvoerLabel, 4, 9, 101, 22);
    setDesignFont(InvoerLabel, Font { .pixelSize = 18 });
    InvoerVeld = new Edit(InvoerPanel);
    InvoerVeld->setObjectName(QStringLiteral("InvoerVeld"));
    place(InvoerVeld, 107, 8, 70, 24);
    setDesignFont(InvoerVeld, Font { .pixelSize = 17 });
    setHint(InvoerVeld, S.VeldHint);
    linkLabel(InvoerLabel, InvoerVeld);
    InvoerVeld->onKeyPress = [this](QChar c) { return InvoerVeldKeyPress(c); };
    setEnterHandler(InvoerVeld, [this] { InvoerVeldEnter(); });
    setExitHandler(InvoerVeld, [this](QWidget* next) { return InvoerVeldExit(next); });
    TerugButton = new GlyphButton(InvoerPanel);
    TerugButton->setObjectName(QStringLiteral("TerugButton"));
    place(TerugButton, 187, 6, 27, 27);
    setHint(TerugButton, QStringLiteral("Herstel vorige invoer"));
    TerugButton->setGlyph(artwork::backGlyph());
    TerugButton->setIconSize(QSize(19, 19));
    connect(TerugButton, &QToolButton::clicked, this, [this] { TerugButtonClick(); });
    InvoerPanel->hide();

    GebruikPanel = new Panel(this);
    GebruikPanel->setObjectName(QStringLiteral("GebruikPanel"));
    place(GebruikPanel, 5, 200, 221, 40);
    Label18 = new QLabel(QStringLiteral("Gebruik :  Pen, Papier en event. een Rekenmachine"), GebruikPanel);
    Label18->setObjectName(QStringLiteral("Label18"));
    Label18->setWordWrap(true);
    place(Label18, 4, 2, 172, 36);
    setDesignFont(Label18, Font { .pixelSize = 13, .colour = kKastanje });
    InfoImage = new ImageBox(GebruikPanel);
    InfoImage->setObjectName(QStringLiteral("InfoImage"));
    place(InfoImage, 180, 4, 36, 32);
    InfoImage->setPicture(artwork::infoPicture());
    InfoImage->setAccessibleName(QStringLiteral("Info"));
    GebruikPanel->hide();

    ScorePanel = new Panel(this);
    ScorePanel->setObjectName(QStringLiteral("ScorePanel"));
    place(ScorePanel, 5, 350, 220, 56);
    NivoButton = new GlyphButton(ScorePanel);
    NivoButton->setObjectName(QStringLiteral("NivoButton"));
    place(NivoButton, 3, 3, 71, 49);
    // A speed button: clicking it takes no focus, so the field is not left towards it.
    NivoButton->setFocusPolicy(Qt::NoFocus);
    NivoButton->Tag = -1;
    connect(NivoButton, &QToolButton::clicked, this, [this] { NivoButtonClick(); });
    ScoreTextLabel = new QLabel(QStringLiteral("SCORE"), ScorePanel);
    ScoreTextLabel->setObjectName(QStringLiteral("ScoreTextLabel"));
    ScoreTextLabel->setAlignment(Qt::AlignCenter);
    place(ScoreTextLabel, 76, 4, 90, 22);
    setDesignFont(ScoreTextLabel, Font { .pixelSize = 18, .colour = kGroen });
    ScoreLabel = new QLabel(QStringLiteral("999 uit 999"), ScorePanel);
    ScoreLabel->setObjectName(QStringLiteral("ScoreLabel"));
    ScoreLabel->setAlignment(Qt::AlignCenter);
    place(ScoreLabel, 76, 28, 90, 22);
    setDesignFont(ScoreLabel, Font { .pixelSize = 17 });
    // Points first, items second: the tooltip says so.
    ScoreLabel->setToolTip(QStringLiteral("punten uit opgaven"));
    KopImage = new ImageBox(ScorePanel);
    KopImage->setObjectName(QStringLiteral("KopImage"));
    place(KopImage, 168, 3, 49, 49);
    KopImage->stretch = true;

    NivoBox = new RadioGroup(this);
    NivoBox->setObjectName(QStringLiteral("NivoBox"));
    NivoBox->setTitle(QStringLiteral("Kies het niveau"));
    place(NivoBox, 5, 285, 221, 121);
    NivoBox->setAutoFillBackground(true);
    setDesignFont(NivoBox, Font { .pixelSize = 17, .bold = true, .colour = kPaars });
    NivoBox->setItems(S.NiveauItems);
    NivoBox->setItemIndex(0);
    setHint(NivoBox, QStringLiteral("|Klik het juiste niveau aan"));
    // Leaving the level box is never refused, unlike leaving the input field, whose handler can
    // return false.
    setExitHandler(NivoBox, [this](QWidget*) {
        NivoBoxExit();
        return true;
    });

    StartButton = new TekstBovenKnop(QStringLiteral("&START"), this);
    StartButton->setObjectName(QStringLiteral("StartButton"));
    place(StartButton, 124, 305, 96, 95);
    setDesignFont(StartButton, Font { .pixelSize = 20, .bold = true, .colour = kBlauw });
    setHint(StartButton, QStringLiteral("|Druk op Start om te beginnen"));
    StartButton->setIcon(QIcon(QPixmap::fromImage(artwork::startGlyph())));
    StartButton->setIconSize(artwork::startGlyph().size());
    connect(StartButton, &QPushButton::clicked, this, [this] { StartButtonClick(); });
}

// The tag doubles as the theme number: TelThemas turns it into a bit of G.ThemaMasker and
// KiesThema looks for numbers from 1 to S.AantalThemas. Needs KeuzeBox, so BouwSessie comes before
// it.
QCheckBox* TSessieScherm::MaakThemaBox(int tag, const QString& caption, int x, int y, int w, int h)
{
    auto* box = new QCheckBox(caption, KeuzeBox);
    box->setObjectName(QStringLiteral("CheckBox%1").arg(tag));
    box->setProperty("Tag", tag);
    place(box, x, y, w, h);
    // A change by AllesUit/AllesAan counts as a click, as the protocol needs.
    connect(box, &QCheckBox::toggled, this, [this, box] { CheckBox1Click(box); });
    ThemaBoxen.push_back(box);
    return box;
}

// The order matters: the text and figure boxes are placed first because KeuzeBox copies the height
// of TekstBox, and NivoBox moves before StartButton, which is aligned to its bottom edge. With the
// status bar at 450 and a margin of 5, a 121 high NivoBox lands at 324 and a 95 high StartButton
// at 345.
void TSessieScherm::PasLayoutAan()
{
    const int marge = G.Marge;
    PlaatsTekstEnVlak(TekstBox, GrafiekBox);
    KeuzeBox->setGeometry(
        KeuzeBox->x(), KeuzeBox->y(), clientWidth() - KeuzeBox->x() - marge, TekstBox->height());

    const int statusTop = StatusBalk->y();
    NivoBox->move(NivoBox->x(), statusTop - NivoBox->height() - marge);
    ScorePanel->move(ScorePanel->x(), statusTop - ScorePanel->height() - marge);
    StartButton->move(StartButton->x(), NivoBox->y() + NivoBox->height() - StartButton->height() - marge);
}

// The radio items count from 0 and levels from 1. The level also serves as the factor for the
// points.
int TSessieScherm::HuidigNiveau() const { return NivoBox->itemIndex() + 1; }

QStringList TSessieScherm::BreekRegels(const QString& tekst, int links) const
{
    const Bitmap& bord = G.TekstBord;
    // The left margin is kept free on the right as well: a board 220 wide with links 10 leaves
    // 200. The minimum of 1 keeps the width positive on a very narrow board.
    const int breedte = std::max(1, bord.width() - 2 * links);
    QStringList regels;
    // A line break in the text starts a new line; words wrap where the board ends.
    for (const QString& deel : tekst.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QString regel;
        for (const QString& woord : deel.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString langer = regel.isEmpty() ? woord : regel + QLatin1Char(' ') + woord;
            // A word goes to the next line only if the current one already holds something, so a
            // word wider than the board gets a line of its own instead of producing empty lines.
            if (!regel.isEmpty() && bord.textWidth(langer) > breedte) {
                regels << regel;
                regel = woord;
            } else {
                regel = langer;
            }
        }
        if (!regel.isEmpty())
            regels << regel;
    }
    return regels;
}

// Ends with TekstY on the last line written, not below it, and with TekstX back at the starting
// column. The caller moves down itself before writing more; empty text leaves the position
// unchanged.
void TSessieScherm::SchrijfRegels(const QString& tekst, const QColor& kleur)
{
    const int32_t links = G.TekstX;
    const QStringList regels = BreekRegels(tekst, links);
    for (qsizetype i = 0; i < regels.size(); ++i) {
        if (i > 0)
            G.TekstY += G.RegelHoogte;
        G.TekstX = links;
        G.Schrijf(regels[i], kleur);
    }
    G.TekstX = links;
}

// Moves down two line heights, which leaves one line blank between the parts of the text.
void TSessieScherm::NieuweRegel()
{
    G.TekstX = S.Kantlijn;
    G.TekstY += 2 * G.RegelHoogte;
}

void TSessieScherm::NoemThemaBoxen()
{
    // A theme's caption can repeat ("Formule + formule"); what it asks, in the "Gevraagd:"
    // column of its row, tells the boxes apart. Rows are compared in design geometry.
    const auto ontwerp = [](const QWidget* w) {
        const QVariant r = w->property("tessarDesignRect");
        return r.isValid() ? r.toRect() : w->geometry();
    };
    const auto labels = KeuzeBox->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QCheckBox* box : ThemaBoxen) {
        const QRect rij = ontwerp(box);
        QStringList gevraagd;
        for (QWidget* w : labels) {
            if (w == box || qobject_cast<QCheckBox*>(w))
                continue;
            const QRect r = ontwerp(w);
            // A widget belongs to the row when it starts to the right of the box and its vertical
            // centre falls within the box's height. For a box with top 40 and height 20, centres
            // from 40 to 59 match.
            if (r.left() <= rij.left() || r.center().y() < rij.top() || r.center().y() > rij.bottom())
                continue;
            const auto* l = qobject_cast<QLabel*>(w);
            // A label is read by its text; a picture or an empty label falls back on its
            // accessible name, so a formula shown as an image is still named.
            const QString t = (l && !l->text().isEmpty() ? l->text() : w->accessibleName()).simplified();
            if (!t.isEmpty())
                gevraagd << QString::fromStdString(ZegFormule(t.toStdString()));
        }
        QString naam = box->text().remove(QLatin1Char('&')).simplified();
        if (!gevraagd.isEmpty())
            naam += QStringLiteral(", Gevraagd: ") + gevraagd.join(QLatin1Char(' '));
        box->setAccessibleName(naam);
    }
}

// Recounts from the boxes themselves instead of keeping a running total, so it can be called at
// any moment and after any number of changes.
void TSessieScherm::TelThemas()
{
    G.AantalThemas = 0;
    G.ThemaMasker = 0;
    for (QCheckBox* box : KeuzeBox->findChildren<QCheckBox*>()) {
        if (!box->isChecked())
            continue;
        G.AantalThemas += 1;
        const int tag = box->property("Tag").toInt();
        // Bit 31 is the sign bit of an int, so tags stop at 30. With themes 1 and 3 ticked the
        // mask becomes 2 + 8 = 10.
        if (tag >= 0 && tag < 31)
            G.ThemaMasker |= 1 << tag;
    }
    // A demonstration needs exactly one theme; practice and test each have their own minimum.
    bool aan;
    if (G.DemoModus)
        aan = G.AantalThemas == 1;
    else if (G.OefenModus)
        aan = G.AantalThemas >= S.MinimumOefen;
    else
        aan = G.AantalThemas >= S.MinimumTest;
    StartButton->setEnabled(aan);
    // The choice box asks for more themes only while too few are ticked; then it shows the
    // screen's own hint.
    if (!G.DemoModus) {
        setHint(KeuzeBox, aan ? QString() : G.OefenModus ? S.OefenKeuzeHint : S.TestKeuzeHint);
        hints().refresh();
    }
}

void TSessieScherm::CheckBox1Click(QCheckBox* box)
{
    // Unticking another box fires its own toggled signal and so re-enters this method, but that
    // box is then unchecked and the loop is skipped. The nesting stops there, and the last
    // TelThemas sees the final state.
    if (G.DemoModus && box->isChecked()) {
        for (QCheckBox* ander : ThemaBoxen)
            if (ander != box)
                ander->setChecked(false);
    }
    TelThemas();
}

void TSessieScherm::ZetModus(TSchermModus modus)
{
    switch (modus) {
    case TSchermModus::Oefenen:
        Tag = S.OefenTag;
        break;
    case TSchermModus::Test:
        Tag = S.TestTag;
        break;
    case TSchermModus::Demo:
        Tag = S.DemoTag;
        break;
    }
}

// Practice is compared first and so wins if two modes share a tag. No value comes back when the
// tag matches none of them, and SchrijfModusTekst then writes nothing.
std::optional<TSchermModus> TSessieScherm::Modus() const
{
    if (Tag == S.OefenTag)
        return TSchermModus::Oefenen;
    if (Tag == S.TestTag)
        return TSchermModus::Test;
    // A negative DemoTag means the screen has no demonstration; without this test a Tag with the
    // same negative value would count as one.
    if (S.DemoTag >= 0 && Tag == S.DemoTag)
        return TSchermModus::Demo;
    return std::nullopt;
}

void TSessieScherm::SchrijfModusTekst()
{
    const std::optional<TSchermModus> modus = Modus();
    if (modus == TSchermModus::Oefenen) {
        // Set before AllesUit, because each box that changes calls TelThemas, which picks the
        // minimum and the hint by this flag. The test branch keeps the same order for AllesAan.
        G.OefenModus = true;
        setHint(KeuzeBox, S.OefenKeuzeHint);
        KeuzeBox->setTitle(S.OefenKeuzeCaption);
        if (!G.SessieActief)
            AllesUit(KeuzeBox);
        G.Schrijf(QStringLiteral("minstens één thema"), kBlauw);
        NieuweRegel();
        G.Schrijf(QStringLiteral("om te oefenen."), kZwart);
    } else if (modus == TSchermModus::Test) {
        G.OefenModus = false;
        setHint(KeuzeBox, S.TestKeuzeHint);
        KeuzeBox->setTitle(S.TestKeuzeCaption);
        if (!G.SessieActief)
            AllesAan(KeuzeBox);
        G.Schrijf(S.TestRegel, kBlauw);
        NieuweRegel();
        G.Schrijf(QStringLiteral("voor de TEST."), kZwart);
    }
}

void TSessieScherm::ZetGezicht(bool blij)
{
    KopImage->setPicture(blij ? G.SmileBitmap.image() : G.SadBitmap.image());
    KopImage->setAccessibleName(
        blij ? QStringLiteral("lachend gezicht") : QStringLiteral("verdrietig gezicht"));
}

// Serves both as the start of a visit and as the end of a session. G.SessieActief still tells the
// two apart until it is cleared halfway, so the steps before that point depend on the old value.
void TSessieScherm::ToonKeuze()
{
    // Leaving a session that booked items says its totals to the control that keeps the focus.
    if (G.SessieActief && G.AantalItems > 0) {
        QWidget* focus = QApplication::focusWidget();
        announce(focus && focus->window() == this ? focus : Eind,
            QStringLiteral("Einde van de sessie. ") + StandWoorden(G.Punten, G.AantalItems),
            Presentation::KeepsFocus);
    }
    if (G.SessieActief)
        MeldSessieEinde();
    // Has to be known before the level, the themes and the title are handled, since TelThemas and
    // the title choice below read it.
    G.DemoModus = IsDemo();
    G.vlak.ZegFormules = true;
    G.vlak.WisVlak(G.TekstBord, KnopKleur);
    NivoBox->show();
    // Only a fresh visit goes back to the first level; after a session the chosen level stays,
    // just as SchrijfModusTekst then leaves the ticked themes alone.
    if (!G.SessieActief) {
        NivoBox->setItemIndex(0);
        NivoButton->Tag = -1;
        NivoBoxExit();
    }
    ZetGezicht(false);
    InvoerPanel->hide();
    GebruikPanel->hide();
    ContinueButton->hide();
    StartButton->show();
    // The theme list hides the whole plane under it, also where the plane reaches past its edge.
    const int vlakRechts = std::min(clientWidth(), GrafiekBox->x() + G.GrafiekLinks + G.GrafiekBord.width());
    if (KeuzeBox->x() + KeuzeBox->width() < vlakRechts)
        KeuzeBox->resize(vlakRechts - KeuzeBox->x(), KeuzeBox->height());
    KeuzeBox->show();

    G.TekstX = S.Kantlijn;
    G.TekstY = 20;
    setFormHint(QStringLiteral("|Kies het niveau, de thema's en druk op START"));
    // The instructions are written one point larger and in bold; the board's own font is put back
    // afterwards, so that later items are not written in this one.
    const Font bordFont = G.TekstBord.font;
    G.TekstBord.font.pixelSize = PuntGrootte(bordFont.pixelSize, 1);
    G.TekstBord.font.bold = true;
    G.Schrijf(QStringLiteral("Kies het juiste "), kZwart);
    G.Schrijf(QStringLiteral("niveau"), kBlauw);
    NieuweRegel();
    G.Schrijf(QStringLiteral("en "), kZwart);
    SchrijfModusTekst();

    // Cleared only now, because SchrijfModusTekst uses it to decide whether to reset the theme
    // boxes.
    G.SessieActief = false;
    NieuweRegel();
    G.Schrijf(QStringLiteral("Druk daarna op "), kZwart);
    G.Schrijf(QStringLiteral("START"), kBlauw);
    NieuweRegel();
    G.Schrijf(QStringLiteral("om te beginnen."), kZwart);
    G.TekstBord.font = bordFont;

    // Counting explicitly is needed even after AllesUit or AllesAan: boxes that already had the
    // right state send no signal, so START could otherwise keep an outdated state.
    TelThemas();
    NoemThemaBoxen();
    if (G.DemoModus)
        G.Titel = S.DemoTitel;
    else
        G.Titel = G.OefenModus ? S.OefenTitel : S.TestTitel;
    FormPaint();
    setWindowTitle(G.Titel);
}

void TSessieScherm::StartButtonClick()
{
    NivoBox->hide();
    KeuzeBox->hide();
    StartButton->hide();
    TerugButton->hide();
    // A session can still be active here because NivoButtonClick shows START in the middle of one.
    // The same level resumes it with score and item intact; another level ends it and starts from
    // zero.
    if (G.SessieActief && HuidigNiveau() == G.SessieNiveau) {
        StartHervat();
        return;
    }
    if (G.SessieActief)
        MeldSessieEinde();
    G.SessieActief = true;
    G.AantalItems = 0;
    G.Punten = 0;
    ScoreLabel->setText(QStringLiteral("000 uit 000"));
    // Theme numbers start at 1, so the zeros fill the history without blocking a theme. A length
    // of zero or less switches the history off.
    vorigeThemas_.assign(size_t(std::max(0, S.Geschiedenis)), 0);
    G.Poging = 0;
    G.SessieNiveau = uint8_t(HuidigNiveau());
    // Comes before the first item, because LegOpgaveVast reports a question only once the session
    // has been announced.
    MeldSessieBegin();
    ContinueButtonClick();
}

void TSessieScherm::StartHervat()
{
    // ToonKeuze and a finished item switch the spoken formulas on; outside a demonstration they
    // must be off again before a question is shown.
    G.vlak.ZegFormules = G.DemoModus;
    if (G.Poging == 0) {
        // No item is open: start it on clean boards, as a new item does, instead of drawing
        // over the old figure.
        G.vlak.WisVlak(G.TekstBord, KnopKleur);
        TekenNieuwVlak();
    }
    ToonOpgave();
}

// Levels 1 and 2 get a grid to read values from; from level 3 only a frame is drawn. The axes come
// last so they lie on top.
void TSessieScherm::TekenNieuwVlak()
{
    G.vlak.WisVlak(G.GrafiekBord, KnopKleur);
    if (HuidigNiveau() < 3)
        G.vlak.TekenRooster(G.GrafiekBord);
    else
        G.vlak.TekenKader(G.GrafiekBord, kZwart);
    G.vlak.TekenAssen(G.GrafiekBord);
}

bool TSessieScherm::ThemaGekozen(int thema) const
{
    // The bounds keep the shift within a 32-bit int, and a number outside them simply counts as
    // not chosen. With mask 10, theme 3 tests 8 and is chosen, while theme 2 tests 4 and is not.
    return thema >= 0 && thema < 31 && (G.ThemaMasker & (1 << thema)) != 0;
}

void TSessieScherm::KiesThema()
{
    const int n = S.AantalThemas;
    bool gevonden = false;
    if (G.OefenModus || G.DemoModus) {
        // The next checked theme after the current one, cyclically.
        for (int stap = 0; stap < 2 * n + 2 && !gevonden; ++stap) {
            G.Thema += 1;
            if (G.Thema > n || G.Thema < 1)
                G.Thema = 1;
            gevonden = ThemaGekozen(G.Thema);
        }
    } else {
        auto recent = [this](int t) {
            return std::find(vorigeThemas_.begin(), vorigeThemas_.end(), t) != vorigeThemas_.end();
        };
        // The draw below repeats until it hits a ticked theme that is not recent, so it may start
        // only when one exists; otherwise it would never end.
        bool mogelijk = false;
        for (int t = 1; t <= n; ++t)
            mogelijk = mogelijk || (ThemaGekozen(t) && !recent(t));
        if (mogelijk) {
            do
                G.Thema = G.toeval.Random(n) + 1;
            while (!ThemaGekozen(G.Thema) || recent(G.Thema));
            gevonden = true;
        } else {
            // Fewer themes than START demands (cannot happen through the screen): any checked one.
            for (int t = 1; t <= n && !gevonden; ++t)
                if (ThemaGekozen(t)) {
                    G.Thema = t;
                    gevonden = true;
                }
        }
    }
    if (!gevonden)
        G.Thema = 1;
    // The history is a window of fixed length: the oldest theme leaves at the front and the new
    // one joins at the back. With length 2, [0, 3] followed by theme 5 becomes [3, 5].
    if (!vorigeThemas_.empty()) {
        vorigeThemas_.erase(vorigeThemas_.begin());
        vorigeThemas_.push_back(G.Thema);
    }
}

void TSessieScherm::NieuweOpgave()
{
    // The formulas of the figure are often what the item asks: readers hear them only in a
    // demonstration or once the item is done.
    G.vlak.ZegFormules = G.DemoModus;
    ContinueButton->hide();
    G.vlak.WisVlak(G.TekstBord, KnopKleur);
    // Only a closed item gets a new figure and theme. After a first wrong attempt G.Poging is 2,
    // so the same item is presented again with its figure untouched; the text board is wiped in
    // both cases.
    if (G.Poging == 0) {
        TekenNieuwVlak();
        KiesThema();
    }
    TerugButton->hide();
    ToonOpgave();
}

void TSessieScherm::ContinueButtonClick() { NieuweOpgave(); }

void TSessieScherm::ContinueButtonEnter() { setFormHint(kDoorgaanHint); }

// Asks for one value on the line where the text has arrived, so G.TekstY must already be below the
// question. It is used for the first input of an item and, from within BeoordeelInvoer, for
// follow-up inputs.
void TSessieScherm::VraagInvoer(const QString& prompt, bool volgende, const QString& veldTekst)
{
    InvoerLabel->setText(prompt);
    InvoerVeld->setAccessibleName(fieldName(prompt));
    InvoerPanel->move(InvoerPanel->x(), G.TekstY);
    TerugButton->setVisible(volgende);
    InvoerPanel->show();
    InvoerPanel->raise();
    InvoerVeld->setEnabled(true);
    GebruikPanel->move(GebruikPanel->x(), InvoerPanel->y() + InvoerPanel->height());
    GebruikPanel->show();
    // Runs once the question is on the boards, because the report copies their text and figure.
    LegOpgaveVast();
    FormPaint();
    // Readers speak the question with the field: the whole board for a new presentation, what
    // was written since the last answer for a follow-up input of the same item.
    announce(InvoerVeld, spokenText(G.TekstBord, inExit_ ? oordeelVanaf_ : 0),
        inExit_ ? Presentation::KeepsFocus : Presentation::WithFocus);
    // The focus comes before the new text: a screen reader that hears of edits in a field
    // before the field's focus takes the field as focused already and does not present it.
    InvoerVeld->setFocus(Qt::OtherFocusReason);
    InvoerVeld->setText(veldTekst);
    InvoerVeld->selectAll();
    // Within InvoerVeldExit the field is still losing its focus, which can undo the setFocus
    // above. The flag lets InvoerVeldKeyPress set it again when the exit is complete.
    if (inExit_)
        herFocus_ = true;
}

void TSessieScherm::InvoerVeldEnter()
{
    setFormHint(hintOf(InvoerVeld));
    // The first attempt begins when the field gets the focus, not when the item is drawn. A second
    // attempt keeps its 2.
    if (G.Poging == 0)
        G.Poging = 1;
    setWindowTitle(G.Titel + QStringLiteral("   (Item: ") + QString::number(G.Thema)
        + QStringLiteral("  Poging: ") + QString::number(G.Poging) + QStringLiteral(")"));
}

// Enter does not judge anything itself: it makes the field lose its focus, so that Enter, Tab and
// a mouse click all submit through InvoerVeldExit.
QChar TSessieScherm::InvoerVeldKeyPress(QChar c)
{
    if (c == QLatin1Char('\r')) {
        herFocus_ = false;
        leaveFocus();
        // True only if judging the answer led to a follow-up question; after a final verdict the
        // focus stays on the Doorgaan button.
        if (herFocus_ && InvoerVeld->isVisible())
            InvoerVeld->setFocus(Qt::OtherFocusReason);
        herFocus_ = false;
        return QChar();
    }
    // Lets a decimal point from the numeric keypad be typed as the Dutch decimal comma where the
    // screen wants that.
    if (c == QLatin1Char('.') && VertaalPunt())
        return QLatin1Char(',');
    return c;
}

QString TSessieScherm::InvoerUitleg() const { return kUitlegGetal; }

// Returning false keeps the focus in the field, true lets it go. An answer that cannot be read is
// not recorded or judged and costs no attempt.
bool TSessieScherm::InvoerVeldExit(QWidget* next)
{
    if (!G.SessieActief || !InvoerPanel->isVisible() || !InvoerVeld->isEnabled())
        return true;
    // Going to the level box, help, end or back button is no answer, so a half-typed value is left
    // as it is.
    if (binnen(NivoBox, next) || next == HelpButton || next == Eind || next == TerugButton)
        return true;
    inExit_ = true;
    QString tekst = InvoerVeld->text();
    const QString fout = LeesInvoer(tekst);
    if (!fout.isEmpty()) {
        showMessage(this, MessageKind::Error, fout, InvoerUitleg());
        inExit_ = false;
        InvoerVeld->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // The order is needed: BeoordeelInvoer can change the prompt or close the attempt, and
    // LegInvoerVast relies on both.
    LegInvoerVast(tekst);
    // Hidden before judging, since a follow-up question shows the panel again; hiding it
    // afterwards would remove that question.
    InvoerPanel->hide();
    GebruikPanel->hide();
    // Marks where the verdict starts on the board, so that only the text written from here on is
    // spoken.
    oordeelVanaf_ = G.TekstBord.mark();
    BeoordeelInvoer(tekst);
    inExit_ = false;
    return true;
}

// Only exactly 1 takes the singular, so zero is plural: 1 and 2 give "Stand: 1 punt bij 2
// opgaven".
QString StandWoorden(int punten, int opgaven)
{
    return QStringLiteral("Stand: %1 %2 bij %3 %4")
        .arg(punten)
        .arg(punten == 1 ? QStringLiteral("punt") : QStringLiteral("punten"))
        .arg(opgaven)
        .arg(opgaven == 1 ? QStringLiteral("opgave") : QStringLiteral("opgaven"));
}

void TSessieScherm::ToonScore()
{
    ScoreLabel->setText(DrieCijfers(G.Punten) + QStringLiteral(" uit ") + DrieCijfers(G.AantalItems));
}

void TSessieScherm::ToonDoorgaan()
{
    ContinueButton->move(ContinueButton->x(), ScorePanel->y() - ContinueButton->height());
    ContinueButton->show();
    ContinueButton->raise();
    FormPaint();
    // The feedback and the worked answer are spoken with Doorgaan, and after a booking the score.
    QString woorden = spokenText(G.TekstBord, oordeelVanaf_);
    if (standGeboekt_)
        woorden += QLatin1Char('\n') + StandWoorden(G.Punten, G.AantalItems);
    // Cleared once spoken, so the feedback after a first wrong attempt, which books nothing, does
    // not repeat the score.
    standGeboekt_ = false;
    announce(ContinueButton, woorden);
    ContinueButton->setFocus(Qt::OtherFocusReason);
}

// The first attempt earns twice the level and the second once: at level 3 that is 6 and then 3
// points. A value of 0 or below counts as the first attempt, which also avoids dividing by zero.
int TSessieScherm::PuntenVoorPoging() const
{
    const int poging = G.Poging > 0 ? G.Poging : 1;
    return HuidigNiveau() * int(Round(2.0L / poging));
}

int TSessieScherm::MaxPunten() const { return HuidigNiveau() * 2; }

// Closes the current attempt and, if the answer is right or this was attempt 2, the whole item.
// The score and the item count change only when the item closes, so a first mistake leaves both as
// they were.
TSessieScherm::TBoeking TSessieScherm::Boek(bool goed)
{
    const bool klaar = goed || G.Poging == 2;
    // Taken before G.Poging is reset below; afterwards a right second attempt would be paid as a
    // first one.
    const int punten = goed ? PuntenVoorPoging() : 0;
    laatsteFout_ = goed ? TFoutMelding {} : Fout();
    if (pogingOpen_) {
        poging_.Goed = goed;
        poging_.Fout = laatsteFout_.Naam;
        poging_.DuurMs = pogingKlok_.elapsed();
        item_.Pogingen.push_back(std::move(poging_));
        poging_ = {};
        pogingOpen_ = false;
    }
    ZetGezicht(goed);
    if (!klaar) {
        // The item stays open for the second attempt: item_ keeps the first one and its clock runs
        // on, so its duration covers both.
        G.Poging = 2;
        return TBoeking::TweedePoging;
    }
    G.AantalItems += 1;
    G.Punten += punten;
    ToonScore();
    standGeboekt_ = true;
    G.Poging = 0;
    // Filled in after the totals are updated, so the sequence number and the running total include
    // this item.
    if (itemOpen_) {
        item_.Volgnummer = G.AantalItems;
        item_.Goed = goed;
        item_.Punten = punten;
        item_.MaxPunten = MaxPunten();
        item_.PuntenTotaal = G.Punten;
        item_.DuurMs = itemKlok_.elapsed();
        item_.Geboekt = QDateTime::currentDateTime();
        if (Meldt() && sessieGemeld_)
            verslaggever_->ItemGeboekt(item_);
        item_ = {};
        itemOpen_ = false;
    }
    return goed ? TBoeking::Goed : TBoeking::Fout;
}

void TSessieScherm::BoekUitslag(bool goed)
{
    const TBoeking boeking = Boek(goed);
    if (boeking == TBoeking::TweedePoging) {
        // Writing the verdict moves G.TekstX, so the column is kept to align the hint under it.
        const int32_t links = G.TekstX;
        G.Schrijf(S.TweedeTekst, kBlauw);
        // In practice the mistake's hint stands on lines of its own below the verdict; a test
        // only keeps the mistake.
        if (G.OefenModus && !laatsteFout_.Hint.isEmpty()) {
            const bool vet = G.TekstBord.font.bold;
            G.TekstBord.font.bold = false;
            G.TekstX = links;
            G.TekstY += int32_t(Round(kHintAfstand * G.RegelHoogte));
            SchrijfRegels(laatsteFout_.Hint, kBlauw);
            G.TekstBord.font.bold = vet;
        }
    } else {
        G.Schrijf(boeking == TBoeking::Goed ? S.GoedTekst : S.FoutTekst, kBlauw);
        // The item is finished, so reading its formulas aloud can no longer give away the answer;
        // this comes before the worked solution is drawn.
        G.vlak.ZegFormules = true;
        G.TekstX = S.Kantlijn;
        G.TekstY += int32_t(Round(S.UitwerkingRegel * G.RegelHoogte));
        ToonUitwerking();
    }
    ToonDoorgaan();
}

bool TSessieScherm::Meldt() const { return verslaggever_ && !G.DemoModus; }

// The open item and attempt are dropped before the early return, so a demonstration does not
// inherit remains of an earlier session either.
void TSessieScherm::MeldSessieBegin()
{
    itemOpen_ = false;
    pogingOpen_ = false;
    item_ = {};
    poging_ = {};
    if (!Meldt())
        return;
    TSessieVerslag v;
    v.Onderwerp = S.Onderwerp;
    v.Modus = G.OefenModus ? TSessieModus::Oefenen : TSessieModus::Test;
    v.Niveau = HuidigNiveau();
    v.NiveauNaam = NivoBox->itemIndex() >= 0 && NivoBox->itemIndex() < S.NiveauItems.size()
        ? S.NiveauItems.at(NivoBox->itemIndex()).trimmed()
        : QString();
    v.Begin = QDateTime::currentDateTime();
    v.Scherm = this;
    verslaggever_->SessieBegint(v);
    // Remembers that a start was reported, so that MeldSessieEinde sends exactly one matching end,
    // even if the mode has changed in between.
    sessieGemeld_ = true;
}

void TSessieScherm::MeldSessieEinde()
{
    itemOpen_ = false;
    pogingOpen_ = false;
    if (!sessieGemeld_)
        return;
    sessieGemeld_ = false;
    if (verslaggever_)
        verslaggever_->SessieEindigt();
}

// Called for each question asked, but the two flags make it record the item once and each attempt
// once; a follow-up input within the same attempt changes nothing.
void TSessieScherm::LegOpgaveVast()
{
    if (!itemOpen_) {
        item_ = {};
        item_.Thema = G.Thema;
        for (const QCheckBox* box : ThemaBoxen)
            if (box->property("Tag").toInt() == G.Thema)
                item_.ThemaNaam = box->text().trimmed();
        if (Meldt()) {
            const TOpgaveTekst tekst = OpgaveTekst();
            item_.Vraag = tekst.Vraag;
            item_.Antwoord = tekst.Antwoord;
            for (const TextEntry& t : G.TekstBord.texts())
                item_.Opgave.push_back({ t.text, t.rect, t.colour, t.bold });
            const QImage& figuur = G.GrafiekBord.image();
            constexpr int kFiguurBreedte = 300;
            // Limits the width and keeps the proportions: a figure of 600 x 400 is stored as 300 x
            // 200, while a narrower one is kept unscaled.
            item_.Figuur = figuur.width() > kFiguurBreedte
                ? figuur.scaledToWidth(kFiguurBreedte, Qt::SmoothTransformation)
                : figuur;
            if (sessieGemeld_)
                verslaggever_->OpgaveGesteld(item_);
        }
        itemOpen_ = true;
        itemKlok_.start();
    }
    if (!pogingOpen_) {
        poging_ = {};
        // For a new item G.Poging is still 0 here, as it becomes 1 only when the field gets the
        // focus; everything but 2 therefore counts as the first attempt.
        poging_.Nummer = G.Poging == 2 ? 2 : 1;
        pogingOpen_ = true;
        pogingKlok_.start();
    }
}

void TSessieScherm::LegInvoerVast(const QString& tekst)
{
    if (!pogingOpen_)
        return;
    // An input asked again (after the back button) replaces the one given before and those
    // that followed it.
    const QString vraag = InvoerLabel->text();
    auto& invoer = poging_.Invoer;
    // The prompt identifies the input. If A and B were given and A is asked again, both old
    // entries go and only the new A remains. A prompt not seen before gives the end position, so
    // nothing is erased.
    const auto oud = std::find_if(
        invoer.begin(), invoer.end(), [&](const TInvoerVerslag& i) { return i.Vraag == vraag; });
    invoer.erase(oud, invoer.end());
    invoer.push_back({ vraag, tekst });
}

void TSessieScherm::TerugButtonClick()
{
    // Turns attempt 1 into -2 and 2 into -1. Neither is 0, so NieuweOpgave keeps the theme and the
    // figure, and the value still shows which attempt was running.
    G.Poging -= 3;
    NieuweOpgave();
}

// Opens the level choice without ending the session; StartButtonClick later decides whether to
// resume or start again.
void TSessieScherm::NivoButtonClick()
{
    NivoBox->show();
    NivoBox->raise();
    StartButton->raise();
    // The target lies inside NivoBox, which InvoerVeldExit lets pass without judging the input.
    // The box is shown first because a hidden widget cannot take the focus.
    QWidget* doel = NivoBox->itemCount() > 0
        ? static_cast<QWidget*>(NivoBox->button(std::max(0, NivoBox->itemIndex())))
        : NivoBox;
    // The question is cleared away only after the focus has really moved; if it has not, the input
    // stays usable.
    if (!focusForClick(doel))
        return;
    ContinueButton->hide();
    GebruikPanel->hide();
    InvoerPanel->hide();
    StartButton->show();
}

void TSessieScherm::NivoBoxExit() { TekenNiveau(G, NivoBox, NivoButton); }

THelpContext TSessieScherm::HelpContext() const
{
    if (G.DemoModus)
        return G.SessieActief ? S.DemoHelpMetSessie : S.DemoHelpZonderSessie;
    return G.SessieActief ? S.HelpMetSessie : S.HelpZonderSessie;
}

void TSessieScherm::HelpButtonClick()
{
    // Set before the help opens and cleared in its callback, so that an activation in between does
    // not make FormActivate throw the running session back to the choice screen.
    terugVanHelp_ = true;
    ToonHelp(HelpContext(), [this] {
        terugVanHelp_ = false;
        if (!G.SessieActief)
            return;
        if (InvoerPanel->isVisible() && !G.DemoModus)
            InvoerVeld->setFocus(Qt::OtherFocusReason);
        else if (ContinueButton->isVisible())
            ContinueButton->setFocus(Qt::OtherFocusReason);
    });
}

void TSessieScherm::FormActivate()
{
    // Coming back from the help screen is no new visit: the session goes on.
    if (terugVanHelp_)
        return;
    G.toeval.SeedVanKlok();
    ToonKeuze();
}

void TSessieScherm::FormClose()
{
    // Closing the screen during a session still reports its end, so each reported start gets its
    // end.
    if (G.SessieActief)
        MeldSessieEinde();
    G.SessieActief = false;
    G.vlak.ZegFormules = true;
}

void TSessieScherm::EindClick()
{
    // During a session this button only goes back to the choice screen; with no session active it
    // closes the screen.
    if (G.SessieActief) {
        if (S.EindHeractiveert)
            FormActivate();
        else
            ToonKeuze();
        return;
    }
    closeWith(1);
}

void TSessieScherm::FormPaint()
{
    TekstBox->setSource(&G.TekstBord, QPoint(0, 0));
    GrafiekBox->setSource(&G.GrafiekBord, QPoint(G.GrafiekLinks, G.GrafiekBoven));
}

// Converts to whole points, adds the step and converts back. 15 pixels is 11.25 points, rounded to
// 11; one extra makes 12 points, or 16 pixels. The result is at least 1, even with a large
// negative step.
int PuntGrootte(int pixels, int puntenErbij)
{
    // Font sizes step in points (1/72 inch) on a 96-dpi display, as the boards' fonts were designed.
    const int punten = int(Round(pixels * 72.0L / 96.0L)) + puntenErbij;
    return std::max(1, int(Round(punten * 96.0L / 72.0L)));
}

} // namespace tessar
