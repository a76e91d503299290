// The teacher's code against real results files: the settings it is kept in, setting and
// checking it, the wait after wrong codes (on a clock the test moves), its dialogs worked by
// keyboard, the history closed without it while the pupil's own sheet stays open, and the
// command line's removal of a forgotten code.

#include "app/Tessarmain.h"
#include "lines/LijnHulp.h"
#include "results/Docentcode.h"
#include "results/DocentcodeDialoog.h"
#include "results/Geschiedenis.h"
#include "results/UitslagBlad.h"
#include "results/UitslagHulp.h"
#include "results/Uitslagen.h"
#include "support/Driver.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

namespace tessar::test {
namespace {

// The cheapest hash the library allows: these tests are about what the code does, not its cost.
constexpr TDocentcodeKosten kGoedkoop { 1, 8192 };

// The "ë" sends this code through the normalising of accents in the tests that use it. The trace
// test searches for its part "geheim" as a literal, so a change here has to be made there too.
const QString kCode = QStringLiteral("Zoë-geheim-42");

// Gives each test its own folder, clock and list of messages. The hash cost is a static setting
// outside the fixture, so it is lowered before a test and put back after it; otherwise later tests
// in the same process would run with the cheap hash.
class Docentcode : public ::testing::Test {
protected:
    void SetUp() override { TDocentcode::ZetKosten(kGoedkoop); }
    void TearDown() override { TDocentcode::ZetKosten(TDocentcode::StandaardKosten()); }

    // Only a path: the file does not exist until a store has made it, which the command line test
    // relies on.
    QString pad() const { return map.filePath(QStringLiteral("uitslagen.sqlite")); }
    // The clock reads `nu` at every call, so a test can move `nu` after the code object was made.
    // It holds a pointer to the fixture and may not outlive it.
    TDocentcode::Klok klok()
    {
        return [this] { return nu; };
    }

