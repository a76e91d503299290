// The history window: following the file while another copy of the program writes to it, the
// filter blind to case and accents, the delete confirmation and the columns' widths.

#include "lines/LijnHulp.h"
#include "results/Geschiedenis.h"
#include "results/UitslagBlad.h"
#include "results/UitslagHulp.h"
#include "results/Uitslagen.h"
#include "results/Zoeken.h"
#include "support/Driver.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace tessar::test {
namespace {

class Geschiedenis : public ::testing::Test {
protected:
    QTemporaryDir map;
    QString pad() const { return map.filePath(QStringLiteral("uitslagen.sqlite")); }

    TGeschiedenis* open(Driver& d)
    {
        d.click("UitslagenButton");
        TGeschiedenis* g = d.uitslagen()->Geschiedenis();
        EXPECT_NE(g, nullptr);
        return g;
    }
};

// The child of the next test: a second copy of the program, where a pupil does a one-item test.
TEST_F(Geschiedenis, DISABLED_KindTest)
{
    Driver d(qEnvironmentVariable("TESSAR_KIND_DB"));
    d.uitslagen()->Vragen.VraagNaam = [](QWidget*, const TLeerling&, double) {
        return std::optional(TLeerling { "Kind", "3c" });
    };
    Begin(d, "LijnTestButton", {});
    d.typeEnter(QStringLiteral("InvoerVeld"), JuistAntwoord(d));
    while (VeldZichtbaar(d))
        d.typeEnter(QStringLiteral("InvoerVeld"), JuistAntwoord(d));
    d.click("Eind"); // the test ends; its sheet opens
}

TEST_F(Geschiedenis, VolgtWatEenAnderProgrammaBewaart)
{
    {
        TUitslagOpslag opslag(pad());
        MaakSessie(opslag, QStringLiteral("Eerst"), QStringLiteral("1a"), QStringLiteral("Rechte Lijnen"), 2,
            1, QDateTime::currentDateTime().addDays(-1));
    }
    Driver d(pad());
    TGeschiedenis* g = open(d);
    ASSERT_EQ(g->Model.rowCount(), 1);
    g->Tabel->selectRow(0);

    // Another copy of the program finishes a test while the history is open.
    std::unique_ptr<QProcess> kind = StartKind(
        QStringLiteral("Geschiedenis.DISABLED_KindTest"), { QStringLiteral("TESSAR_KIND_DB=") + pad() });
    ASSERT_TRUE(kind->waitForFinished(60000));
    ASSERT_EQ(kind->exitCode(), 0) << kind->readAllStandardOutput().toStdString();
    EXPECT_EQ(g->Model.rowCount(), 1);
    g->Vernieuw(); // the watch's tick
    ASSERT_EQ(g->Model.rowCount(), 2);
    EXPECT_EQ(g->Model.Rij(0).Naam, QStringLiteral("Kind"));
    EXPECT_FALSE(g->Model.Rij(0).Einde.isNull());
    // The row the teacher had chosen stays chosen.
    ASSERT_EQ(g->Gekozen().size(), 1u);
    EXPECT_EQ(g->Gekozen()[0].Naam, QStringLiteral("Eerst"));

    // A change while the window is in the background shows when it is activated again.
    {
        TUitslagOpslag ander(pad());
        MaakSessie(ander, QStringLiteral("Later"), {}, QStringLiteral("Kwadraat en Co"), 1, 1,
            QDateTime::currentDateTime());
    }
    QEvent actief(QEvent::WindowActivate);
    QCoreApplication::sendEvent(g, &actief);
    ASSERT_EQ(g->Model.rowCount(), 3);
    EXPECT_EQ(g->Model.Rij(0).Naam, QStringLiteral("Later"));
    EXPECT_EQ(g->Gekozen()[0].Naam, QStringLiteral("Eerst"));
    // Nothing changed: no reading, the selection is untouched.
    g->Tabel->selectRow(0);
    g->Vernieuw();
    EXPECT_EQ(g->Gekozen()[0].Naam, QStringLiteral("Later"));
}

// Many sessions written straight into the file: session i begins i minutes after the first.
void VulVeel(const QString& pad, int aantal)
{
    TUitslagOpslag maak(pad);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("veel"));
    db.setDatabaseName(pad);
    ASSERT_TRUE(db.open());
    {
        QSqlQuery q(db);
        q.exec(QStringLiteral("BEGIN"));
        q.prepare(QStringLiteral("INSERT INTO sessie (naam, klas, onderwerp, modus, niveau, begin) VALUES "
                                 "(?, ?, ?, 'test', 1, ?)"));
        const QDateTime begin(QDate(2026, 1, 5), QTime(8, 0), Qt::UTC);
        for (int i = 0; i < aantal; ++i) {
            q.addBindValue(
                i % 10 == 0 ? QStringLiteral("Zoë %1").arg(i) : QStringLiteral("Leerling %1").arg(i));
            q.addBindValue(QStringLiteral("%1a").arg(1 + i % 3));
            q.addBindValue(QStringLiteral("Rechte Lijnen"));
            q.addBindValue(begin.addSecs(60 * i).toString(Qt::ISODateWithMs));
            ASSERT_TRUE(q.exec());
        }
        q.exec(QStringLiteral("COMMIT"));
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("veel"));
}

