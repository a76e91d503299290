#pragma once

#include "screens/TopicScherm.h"

#include <QChar>
#include <QTimer>

#include <array>

class QGroupBox;
class QTextEdit;

namespace tessar {

// A choice panel of the products demonstration: a click on the panel or on one of its two
// labels chooses its demonstration.
class KeuzePanel : public Panel {
    Q_OBJECT

public:
    explicit KeuzePanel(QWidget* parent = nullptr);
    ClickLabel* Links = nullptr;
    ClickLabel* Rechts = nullptr;
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // Reachable with Tab and chosen with Enter or Space, so the keyboard alone suffices.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// The idle identity (x + f1) · (x + f2) = x² + (f1 + f2)x + f1·f2 as the chooser writes it.
QString IdentiteitTekst(int f1, int f2);

// The animated area demonstration of the special products: six demonstrations chosen on a
// panel, one step per Doorgaan, and random identities on the plane while the pupil chooses.
class TProdScherm1 : public TopicScherm {
public:
    explicit TProdScherm1(TOmgeving& omgeving);

    PaintBox* TekstBox = nullptr;
    PaintBox* GrafiekBox = nullptr;
    QTextEdit* TitelMemo = nullptr;
    QGroupBox* KeuzeBox = nullptr;
    std::array<KeuzePanel*, 6> Panels {};
    ImageBox* KiesDemoImage = nullptr;
    QPushButton* ContinueButton = nullptr;
    QTimer ProdTimer;

    // The step that the next Doorgaan runs (the Tag of the Doorgaan button).
    int ContinueTag = 0;
    // Ticks of the idle animation since the plane was last wiped.
    int TimerTag = 0;
    // The two numbers of the running demonstration: 'b' and 'b', or '3' and '5'.
    QChar DemoLetter1 = QLatin1Char('b');
    QChar DemoLetter2 = QLatin1Char('b');

    void PanelClick(int nr);
    void ContinueButtonClick();
    void ProdTimerTimer();
    void WisRegels(double van, double tot);
    // The chooser is shown (no demonstration running).
    bool KiezerZichtbaar() const;

protected:
    void FormActivate() override;
    void FormClose() override;
    void EindClick() override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void bouw();
    void schik();
    void ververs();
    bool voerStapUit(int stap);
    // The step scripts of the three demonstrations; false when the step does not exist.
    bool StapA(int stap);
    bool StapB(int stap);
    bool StapC(int stap);

    // Script helpers: texts on TekstBord, figures and labels on GrafiekBord.
    void tekst(double x, double regel, const QString& s, const QColor& kleur);
    void verder(const QString& s, const QColor& kleur);
    void label(const QString& s, const QColor& kleur, double x, double y);
    void rechthoek(const QColor& kleur, int soort, double x1, double y1, double x2, double y2);
    void afmetingA();
    void vet(bool aan);
    int TW(const QString& s) const;
    int W() const;
    bool letter() const { return DemoLetter1 == QLatin1Char('b'); }
    bool letter2() const { return DemoLetter2 == QLatin1Char('b'); }
    QString c1() const { return QString(DemoLetter1); }
    QString c2() const { return QString(DemoLetter2); }
    void volgende(int stap) { ContinueTag = stap; }
    void meteen(int stap);
};

} // namespace tessar
