#pragma once

#include "lines/LijnDemoBasis.h"
#include "screens/Modi.h"

#include <QGroupBox>
#include <QLabel>

namespace tessar {

// Bundles of lines with the point-slope formula y = rc (x - Ax) + Ay. Tag < 10: the bundle through
// a fixed point (the slope is varied); Tag > 9: the bundle with a fixed direction (the point is
// moved). Earlier lines stay on the plane in aqua until "Nieuw".
class TLijnDemo4 : public TLijnDemoBasis {
public:
    explicit TLijnDemo4(TOmgeving& omgeving);

    Panel* VastPuntPanel = nullptr;
    Panel* VastRCPanel = nullptr;
    Panel* RcInputPanel = nullptr;
    Panel* PuntInputPanel = nullptr;
    Edit* AxEdit = nullptr;
    Edit* AyEdit = nullptr;
    Edit* AxInput = nullptr;
    Edit* AyInput = nullptr;
    Edit* RcEdit = nullptr;
    Edit* RCInput = nullptr;
    QGroupBox* VastPuntGroupBox = nullptr;
    QGroupBox* VastRCGroupBox = nullptr;
    QPushButton* KleinerRcButton = nullptr;
    QPushButton* GroterRcButton = nullptr;
    QPushButton* Schoon1Button = nullptr;
    QPushButton* RechtsButton = nullptr;
    QPushButton* LinksButton = nullptr;
    QPushButton* BovenButton = nullptr;
    QPushButton* OnderButton = nullptr;
    QPushButton* Schoon2Button = nullptr;

    int32_t Ax = 0;
    int32_t Ay = 0;
    double rc = 0;
    TBreuk rcBreuk = kGeenBreuk; // Noemer 0: typed as a decimal
    double product = 0;
    TBreuk productBreuk;
    TBreuk snijBreuk;

    void SchoonButtonClick();
    // The slope one step larger or smaller: a fifth below 2 in size, a whole from 2 on.
    void VeranderRc(bool groter);
    void VerschuifPunt(int dx, int dy);

protected:
    void FormActivate() override;
    THelpContext HelpContext() const override { return THelpContext::BundelDemo; }

private:
    bool VastPunt() const { return Tag < modus::kVasteRichting; }
    static const Stap<TLijnDemo4> kScript[];
    bool VoerStapUit(int nummer) override;
    void Stap0();
    void Stap1();
    void Stap2();
    void Stap3();
    void Stap5();
    void Stap6();
    void Stap9();
    void Stap10();
    void Stap11();
    void Stap12();
    void Reset();
    void NieuwLijn();
    void Schrijf(const QString& tekst, const QColor& kleur) { G.Schrijf(tekst, kleur); }
    void SchrijfRcTekst(const QColor& kleur);

    Edit* PuntVeld(QWidget* ouder, const char* naam, int32_t* waarde);
    Edit* RcVeld(QWidget* ouder, const char* naam);
    bool PuntExit(Edit* veld, int32_t& waarde, QWidget* volgende);
    bool RcExit(Edit* veld, QWidget* volgende);
    // Leaving the first input panel: the hint asks for Enter again.
    void VerlaatPanel(Edit* veld, QWidget* volgende);

    Panel* invoerPanel_ = nullptr;
    Panel* tweedePanel_ = nullptr;
    QGroupBox* keuzeBox_ = nullptr;
    int tekstGrootte_ = 17;
};

} // namespace tessar