    QTemporaryDir map;
    QDateTime nu = QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
    // Declared before `vanger`, which writes into it: members are destroyed in reverse order, so
    // the list outlives the handler.
    std::vector<Bericht> berichten;
    ScopedMessageHandler vanger { [this](const Message& m) {
        berichten.push_back({ m.kind, m.text, m.informative });
    } };
};

// Runs SQL on the file through a connection of the test's own.
void Sql(const QString& pad, const QStringList& opdrachten)
{
    {
        // A named connection stands apart from the default one and from others on the same file.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("proef"));
        db.setDatabaseName(pad);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (const QString& sql : opdrachten)
            ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
    }
    // Qt wants no connection object or query alive when a connection is removed, hence the inner
    // block above: it destroys both first.
    QSqlDatabase::removeDatabase(QStringLiteral("proef"));
}

// Makes a file with one session, strips it back to the old layout with NaarVersie1, and opens it
// again: the session must still be there and settings must then be writable.
TEST_F(Docentcode, InstellingenVolgenHetBestandOokEenBestandVanDeVorigeVersie)
{
    {
        TUitslagOpslag opslag(pad());
        TSessieRij s;
        s.Onderwerp = QStringLiteral("Rechte Lijnen");
        s.Begin = nu;
        TItemVerslag item;
        item.Volgnummer = 1;
        item.Geboekt = nu;
        ASSERT_TRUE(opslag.BewaarItem(0, s, item));
    }
    // The file as the first version left it: sessions, no settings, no item texts.
    Sql(pad(), NaarVersie1());
    {
        TUitslagOpslag opslag(pad());
        ASSERT_TRUE(opslag.Open());
        // The old file is read where it stands; a store that took it for damaged and put it aside
        // would also lose the session counted next.
        EXPECT_TRUE(opslag.OpzijGezet().isEmpty());
        EXPECT_EQ(opslag.Sessies().size(), 1u);
        EXPECT_EQ(opslag.Instellingen(), (std::map<QString, QString> {}));
        ASSERT_TRUE(opslag.ZetInstellingen(
            { { QStringLiteral("a"), QStringLiteral("1") }, { QStringLiteral("b"), QStringLiteral("é") } }));
        // The three kinds of change in one call: "a" goes from 1 to 2, "b" is removed by nullopt,
        // and "c" is kept with an empty value. An empty string therefore does not mean removal.
        ASSERT_TRUE(opslag.ZetInstellingen({ { QStringLiteral("a"), QStringLiteral("2") },
            { QStringLiteral("b"), std::nullopt }, { QStringLiteral("c"), QString() } }));
    }
    // A new store has to read the file, so this checks what was saved and not what the previous
    // object remembered.
    TUitslagOpslag opslag(pad());
    EXPECT_EQ(opslag.Instellingen(),
        (std::map<QString, QString> {
            { QStringLiteral("a"), QStringLiteral("2") }, { QStringLiteral("c"), {} } }));
}

TEST(NieuweCode, FoutenEnTekens)
{
    // Length is counted in characters as a reader sees them. Five times this pair is ten UTF-16
    // units but five characters, so too short; three thumbs are twelve units and still count as
    // three.
    const QString e = QStringLiteral("e\u0301"); // "é" as "e" and an accent
    struct Geval {
        const char* naam;
        QString code, herhaling;
        TCodeFout fout;
    } gevallen[] = {
        { "leeg", {}, {}, TCodeFout::Leeg },
        { "vijf tekens", QStringLiteral("abcde"), QStringLiteral("abcde"), TCodeFout::TeKort },
        { "vijf tekens met een accent uit twee delen", e.repeated(5), e.repeated(5), TCodeFout::TeKort },
        { "drie duimen, elk vier UTF-16-eenheden", QStringLiteral("👍🏽👍🏽👍🏽"),
            QStringLiteral("👍🏽👍🏽👍🏽"), TCodeFout::TeKort },
        { "ongelijk", QStringLiteral("abcdef"), QStringLiteral("abcdeg"), TCodeFout::Ongelijk },
        { "herhaling leeg", QStringLiteral("abcdef"), {}, TCodeFout::Ongelijk },
        { "zes tekens", QStringLiteral("abcdef"), QStringLiteral("abcdef"), TCodeFout::Geen },
        { "accenten samengesteld en los", QStringLiteral("éééééé"), e.repeated(6), TCodeFout::Geen },
        { "Japans", QStringLiteral("日本語のコード"), QStringLiteral("日本語のコード"), TCodeFout::Geen },
        { "spaties tellen mee", QStringLiteral("  ab  "), QStringLiteral("  ab  "), TCodeFout::Geen },
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Both entries are compared in a normalised form: six composed "é" (6 units) and six loose
        // pairs (12 units) are the same code. Spaces are not trimmed, so "  ab  " has six
        // characters and passes.
        EXPECT_EQ(ControleerNieuweCode(g.code, g.herhaling), g.fout);
    }
    EXPECT_EQ(FoutTekst(TCodeFout::Leeg), QStringLiteral("Vul een docentcode in."));
    EXPECT_EQ(FoutTekst(TCodeFout::TeKort), QStringLiteral("De docentcode moet minstens 6 tekens hebben."));
    EXPECT_TRUE(FoutTekst(TCodeFout::Ongelijk).startsWith(QStringLiteral("De twee codes zijn niet gelijk.")));
}

TEST_F(Docentcode, InstellenControlerenEnEenFouteCode)
{
    // The store is made before the code object and so outlives it; the code object does its
    // reading and writing through it.
    TUitslagOpslag opslag(pad());
    TDocentcode code(opslag, klok());
    EXPECT_EQ(code.Staat(), TCodeStaat::NietIngesteld);
    ASSERT_TRUE(code.Stel(kCode));
    EXPECT_EQ(code.Staat(), TCodeStaat::Ingesteld);
    EXPECT_EQ(code.Probeer(kCode).Uitkomst, TCodeUitkomst::Goed);
    // The same code with its "ë" typed as "e" and a diaeresis.
    EXPECT_EQ(code.Probeer(QStringLiteral("Zoe\u0308-geheim-42")).Uitkomst, TCodeUitkomst::Goed);
    // Wrong by a capital, by a missing last character, by a trailing space, and by being empty.
    // These four in a row stay below the five that start a wait, so WachtSeconden remains 0; a
    // longer list would run into it.
    for (const QString& fout : { QStringLiteral("zoë-geheim-42"), QStringLiteral("Zoë-geheim-4"),
             QStringLiteral("Zoë-geheim-42 "), QString() }) {
        const TCodePoging p = code.Probeer(fout);
        EXPECT_EQ(p.Uitkomst, TCodeUitkomst::Fout) << fout.toStdString();
        EXPECT_EQ(p.WachtSeconden, 0);
    }
    // The hash is the library's Argon2id string, with its salt: the same code twice gives two
    // different strings.
    const QString hash = opslag.Instellingen()->at(QStringLiteral("docentcode_hash"));
    EXPECT_TRUE(hash.startsWith(QStringLiteral("$argon2id$"))) << hash.toStdString();
    // Setting the same code again draws a new salt, so the stored string changes although the code
    // does not.
    ASSERT_TRUE(code.Stel(kCode));
    EXPECT_NE(opslag.Instellingen()->at(QStringLiteral("docentcode_hash")), hash);
    // A damaged or empty stored hash matches no code, not even the right one: the answer is a
    // plain false.
    EXPECT_FALSE(KloptCode("$argon2id$v=19$m=8,t=1,p=1$kapot", kCode));
    EXPECT_FALSE(KloptCode(QByteArray(), kCode));
}

// Counted from the start, the four wrong codes fall at 0, 1, 2 and 3 seconds and the fifth at 4,
// so the wait runs until 34. The steps below walk up to that limit: 33, 33.999 and 34 seconds.
TEST_F(Docentcode, NaVijfFouteCodesWachtElkeVolgendePogingDertigSeconden)
{
    TUitslagOpslag opslag(pad());
    TDocentcode code(opslag, klok());
    ASSERT_TRUE(code.Stel(kCode));
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(code.Probeer(QStringLiteral("fout")).WachtSeconden, 0);
        nu = nu.addSecs(1);
    }
    EXPECT_EQ(code.Wachttijd(), 0);
    const TCodePoging vijfde = code.Probeer(QStringLiteral("fout"));
    EXPECT_EQ(vijfde.Uitkomst, TCodeUitkomst::Fout);
    EXPECT_EQ(vijfde.WachtSeconden, 30);
    // During the wait even the right code is not looked at.
    nu = nu.addSecs(29);
    EXPECT_EQ(code.Probeer(kCode).Uitkomst, TCodeUitkomst::Wacht);
    EXPECT_EQ(code.Wachttijd(), 1);
    nu = nu.addMSecs(999);
    // One millisecond is left and it still reports 1: the remainder is rounded up, so 0 is
    // reported only when a try is really allowed.
    EXPECT_EQ(code.Wachttijd(), 1);
    nu = nu.addMSecs(1);
    EXPECT_EQ(code.Wachttijd(), 0);
    // Each further wrong code starts a new wait.
    EXPECT_EQ(code.Probeer(QStringLiteral("fout")).WachtSeconden, 30);
    // A clock set back never makes it longer.
    nu = nu.addDays(-1);
    // With the clock a day back, the plain difference to the end of the wait would be 86,430
    // seconds; the answer is capped at 30.
    EXPECT_EQ(code.Wachttijd(), 30);
    // The day is added again plus the 30 seconds, which lands exactly on the end of the wait
    // started by the last wrong code.
    nu = nu.addDays(1).addSecs(30);
    EXPECT_EQ(code.Probeer(kCode).Uitkomst, TCodeUitkomst::Goed);
    // The right code clears the count.
    EXPECT_EQ(code.Probeer(QStringLiteral("fout")).WachtSeconden, 0);
}

// The count and the moment of the last wrong code live in the file, so closing the program does
// not shorten the wait or give five new tries.
TEST_F(Docentcode, DeTellingOverleeftEenHerstart)
{
    {
        TUitslagOpslag opslag(pad());
        TDocentcode code(opslag, klok());
        ASSERT_TRUE(code.Stel(kCode));
        // The clock stands still during these five, so the wait starts at `nu` itself; ten seconds
        // later a new object must report 20.
        for (int i = 0; i < 5; ++i)
            code.Probeer(QStringLiteral("fout"));
    }
    nu = nu.addSecs(10);
    TUitslagOpslag opslag(pad());
    TDocentcode code(opslag, klok());
    EXPECT_EQ(code.Wachttijd(), 20);
    EXPECT_EQ(code.Probeer(kCode).Uitkomst, TCodeUitkomst::Wacht);
    nu = nu.addSecs(20);
    EXPECT_EQ(code.Probeer(QStringLiteral("fout")).WachtSeconden, 30); // the sixth: a wait again
}

// The bytes of the database and its journal files.
QByteArray BestandBytes(const QString& pad)
{
    // The main file comes first (the empty suffix), then whichever companion files SQLite has at
    // that moment. A file that cannot be opened is skipped, so an empty result is possible and
    // callers must check that they really got content.
    QByteArray alles;
    for (const QString& deel :
        { QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal") }) {
        QFile f(pad + deel);
        if (f.open(QIODevice::ReadOnly))
            alles += f.readAll();
    }
    return alles;
}

// Sets a code, tries a wrong and a right one, and replaces the code, then searches the raw bytes
// for all three texts. A replaced code and a mistyped one may leave as little behind as the
// current one.
TEST_F(Docentcode, HetBestandHoudtGeenSpoorVanDeCode)
{
    const QString fout = QStringLiteral("Ünïcode-fout-7");
    const QString nieuw = QStringLiteral("nieuwe-code-日本");
    {
        TUitslagOpslag opslag(pad());
        TDocentcode code(opslag, klok());
        ASSERT_TRUE(code.Stel(kCode));
        code.Probeer(fout);
        code.Probeer(kCode);
        ASSERT_TRUE(code.Stel(nieuw));
        // Searched while the program runs (the journal holds the latest writes) and after.
        const QByteArray open = BestandBytes(pad());
        // Shows that the bytes hold the latest writes. Without this an empty read would let every
        // "does not contain" below pass.
        ASSERT_TRUE(open.contains("$argon2id$"));
        for (const QString& s : { kCode, fout, nieuw }) {
            // Each text is sought in four shapes: accents composed and loose, each as UTF-8 and as
            // UTF-16.
            for (const QString& vorm :
                { s.normalized(QString::NormalizationForm_C), s.normalized(QString::NormalizationForm_D) }) {
                EXPECT_FALSE(open.contains(vorm.toUtf8())) << vorm.toStdString();
                // QString keeps two bytes per unit in the machine's own byte order, hence the size
                // times two.
                EXPECT_FALSE(
                    open.contains(QByteArray(reinterpret_cast<const char*>(vorm.utf16()), vorm.size() * 2)));
            }
            // A plain ASCII part is the same in both accent forms, and it would also be found if
            // only a piece of the code had been left.
            EXPECT_FALSE(open.contains(QStringLiteral("geheim").toUtf8()));
            EXPECT_FALSE(open.contains(QStringLiteral("nieuwe-code").toUtf8()));
        }
    }
    // Read again after the store has closed, when SQLite may have moved the journal's content into
    // the main file.
    const QByteArray dicht = BestandBytes(pad());
    EXPECT_TRUE(dicht.contains("$argon2id$"));
    for (const char* deel : { "geheim", "nieuwe-code", "-fout-7" })
        EXPECT_FALSE(dicht.contains(deel)) << deel;
}

// A dialog on the screen with the focus in it, as the teacher works it.
void ToonEnActiveer(QDialog& d)
{
    // Shown without exec(), so the test goes on running and can send keys itself. Without an
    // active window there is no focus widget, and the key helpers below depend on one.
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
}

// The focus is checked first, because the point is that the dialog moved it there by itself;
// typing straight into the field would hide a wrong tab order.
void Typ(QLineEdit* veld, const QString& tekst)
{
    ASSERT_EQ(QApplication::focusWidget(), veld) << veld->objectName().toStdString();
    Driver::typeKeys(veld, tekst);
}

// The key goes to whatever has the focus, as on a real keyboard, so a step with the focus in the
// wrong place shows up in the next check.
void Enter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }

// Alt and a letter: the button with that mnemonic (pressed after its short press animation).
void Mnemonic(QDialog& d, Qt::Key letter)
{
    QTest::keyClick(QApplication::focusWidget(), letter, Qt::AltModifier);
    // Waits for the dialog to disappear, so this helper only suits buttons that close it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }, 2000));
}

// The name a screen reader would speak. The object must have an accessible interface, as widgets
// do; there is no check for null.
QString Naam(QObject* o) { return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name); }

