/*
 * Builds the main menu and, while doing so, derives the measurements that the rest of the program
 * works with. The constructor fits the design to the display, reads the scale back from the window
 * it obtained, and stores scale, margin, logo and feedback pictures in the shared G. After that
 * the topic buttons drive the flow: a click sets the Tag of the target screen where it has several
 * modes, and then toonTopic or toonTest sets the coordinate window in G.vlak and opens the screen.
 * Tests are wrapped in calls to the results object, which may be absent. The steps of the
 * constructor depend on each other and cannot be reordered freely.
 */
#include "app/Tessarmain.h"

#include "app/Programma.h"
#include "canvas/Kleuren.h"
#include "graphs/Grafiek1.h"
#include "help/Tessarhelp.h"
#include "lines/Lijnen1.h"
#include "lines/Lijnen2.h"
#include "platform/Messages.h"
#include "platform/Pictures.h"
#include "products/Merkwa1.h"
#include "products/Merkwa2.h"
#include "results/UitslagBlad.h"
#include "results/Uitslagen.h"
#include "screens/Modi.h"

#include <QPointer>

namespace tessar {

namespace {
// Size of a group box in design units. Three button rows fit: the last starts at 22 + 2 * 50 = 122
// and ends at 167, which leaves 10 of the 177.
constexpr int kGroepBreedte = 205;
constexpr int kGroepHoogte = 177;
} // namespace

TTessarMain::TTessarMain(TProgramma& p)
    : TopicScherm(p.Omgeving(), QStringLiteral("Tessar Algebra V1.1"))
    , prog(p)
{
    setObjectName(QStringLiteral("TessarMain"));
    // 1-2: the display first, so that the controls are made at their fitted size; then the
    // design size.
    const DisplayMetrics& d = prog.Display();
    G.SchermBreedte = d.width;
    G.SchermHoogte = d.height;
    // With a height of 768 and a usable height of 728, the program works with 728. A usable height
    // of zero, or one not below the full height, is ignored.
    if (d.usableHeight > 0 && d.usableHeight < d.height)
        G.SchermHoogte = d.usableHeight;
    setDesignScale(fitFactor(G.SchermBreedte, G.SchermHoogte));
    setDesignFont(this, Font { .pixelSize = 17 });
    bouw();
    setOuterSize(kDesignWidth, kDesignHeight);
    // 4: the shared boards; the unscaled logo waits in GrafiekBord until the screens size it.
    G.GrafiekBord.setImage(artwork::logo());
    // 5-6: fit the menu and derive the scale of every screen.
    SchaalScherm(G.SchermBreedte, G.SchermHoogte);
    // Taken from the width the window really got, not from the factor asked for. A width of 1280
    // gives scale 2.0, margin 10 and a help glyph of 172 by 62. The divisor is a floating-point
    // number, so fractions such as 1.25 survive.
    G.Schaal = outerWidth() / 640.0;
    G.Marge = int32_t(Round(5 * G.Schaal));
    // 7: the help glyph, scaled.
    const int glyphW = int(Round(86 * G.Schaal));
    const int glyphH = int(Round(31 * G.Schaal));
    Bitmap glyph(glyphW, glyphH);
    glyph.drawImage(QRect(0, 0, glyphW, glyphH), artwork::helpGlyph());
    HelpButton->setGlyph(glyph.image());
    // Done after the glyph is set, so that the button's width at that point counts. The results
    // button is then measured from the new x of the help button, so these two moves must stay in
    // this order.
    HelpButton->move(outerWidth() - HelpButton->width() - G.Marge, HelpButton->y());
    UitslagenButton->move(HelpButton->x() - G.Marge - UitslagenButton->width(), UitslagenButton->y());
    // 8: the logo with the maker's name.
    maakLogo(G.GrafiekBord.image());
    // 9: the text board starts at the glyph's size; the screens resize it.
    G.TekstBord.setSize(glyphW, glyphH);
    // 10: feedback pictures.
    laadPlaatjes();
    // 11: captions.
    setWindowTitle(QStringLiteral("Tessar Algebra V1.1"));
    VersieLabel->setText(QStringLiteral("V1.1"));
    DatumLabel->setText(QStringLiteral("augustus 2003"));
    // 12: layout.
    schikGroepen();
    setFormHint(QStringLiteral("|Druk op één van de knoppen !"));
    if (TUitslagen* uitslagen = prog.Uitslagen())
        uitslagen->LeerlingGewijzigd = [menu = QPointer<TTessarMain>(this)] {
            if (menu)
                menu->toonLeerling();
        };
    // The callback above reports later changes; this call fills in the pupil for the first time,
    // or hides the label and button when no results are kept.
    toonLeerling();
}

void TTessarMain::bouw()
{
    // The status bar comes first: the results button is created inside StatusBalk, and the tab
    // order below needs Eind and HelpButton.
    BouwStatusBalk(23);
    UitslagenButton = new QPushButton(QStringLiteral("&Uitslagen"), StatusBalk);
    UitslagenButton->setObjectName(QStringLiteral("UitslagenButton"));
    // Like Einde; the hint between them centres itself in the free stretch of the bar.
    place(UitslagenButton, 632 - 100 - 5 - 96, 6, 96, 28);
    setDesignFont(UitslagenButton, Font { .pixelSize = 15, .bold = true });
    setHint(UitslagenButton, QStringLiteral("|De bewaarde uitslagen bekijken"));
    connect(UitslagenButton, &QPushButton::clicked, this, [this] { UitslagenButtonClick(); });
    // Reading order in the status bar: Einde, Uitslagen, Help.
    QWidget::setTabOrder(Eind, UitslagenButton);
    QWidget::setTabOrder(UitslagenButton, HelpButton);

    LogoPanel = new Panel(this);
    LogoPanel->setObjectName(QStringLiteral("LogoPanel"));
    place(LogoPanel, 5, 5, 240, 208);
    VeltrumLogo = new ImageBox(LogoPanel);
    VeltrumLogo->setObjectName(QStringLiteral("VeltrumLogo"));
    VeltrumLogo->setAccessibleName(QStringLiteral("De Veltrum"));
    place(VeltrumLogo, 0, 0, 240, 208);
    VeltrumLogo->onClick = [this] { ProgInfoPanelClick(); };

    ProgInfoPanel = new Panel(this);
    ProgInfoPanel->setObjectName(QStringLiteral("ProgInfoPanel"));
    // The panel starts at 632 - 5 - 381 = 246, one unit right of the logo panel, which ends at 5 +
    // 240 = 245. schikGroepen later aligns it to the scaled margin.
    place(ProgInfoPanel, 632 - 5 - 381, 5, 381, 208);
    // Makes a centred label over the panel's width, less 10 on both sides. A click on it opens the
    // same help as a click on the logo.
    auto label = [this](const QString& name, const QString& text, int y, int h, const Font& font) {
        auto* l = new ClickLabel(ProgInfoPanel);
        l->setObjectName(name);
        l->setText(text);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        place(l, 10, y, 361, h);
        setDesignFont(l, font);
        l->onClick = [this] { ProgInfoPanelClick(); };
        return l;
    };
    NaamLabel = label(QStringLiteral("NaamLabel"), QStringLiteral("Tessar Algebra"), 24, 84,
        Font { .pixelSize = 33, .bold = true });
    VersieLabel = label(QStringLiteral("VersieLabel"), QString(), 116, 30,
        Font { .pixelSize = 17, .bold = true, .colour = kRood });
    DatumLabel = label(QStringLiteral("DatumLabel"), QString(), 152, 30, Font { .pixelSize = 17 });
    LeerlingLabel = new QLabel(ProgInfoPanel);
    LeerlingLabel->setObjectName(QStringLiteral("LeerlingLabel"));
    place(LeerlingLabel, 10, 183, 231, 22);
    setDesignFont(LeerlingLabel, Font { .pixelSize = 15, .colour = kMarine });
    LeerlingButton = new QPushButton(QStringLiteral("Andere &leerling"), ProgInfoPanel);
    LeerlingButton->setObjectName(QStringLiteral("LeerlingButton"));
    // The button starts at 381 - 10 - 126 = 245, four units after the pupil's label, which ends at
    // 10 + 231 = 241.
    place(LeerlingButton, 381 - 10 - 126, 181, 126, 24);
    setDesignFont(LeerlingButton, Font { .pixelSize = 15, .bold = true });
    setHint(LeerlingButton, QStringLiteral("|Een andere leerling gaat verder met het programma"));
    connect(LeerlingButton, &QPushButton::clicked, this, [this] { LeerlingButtonClick(); });

    // Makes a topic group at its design position. These x values are provisional, as schikGroepen
    // moves the boxes once the scale is known.
    auto groep = [this](const QString& name, const QString& titel, const QColor& kleur, int x) {
        auto* g = new QGroupBox(titel, this);
        g->setObjectName(name);
        place(g, x, 220, kGroepBreedte, kGroepHoogte);
        setDesignFont(g, Font { .pixelSize = 17, .bold = true, .colour = kleur });
        return g;
    };
    GroupBox1 = groep(QStringLiteral("GroupBox1"), QStringLiteral("Rechte Lijnen"), kBlauw, 5);
    GroupBox2 = groep(QStringLiteral("GroupBox2"), QStringLiteral("Kwadraat en Co"), kRood, 213);
    GroupBox3 = groep(QStringLiteral("GroupBox3"), QStringLiteral("Verwante Grafieken"), kPaars, 422);

    LijnDemoButton
        = topicKnop(GroupBox1, 0, QStringLiteral("LijnDemoButton"), QStringLiteral("Demo / Uitleg"));
    LijnOefenButton = topicKnop(GroupBox1, 1, QStringLiteral("LijnOefenButton"), QStringLiteral("Oefenen"));
    LijnTestButton
        = topicKnop(GroupBox1, 2, QStringLiteral("LijnTestButton"), QStringLiteral("Rechte-Lijn-Test"));
    KwadDemoButton
        = topicKnop(GroupBox2, 0, QStringLiteral("KwadDemoButton"), QStringLiteral("Merkwaardige Produkten"));
    KwadOefenButton = topicKnop(GroupBox2, 1, QStringLiteral("KwadOefenButton"), QStringLiteral("Oefenen"));
    KwadTestButton
        = topicKnop(GroupBox2, 2, QStringLiteral("KwadTestButton"), QStringLiteral("Kwadraat-Test"));
    // In a button text a double ampersand shows as one; a single one would mark a shortcut key.
    GrafDemoButton = topicKnop(
        GroupBox3, 0, QStringLiteral("GrafDemoButton"), QStringLiteral("Formule && Transformeren"));
    GrafOefButton = topicKnop(GroupBox3, 1, QStringLiteral("GrafOefButton"), QStringLiteral("Oefenen"));
    GrafTestButton
        = topicKnop(GroupBox3, 2, QStringLiteral("GrafTestButton"), QStringLiteral("Formule-Zoek-Test"));

    // The screen is fetched inside the handler, not at connection time, so that it is built at the
    // first click and the menu appears without waiting for it.
    connect(LijnDemoButton, &QPushButton::clicked, this, [this] {
        prog.LijnScherm1().setWindowTitle(QStringLiteral("Rechte Lijnen Demonstratie / Uitleg"));
        toonTopic(prog.LijnScherm1(), -10, 10, -10, 10);
    });
    connect(LijnOefenButton, &QPushButton::clicked, this, [this] {
        // Practice and test share one screen, so both buttons must set Tag on every click;
        // otherwise the mode of the previous visit would remain. It is set before the screen is
        // shown. The other two groups do the same.
        prog.LijnScherm2().Tag = modus::kOefenen;
        toonTopic(prog.LijnScherm2(), -10, 10, -10, 10);
    });
    connect(LijnTestButton, &QPushButton::clicked, this, [this] {
        prog.LijnScherm2().Tag = modus::kTest;
        toonTest(prog.LijnScherm2(), -10, 10, -10, 10);
    });
    // This demonstration gets a window from -50 to 50; the other topics use -10 to 10.
    connect(KwadDemoButton, &QPushButton::clicked, this,
        [this] { toonTopic(prog.ProdScherm1(), -50, 50, -50, 50); });
    connect(KwadOefenButton, &QPushButton::clicked, this, [this] {
        prog.ProdScherm2().Tag = modus::kOefenen;
        toonTopic(prog.ProdScherm2(), -10, 10, -10, 10);
    });
    connect(KwadTestButton, &QPushButton::clicked, this, [this] {
        prog.ProdScherm2().Tag = modus::kTest;
        toonTest(prog.ProdScherm2(), -10, 10, -10, 10);
    });
    connect(GrafDemoButton, &QPushButton::clicked, this, [this] {
        prog.GrafScherm().Tag = modus::kGrafDemo;
        toonTopic(prog.GrafScherm(), -10, 10, -10, 10);
    });
    connect(GrafOefButton, &QPushButton::clicked, this, [this] {
        prog.GrafScherm().Tag = modus::kGrafOefenen;
        toonTopic(prog.GrafScherm(), -10, 10, -10, 10);
    });
    connect(GrafTestButton, &QPushButton::clicked, this, [this] {
        prog.GrafScherm().Tag = modus::kGrafTest;
        toonTest(prog.GrafScherm(), -10, 10, -10, 10);
    });
}

// Places a button in row rij, counted from 0, at y = 22, 72 or 122. The left margin is (205 - 199)
// / 2 = 3. The caller connects the click.
QPushButton* TTessarMain::topicKnop(QGroupBox* groep, int rij, const QString& naam, const QString& tekst)
{
    auto* knop = new QPushButton(tekst, groep);
    knop->setObjectName(naam);
    // The doubled ampersand is meant for the drawn text alone, so the accessible name gets a
    // single one.
    knop->setAccessibleName(QString(tekst).replace(QStringLiteral("&&"), QStringLiteral("&")));
    place(knop, (kGroepBreedte - 199) / 2, 22 + 50 * rij, 199, 45);
    setDesignFont(knop, Font { .pixelSize = 17 });
    setTextColour(knop, Qt::black);
    return knop;
}

void TTessarMain::toonTopic(Screen& doel, int xmin, int xmax, int ymin, int ymax)
{
    if (TUitslagen* uitslagen = prog.Uitslagen())
        uitslagen->SluitDocentvensters();
    // G.vlak is shared by the screens, so the window is set anew for each visit, before the screen
    // opens.
    G.vlak.ZetVenster(xmin, xmax, ymin, ymax);
    ToonScherm(doel);
}

void TTessarMain::toonTest(Screen& doel, int xmin, int xmax, int ymin, int ymax)
{
    TUitslagen* uitslagen = prog.Uitslagen();
    // When VoorTest returns false the test is called off and G.vlak stays untouched. Without a
    // results object the test simply runs with nothing before or after it.
    if (uitslagen && !uitslagen->VoorTest(this))
        return;
    G.vlak.ZetVenster(xmin, xmax, ymin, ymax);
    // NaTest runs after the screen closes, whatever its result. The lambda holds the bare pointer,
    // so the results object must live at least until then.
    ToonScherm(doel, [this, uitslagen](int) {
        if (uitslagen)
            uitslagen->NaTest(this);
    });
}

void TTessarMain::LeerlingButtonClick()
{
    if (TUitslagen* uitslagen = prog.Uitslagen())
        uitslagen->AndereLeerling(this);
}

// Shows the current pupil, called at creation and through LeerlingGewijzigd. The text is shortened
// to the label's width at that moment, so the label must already have its scaled size and font.
void TTessarMain::toonLeerling()
{
    TUitslagen* uitslagen = prog.Uitslagen();
    LeerlingLabel->setVisible(uitslagen != nullptr);
    LeerlingButton->setVisible(uitslagen != nullptr);
    if (!uitslagen)
        return;
    // A long name is cut short with an ellipsis; the tooltip holds the whole of it.
    const QString naam = NaamOfGeen(uitslagen->Leerling().Naam);
    const QString klas = uitslagen->Leerling().Klas;
    // A class 2B adds " (2B)" after the name; an empty class adds nothing, so no empty brackets
    // appear.
    const QString heel = QStringLiteral("Leerling: ") + naam
        + (klas.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(klas));
    LeerlingLabel->setText(
        LeerlingLabel->fontMetrics().elidedText(heel, Qt::ElideRight, LeerlingLabel->width()));
    LeerlingLabel->setToolTip(heel);
    LeerlingLabel->setAccessibleName(heel);
}

void TTessarMain::UitslagenButtonClick()
{
    // Unlike the pupil's button, this one stays visible without a results object, so the click has
    // to explain why there is nothing to see.
    if (TUitslagen* uitslagen = prog.Uitslagen())
        uitslagen->ToonGeschiedenis(this);
    else
        showMessage(
            this, MessageKind::Warning, QStringLiteral("Er worden deze keer geen uitslagen bewaard."));
}

// Draws the logo at the size of LogoPanel with the name at the foot. It reads the scaled panel,
// the font of VersieLabel and G.Schaal, so it must run after the menu has been fitted.
void TTessarMain::maakLogo(const QImage& onbewerkt)
{
    const int bw = LogoPanel->width();
    const int bh = LogoPanel->height();
    LogoBitmap = Bitmap(bw, bh);
    // Keeps the picture's proportions at full panel width: 240 by 150 drawn 480 wide becomes 300
    // high. The cast prevents integer division, and an image without width gets height 0 instead
    // of a division by zero.
    const int hoogte
        = onbewerkt.width() > 0 ? int(Round((long double)onbewerkt.height() / onbewerkt.width() * bw)) : 0;
    LogoBitmap.drawImage(QRect(0, 0, bw, hoogte), onbewerkt);

    // The maker's name, as large as fits the width (never below the labels' size).
    const QString naam = QStringLiteral("De Veltrum");
    LogoBitmap.font = Font { .pixelSize = VersieLabel->font().pixelSize(), .bold = true };
    LogoBitmap.brush.style = BrushStyle::Clear;
    const double grens = bw - 3 * G.Schaal;
    const int start = LogoBitmap.font.pixelSize;
    // Measuring has a side effect: the bitmap's font stays at the size last tried.
    auto breedte = [&](int px) {
        LogoBitmap.font.pixelSize = px;
        return LogoBitmap.textWidth(naam);
    };
    // The largest size whose width stays within the limit. Widths grow with the size, so the
    // search starts at the size that fills the limit if the name is 5.25 times as wide as the
    // font is high (as in the usual sans-serif faces) and goes from there: every size measured
    // is a font made, so near the answer only the answer and the size above it are tried.
    int px = std::max(start, int(grens / 5.25));
    // Shrinks a guess that is too wide, but stops at the starting size even if the name still does
    // not fit.
    while (px > start && breedte(px) > grens)
        --px;
    // Example: at scale 2 and width 480 the limit is 474, so the guess is int(474 / 5.25) = 90. If
    // size 90 measures 470 and size 91 measures 475, neither loop moves and 90 stays. Testing px
    // itself as well keeps a starting size that is already too wide from growing; 400 bounds the
    // search.
    while (px < 400 && breedte(px) <= grens && breedte(px + 1) <= grens)
        ++px;
    // Needed because the search usually ends by measuring px + 1, which leaves the font one size
    // too large.
    LogoBitmap.font.pixelSize = px;
    LogoBitmap.font.colour = kMarine;
    // Centred, then moved right by one scaled pixel: (480 - 470) / 2 + 2 = 7 at scale 2. The foot
    // of the text stays four scaled pixels above the lower edge.
    LogoBitmap.textOut((bw - LogoBitmap.textWidth(naam)) / 2 + int(Round(G.Schaal)),
        bh - LogoBitmap.textHeight(naam) - int(Round(4 * G.Schaal)), naam);
    VeltrumLogo->setGeometry(0, 0, bw, bh);
    VeltrumLogo->setPicture(LogoBitmap.image());
}

void TTessarMain::laadPlaatjes()
{
    // The pictures in the working directory win; the program's own stand in for missing ones.
    const QImage sad = readPicture(QStringLiteral("Sad.bmp"));
    const QImage smile = readPicture(QStringLiteral("Smile.bmp"));
    // A picture that cannot be read comes back null. The two are judged separately, so one may
    // come from a file while the other is the built-in one.
    SadUitBestand = !sad.isNull();
    SmileUitBestand = !smile.isNull();
    G.SadBitmap.setImage(SadUitBestand ? sad : artwork::sadFace());
    G.SmileBitmap.setImage(SmileUitBestand ? smile : artwork::smileFace());
}

void TTessarMain::schikGroepen()
{
    // Centres the groups between the information panel and the status bar. QRect::bottom() is the
    // last row inside, hence the + 1. With a panel ending at 213, a status bar at 420 and boxes
    // 177 high, top is 213 + (420 - 213 - 177) / 2 = 228.
    const int top = ProgInfoPanel->geometry().bottom() + 1
        + (StatusBalk->y() - (ProgInfoPanel->geometry().bottom() + 1) - GroupBox1->height()) / 2;
    GroupBox1->move(GroupBox1->x(), top);
    GroupBox2->move(GroupBox2->x(), top);
    GroupBox3->move(clientWidth() - G.Marge - GroupBox3->width(), top);
    // Comes after box 3 has its final x, because the middle box goes halfway between its
    // neighbours. With boxes 205 wide at 5 and 422 that is 210 + (422 - 5 - 410) / 2 = 213. The
    // formula relies on boxes 1 and 2 being equally wide.
    GroupBox2->move(
        GroupBox1->x() + GroupBox1->width() + (GroupBox3->x() - GroupBox1->x() - 2 * GroupBox2->width()) / 2,
        top);
    // Only x changes here, so the top worked out from the panel's lower edge remains valid.
    ProgInfoPanel->move(clientWidth() - G.Marge - ProgInfoPanel->width(), ProgInfoPanel->y());
}

// Passes -1 where HelpContext gives 0, so the help screen can tell the two apart; HelpBeller leads
// both back to the menu.
void TTessarMain::ProgInfoPanelClick() { ToonHelp(-1); }

void TTessarMain::EindClick() { closeWith(1); }

void TTessarMain::FormClose()
{
    // Start may be called without a callback, and calling an empty std::function throws, hence the
    // test.
    if (onEnd)
        onEnd();
}

} // namespace tessar
