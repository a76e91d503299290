#pragma once

#include "screens/TopicScherm.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTimer>

#include <array>

namespace tessar {

// What a button of the demonstration chooser opens: the screen, the caption and the mode it is
// shown with, and the help page asked for on it.
struct TDemoKeuze {
    SchermId scherm;
    const char* caption;
    int tag;
    THelpContext help;
};
// The nine buttons' choices; [0] is button 1.
extern const std::array<TDemoKeuze, 9> kDemoKeuzes;

// The demonstration chooser: nine buttons that open the line demonstrations, and while the
// pupil chooses, a random line every two seconds with its formula in a coloured box and a
// sticker "Kies een DEMONSTRATIE" jumping over the plane.
class TLijnScherm1 : public TopicScherm {
public:
    explicit TLijnScherm1(TOmgeving& omgeving);

    // Tag (of Screen) holds the number of the demonstration button pressed last (1 to 9);
    // the help screen reads it.

    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QGroupBox* GroupBox5 = nullptr;
    QGroupBox* GroupBox6 = nullptr;
    std::array<QPushButton*, 9> Buttons {};
    PaintBox* GrafiekBox = nullptr;
    ImageBox* KiesDemoImage = nullptr;
    QTimer* LijnTimer = nullptr;
    // Lines drawn since the plane was last cleared (the timer's own counter).
    int LijnTimerTag = 0;

    // One tick of the animation (the timer calls it every 2000 ms).
    void LijnTimerTimer();
    // Opens demonstration `nummer` (1 to 9) as its button does.
    void ButtonClick(int nummer);
    // The choice of the button pressed last (null before the first).
    const TDemoKeuze* LaatsteKeuze() const;

protected:
    void FormActivate() override;
    void FormClose() override;
    void hideEvent(QHideEvent* event) override;
    void EindClick() override;
    void HelpButtonClick() override;
    THelpContext HelpContext() const override { return THelpContext::DemoKiezer; }

private:
    void Indeling();
    double Toevalsgetal();
};

} // namespace tessar