TEST_F(Docentcode, HetAanbodMetAlleenHetToetsenbord)
{
    TUitslagOpslag opslag(pad());
    TDocentcode code(opslag, klok());
    TDocentcodeDialoog d(code, TCodeVraag::Aanbieden, 1.6);
    ToonEnActiveer(d);
    EXPECT_EQ(Naam(&d), QStringLiteral("Stel een docentcode in"));
    EXPECT_EQ(Naam(d.CodeVeld), QStringLiteral("Docentcode"));
    EXPECT_EQ(Naam(d.HerhaalVeld), QStringLiteral("Herhaal de code"));
    EXPECT_EQ(d.CodeVeld->echoMode(), QLineEdit::Password);

    // Refused entries: the message, and the focus back in the field at fault.
    struct Geval {
        const char* naam;
        QString code, herhaling, bericht;
        // The field that must have the focus after the message, ready for the correction.
        QLineEdit* terug;
    } gevallen[] = {
        { "leeg", {}, {}, QStringLiteral("Vul een docentcode in."), d.CodeVeld },
        { "te kort", QStringLiteral("abc"), QStringLiteral("abc"),
            QStringLiteral("De docentcode moet minstens 6 tekens hebben."), d.CodeVeld },
        { "ongelijk", kCode, QStringLiteral("Zoë-geheim-43"), FoutTekst(TCodeFout::Ongelijk), d.HerhaalVeld },
    };
    // The order matters: "ongelijk" has to be last, because the steps after the loop go on from
    // the fields as that case leaves them.
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        berichten.clear();
        d.CodeVeld->clear();
        d.HerhaalVeld->clear();
        d.CodeVeld->setFocus();
        Typ(d.CodeVeld, g.code);
        Enter(); // on to the second field
        // This also proves that Enter in the first field only moved on, since Typ insists on the
        // focus being here.
        Typ(d.HerhaalVeld, g.herhaling);
        Enter(); // the default button: Instellen
        ASSERT_EQ(berichten.size(), 1u);
        EXPECT_EQ(berichten[0].soort, MessageKind::Error);
        EXPECT_EQ(berichten[0].tekst, g.bericht);
        EXPECT_EQ(QApplication::focusWidget(), g.terug);
        EXPECT_TRUE(d.isVisible());
        // A refused entry stores nothing.
        EXPECT_EQ(code.Staat(), TCodeStaat::NietIngesteld);
    }
    EXPECT_TRUE(d.HerhaalVeld->text().isEmpty()); // a mismatch is typed again
    // The first field still holds kCode from the last case, so only the repeat is typed.
    Typ(d.HerhaalVeld, kCode);
    Enter();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.Antwoord(), TCodeAntwoord::Ingesteld);
    EXPECT_EQ(code.Probeer(kCode).Uitkomst, TCodeUitkomst::Goed);
}

