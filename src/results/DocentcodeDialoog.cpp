/*
 * Shows one dialog in three forms: offer a code, ask for it, or change it. The constructor makes
 * only the fields that the question needs, and the other pointers stay null. Bevestig checks the
 * entry, lets TDocentcode do the work and closes through sluit on success; a failure leaves the
 * dialog open. TDocentcode keeps the wait, while toonWacht reads it and sets the label, the OK
 * button and the timer to match. The timer's running state also serves as the memory that a wait
 * is being shown.
 */
#include "results/DocentcodeDialoog.h"

#include "canvas/Kleuren.h"
#include "platform/Access.h"
#include "platform/Messages.h"
#include "results/Docentcode.h"
#include "results/Stijl.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tessar {

namespace {

// The wait's label is brought up to date more often than once a second, so that it never
// lags a whole second behind the clock.
constexpr int kTikMs = 250;
constexpr int kVeldBreedte = 280;

const QString kUitlegInstellen
    = QStringLiteral("Met een docentcode opent alleen de docent de bewaarde uitslagen: de geschiedenis, het "
                     "exporteren en het verwijderen. Een leerling ziet na een test wel de eigen uitslag. "
                     "De code heeft minstens %1 tekens.")
          .arg(TDocentcode::kMinLengte);

// The wait in words, with the singular for 1: "nog 1 seconde", but "nog 2 seconden".
QString WachtTekst(int seconden)
{
    return QStringLiteral("Te veel foute codes. Wacht nog %1 %2 voor de volgende poging.")
        .arg(seconden)
        .arg(seconden == 1 ? QStringLiteral("seconde") : QStringLiteral("seconden"));
}

// The busy cursor while the slow hash is made or checked.
class Bezig {
public:
    // Qt keeps override cursors on a stack, so each set needs its own restore; tying the two to a
    // scope keeps them paired on every way out.
    Bezig() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Bezig() { QApplication::restoreOverrideCursor(); }
    Bezig(const Bezig&) = delete;
    Bezig& operator=(const Bezig&) = delete;
};

} // namespace

