#pragma once

#include "screens/Modi.h"
#include "screens/TopicScherm.h"
#include "session/ItemVerslag.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <optional>
#include <vector>

namespace tessar {

// The modes a practice screen is shown with. Its Tag carries the screen's own number for the mode
// (the settings below), as the screen that opens it writes it.
enum class TSchermModus { Oefenen, Test, Demo };

// What differs between the three practice screens; each screen fills a record of its own and
// the protocol below reads it. Only what the protocol says the same way on every screen has a
// default.
struct TSessieInstellingen {
    QString Onderwerp; // the topic, as the menu names its group
    // The screen's Tag values for its modes; a mode the screen lacks has -1.
    int OefenTag = modus::kOefenen;
    int TestTag = modus::kTest;
    int DemoTag = -1;

    int AantalThemas = 0; // N: themes 1..N, the check boxes' Tags
    int MinimumOefen = 1; // checked themes START needs in practice
    int MinimumTest = 1; // ... in the test
    int Geschiedenis = 0; // a test theme differs from this many themes before it

    QStringList NiveauItems;

    QString OefenKeuzeCaption = QStringLiteral("Oefenen  « Thema-Selectie »");
    QString OefenKeuzeHint = QStringLiteral("|Kies minstens één thema om te oefenen");
    QString TestKeuzeCaption;
    QString TestKeuzeHint;
    QString TestRegel; // the blue words on the board
    QString DemoKeuzeCaption = QStringLiteral("Demonstratie  « Thema-Selectie »");
    QString DemoKeuzeHint = QStringLiteral("|Kies één thema voor de demonstratie");

    QString OefenTitel;
    QString TestTitel;
    QString DemoTitel;

    int Kantlijn = 0; // left margin of the board texts
    QString GoedTekst;
    QString FoutTekst;
    QString TweedeTekst;
    double UitwerkingRegel = 1.8; // line advance (in RegelHoogte) before the worked answer

    THelpContext HelpZonderSessie = THelpContext::Menu;
    THelpContext HelpMetSessie = THelpContext::Menu;
    THelpContext DemoHelpZonderSessie = THelpContext::Menu;
    THelpContext DemoHelpMetSessie = THelpContext::Menu;

    QString VeldHint = QStringLiteral("|Breuken zijn toegestaan!");
    // Einde during a session runs the whole activation again (reseeding), not only the reset.
    bool EindHeractiveert = false;
};

// The mistakes recognised in the attempt just judged: their names as kept with the attempt, the
// hints shown under the first wrong attempt in practice, and the worked answer's sentences (one
// a line).
struct TFoutMelding {
    QString Naam;
    QString Hint;
    QString Uitleg;
};

// The practice and test protocol of the three practice screens: theme selection, levels,
// START, Doorgaan, two attempts per item, points and score, and the one input field.
// A screen derives from it, builds its theme boxes in KeuzeBox with MaakThemaBox, calls
// BouwSessie() and then supplies the four hooks (and overrides the small virtuals where
// its table entry differs).
//
// Typical construction of a derived screen:
//     BouwStatusBalk(); BouwSessie(); ...own theme boxes and labels...; PasSchermAan();
//     then the creation layout (PasLayoutAan) and, for the lines screen, the boards.
class TSessieScherm : public TopicScherm {
public:
    TSessieScherm(TOmgeving& omgeving, const QString& caption, const TSessieInstellingen& instellingen);

    // Writes the screen's number for `modus` into its Tag, as the menu does before showing it.
    void ZetModus(TSchermModus modus);