// Later leaves the state as it was, so the offer can return; Nooit is written to the store.
TEST_F(Docentcode, LaterVraagtHetVolgendeKeerWeerNooitNietMeer)
{
    TUitslagOpslag opslag(pad());
    TDocentcode code(opslag, klok());
    {
        TDocentcodeDialoog d(code, TCodeVraag::Aanbieden, 1.0);
        ToonEnActiveer(d);
        Mnemonic(d, Qt::Key_L);
        EXPECT_EQ(d.Antwoord(), TCodeAntwoord::Later);
        EXPECT_EQ(code.Staat(), TCodeStaat::NietIngesteld);
    }
    TDocentcodeDialoog d(code, TCodeVraag::Aanbieden, 1.0);
    ToonEnActiveer(d);
    Mnemonic(d, Qt::Key_O);
    EXPECT_EQ(d.Antwoord(), TCodeAntwoord::Nooit);
    // A new code object on the same store sees the choice, so it is not just remembered by the
    // object the dialog used.
    EXPECT_EQ(TDocentcode(opslag).Staat(), TCodeStaat::NooitVragen);
}

// Five wrong codes lead to the wait, the right code is typed while it runs, and once it is over
// Enter accepts that same text without retyping.
TEST_F(Docentcode, DeCodeVragenToontDeWachtEnLaatDeRestWerken)
{
    TUitslagOpslag opslag(pad());
    TDocentcode code(opslag, klok());
    ASSERT_TRUE(code.Stel(kCode));
    TDocentcodeDialoog d(code, TCodeVraag::Vragen, 1.0);
    ToonEnActiveer(d);
    EXPECT_EQ(Naam(&d), QStringLiteral("Docentcode"));
    EXPECT_EQ(Naam(d.OudeCodeVeld), QStringLiteral("Docentcode"));
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(&d)
                    ->text(QAccessible::Description)
                    .contains(QStringLiteral("Typ de docentcode")));

    Enter();
    ASSERT_EQ(berichten.size(), 1u);
    EXPECT_EQ(berichten[0].tekst, QStringLiteral("Vul de docentcode in."));
    EXPECT_EQ(code.Wachttijd(), 0); // an empty field is no try
    for (int i = 0; i < 5; ++i) {
        Typ(d.OudeCodeVeld, QStringLiteral("fout-%1").arg(i));
        Enter();
        EXPECT_TRUE(d.OudeCodeVeld->text().isEmpty());
    }
    EXPECT_EQ(berichten.back().tekst, QStringLiteral("Deze docentcode is niet juist."));
    // One message for the empty field and five for the wrong codes. The fifth wrong code gives its
    // ordinary message as well as the waiting text.
    EXPECT_EQ(berichten.size(), 6u);
    EXPECT_FALSE(d.WachtLabel->isHidden());
    EXPECT_EQ(d.WachtLabel->text(),
        QStringLiteral("Te veel foute codes. Wacht nog 30 seconden voor de volgende poging."));
    EXPECT_FALSE(d.OkButton->isEnabled());
    // The reader hears the wait with the field; the field and Annuleren still work.
    EXPECT_EQ(d.OudeCodeVeld->accessibleDescription(), d.WachtLabel->text());
    EXPECT_EQ(QApplication::focusWidget(), d.OudeCodeVeld);
    // The field accepts typing during the wait, but Enter does nothing: the dialog stays open, the
    // message count stays at six and the text is kept.
    Typ(d.OudeCodeVeld, kCode);
    Enter();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(berichten.size(), 6u);

    nu = nu.addSecs(29);
    // Moving the test's clock does not make a timer fire, so the dialog's tick is called by hand;
    // it then reads the time left, 30 - 29 = 1, with "seconde" in the singular.
    d.Tik();
    EXPECT_EQ(d.WachtLabel->text(),
        QStringLiteral("Te veel foute codes. Wacht nog 1 seconde voor de volgende poging."));
    nu = nu.addSecs(1);
    d.Tik();
    EXPECT_TRUE(d.WachtLabel->isHidden());
    EXPECT_TRUE(d.OkButton->isEnabled());
    EXPECT_EQ(d.OudeCodeVeld->accessibleDescription(), QStringLiteral("U kunt de code weer proberen."));
    Enter(); // the code typed during the wait
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.Antwoord(), TCodeAntwoord::Geopend);
}