// oudeCode_ is settled once, here, and steers the texts, the fields and Bevestig from then on.
// Wijzigen without a code set gets false and so looks and works like setting a first code, but
// with Annuleren in place of Later and Nooit.
TDocentcodeDialoog::TDocentcodeDialoog(TDocentcode& code, TCodeVraag vraag, double schaal, QWidget* ouder)
    : QDialog(ouder)
    , code_(code)
    , vraag_(vraag)
    , oudeCode_(vraag == TCodeVraag::Vragen || (vraag == TCodeVraag::Wijzigen && code.Ingesteld()))
{
    setObjectName(QStringLiteral("DocentcodeDialoog"));
    setWindowTitle(QStringLiteral("Docentcode — Tessar Algebra"));
    setFont(Letter(17, schaal));
    auto* lay = new QVBoxLayout(this);

    // Together with oudeCode_ this picks the fields: Vragen has the old code only, Aanbieden the
    // new code twice, and Wijzigen all three when a code is set.
    const bool nieuw = vraag != TCodeVraag::Vragen;
    QString kop = QStringLiteral("Stel een docentcode in");
    QString uitleg = kUitlegInstellen;
    if (vraag == TCodeVraag::Vragen) {
        kop = QStringLiteral("Docentcode");
        uitleg = QStringLiteral("De bewaarde uitslagen zijn beschermd. Typ de docentcode om ze te openen.");
    } else if (oudeCode_) {
        kop = QStringLiteral("Docentcode wijzigen");
        uitleg = QStringLiteral("Typ de huidige code en twee keer de nieuwe code (minstens %1 tekens).")
                     .arg(TDocentcode::kMinLengte);
    }
    Kop = new QLabel(kop, this);
    Kop->setObjectName(QStringLiteral("Kop"));
    Kop->setFont(Letter(20, schaal, true));
    Kop->setStyleSheet(QStringLiteral("color: %1").arg(kMarine.name()));
    lay->addWidget(Kop);
    Uitleg = new QLabel(uitleg, this);
    Uitleg->setObjectName(QStringLiteral("Uitleg"));
    Uitleg->setWordWrap(true);
    lay->addWidget(Uitleg);
    setAccessibleName(kop);
    setAccessibleDescription(uitleg);

    auto* velden = new QFormLayout;
    auto rij = [&](const QString& label, QLineEdit* veld) {
        auto* l = new QLabel(label, this);
        velden->addRow(l, veld);
        linkLabel(l, veld);
    };
    if (oudeCode_) {
        OudeCodeVeld = veld(QStringLiteral("OudeCodeVeld"));
        rij(vraag == TCodeVraag::Vragen ? QStringLiteral("&Docentcode:") : QStringLiteral("&Huidige code:"),
            OudeCodeVeld);
    }
    if (nieuw) {
        CodeVeld = veld(QStringLiteral("CodeVeld"));
        HerhaalVeld = veld(QStringLiteral("HerhaalVeld"));
        rij(oudeCode_ ? QStringLiteral("&Nieuwe code:") : QStringLiteral("&Docentcode:"), CodeVeld);
        // The H is taken by "Huidige code" when the old code is asked too, so the repeat field
        // then answers to R.
        rij(oudeCode_ ? QStringLiteral("He&rhaal de nieuwe code:") : QStringLiteral("&Herhaal de code:"),
            HerhaalVeld);
    }
    lay->addLayout(velden);

    WachtLabel = new QLabel(this);
    WachtLabel->setObjectName(QStringLiteral("WachtLabel"));
    WachtLabel->setWordWrap(true);
    // Maroon: red in meaning, and readable on silver.
    WachtLabel->setStyleSheet(QStringLiteral("color: %1").arg(kKastanje.name()));
    WachtLabel->hide();
    lay->addWidget(WachtLabel);

    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    QString ok = QStringLiteral("OK");
    if (vraag != TCodeVraag::Vragen)
        ok = oudeCode_ ? QStringLiteral("&Wijzigen") : QStringLiteral("&Instellen");
    OkButton = Knop(this, QStringLiteral("OkButton"), ok, schaal);
    // As the default button it also answers to Enter, which eventFilter lets through from the last
    // field.
    OkButton->setDefault(true);
    knoppen->addWidget(OkButton);
    connect(OkButton, &QPushButton::clicked, this, &TDocentcodeDialoog::Bevestig);
    if (vraag == TCodeVraag::Aanbieden) {
        LaterButton = Knop(this, QStringLiteral("LaterButton"), QStringLiteral("&Later"), schaal);
        NooitButton = Knop(this, QStringLiteral("NooitButton"), QStringLiteral("N&ooit"), schaal);
        knoppen->addWidget(LaterButton);
        knoppen->addWidget(NooitButton);
        connect(LaterButton, &QPushButton::clicked, this, [this] { sluit(TCodeAntwoord::Later); });
        connect(NooitButton, &QPushButton::clicked, this, [this] {
            // Not kept (a file that cannot be written now): the offer comes again next time.
            code_.ZetNooitVragen();
            sluit(TCodeAntwoord::Nooit);
        });
    } else {
        AnnuleerButton = Knop(this, QStringLiteral("AnnuleerButton"), QStringLiteral("Annuleren"), schaal);
        knoppen->addWidget(AnnuleerButton);
        // reject leaves antwoord_ at its starting value, Afgebroken, so cancelling needs no answer
        // of its own.
        connect(AnnuleerButton, &QPushButton::clicked, this, &QDialog::reject);
    }
    lay->addLayout(knoppen);

    // The widths grow with the scale: at 1.5 the fields are at least 420 wide and the explanation
    // 420 + 270 = 690.
    const int breed = int(kVeldBreedte * schaal);
    // Fields that this question does not use are null and are passed over.
    for (QLineEdit* v : { OudeCodeVeld, CodeVeld, HerhaalVeld })
        if (v)
            v->setMinimumWidth(breed);
    Uitleg->setMinimumWidth(breed + int(180 * schaal));

    // The timer must exist before toonWacht is called below, which asks at once whether it runs.
    // It is started there and not here, so without a wait it stays idle.
    klok_ = new QTimer(this);
    klok_->setInterval(kTikMs);
    connect(klok_, &QTimer::timeout, this, &TDocentcodeDialoog::Tik);
    // A wait may still be running from an earlier dialog or an earlier run of the program; it then
    // shows from the start, with OK off.
    if (oudeCode_)
        toonWacht(false);
    (oudeCode_ ? OudeCodeVeld : CodeVeld)->setFocus();
}

