// Writes what a pupil sees (the menu and one screen of each topic) as PNG files for the README.
// Run by scripts/screenshots.sh under a virtual X display.
#include "support/Driver.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QTimer>
#include <QTimerEvent>

#include <cstdio>

using namespace tessar;
using namespace tessar::test;

namespace {

void tik(Screen* scherm, int keer)
{
    for (int i = 0; i < keer; ++i)
        for (QTimer* t : scherm->findChildren<QTimer*>())
            if (t->isActive()) {
                QTimerEvent e(t->timerId());
                QCoreApplication::sendEvent(t, &e);
            }
    Driver::processEvents();
}

void kiesThema(Driver& d, int thema)
{
    if (auto* box = d.find<QCheckBox>(QStringLiteral("CheckBox%1").arg(thema)); box && !box->isChecked())
        d.click(box);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString map = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    QDir().mkpath(map);
    auto bewaar = [&](Driver& d, const char* naam) {
        Driver::processEvents();
        d.active()->repaint();
        d.screenshot(map + QLatin1Char('/') + QLatin1String(naam));
        std::printf("%s/%s\n", qPrintable(map), naam);
    };

    {
        Driver d;
        bewaar(d, "menu.png");
        d.click(QStringLiteral("LijnOefenButton"));
        kiesThema(d, 10);
        d.click(QStringLiteral("StartButton"));
        bewaar(d, "rechte-lijnen.png");
    }
    {
        Driver d;
        d.click(QStringLiteral("KwadOefenButton"));
        kiesThema(d, 3);
        d.click(QStringLiteral("StartButton"));
        bewaar(d, "merkwaardige-producten.png");
    }
    {
        Driver d;
        d.click(QStringLiteral("GrafOefButton"));
        kiesThema(d, 6);
        d.click(QStringLiteral("StartButton"));
        bewaar(d, "verwante-grafieken.png");
    }
    {
        Driver d;
        d.click(QStringLiteral("LijnDemoButton"));
        tik(d.active(), 6);
        bewaar(d, "lijnen-demonstratie.png");
    }
    return 0;
}
