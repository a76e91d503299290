// Files the teacher saves (the sheet as PDF, the history as CSV) on a full disk and over a
// read-only file.

#include "lines/LijnHulp.h"
#include "results/Geschiedenis.h"
#include "results/UitslagBlad.h"
#include "results/Uitslagen.h"
#include "support/Driver.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

namespace tessar::test {
namespace {

class Uitslagen : public ::testing::Test {
protected:
    QTemporaryDir map;
    QString pad() const { return map.filePath(QStringLiteral("uitslagen.sqlite")); }
};

// The sheet as PDF and the history as CSV on a full disk (a file size limit makes the writes
// fail in the kernel) and over a read-only file: nothing cut is left, an old file stays as it
// was, and the user hears it.
TEST_F(Uitslagen, PdfEnCsvOpEenVolleOfAlleenLeesbarePlek)
{
    Driver d(pad());
    Begin(d, "LijnTestButton", {});
    for (int i = 0; i < 2; ++i) {
        while (VeldZichtbaar(d))
            d.typeEnter(QStringLiteral("InvoerVeld"), JuistAntwoord(d));
        d.click("ContinueButton");
    }
    d.click("Eind");
    TUitslagBlad* blad = d.uitslagen()->Blad();
    ASSERT_NE(blad, nullptr);
    blad->close();
    Driver::processEvents();
    d.click("Eind");
    d.click("UitslagenButton");
    TGeschiedenis* g = d.uitslagen()->Geschiedenis();
    ASSERT_NE(g, nullptr);
    g->Tabel->selectRow(0);
    g->OpenButton->click();
    blad = d.uitslagen()->Blad();
    ASSERT_NE(blad, nullptr);

    for (const char* soort : { "pdf", "csv" }) {
        for (const bool vol : { true, false }) {
            SCOPED_TRACE(std::string(soort) + (vol ? " vol" : " alleen lezen"));
            QTemporaryDir m;
            const QString doel = m.filePath(QStringLiteral("uit.") + QLatin1String(soort));
            if (!vol) {
                QFile f(doel);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write("oud");
                f.close();
                QFile::setPermissions(doel, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
            }
            d.uitslagen()->Vragen.KiesBestand
                = [&](QWidget*, const QString&, const QString&, const QString&) { return doel; };
            const size_t voor = d.messages().size();
            rlimit oud {};
            getrlimit(RLIMIT_FSIZE, &oud);
            const auto oudeSignaal = std::signal(SIGXFSZ, SIG_IGN);
            if (vol) {
                rlimit klein = oud;
                klein.rlim_cur = soort == std::string("pdf") ? 2048 : 64; // below the file's size
                ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &klein), 0);
            }
            d.click(soort == std::string("pdf") ? blad->PdfButton : g->CsvButton);
            setrlimit(RLIMIT_FSIZE, &oud);
            std::signal(SIGXFSZ, oudeSignaal);
            ASSERT_EQ(d.messages().size(), voor + 1);
            EXPECT_TRUE(d.messages().back().tekst.contains(QStringLiteral("kon niet worden geschreven")));
            EXPECT_FALSE(d.messages().back().uitleg.isEmpty());
            if (vol) {
                EXPECT_FALSE(QFileInfo::exists(doel));
            } else {
                QFile f(doel);
                ASSERT_TRUE(f.open(QIODevice::ReadOnly));
                EXPECT_EQ(f.readAll(), QByteArray("oud"));
            }
            // No temporary file is left behind.
            EXPECT_EQ(QDir(m.path()).entryList(QDir::Files).size(), vol ? 0 : 1);
        }
    }
}

} // namespace
} // namespace tessar::test
