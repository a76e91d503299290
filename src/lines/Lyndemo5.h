#pragma once

#include "lines/LijnDemoBasis.h"

#include <QLabel>
#include <QString>

namespace tessar {

// Slope and angle of inclination of a line through the origin: tan(angle) = rc. First the example
// rc = 1 4/7, then passes with an rc of the pupil's own. The "Tangens?" panel shows a picture
// that recalls what the tangent is.
class TLijnDemo5 : public TLijnDemoBasis {
public:
    explicit TLijnDemo5(TOmgeving& omgeving);

    // The picture file, read from the working directory when first asked for.
    static inline const QString kTangensBestand = QStringLiteral("Tangens.bmp");

    ImageBox* TangensImage = nullptr;
    // 0 until the tangent picture is loaded, then 1.
    int TangensImageTag = 0;
    Panel* RcInputPanel = nullptr;
    Edit* RCEdit = nullptr;
    Panel* TangensPanel = nullptr;
    ClickLabel* Label1 = nullptr;
    ClickLabel* Label2 = nullptr;
    ClickLabel* Label3 = nullptr;

    TBreuk DemoRC = kGeenBreuk; // Noemer 0: typed as a decimal
    double DemoRCWaarde = 0;
    double DemoHoek = 0;

    // Doorgaan first takes the tangent picture away.
    void DrukToetsClick() override;
    void TangensPanelClick();

protected:
    void FormActivate() override;
    THelpContext HelpContext() const override { return THelpContext::LijnDemo; }

private:
    static const Stap<TLijnDemo5> kScript[];
    bool VoerStapUit(int nummer) override;
    void Stap0();
    void Stap1();
    void Stap3();
    void Stap5();
    void Stap10();
    void Stap11();
    void Stap12();
    void NieuweRegel();
    void Schrijf(const QString& tekst, const QColor& kleur) { G.Schrijf(tekst, kleur); }
    bool RCEditExit(QWidget* volgende);
    // Puts the tangent picture over the middle of the plane.
    void PlaatsTangens();
};

} // namespace tessar
