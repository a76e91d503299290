// The results sheet on paper: a PDF and a printer's output read back with poppler's tools, each
// item whole on one page.

#include "lines/LijnHulp.h"
#include "results/UitslagBlad.h"
#include "results/Uitslagen.h"
#include "support/Driver.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace tessar::test {
namespace {

// A tool that cannot start or runs past 30 seconds fails the test, but the function still returns
// whatever was read, possibly nothing.
QString Uitvoer(const QString& programma, const QStringList& argumenten)
{
    QProcess p;
    p.start(programma, argumenten);
    EXPECT_TRUE(p.waitForFinished(30000)) << programma.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Without a match the captured text is empty and the result is 0, which the caller's minimum page
// count rejects.
int Paginas(const QString& pdf)
{
    const QRegularExpression r(QStringLiteral("Pages:\\s+(\\d+)"));
    return r.match(Uitvoer(QStringLiteral("pdfinfo"), { pdf })).captured(1).toInt();
}

// The same number as first and last page limits the text to that page; the closing "-" sends it to
// standard output instead of a file.
QString PaginaTekst(const QString& pdf, int pagina)
{
    const QString n = QString::number(pagina);
    return Uitvoer(QStringLiteral("pdftotext"),
        { QStringLiteral("-layout"), QStringLiteral("-f"), n, QStringLiteral("-l"), n, pdf,
            QStringLiteral("-") });
}

// The number of pictures on each page, from pdfimages -list.
std::map<int, int> BeeldenPerPagina(const QString& pdf)
{
    std::map<int, int> uit;
    const QStringList regels
        = Uitvoer(QStringLiteral("pdfimages"), { QStringLiteral("-list"), pdf }).split(QLatin1Char('\n'));
    // The first two lines are the column heads and a dashed rule.
    for (int i = 2; i < regels.size(); ++i) {
        const QStringList velden = regels[i].simplified().split(QLatin1Char(' '));
        // Field 0 is the page and field 2 the type. Counting only "image" leaves out the soft
        // masks, which are listed as rows of their own and would count a transparent picture
        // twice.
        if (velden.size() > 4 && velden[2] == QLatin1String("image"))
            ++uit[velden[0].toInt()];
    }
    return uit;
}

// A lines test of `items` items, every third one wrong at the first attempt (and so longer).
TUitslagBlad* MaakBlad(Driver& d, int items)
{
    d.uitslagen()->Vragen.VraagNaam = [](QWidget*, const TLeerling&, double) {
        return std::optional(TLeerling { QStringLiteral("Mila"), QStringLiteral("2a") });
    };
    Begin(d, "LijnTestButton", {});
    for (int i = 0; i < items; ++i) {
        // With 12 items this makes items 3, 6, 9 and 12 wrong at first.
        const bool eerste = i % 3 != 2;
        BeantwoordItem(d, eerste);
        if (!eerste) {
            // This click leads to the second attempt; the one at the end of the loop leaves the
            // item.
            d.click("ContinueButton");
            BeantwoordItem(d, true);
        }
        d.click("ContinueButton");
    }
    d.click("Eind");
    return d.uitslagen()->Blad();
}

TEST(BladPdf, ElkItemHeelOpEenPagina)
{
    // Declared before the driver, so the directory is removed only after the driver is gone.
    QTemporaryDir map;
    Driver d(map.filePath(QStringLiteral("uitslagen.sqlite")));
    TUitslagBlad* blad = MaakBlad(d, 12);
    ASSERT_NE(blad, nullptr);
    const QString pdf = map.filePath(QStringLiteral("blad.pdf"));
    d.uitslagen()->Vragen.KiesBestand
        = [&](QWidget*, const QString&, const QString&, const QString&) { return pdf; };
    d.click(blad->PdfButton);
    const QString gedrukt = map.filePath(QStringLiteral("printer.pdf"));
    d.uitslagen()->Vragen.KiesPrinter = [&](QWidget*, QPrinter& printer) {
        // Printing to a PDF file lets the same tools read the printer's route.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(gedrukt);
        return true;
    };
    d.click(blad->PrintButton);

    const QRegularExpression kop(QStringLiteral("Item (\\d+)"));
    const QRegularExpression oordeel(
        QStringLiteral("(Goed bij de (eerste|tweede) poging|Fout), \\d+ van \\d+ punten"));
    for (const QString& bestand : { pdf, gedrukt }) {
        SCOPED_TRACE(bestand.toStdString());
        const int paginas = Paginas(bestand);
        // At least three pages means the items really are divided over page breaks.
        ASSERT_GE(paginas, 3);
        const std::map<int, int> beelden = BeeldenPerPagina(bestand);
        std::vector<int> gezien;
        for (int p = 1; p <= paginas; ++p) {
            const QString tekst = PaginaTekst(bestand, p);
            int items = 0;
            for (auto m = kop.globalMatch(tekst); m.hasNext(); ++items)
                gezien.push_back(m.next().captured(1).toInt());
            int oordelen = 0;
            for (auto m = oordeel.globalMatch(tekst); m.hasNext(); m.next())
                ++oordelen;
            // What starts on a page ends there: its verdict and its figure with it.
            EXPECT_EQ(oordelen, items) << "page " << p << "\n" << tekst.toStdString();
            EXPECT_EQ(beelden.count(p) ? beelden.at(p) : 0, items) << "page " << p;
        }
        // Comparing the whole sequence catches a missing, repeated or misplaced item, across pages
        // too.
        std::vector<int> alle(12);
        std::iota(alle.begin(), alle.end(), 1);
        EXPECT_EQ(gezien, alle);
    }
    EXPECT_TRUE(d.messages().empty());
}

} // namespace
} // namespace tessar::test
