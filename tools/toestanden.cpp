// Writes a picture of every state of the three practice screens into the folder given on the
// command line: each mode, level and theme, its selection, the item, each judged attempt and the
// next item; all answers are typed as "0" so that no program internals are needed. Pictures made
// before and after a change are compared pixel for pixel (compare -metric AE). Run it with
// QT_QPA_PLATFORM=offscreen: no pointer of a real display moves the hints.
#include "platform/Controls.h"
#include "support/Driver.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>

#include <cstdio>

using namespace tessar;
using namespace tessar::test;

namespace {

struct Onderwerp {
    const char* naam;
    const char* oefenKnop;
    const char* testKnop;
    int themas;
};

bool zichtbaar(Driver& d, const char* naam)
{
    QWidget* w = d.find(QString::fromLatin1(naam));
    return w && w->isVisible();
}

// Types "0" and Enter until the item is judged (Doorgaan shows), at most `max` inputs.
void beantwoord(Driver& d, int max)
{
    for (int i = 0; i < max && !zichtbaar(d, "ContinueButton") && zichtbaar(d, "InvoerVeld"); ++i)
        d.typeEnter(QStringLiteral("InvoerVeld"), QStringLiteral("0"));
    d.takeMessages();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: toestanden FOLDER\n");
        return 2;
    }
    const QString map = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(map);
    auto bewaar = [&](Driver& d, const QString& naam) {
        Driver::processEvents();
        d.active()->repaint();
        d.screenshot(map + QLatin1Char('/') + naam + QStringLiteral(".png"));
    };

    for (const Onderwerp& o : { Onderwerp { "lijnen", "LijnOefenButton", "LijnTestButton", 15 },
             Onderwerp { "producten", "KwadOefenButton", "KwadTestButton", 6 },
             Onderwerp { "grafieken", "GrafOefButton", "GrafTestButton", 8 } }) {
        for (int niveau = 1; niveau <= 3; ++niveau) {
            // Practice: one theme at a time; test: the themes the screen checks itself.
            for (int thema = 0; thema <= o.themas; ++thema) {
                Driver d(k1024TaakBalk, 1000u + uint32_t(niveau * 100 + thema));
                d.click(QString::fromLatin1(thema == 0 ? o.testKnop : o.oefenKnop));
                auto* nivo = d.find<RadioGroup>(QStringLiteral("NivoBox"));
                if (!nivo || niveau > nivo->itemCount())
                    break;
                d.click(nivo->button(niveau - 1));
                if (thema > 0)
                    if (auto* box = d.find<QCheckBox>(QStringLiteral("CheckBox%1").arg(thema)))
                        d.click(box);
                const QString stam
                    = QStringLiteral("%1_n%2_%3")
                          .arg(QString::fromLatin1(o.naam))
                          .arg(niveau)
                          .arg(thema == 0 ? QStringLiteral("test")
                                          : QStringLiteral("t%1").arg(thema, 2, 10, QChar('0')));
                bewaar(d, stam + QStringLiteral("_0keuze"));
                d.click(QStringLiteral("StartButton"));
                for (int stap = 1; stap <= 6; ++stap) {
                    bewaar(d, stam + QStringLiteral("_%1a_opgave").arg(stap));
                    beantwoord(d, 8);
                    bewaar(d, stam + QStringLiteral("_%1b_oordeel").arg(stap));
                    if (!zichtbaar(d, "ContinueButton"))
                        break;
                    d.click(QStringLiteral("ContinueButton"));
                }
            }
        }
    }
    std::printf("%s\n", qPrintable(map));
    return 0;
}