QLineEdit* TDocentcodeDialoog::veld(const QString& naam)
{
    auto* v = new QLineEdit(this);
    v->setObjectName(naam);
    v->setEchoMode(QLineEdit::Password);
    v->setInputMethodHints(Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    // Sends the field's key presses through eventFilter, which handles Enter.
    v->installEventFilter(this);
    return v;
}

bool TDocentcodeDialoog::eventFilter(QObject* object, QEvent* event)
{
    // Enter in a field that another field follows goes on to that field; in the last field it
    // presses the dialog's button.
    if (event->type() == QEvent::KeyPress) {
        const int toets = static_cast<QKeyEvent*>(event)->key();
        if (toets == Qt::Key_Return || toets == Qt::Key_Enter) {
            QLineEdit* volgende = nullptr;
            if (object == OudeCodeVeld)
                volgende = CodeVeld;
            else if (object == CodeVeld)
                volgende = HerhaalVeld;
            // Returning true swallows the key; otherwise it would go on to the dialog and press OK
            // with the next field still empty. When the old code is the only field, CodeVeld is
            // null and Enter passes through.
            if (volgende) {
                volgende->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
    }
    return QDialog::eventFilter(object, event);
}

// The way out for each answer but Afgebroken. The answer is set before accept, as the caller reads
// it once exec returns, and the timer stops so that no tick follows.
void TDocentcodeDialoog::sluit(TCodeAntwoord antwoord)
{
    antwoord_ = antwoord;
    klok_->stop();
    accept();
}

// The message comes first and the focus after it, so that the user lands back in the field. The
// text is selected, and typing replaces it.
void TDocentcodeDialoog::fout(QLineEdit* v, const QString& tekst)
{
    showMessage(this, MessageKind::Error, tekst);
    activateWindow();
    v->setFocus(Qt::OtherFocusReason);
    v->selectAll();
}

void TDocentcodeDialoog::Bevestig()
{
    // The button blocks clicks by itself; this test also stops a direct call of Bevestig while a
    // wait is shown.
    if (!OkButton->isEnabled())
        return;
    if (vraag_ == TCodeVraag::Vragen) {
        if (probeerOudeCode())
            sluit(TCodeAntwoord::Geopend);
        return;
    }
    // The new code first: a slip in it costs no try of the old one.
    if (const TCodeFout f = ControleerNieuweCode(CodeVeld->text(), HerhaalVeld->text());
        f != TCodeFout::Geen) {
        // Only the repeat is cleared, so the first entry need not be typed again. The other faults
        // lie in the first entry and send the focus there.
        if (f == TCodeFout::Ongelijk) {
            HerhaalVeld->clear();
            fout(HerhaalVeld, FoutTekst(f));
        } else
            fout(CodeVeld, FoutTekst(f));
        return;
    }
    // Without an old code the check is skipped. With one, it must succeed before stelNieuweCode
    // may replace the stored hash.
    if (oudeCode_ && !probeerOudeCode())
        return;
    if (stelNieuweCode())
        sluit(oudeCode_ ? TCodeAntwoord::Gewijzigd : TCodeAntwoord::Ingesteld);
}

// True only when the old code is accepted. The other outcomes show a message or the wait here, so
// the caller just returns.
bool TDocentcodeDialoog::probeerOudeCode()
{
    // An empty field is caught here and does not count as a wrong try.
    if (OudeCodeVeld->text().isEmpty()) {
        fout(OudeCodeVeld, QStringLiteral("Vul de docentcode in."));
        return false;
    }
    TCodePoging poging;
    {
        // The inner block ends the busy cursor before any message is shown.
        const Bezig bezig;
        poging = code_.Probeer(OudeCodeVeld->text());
    }
    switch (poging.Uitkomst) {
    case TCodeUitkomst::Goed:
        return true;
    case TCodeUitkomst::Fout:
        OudeCodeVeld->clear();
        // The wait is set before the message, so OK is already off when the message appears. With
        // tries left there is no wait, and this call changes nothing to be seen.
        toonWacht(true);
        fout(OudeCodeVeld, QStringLiteral("Deze docentcode is niet juist."));
        return false;
    // The code was not looked at, so it stays in the field and no message says that it was wrong.
    case TCodeUitkomst::Wacht:
        toonWacht(true);
        return false;
    case TCodeUitkomst::Storing:
        fout(OudeCodeVeld, QStringLiteral("De docentcode kan nu niet worden gecontroleerd."));
        return false;
    }
    return false;
}

// Stel stores nothing when the hash cannot be made; the false result keeps the dialog open with
// the new code selected for another try.
bool TDocentcodeDialoog::stelNieuweCode()
{
    bool gelukt = false;
    {
        const Bezig bezig;
        gelukt = code_.Stel(CodeVeld->text());
    }
    if (!gelukt)
        fout(CodeVeld, QStringLiteral("De docentcode kon niet worden bewaard."));
    return gelukt;
}

void TDocentcodeDialoog::Tik() { toonWacht(false); }

// Brings the dialog in line with the wait, both after a try (naPoging) and on each tick. The
// seconds are asked anew each time and not counted down here, so a late tick cannot make the
// display drift.
void TDocentcodeDialoog::toonWacht(bool naPoging)
{
    const int seconden = code_.Wachttijd();
    // Read before the timer is changed below: it tells a wait that begins or ends from one that
    // goes on.
    const bool liep = klok_->isActive();
    if (seconden > 0) {
        WachtLabel->setText(WachtTekst(seconden));
        WachtLabel->show();
        OkButton->setEnabled(false);
        // Announced once, at the start of the wait; the ticks that follow, four a second, change
        // only the label.
        if (!liep) {
            klok_->start();
            announce(OudeCodeVeld, WachtLabel->text(),
                naPoging ? Presentation::KeepsFocus : Presentation::WithFocus);
        }
        return;
    }
    // Also reached when there was no wait at all; the calls then have no visible effect, and the
    // test on liep keeps the announcement for a wait that has just ended.
    klok_->stop();
    OkButton->setEnabled(true);
    WachtLabel->hide();
    if (liep)
        announce(OudeCodeVeld, QStringLiteral("U kunt de code weer proberen."), Presentation::KeepsFocus);
}

TCodeAntwoord VraagDocentcode(QWidget* ouder, TDocentcode& code, TCodeVraag vraag, double schaal)
{
    TDocentcodeDialoog d(code, vraag, schaal, ouder);
    // exec returns when the dialog is closed; the object still exists then, so its answer can be
    // read.
    d.exec();
    return d.Antwoord();
}

} // namespace tessar