TEST_F(Geschiedenis, EenLangeLijstWordtPerBladGelezen)
{
    VulVeel(pad(), 1234);
    Driver d(pad());
    TGeschiedenis* g = open(d);
    ASSERT_EQ(g->Model.rowCount(), 1234);
    // Newest first across the pages, read in any order.
    for (const int r : { 1233, 0, 99, 100, 101, 650, 1199, 1200 })
        EXPECT_EQ(g->Model.Rij(r).Naam.section(QLatin1Char(' '), 1).toInt(), 1233 - r) << r;
    EXPECT_EQ(g->Model.Rij(1234).Id, 0); // past the end: nothing

    // Two runs of chosen rows over page borders come back whole and in table order.
    QItemSelection keuze;
    keuze.select(g->Model.index(1100, 0), g->Model.index(1233, 0));
    keuze.select(g->Model.index(95, 0), g->Model.index(105, 0));
    g->Tabel->selectionModel()->select(
        keuze, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const std::vector<TSessieRij> gekozen = g->Gekozen();
    ASSERT_EQ(gekozen.size(), 11u + 134u);
    EXPECT_EQ(gekozen.front().Naam, QStringLiteral("Leerling 1138"));
    EXPECT_EQ(gekozen[11].Naam, QStringLiteral("Leerling 133"));
    EXPECT_EQ(gekozen.back().Naam, QStringLiteral("Zoë 0"));

    // The filters count in the file: every tenth is a Zoë, a third of them in class 2a.
    g->NaamFilter->setText(QStringLiteral("zoe"));
    EXPECT_EQ(g->Model.rowCount(), 124);
    EXPECT_EQ(g->Model.Rij(123).Naam, QStringLiteral("Zoë 0"));
    g->KlasFilter->setCurrentIndex(g->KlasFilter->findText(QStringLiteral("2a")));
    EXPECT_EQ(g->Model.rowCount(), 41);
    g->NaamFilter->clear();
    EXPECT_EQ(g->Model.rowCount(), 411);
}

TEST(Zoeken, BlindVoorHoofdlettersEnAccenten)
{
    const std::vector<std::pair<QString, QString>> gevallen {
        { QStringLiteral("Zoë Ünal-de Wit"), QStringLiteral("zoe unal-de wit") },
        { QStringLiteral("ZOË"), QStringLiteral("zoe") },
        { QStringLiteral("François  Ærø"), QStringLiteral("francois aero") },
        { QStringLiteral("Straße Łukasz"), QStringLiteral("strasse lukasz") },
        { QStringLiteral("ĳsbrand"), QStringLiteral("ijsbrand") },
    };
    for (const auto& [naam, vorm] : gevallen)
        EXPECT_EQ(ZoekVorm(naam), vorm) << naam.toStdString();
}

TEST_F(Geschiedenis, FilterBlindVoorAccentenBeideKanten)
{
    const QDateTime nu = QDateTime::currentDateTime();
    {
        TUitslagOpslag opslag(pad());
        MaakSessie(
            opslag, QStringLiteral("Zoë Ünal"), {}, QStringLiteral("Rechte Lijnen"), 1, 1, nu.addSecs(-20));
        MaakSessie(opslag, QStringLiteral("zoe de Boer"), {}, QStringLiteral("Rechte Lijnen"), 1, 1,
            nu.addSecs(-10));
        MaakSessie(opslag, QStringLiteral("Noël"), {}, QStringLiteral("Rechte Lijnen"), 1, 1, nu);
    }
    Driver d(pad());
    TGeschiedenis* g = open(d);
    const std::vector<std::pair<QString, int>> gevallen { { QStringLiteral("zo"), 2 },
        { QStringLiteral("zoe"), 2 }, { QStringLiteral("ZOË"), 2 }, { QStringLiteral("ünal"), 1 },
        { QStringLiteral("UNAL"), 1 }, { QStringLiteral("noel"), 1 }, { QStringLiteral("  Noël "), 1 },
        { QStringLiteral("zoë  de"), 1 }, { QStringLiteral("x"), 0 } };
    for (const auto& [filter, rijen] : gevallen) {
        g->NaamFilter->setText(filter);
        EXPECT_EQ(g->Model.rowCount(), rijen) << filter.toStdString();
    }
}

TEST_F(Geschiedenis, VerwijderenVraagtMetNeeAlsStandaard)
{
    {
        TUitslagOpslag opslag(pad());
        MaakSessie(opslag, QStringLiteral("Piet"), {}, QStringLiteral("Rechte Lijnen"), 1, 1,
            QDateTime::currentDateTime());
    }
    Driver d(pad());
    TGeschiedenis* g = open(d);
    QString gevraagd;
    d.uitslagen()->Vragen.Bevestig = [&](QWidget*, const QString& vraag) {
        gevraagd = vraag;
        return false;
    };
    g->Tabel->selectRow(0);
    d.click(g->VerwijderButton);
    EXPECT_TRUE(gevraagd.contains(QStringLiteral("Piet")));
    EXPECT_TRUE(gevraagd.contains(QStringLiteral("Dit kan niet ongedaan worden gemaakt.")));
    EXPECT_EQ(g->Model.rowCount(), 1);

    // The real box: "Nee" is the default, so Enter keeps the session; the window's font size.
    QWidget venster;
    QFont groot = venster.font();
    groot.setPixelSize(27);
    venster.setFont(groot);
    int grootte = 0;
    QString standaard;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        standaard = box->defaultButton()->text();
        grootte = box->defaultButton()->font().pixelSize();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &enter);
    });
    EXPECT_FALSE(TUitslagVragen::Dialogen().Bevestig(&venster, QStringLiteral("Weg?")));
    EXPECT_EQ(standaard, QStringLiteral("&Nee"));
    EXPECT_EQ(grootte, 27);
}