// One wrong current code refuses the whole change and puts the focus back on that field; with the
// right one the old code stops working and the new one takes over.
TEST_F(Docentcode, WijzigenVraagtDeOudeCode)
{
    TUitslagOpslag opslag(pad());
    TDocentcode code(opslag, klok());
    ASSERT_TRUE(code.Stel(kCode));
    const QString nieuw = QStringLiteral("nieuwe-code");
    TDocentcodeDialoog d(code, TCodeVraag::Wijzigen, 1.0);
    ToonEnActiveer(d);
    EXPECT_EQ(Naam(&d), QStringLiteral("Docentcode wijzigen"));
    EXPECT_EQ(Naam(d.OudeCodeVeld), QStringLiteral("Huidige code"));
    // Fills in the whole dialog by keyboard: the first two Enters move to the next field, the
    // third submits. The fields are emptied first so that a second round does not add to the text
    // of the first.
    auto vul = [&](const QString& oud) {
        for (QLineEdit* v : { d.OudeCodeVeld, d.CodeVeld, d.HerhaalVeld })
            v->clear();
        d.OudeCodeVeld->setFocus();
        Typ(d.OudeCodeVeld, oud);
        Enter();
        Typ(d.CodeVeld, nieuw);
        Enter();
        Typ(d.HerhaalVeld, nieuw);
        Enter();
    };
    vul(QStringLiteral("Zoë-geheim-41"));
    ASSERT_EQ(berichten.size(), 1u);
    EXPECT_EQ(berichten[0].tekst, QStringLiteral("Deze docentcode is niet juist."));
    EXPECT_EQ(QApplication::focusWidget(), d.OudeCodeVeld);
    EXPECT_TRUE(d.isVisible());
    vul(kCode);
    EXPECT_EQ(d.Antwoord(), TCodeAntwoord::Gewijzigd);
    EXPECT_EQ(code.Probeer(kCode).Uitkomst, TCodeUitkomst::Fout);
    EXPECT_EQ(code.Probeer(nieuw).Uitkomst, TCodeUitkomst::Goed);

    // Where no code is set, the history's button sets one.
    ASSERT_TRUE(code.Wis());
    TDocentcodeDialoog nieuwe(code, TCodeVraag::Wijzigen, 1.0);
    // With no code set, the same question builds a dialog without the field for the current code,
    // so this pointer can be null.
    EXPECT_EQ(nieuwe.OudeCodeVeld, nullptr);
    EXPECT_EQ(nieuwe.LaterButton, nullptr);
    EXPECT_EQ(nieuwe.OkButton->text(), QStringLiteral("&Instellen"));
}