    // Controls, named as their objectName.
    PaintBox* TekstBox = nullptr;
    PaintBox* GrafiekBox = nullptr;
    QGroupBox* KeuzeBox = nullptr;
    RadioGroup* NivoBox = nullptr;
    QPushButton* StartButton = nullptr; // glyph below the text
    QPushButton* ContinueButton = nullptr;
    Panel* InvoerPanel = nullptr; // its Tag (InvoerPanelTag) serves multi-step items
    QLabel* InvoerLabel = nullptr;
    Edit* InvoerVeld = nullptr;
    GlyphButton* TerugButton = nullptr;
    Panel* GebruikPanel = nullptr;
    QLabel* Label18 = nullptr;
    ImageBox* InfoImage = nullptr;
    Panel* ScorePanel = nullptr;
    QLabel* ScoreTextLabel = nullptr;
    QLabel* ScoreLabel = nullptr;
    GlyphButton* NivoButton = nullptr;
    ImageBox* KopImage = nullptr;
    int InvoerPanelTag = 0;

    const TSessieInstellingen& Instellingen() const { return S; }

    // Who receives the reports of this screen's practice and test sessions (none: no reports).
    void ZetVerslaggever(TVerslaggever* verslaggever) { verslaggever_ = verslaggever; }

    // The level, 1-based (index of NivoBox's selection + 1).
    int HuidigNiveau() const;
    // The themes of the last items of a test, newest last (tests read it).
    const std::vector<int>& VorigeThemas() const { return vorigeThemas_; }

    // Event handlers (public so that tests and screens can run them as the events do).
    void StartButtonClick();
    void ContinueButtonClick();
    void NivoButtonClick();
    void NivoBoxExit();
    virtual void TerugButtonClick();
    // Repaints both paint boxes from the boards.
    void FormPaint();

protected:
    // Builds the protocol's controls at their design places (lines-screen layout). Call after
    // BouwStatusBalk() and before PasSchermAan().
    void BouwSessie();
    // A theme check box in KeuzeBox with Tag `tag` (design geometry inside KeuzeBox).
    QCheckBox* MaakThemaBox(int tag, const QString& caption, int x, int y, int w, int h);
    // Creation steps 1.4 and 1.5: the paint boxes fill the height above the status bar, the
    // level box, score panel and START sit just above it. Call after PasSchermAan().
    void PasLayoutAan();

    // --- the protocol routines ---
    void TelThemas();
    // Names every theme box after its caption and what its row asks.
    void NoemThemaBoxen();
    virtual void ToonKeuze();
    void NieuweOpgave();
    // Shows the input panel at TekstY with a prompt; `volgende` = a follow-up input of the
    // same item (TerugButton shown). The field gets "0" and the focus.
    void VraagInvoer(
        const QString& prompt, bool volgende = false, const QString& veldTekst = QStringLiteral("0"));
    // The shared end of every checker: count, points, feedback, score, worked answer.
    void BoekUitslag(bool goed);
    enum class TBoeking { Goed, Fout, TweedePoging };
    // The booking of a judged attempt without its texts: a finished item (right, or wrong at
    // the second attempt) is counted, its points added, the score shown and the item reported,
    // and Poging becomes 0; otherwise the second attempt is due (Poging 2). The feedback
    // picture follows the verdict.
    TBoeking Boek(bool goed);
    // Chooses Thema for a new item: practice (and demonstration) the next checked theme after
    // the current one, cyclically; test a random checked theme outside VorigeThemas.
    void KiesThema();
    bool ThemaGekozen(int thema) const;
    // HuidigNiveau x Round(2 / Poging): 2 x level at the first attempt, 1 x level at the second.
    int PuntenVoorPoging() const;
    // The points of a right first attempt: the most an item can give.
    int MaxPunten() const;
    // Writes the score label from Punten and AantalItems (three digits each).
    void ToonScore();
    // The smiling or the sad face, named for readers as it looks.
    void ZetGezicht(bool blij);
    // Places ContinueButton above the score panel, shows it and gives it the focus.
    void ToonDoorgaan();
    // A text as the board's lines from x = `links`: each of its lines ('\n') wrapped where the
    // board ends, keeping the left margin on the right too.
    QStringList BreekRegels(const QString& tekst, int links) const;
    // Writes a text so, from TekstX and TekstY down; TekstY ends on the last line.
    void SchrijfRegels(const QString& tekst, const QColor& kleur);
    // New line on the board: TekstX := margin, TekstY += 2 x RegelHoogte.
    void NieuweRegel();
    // The screen's mode from its Tag (none for a Tag of no mode of this screen).
    std::optional<TSchermModus> Modus() const;
    bool IsDemo() const { return Modus() == TSchermModus::Demo; }