TEST_F(Geschiedenis, KolommenNaarHunInhoudBinnenHetVenster)
{
    const QString lang = QStringLiteral("Zoë ünal-de Wit van Aerssen");
    {
        TUitslagOpslag opslag(pad());
        MaakSessie(opslag, lang, QStringLiteral("2b"), QStringLiteral("Rechte Lijnen"), 2, 1,
            QDateTime::currentDateTime());
    }
    Driver d(pad());
    TGeschiedenis* g = open(d);
    auto tekstBreedte = [&](int kolom) {
        return QFontMetrics(g->Tabel->font())
            .horizontalAdvance(g->Model.data(g->Model.index(0, kolom), Qt::DisplayRole).toString());
    };
    auto som = [&] {
        int s = 0;
        for (int k = 0; k < g->Model.columnCount(); ++k)
            s += g->Tabel->columnWidth(k);
        return s;
    };
    // Wide enough: every column shows its whole text, the name takes what is left.
    g->resize(1400, 400);
    Driver::processEvents();
    EXPECT_EQ(som(), g->Tabel->viewport()->width());
    for (int k = 0; k < g->Model.columnCount(); ++k)
        EXPECT_GE(g->Tabel->columnWidth(k), tekstBreedte(k)) << k;
    // As it opens on a 1024 x 768 screen, and narrower: nothing reaches past the window, and a
    // column is cut only where no column is wider than it.
    for (const int breedte : { g->width(), 984, 700, 420 }) {
        g->resize(breedte, 400);
        Driver::processEvents();
        EXPECT_LE(som(), g->Tabel->viewport()->width()) << breedte;
        for (int k = 0; k < g->Model.columnCount(); ++k)
            if (g->Tabel->columnWidth(k) < tekstBreedte(k))
                for (int j = 0; j < g->Model.columnCount(); ++j)
                    EXPECT_LE(g->Tabel->columnWidth(j), g->Tabel->columnWidth(k)) << breedte << " " << k;
    }
    EXPECT_GE(g->Tabel->columnWidth(7), tekstBreedte(7)); // Goed keeps its short number
    EXPECT_EQ(g->Model.data(g->Model.index(0, 0), Qt::ToolTipRole).toString(), lang);
}

} // namespace
} // namespace tessar::test