// The code dialog as the tests answer it: `code` typed when a code is asked; how often and
// what was asked are counted.
struct CodeAntwoorder {
    // Empty stands for a teacher who closes the dialog without typing.
    QString code;
    // The answer given to the offer to set a code; it has no effect on the other questions.
    TCodeAntwoord aanbod = TCodeAntwoord::Later;
    std::vector<TCodeVraag> gevraagd;

    // The returned function points back to this struct, so it may be called only while the struct
    // lives and stays in place. In return, a test can change `code` or `aanbod` halfway without
    // installing it again.
    auto operator()()
    {
        return [this](QWidget*, TDocentcode& c, TCodeVraag vraag, double) {
            gevraagd.push_back(vraag);
            if (vraag == TCodeVraag::Aanbieden) {
                if (aanbod == TCodeAntwoord::Nooit)
                    c.ZetNooitVragen();
                return aanbod;
            }
            // The typed code goes through the real check, so wrong ones count in the file as well.
            // Wijzigen falls through to Afgebroken and changes nothing.
            if (vraag == TCodeVraag::Vragen && !code.isEmpty()
                && c.Probeer(code).Uitkomst == TCodeUitkomst::Goed)
                return TCodeAntwoord::Geopend;
            return TCodeAntwoord::Afgebroken;
        };
    }
};

