#pragma once

#include "lines/LijnDemoBasis.h"

#include <QLabel>
#include <QTimer>

#include <array>

namespace tessar {

// y = a x + b with a table: the pupil chooses a and b, then once a second the next whole x from
// -9 to 10 goes into the two-column table and its slope triangle and point onto the plane. The
// timer drives it, so it has the plane box but neither text box nor Doorgaan.
class TLijnDemo1 : public TLijnDemoBasis {
public:
    explicit TLijnDemo1(TOmgeving& omgeving);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Labela = nullptr;
    QLabel* Labelb = nullptr;
    Edit* aEdit = nullptr;
    Edit* bEdit = nullptr;
    QPushButton* TekenButton = nullptr;
    PaintBox* Tabel = nullptr;
    QTimer* Timer1 = nullptr;
    // The step counter: -10 when a drawing starts, the current x after each tick.
    int Timer1Tag = 0;

    double a = 0;
    double b = 0;

    // One row of the table as it shows: the texts of both columns and their colour.
    struct Rij {
        QString x;
        QString y;
        QColor kleur = Qt::black;
    };
    // Row 0 is the header; rows 1 to 8 show the last eight steps.
    std::array<Rij, 9> TabelRijen;
    const Bitmap& TabelBord() const { return tabelBord_; }

    void TekenButtonClick();
    // One tick of the drawing (the timer calls it every 1000 ms).
    void Timer1Timer();

protected:
    void FormActivate() override;
    void EindClick() override;
    void HelpButtonClick() override;
    THelpContext HelpContext() const override { return THelpContext::LijnDemo; }

private:
    bool VeldExit(Edit* veld, double& waarde, QWidget* volgende);
    void SchrijfDeel(int& x, int y, const QString& tekst, const QColor& kleur);
    void SchuifTabel();
    void TekenTabel();
    QRect Cel(int kolom, int rij) const;

    Bitmap tabelBord_;
    int kolomBreedte_ = 0;
    int rijHoogte_ = 0;
};

} // namespace tessar