    // --- hooks the topic supplies ---
    virtual void ToonOpgave() = 0;
    // Reads the text typed into InvoerVeld (read once, when the field is left); returns an
    // empty text on success, else the message to show (the protocol shows it and puts the focus
    // back on the field). A hook may normalise the accepted text, which is then what is kept.
    virtual QString LeesInvoer(QString& tekst) = 0;
    // The informative line shown below a refusal of LeesInvoer: what the field takes.
    virtual QString InvoerUitleg() const;
    // Judges the accepted text of the current input.
    virtual void BeoordeelInvoer(const QString& tekst) = 0;
    virtual void ToonUitwerking() = 0;
    // The open item as text for the results: its question lines and its right answer (none:
    // the results rebuild the question from the board).
    virtual TOpgaveTekst OpgaveTekst() const { return {}; }
    // The named mistake of the attempt just judged wrong (default: none).
    virtual TFoutMelding Fout() const { return {}; }
    // The mistake of the last attempt judged, kept until the next attempt is judged.
    const TFoutMelding& LaatsteFout() const { return laatsteFout_; }

    // --- small differences between the screens ---
    // The plane for a new item (default: cleared; grid with numbers at levels 1-2 or frame at
    // level 3; axes).
    virtual void TekenNieuwVlak();
    // START during a session at the same level (default: present the open item again; with
    // no item open, first clear the boards and draw a fresh plane as a new item does).
    virtual void StartHervat();
    // Whether a typed '.' becomes ',' (the lines screen's theme 15 says no).
    virtual bool VertaalPunt() const { return true; }
    // Theme box click: recount (the graphs demonstration also unchecks the other boxes).
    virtual void CheckBox1Click(QCheckBox* box);
    // The selection texts "en minstens ... " of step 3.7 for the current mode.
    virtual void SchrijfModusTekst();
    THelpContext HelpContext() const override;

    void FormActivate() override;
    void FormClose() override;
    void EindClick() override;
    void HelpButtonClick() override;

    void InvoerVeldEnter();
    bool InvoerVeldExit(QWidget* next);
    QChar InvoerVeldKeyPress(QChar c);
    void ContinueButtonEnter();

    TSessieInstellingen S;
    std::vector<QCheckBox*> ThemaBoxen;

private:
    bool Meldt() const;
    void MeldSessieBegin();
    void MeldSessieEinde();
    // The question as the pupil sees it when its first input is asked.
    void LegOpgaveVast();
    void LegInvoerVast(const QString& tekst);

    TVerslaggever* verslaggever_ = nullptr;
    TFoutMelding laatsteFout_;
    bool sessieGemeld_ = false;
    bool itemOpen_ = false; // the open item's question is captured
    bool pogingOpen_ = false;
    TItemVerslag item_;
    TPogingVerslag poging_;
    QElapsedTimer itemKlok_;
    QElapsedTimer pogingKlok_;

    std::vector<int> vorigeThemas_;
    bool terugVanHelp_ = false;
    bool inExit_ = false; // the field's exit check is running
    bool herFocus_ = false; // the check asked a next input: the field keeps the focus after Enter
    quint64 oordeelVanaf_ = 0; // text board mark where the judging of the last answer began
    bool standGeboekt_ = false; // an item was booked: the feedback says the new score
};

// The score as readers hear it: "Stand: 4 punten bij 3 opgaven".
QString StandWoorden(int punten, int opgaven);

// A font size in pixels changed by whole points (96 dpi): the boards grow and shrink so.
int PuntGrootte(int pixels, int puntenErbij);

} // namespace tessar