// Follows one session: the pupil's sheet and its PDF need no code, the history refuses to open
// without it, opens with it, and asks again after a return to a pupil's screen.
TEST_F(Docentcode, ZonderCodeBlijvenDeGeschiedenisEnElkeExportDicht)
{
    {
        TUitslagOpslag opslag(pad());
        ASSERT_TRUE(TDocentcode(opslag).Stel(kCode));
    }
    Driver d(pad());
    CodeAntwoorder antwoorder;
    d.uitslagen()->Vragen.Docentcode = antwoorder();
    // Counts how often a file name was asked: 1 after the sheet's PDF, still 1 after the refused
    // openings, 2 after the export of the history.
    int bestanden = 0;
    const QString csv = map.filePath(QStringLiteral("uitslagen.csv"));
    d.uitslagen()->Vragen.KiesBestand = [&](QWidget*, const QString&, const QString&, const QString&) {
        ++bestanden;
        return csv;
    };

    // The pupil does a test: the own sheet opens without the code, and its PDF is written.
    Begin(d, "LijnTestButton", {});
    BeantwoordItem(d, true);
    d.click("Eind");
    TUitslagBlad* blad = d.uitslagen()->Blad();
    ASSERT_NE(blad, nullptr);
    EXPECT_TRUE(blad->isVisible());
    d.click(blad->PdfButton);
    EXPECT_TRUE(QFile::exists(csv)); // the sheet's PDF, under the name the fake chose
    EXPECT_TRUE(antwoorder.gevraagd.empty());
    blad->close();
    Driver::processEvents();
    // The fake gives the PDF and the export the same name, so the PDF has to go before the later
    // check can prove that the export wrote a file.
    QFile::remove(csv);
    // Goes back to the main window in at most two steps, and stops as soon as it is active.
    for (int i = 0; i < 2 && d.active() != &d.prog().TessarMain(); ++i)
        d.click("Eind");

    // Wrong or no code: no history, so nothing to export, delete or open.
    for (const QString& fout : { QString(), QStringLiteral("geraden") }) {
        antwoorder.code = fout;
        d.click("UitslagenButton");
        EXPECT_EQ(d.uitslagen()->Geschiedenis(), nullptr);
    }
    EXPECT_EQ(antwoorder.gevraagd, (std::vector<TCodeVraag> { TCodeVraag::Vragen, TCodeVraag::Vragen }));
    EXPECT_EQ(bestanden, 1);

    // With the code: the history, its export, and its button to change the code.
    antwoorder.code = kCode;
    d.click("UitslagenButton");
    // A QPointer becomes null when the window is deleted, so it can still be examined after the
    // history has closed.
    QPointer<TGeschiedenis> g = d.uitslagen()->Geschiedenis();
    ASSERT_NE(g, nullptr);
    g->Tabel->selectAll();
    d.click(g->CsvButton);
    EXPECT_EQ(bestanden, 2);
    EXPECT_TRUE(QFile::exists(csv));
    d.click(g->CodeButton);
    EXPECT_EQ(antwoorder.gevraagd.back(), TCodeVraag::Wijzigen);

    // Back to a pupil's screen: the history closes, and the next opening asks again.
    d.click(d.prog().TessarMain().LijnOefenButton);
    Driver::processEvents();
    // Either outcome will do: the window deleted or only hidden.
    EXPECT_TRUE(g.isNull() || !g->isVisible());
    d.click("Eind");
    // With no code to give, the history would open now only if the earlier right code were still
    // remembered.
    antwoorder.code.clear();
    d.click("UitslagenButton");
    EXPECT_EQ(d.uitslagen()->Geschiedenis(), nullptr);
    EXPECT_TRUE(d.messages().empty());
}

// Four openings lead to three questions: after Afgebroken and Later the offer comes back, after
// Nooit the fourth opening goes straight to the history.
TEST_F(Docentcode, HetAanbodKomtTotHetIsIngesteldOfNooitIsGekozen)
{
    Driver d(pad());
    CodeAntwoorder antwoorder;
    d.uitslagen()->Vragen.Docentcode = antwoorder();
    // Reports whether the history opened, and closes it again so that each call starts from the
    // same screen.
    auto open = [&] {
        d.click("UitslagenButton");
        TGeschiedenis* g = d.uitslagen()->Geschiedenis();
        if (g) {
            g->close();
            Driver::processEvents();
        }
        return g != nullptr;
    };
    antwoorder.aanbod = TCodeAntwoord::Afgebroken; // Escape: nothing opens
    EXPECT_FALSE(open());
    antwoorder.aanbod = TCodeAntwoord::Later;
    EXPECT_TRUE(open());
    antwoorder.aanbod = TCodeAntwoord::Nooit;
    EXPECT_TRUE(open());
    EXPECT_TRUE(open());
    EXPECT_EQ(antwoorder.gevraagd, (std::vector<TCodeVraag>(3, TCodeVraag::Aanbieden)));
}

