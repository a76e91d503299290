#pragma once

#include "lines/DemoHulp.h"
#include "lines/LijnDemoBasis.h"
#include "math/kernel/BreukHlp.h"

#include <QGroupBox>
#include <QLabel>

namespace tessar {

// Finding the formula y = rc x + b of a line step by step, by one of five methods chosen by the
// screen's Tag: 0 y-axis, 10 fill-in, 20 point and perpendicular, 60 shift, 100 two points.
// Each Doorgaan performs the step whose number DrukToets keeps in its Tag. The steps of the
// methods live in files of their own (Lyndemo2YAs, Lyndemo2Invul, Lyndemo2Schuif,
// Lyndemo2Loodlijn).
class TLijnDemo2 : public TLijnDemoBasis {
public:
    explicit TLijnDemo2(TOmgeving& omgeving);

    QGroupBox* InputBox1 = nullptr;
    QLabel* ALabel = nullptr;
    QLabel* BLabel = nullptr;
    QLabel* RCLabel = nullptr;
    QLabel* LoodlijnLabel = nullptr;
    Edit* AxEdit = nullptr;
    Edit* AyEdit = nullptr;
    Edit* BxEdit = nullptr;
    Edit* ByEdit = nullptr;
    Edit* RcEdit = nullptr;

    // The values of the running demonstration.
    int32_t Ax = 0, Ay = 0, Bx = 0, By = 0;
    double Rc = 0;
    TBreuk RcBreuk = kGeenBreuk; // Noemer 0: the slope was given as a decimal
    TBreuk AxRc;
    double AxRcWaarde = 0;
    TBreuk SnijHoogte;
    double LoodRc = 0;
    TBreuk LoodRcBreuk = kGeenBreuk;

protected:
    void FormActivate() override;
    void FormClose() override;
    void HelpButtonClick() override;
    THelpContext HelpContext() const override;

private:
    enum class Methode { YAs, Invul, Loodlijn, Schuif, TweePunten };
    Methode HuidigeMethode() const;

    void BouwInvoer();
    void PlaatsInvoerVelden();
    void GeenStap() override;

    static const Stap<TLijnDemo2> kScript[];
    bool VoerStapUit(int nummer) override;

    // Shared steps.
    void Stap0();
    void Stap1();
    void Stap2();
    void Stap10();
    void Stap16();
    // The y-axis method and the two-points method (Lyndemo2YAs.cpp).
    void Stap11();
    void Stap12();
    void Stap13();
    void Stap14();
    void Stap15();
    void Stap70();
    void Stap71();
    void Stap72();
    void Stap75();
    void Stap76();
    void Stap77();
    // Fill-in (Lyndemo2Invul.cpp).
    void Stap21();
    void Stap22();
    void Stap23();
    void Stap24();
    // Shift (Lyndemo2Schuif.cpp).
    void Stap61();
    void Stap62();
    void Stap63();
    // Point and perpendicular with the discovery (Lyndemo2Loodlijn.cpp).
    void Stap10Loodlijn();
    void Stap30();
    void Stap31();
    void Stap32();
    void Stap33();
    void Stap34();
    void Stap35();
    void Stap36();
    void Stap37();
    void Stap38();
    void Stap41();
    void Stap42();
    void Stap43();
    void Stap44();
    void Stap50();
    void Stap51();

    // Writing on the text board.
    void Schrijf(const QString& tekst, const QColor& kleur) { G.Schrijf(tekst, kleur); }
    // Line +k, column c.
    void Regel(double k, int kolom);
    void NormaleLetter();
    void Vet(bool vet) { G.TekstBord.font.bold = vet; }
    void Groter(int punten) { G.TekstBord.font.pixelSize = tekstFont_.pixelSize + punten; }
    RcWaarde Helling() const { return RcWaarde { RcBreuk, Rc }; }
    void SchrijfHelling(const QColor& kleur) { SchrijfRc(G, Helling(), kleur); }
    bool HellingIsBreuk() const { return RcBreuk.Noemer != 0; }
    // AxRc, AxRcWaarde and SnijHoogte for the slope in use.
    void BerekenSnijHoogte();
    void TekenInvoerBoven(double afstand);
    void ResetWaarden();

    // The fields.
    bool CoordinaatExit(Edit* veld, int32_t& waarde, QWidget* volgende);
    bool RcEditExit(QWidget* volgende);
    Edit* VolgendVeld(Edit* veld) const;

    Font tekstFont_;
    // The plane's brush colour, kept over the discovery's filled triangles.
    QColor bewaardePenseel_;
};

} // namespace tessar
