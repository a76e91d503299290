#include "app/Tessarmain.h"
#include "support/Driver.h"
#include "support/Invoer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <thread>

using namespace tessar;
using namespace tessar::test;

namespace {

// Aborts the run when one event does not come back within the bound: a hang is a failure.
class Waakhond {
public:
    explicit Waakhond(std::chrono::seconds grens)
        : grens_(grens)
        , draad_([this] { waak(); })
    {
    }
    ~Waakhond()
    {
        klaar_ = true;
        draad_.join();
    }
    void tik(const std::string& wat)
    {
        std::lock_guard lock(m_);
        laatste_ = wat;
        tijd_ = std::chrono::steady_clock::now();
    }

private:
    void waak()
    {
        while (!klaar_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            std::lock_guard lock(m_);
            if (std::chrono::steady_clock::now() - tijd_ > grens_) {
                std::fprintf(stderr, "hang after: %s\n", laatste_.c_str());
                std::abort();
            }
        }
    }
    std::chrono::seconds grens_;
    std::mutex m_;
    std::string laatste_;
    std::chrono::steady_clock::time_point tijd_ = std::chrono::steady_clock::now();
    std::atomic<bool> klaar_ { false };
    std::thread draad_;
};

QString willekeurigeTekst(std::mt19937& rnd)
{
    static const QString stukken[]
        = { "0", "1", "-", "/", " ", ",", ".", "3 1/2", "-7/4", "0/0", "5/0", "99999999999", "2147483648",
              "<", ">", "a", "é", "ë", "\t", "$1F", "1E5", "∞", "½", "\x01", "-0", "+", "  ", "1,75", "--5" };
    QString t;
    const int n = std::uniform_int_distribution<int>(0, 6)(rnd);
    for (int i = 0; i < n; ++i)
        t += stukken[std::uniform_int_distribution<size_t>(0, std::size(stukken) - 1)(rnd)];
    if (std::uniform_int_distribution<int>(0, 200)(rnd) == 0)
        t = QString(5000, QLatin1Char('9'));
    return t;
}

// The letters of the shortcuts (Alt + letter) of the buttons a screen shows, and a few that
// belong to none.
std::vector<char> sneltoetsen(const Screen* scherm)
{
    std::vector<char> letters { 'e', 'd', 'x' };
    for (const QAbstractButton* b : scherm->findChildren<QAbstractButton*>()) {
        const QString t = QString(b->text()).replace(QStringLiteral("&&"), QString());
        const qsizetype i = t.indexOf(QLatin1Char('&'));
        if (b->isVisible() && i >= 0 && i + 1 < t.size() && t.at(i + 1).toLower().isLetter()
            && t.at(i + 1).toLower().unicode() < 128)
            letters.push_back(char(t.at(i + 1).toLower().unicode()));
    }
    return letters;
}

QString score(int punten, int items)
{
    return QStringLiteral("%1 uit %2")
        .arg(QString::number(punten % 1000).rightJustified(3, QLatin1Char('0')))
        .arg(QString::number(items % 1000).rightJustified(3, QLatin1Char('0')));
}

} // namespace