// Runs the program's "--docentcode-wissen" on `pad` with `antwoord` as the typed answer; as
// root, under the user nobody when `alsNiemand`.
int Wis(const QString& pad, const QByteArray& antwoord, QString* uitvoer, bool alsNiemand = false)
{
    QProcess p;
    QStringList args { QStringLiteral(TESSAR_PROGRAMMA), QStringLiteral("--docentcode-wissen"), pad };
    if (alsNiemand)
        args = QStringList {
            QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups")
        } + args;
    // Run directly, the program's path is taken off the list and becomes the command; under
    // setpriv it stays in the list, after setpriv's own options. The list is passed by reference,
    // so start() sees it without the path.
    p.start(alsNiemand ? QStringLiteral("setpriv") : args.takeFirst(), args);
    EXPECT_TRUE(p.waitForStarted());
    p.write(antwoord);
    // Ends the input, so that a program still waiting for an answer reads the end of the file and
    // does not hang.
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(60000));
    *uitvoer = QString::fromUtf8(p.readAllStandardOutput());
    return p.exitCode();
}

TEST_F(Docentcode, WissenOpDeOpdrachtregelVraagtBevestigingEnSchrijfrecht)
{
    QString uit;
    // Without a file the command fails and creates none, so a mistyped path leaves no empty
    // database behind.
    EXPECT_EQ(Wis(pad(), "ja\n", &uit), 1);
    EXPECT_TRUE(uit.contains(QStringLiteral("Er is geen uitslagenbestand"))) << uit.toStdString();
    EXPECT_FALSE(QFile::exists(pad()));

    // The wrong try puts a count in the settings beside the hash, so the check for empty settings
    // at the end covers both.
    auto zetCode = [&] {
        TUitslagOpslag opslag(pad());
        TDocentcode code(opslag, klok());
        ASSERT_TRUE(code.Stel(kCode));
        code.Probeer(QStringLiteral("fout"));
    };
    zetCode();
    // Opens the file anew each time, because it is another process that changes it.
    auto staat = [&] {
        TUitslagOpslag opslag(pad());
        return TDocentcode(opslag).Staat();
    };

    // Not writable for the user: nothing changes.
    QFile::setPermissions(map.path(),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther
            | QFile::ReadGroup | QFile::ExeGroup);
    // The file becomes read-only and the folder, set just above, is closed to writing by others,
    // since SQLite needs to make its journal there. Both stay readable, so the refusal is about
    // writing only.
    QFile::setPermissions(pad(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // Root is not held back by these permission bits, so in that case the command runs as another
    // user.
    EXPECT_EQ(Wis(pad(), "ja\n", &uit, geteuid() == 0), 1);
    EXPECT_TRUE(uit.contains(QStringLiteral("niet wijzigen"))) << uit.toStdString();
    QFile::setPermissions(pad(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(staat(), TCodeStaat::Ingesteld);

    // A clear no, an empty line and no input at all each keep the code: only an explicit yes
    // removes it.
    for (const QByteArray& nee : { QByteArray("nee\n"), QByteArray("\n"), QByteArray() }) {
        EXPECT_EQ(Wis(pad(), nee, &uit), 1);
        EXPECT_TRUE(uit.contains(QStringLiteral("Typ ja om te bevestigen"))) << uit.toStdString();
        EXPECT_TRUE(uit.contains(QStringLiteral("Er is niets veranderd.")));
        EXPECT_EQ(staat(), TCodeStaat::Ingesteld);
    }
    // Spaces around the answer and capitals do not matter.
    EXPECT_EQ(Wis(pad(), " Ja\n", &uit), 0);
    EXPECT_TRUE(uit.contains(QStringLiteral("De docentcode is verwijderd."))) << uit.toStdString();
    EXPECT_EQ(staat(), TCodeStaat::NietIngesteld);
    TUitslagOpslag opslag(pad());
    EXPECT_EQ(opslag.Instellingen(), (std::map<QString, QString> {})); // the count went too
    // Nothing left to remove counts as success, exit code 0, unlike the missing file at the start,
    // which gives 1.
    EXPECT_EQ(Wis(pad(), "ja\n", &uit), 0);
    EXPECT_TRUE(uit.contains(QStringLiteral("Er is geen docentcode ingesteld")));
}

} // namespace
} // namespace tessar::test