// Drives the whole program with random clicks, typing, Enter, Tab and timer ticks, and with
// queued shortcuts (Alt + letter), Escape, Tab, Shift+Tab, Space, Enter and bursts of clicks,
// and checks after every event that exactly one screen is shown and takes input and that the
// score label agrees with the points and items.
TEST(Monkey, SurvivesRandomUse)
{
    const int aantal = qEnvironmentVariableIntValue("TESSAR_MONKEY_EVENTS") > 0
        ? qEnvironmentVariableIntValue("TESSAR_MONKEY_EVENTS")
        : 20000;
    Driver d(k1024TaakBalk, 777);
    std::mt19937 rnd(4242);
    Waakhond waakhond(std::chrono::seconds(20));
    std::map<QString, int> bezocht;
    TTessarMain& menu = d.prog().TessarMain();
    bool programmaBeeindigd = false;
    int beeindigd = 0;
    QObject::connect(menu.Eind, &QPushButton::clicked, [&] { programmaBeeindigd = true; });

    for (int stap = 0; stap < aantal; ++stap) {
        Screen* scherm = d.active();
        bezocht[scherm->objectName()] += 1;
        std::vector<QWidget*> kandidaten;
        for (QWidget* w : scherm->findChildren<QWidget*>()) {
            if (!w->isVisible() || !w->isEnabled())
                continue;
            // Ending the program ends the run; everything else is fair game.
            if (scherm == &menu && w->objectName() == QLatin1String("Eind"))
                continue;
            if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w)
                || qobject_cast<ClickLabel*>(w) || qobject_cast<ImageBox*>(w))
                kandidaten.push_back(w);
        }
        const int soort = std::uniform_int_distribution<int>(0, 15)(rnd);
        waakhond.tik(scherm->objectName().toStdString() + " event " + std::to_string(soort));
        if (soort == 0) {
            // A timer tick of the active screen.
            const auto timers = scherm->findChildren<QTimer*>();
            for (QTimer* t : timers)
                if (t->isActive()) {
                    QTimerEvent e(t->timerId());
                    QCoreApplication::sendEvent(t, &e);
                    break;
                }
        } else if (soort == 1) {
            d.tab();
        } else if (soort == 2 && scherm != &menu && std::uniform_int_distribution<int>(0, 30)(rnd) == 0) {
            scherm->closeWith(2);
        } else if (soort >= 10) {
            // Keys and clicks queued as a fast pupil's are: they are handled only after all of
            // them have been sent, each by whatever screen is on top by then.
            const int aantalInvoer = soort == 15 ? std::uniform_int_distribution<int>(2, 5)(rnd) : 1;
            for (int i = 0; i < aantalInvoer; ++i) {
                // A burst is mostly clicks, with a shortcut or another key in between.
                static constexpr int burst[] = { 1, 1, 1, 1, 1, 1, 0, 0, 2, 4 };
                const int wat
                    = soort == 15 ? burst[std::uniform_int_distribution<size_t>(0, 9)(rnd)] : soort - 10;
                if (wat == 0) {
                    const std::vector<char> letters = sneltoetsen(scherm);
                    postAlt(d, letters[std::uniform_int_distribution<size_t>(0, letters.size() - 1)(rnd)]);
                } else if (wat == 1 && !kandidaten.empty()) {
                    postClick(
                        kandidaten[std::uniform_int_distribution<size_t>(0, kandidaten.size() - 1)(rnd)]);
                } else if (wat == 2) {
                    postKey(d, Qt::Key_Escape);
                } else if (wat == 3) {
                    if (std::uniform_int_distribution<int>(0, 1)(rnd) == 0)
                        postKey(d, Qt::Key_Tab);
                    else
                        postKey(d, Qt::Key_Backtab, Qt::ShiftModifier);
                } else {
                    if (std::uniform_int_distribution<int>(0, 1)(rnd) == 0)
                        postKey(d, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
                    else
                        postKey(d, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                }
            }
        } else if (!kandidaten.empty()) {
            QWidget* w = kandidaten[std::uniform_int_distribution<size_t>(0, kandidaten.size() - 1)(rnd)];
            waakhond.tik(scherm->objectName().toStdString() + " on " + w->objectName().toStdString());
            if (auto* edit = qobject_cast<QLineEdit*>(w)) {
                if (QApplication::focusWidget() == edit || scherm->focusForClick(edit)) {
                    edit->selectAll();
                    Driver::typeKeys(edit, willekeurigeTekst(rnd));
                    if (std::uniform_int_distribution<int>(0, 2)(rnd) > 0 && edit->isVisible())
                        QTest::keyClick(edit, Qt::Key_Return);
                }
            } else {
                d.click(w);
            }
        }
        Driver::processEvents();
        d.takeMessages();
        if (programmaBeeindigd) {
            // A queued Alt+E reached the menu and ended the program: start it again.
            programmaBeeindigd = false;
            ++beeindigd;
            ASSERT_TRUE(zichtbareSchermen().empty())
                << "after step " << stap << ": " << zichtbareSchermen().front()->objectName().toStdString()
                << " is left over";
            menu.showMain();
        }

        // Invariants.
        ASSERT_TRUE(EenActiefScherm(d)) << "after step " << stap;
        // What the boards remember stays bounded: a cleared board forgets its texts.
        ASSERT_LT(d.tekstBord().texts().size(), 5000u) << "after step " << stap;
        ASSERT_LT(d.grafiekBord().texts().size(), 5000u) << "after step " << stap;
        Screen* nu = d.active();
        if (auto* label = nu->findChild<QLabel*>(QStringLiteral("ScoreLabel")); label && d.G().SessieActief
            && label->isVisible() && label->text() != QLatin1String("999 uit 999")) {
            ASSERT_EQ(label->text(), score(d.G().Punten, d.G().AantalItems))
                << "on " << nu->objectName().toStdString() << " after step " << stap;
        }
    }
    std::fprintf(stderr, "monkey: %d events; screens visited:", aantal);
    for (const auto& [naam, keer] : bezocht)
        std::fprintf(stderr, " %s=%d", naam.toStdString().c_str(), keer);
    std::fprintf(stderr, "; program ended by a queued Alt+E and started again: %d\n", beeindigd);
    EXPECT_GE(bezocht.size(), 3u);
}
